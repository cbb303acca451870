#pragma once

#include "tools/zkx/opened_drawing.h"

#include <string>

namespace zkx::cli {

/// What `zkx info` prints, in UTF-8: version, summary information, tables, layouts, and entities by kind.
/// Throws when the document does not decode to its last byte.
std::string describeDrawing(const OpenedDrawing& drawing);

} // namespace zkx::cli
