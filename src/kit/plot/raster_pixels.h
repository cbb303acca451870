#pragma once

#include "kit/gi/raster_image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zkx::plot {

/// Pixels as a plot device takes them: 4 bytes red, green, blue and alpha, the top row first.
struct RgbaPixels {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::vector<std::uint8_t> bytes;
};

inline constexpr std::uint64_t kMaxImagePixels = 64ull << 20;

/// Nothing for an image that is empty, larger than `kMaxImagePixels`, of a depth that has no meaning, or whose rows
/// or palette are shorter than its size says.
std::optional<RgbaPixels> rgbaPixelsOf(const OdGiRasterImage& image);

} // namespace zkx::plot
