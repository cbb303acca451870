#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zkx::plot {

/// The bytes of a PNG file of 8-bit RGBA pixels, `columns` x `rows` of 4 bytes, the top row first. Raises
/// OdResult::InvalidInput when the pixels don't fill that size, and OdError for any failure of the encoder.
std::string pngFileOf(std::uint32_t columns, std::uint32_t rows, std::span<const std::uint8_t> rgba);

} // namespace zkx::plot
