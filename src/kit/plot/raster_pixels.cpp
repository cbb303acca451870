#include "kit/plot/raster_pixels.h"

#include "kit/base/error.h"

namespace zkx::plot {
namespace {

constexpr std::uint8_t kOpaque = 255;

bool hasPalette(std::uint16_t depth)
{
    return depth == 1 || depth == 4 || depth == 8;
}

/// The pixel at `column` of a row of a depth that indexes a palette.
std::uint32_t paletteIndex(std::span<const std::uint8_t> row, std::uint32_t column, std::uint16_t depth)
{
    const std::uint64_t bit = std::uint64_t{column} * depth;
    const std::uint8_t byte = row[bit / 8];
    const auto shift = static_cast<unsigned>(8 - depth - bit % 8);
    return (byte >> shift) & ((1u << depth) - 1);
}

} // namespace

std::optional<RgbaPixels> rgbaPixelsOf(const OdGiRasterImage& image)
{
    const RasterSize size = image.getSize();
    const std::uint16_t depth = image.colorDepth();
    const std::uint64_t count = std::uint64_t{size.width} * size.height;
    const bool isKnownDepth = hasPalette(depth) || depth == 16 || depth == 24 || depth == 32;
    if (count == 0 || count > kMaxImagePixels || !isKnownDepth || image.scanLineSize() == 0)
        return std::nullopt;

    const std::uint64_t rowBytes = (std::uint64_t{size.width} * depth + 7) / 8;
    RgbaPixels pixels{size.width, size.height, std::vector<std::uint8_t>(count * 4)};
    try {
        auto out = pixels.bytes.begin();
        for (std::uint32_t y = 0; y < size.height; ++y) {
            const std::span<const std::uint8_t> row = image.scanLine(y);
            if (row.size() < rowBytes)
                return std::nullopt;
            for (std::uint32_t x = 0; x < size.width; ++x) {
                std::uint8_t red = 0, green = 0, blue = 0;
                if (hasPalette(depth)) {
                    const PaletteColor color = image.paletteColor(paletteIndex(row, x, depth));
                    red = color.red, green = color.green, blue = color.blue;
                } else if (depth == 16) {
                    const unsigned word = row[2 * x] | (row[2 * x + 1] << 8);
                    const auto channel = [&](unsigned shift) {
                        return static_cast<std::uint8_t>(((word >> shift) & 0x1F) * 255 / 31);
                    };
                    red = channel(10), green = channel(5), blue = channel(0);
                } else {
                    const std::size_t at = std::size_t{x} * (depth / 8);
                    blue = row[at], green = row[at + 1], red = row[at + 2];
                }
                *out++ = red;
                *out++ = green;
                *out++ = blue;
                *out++ = kOpaque;
            }
        }
    } catch (const OdError&) {
        return std::nullopt;
    }
    return pixels;
}

} // namespace zkx::plot
