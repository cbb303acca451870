#pragma once

#include <string>
#include <string_view>

#include "kit/plot/plot_device.h"

namespace zkx::plot::dwf {

/// The page of a DWF 6 package: its paper, in millimetres, and how the stream's coordinates fall on it.
struct PackagePage {
    std::string name; ///< UTF-8.
    double paperWidth = 0;
    double paperHeight = 0;
    Rgb paperColor;
    double streamToPaper = 1; ///< Paper units for one stream unit; the stream's origin is the paper's.
};

/// Appends a package of one page to `out`: the file header, then a ZIP archive of the manifest, the page's
/// descriptor and `w2d` (a whole stream, its own header and trailer included), with offsets counted from the start
/// of the file. Every object gets a fresh id.
void appendPackage(const PackagePage& page, std::string_view w2d, std::string& out);

} // namespace zkx::plot::dwf
