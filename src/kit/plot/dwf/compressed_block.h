#pragma once

#include <string>
#include <string_view>

namespace zkx::plot::dwf {

/// Appends `opcodes` to `out` as one compressed block: the extended binary opcode 0x0011 of size 0, a zlib stream
/// and `}`. The zlib header names the preset dictionary that such blocks announce, but the data never refers to it,
/// so any inflater reads it, with or without that dictionary.
void appendCompressedBlock(std::string_view opcodes, std::string& out);

} // namespace zkx::plot::dwf
