#pragma once

#include "kit/gi/metafile.h"

#include <cstdint>
#include <span>

namespace zkx {

/// Whether the system can make a metafile of those bytes, which are of that format by their header. Windows asks GDI;
/// elsewhere the header is all there is to go by.
bool systemReadsMetafile(std::span<const std::uint8_t> bytes, MetafileFormat format);

} // namespace zkx
