#pragma once

#include "kit/dwg/writing/viewport_table.h"

namespace zkx::dwg {

/// Writes the record of every block, and all the entities and sub-entities in it.
void writeBlocks(RecordEncoder& encoder, const ViewportEntityTable& viewportTable);

} // namespace zkx::dwg
