#pragma once

#include "kit/plot/plot_device.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The SVG plot device: one SVG 1.1 document in UTF-8, with arcs as arcs and texts as text, and each raster image as
/// a PNG file that the document refers to.
namespace zkx::plot {

struct SvgImageFile {
    std::string name; ///< Made by the device: the prefix, a number and ".png".
    std::string bytes;
};

struct SvgOutput {
    std::string document;
    std::vector<SvgImageFile> images; ///< To be written beside the document, under their names.
};

struct SvgOptions {
    std::string imageUrl = "./";       ///< What the names of images are appended to in the document.
    std::string imagePrefix = "image"; ///< Goes into names as it stands; see `imageNamePrefix`.
};

/// A prefix for the names of the images of the plot `fileName`: its stem, with only letters, digits, '-' and '_'
/// kept, so that no name can leave the folder or need escaping.
std::string imageNamePrefix(std::string_view fileName);

/// A device that fills `out` at `end()`, and nothing before. `out` must outlive the device.
std::unique_ptr<PlotDevice> makeSvgDevice(const SvgOptions& options, SvgOutput& out);

} // namespace zkx::plot
