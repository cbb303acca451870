#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Pixels as DWF pictures take them: four bytes each, red, green, blue and alpha (0xFF is opaque), row by row.
namespace zkx::plot::dwf {

bool isOpaque(std::span<const std::uint8_t> rgba);

/// The same pixels with their alpha left out: three bytes each.
std::string rgbOf(std::span<const std::uint8_t> rgba);

} // namespace zkx::plot::dwf
