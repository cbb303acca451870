#pragma once

#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/containers/sentinels.h"

namespace zkx::dwg {

/// The header variables and the classes lie between sentinels, behind their size and before their checksum.
Bytes framed(const Sentinel& sentinel, ByteSpan content);

/// The content of such a section. Throws when it is damaged.
ByteSpan unframed(const Sentinel& sentinel, ByteSpan section, bool verifyChecksum);

} // namespace zkx::dwg
