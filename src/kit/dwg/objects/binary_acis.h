#pragma once

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/bit_writer.h"

/// Binary ACIS data lies in a record without a length before it.
namespace zkx::dwg {

/// Finds the end by walking the data's tags: it is behind the end marker or, where there is none, behind as many
/// records as the header counts. Data that cannot be walked takes all that is left.
Bytes readBinaryAcis(BitReader& in);

/// Adds the end marker where `data` lacks it, since other readers search for that.
void writeBinaryAcis(BitWriter& out, ByteSpan data);

} // namespace zkx::dwg
