#pragma once

#include "import/import_context.h"
#include "import/selection.h"

/// Layouts, each with its view, its printer settings and its entities.
namespace zkx {

void writeModelLayout(ImportContext& context, const Selection& selection);

/// In the order of their names. The viewport that stands for the sheet gives a layout its view, and is no entity.
void writePaperLayouts(ImportContext& context, const Selection& selection);

} // namespace zkx
