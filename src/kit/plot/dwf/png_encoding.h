#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zkx::plot::dwf {

/// A PNG file of `rgba` (rows x columns x 4 bytes, the top row first): RGBA, or RGB when every pixel is opaque.
std::string pngOf(std::span<const std::uint8_t> rgba, std::uint32_t columns, std::uint32_t rows);

} // namespace zkx::plot::dwf
