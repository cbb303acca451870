#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kit/plot/plot_device.h"

namespace zkx::plot::dwf {

/// A picture as a DWF stream holds one: upright, between two corners, at most 65,535 pixels each way.
struct PlacedImage {
    DevicePoint lowerLeft;
    DevicePoint upperRight;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::vector<std::uint8_t> rgba; ///< The top row first.
    bool opaque = true;
};

/// `image` as an upright picture. One that is turned, sheared, mirrored, clipped or too large is resampled (nearest
/// pixel) over the box of what shows, at about its own resolution and with at most 16 million pixels; pixels outside
/// the picture or its clip become transparent. Nothing when nothing shows. Pixels that do not match the size throw.
std::optional<PlacedImage> placeImage(const ImageRun& image);

} // namespace zkx::plot::dwf
