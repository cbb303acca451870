#pragma once

#include "tools/zkx/opened_drawing.h"

#include <cstdint>
#include <string>

/// What zkx can do. A command that fails throws, and has left its output file as it was.
namespace zkx::cli {

struct SaveOptions {
    ZkxSaveType type = ZKX_SAVE_DWG;
    ZkxVersion version = ZKX_VERSION_2000;
    /// A BMP file to store as the preview; empty for none.
    std::string previewPath;
};

struct PlotOptions {
    ZkxExportFormat format = ZKX_EXPORT_SVG;
    std::uint32_t dwfKind = ZKX_DWF_6_BINARY;
    ZkxRect area{.right = 1600, .bottom = 1200};
};

void printInfo(const DrawingSource& source);
void saveDrawing(const DrawingSource& source, const std::string& output, const SaveOptions& options);
void plotDrawing(const DrawingSource& source, const std::string& output, const PlotOptions& options);
void writeDxf(const DrawingSource& source, const std::string& output);
void writePreview(const std::string& input, const std::string& output);
void writeSolid(const std::string& input, const std::string& output);

} // namespace zkx::cli
