#pragma once

#include "import/import_context.h"

#include <cstddef>

namespace zkx {

/// Fills the context's header from the drawing's variables, merges the drawing's linetypes into its table, and
/// stores it. The extents stay zero.
void writeHeader(ImportContext& context, std::size_t objectCount);

} // namespace zkx
