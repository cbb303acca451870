#pragma once

#include "export/export_context.h"
#include "kit/db/entities/dimensions.h"
#include "model/doc_dimension.h"

namespace zkx {

/// Gives `dimension`, which has its style, the variables that `source` overrides. Where there are any, text that the
/// host can't draw above the line is put into it.
void applyDimensionOverrides(const DocDimension& source, OdDbDimension& dimension, const ExportContext& context);

} // namespace zkx
