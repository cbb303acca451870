#pragma once

#include "kit/dwg/bits/bytes.h"

namespace zkx::dwg {

/// The check on records, sections and the headers of R13 to 2000.
std::uint16_t crc16(ByteSpan bytes);

/// The check on the masked header of a 2004 file.
std::uint32_t crc32(ByteSpan bytes);

/// The check on the pages of a 2004 file: Adler's, started from `seed`.
std::uint32_t pageChecksum(std::uint32_t seed, ByteSpan bytes);

} // namespace zkx::dwg
