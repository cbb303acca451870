#pragma once

#include "kit/dwg/reading/table_reader.h"

namespace zkx::dwg {

/// Reads all entities into their blocks, with their attributes and vertices, in the order of their owners' chains or
/// lists. An entity to which those do not lead is appended to the owner that it names; a block whose record is lost
/// is made anew. The tables and the book colours must have been read.
void readEntities(RecordDecoder& decoder, std::span<const PendingBlock> blocks);

} // namespace zkx::dwg
