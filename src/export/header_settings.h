#pragma once

#include "export/export_context.h"

/// The document's header as the variables of a drawing.
namespace zkx {

/// Comes before any table: registers the applications of the module's extended data, and takes over the settings that
/// name no record, the code page among them. An application that the drawing has already stays as it is.
bool registerApplications(const ExportContext& context);

/// Comes last: sets what is current, and copies the variables of the current dimension style into the drawing's.
/// What the drawing can't find, not even under the fall-back name, stays as the new drawing had it.
void applyHeaderVariables(ExportContext& context);

} // namespace zkx
