#pragma once

#include "import/import_context.h"
#include "import/selection.h"

/// The document's three lists of table records. Those that come from an external reference are left out.
namespace zkx {

void writeLayers(ImportContext& context, const Selection& selection);
void writeTextStyles(ImportContext& context);
void writeDimStyles(ImportContext& context);

} // namespace zkx
