#pragma once

#include "import/import_context.h"
#include "import/selection.h"

namespace zkx {

/// The list that announces the blocks, and the list that defines them. Both have the same blocks in the same order.
void writeBlockNames(ImportContext& context, const Selection& selection);
void writeBlocks(ImportContext& context, const Selection& selection);

/// The entity list of a block or a layout. An entity that the kit can't make sense of is left out, and costs no other.
void writeEntities(const OdDbBlockTableRecord& block, ImportContext& context, const Selection& selection,
                   OdDbObjectId leftOut = {});

} // namespace zkx
