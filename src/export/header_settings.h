#pragma once

#include "export/export_context.h"

/// The document's header as the variables of a drawing.
namespace zkx {

/// Comes before any table: registers the applications of the module's extended data, and takes over the settings that
/// name no record, the code page among them.
void registerApplications(const ExportContext& context);

/// Comes last: sets what is current, and copies the variables of the current dimension style into the drawing's.
void applyHeaderVariables(ExportContext& context);

} // namespace zkx
