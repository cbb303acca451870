#pragma once

#include "kit/dwg/bits/bytes.h"

namespace zkx::dwg {

/// Expands a page of a 2004 file into `out`, and answers the number of bytes written. It stops when `out` is full.
/// Throws on a malformed stream, leaving in `out` what came before the fault.
std::size_t decompress(ByteSpan compressed, std::span<std::uint8_t> out);

/// The inverse, by greedy matching. The format cannot hold fewer than four bytes.
Bytes compress(ByteSpan plain);

} // namespace zkx::dwg
