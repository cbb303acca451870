#pragma once

#include "tools/zkx/library_results.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zkx::cli {

/// A drawing to read, and how.
struct DrawingSource {
    std::string path;
    bool recover = false;
    /// Where a recovering read logs; empty leaves that to the user's settings.
    std::string logPath;
};

struct SummaryItem {
    std::string name;
    std::string value;
};

/// What `zkfopen` answers.
struct OpenedDrawing {
    Block document;
    std::uint16_t version = 0;
    std::vector<SummaryItem> standardItems;
    std::vector<SummaryItem> customProperties;
};

/// Texts stay as the drawing has them: in its code page, with their escapes.
OpenedDrawing openDrawing(const DrawingSource& source);

/// Has every later recovering read log as `source` says. The user's stored settings are not changed.
void chooseAuditLog(const DrawingSource& source);

} // namespace zkx::cli
