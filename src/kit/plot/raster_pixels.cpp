/*
 * Converts a raster image of 1, 4, 8, 16, 24 or 32 bits to opaque RGBA, row by row. `rgbaPixelsOf`
 * settles the size, the depth and the length of each row first, because `pixelAt` and
 * `paletteIndex` read bytes without checking. An image that can't be read yields nothing instead
 * of an error.
 */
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
    // The leftmost pixel sits in the highest bits. At depth 4, column 3 starts at bit 12: byte 1,
    // shift 8 - 4 - 4 = 0, the low half.
    const auto shift = static_cast<unsigned>(8 - depth - bit % 8);
    return (byte >> shift) & ((1u << depth) - 1);
}

/// The colour of the pixel at `column` of a row; the alpha of a palette or of 32 bits is not kept.
PaletteColor pixelAt(const OdGiRasterImage& image, std::span<const std::uint8_t> row, std::uint32_t column,
                     std::uint16_t depth)
{
    if (hasPalette(depth))
        return image.paletteColor(paletteIndex(row, column, depth));
    if (depth == 16) {
        // Low byte first, five bits a channel with red on top; the highest bit is ignored. A
        // channel of 16 becomes 16 * 255 / 31 = 131.
        const unsigned word = row[2 * column] | (row[2 * column + 1] << 8);
        const auto channel = [&](unsigned shift) {
            return static_cast<std::uint8_t>(((word >> shift) & 0x1F) * 255 / 31);
        };
        return {channel(10), channel(5), channel(0)};
    }
    const std::size_t at = std::size_t{column} * (depth / 8);
    // The bytes are stored blue, green, red; a fourth byte, at 32 bits, is skipped.
    return {row[at + 2], row[at + 1], row[at]};
}

} // namespace

std::optional<RgbaPixels> rgbaPixelsOf(const OdGiRasterImage& image)
{
    const RasterSize size = image.getSize();
    const std::uint16_t depth = image.colorDepth();
    const std::uint64_t count = std::uint64_t{size.width} * size.height;
    const bool isKnownDepth = hasPalette(depth) || depth == 16 || depth == 24 || depth == 32;
    // The limit is tested before the buffer of four bytes a pixel is allocated. The product is
    // taken in 64 bits, so it can't wrap.
    if (count == 0 || count > kMaxImagePixels || !isKnownDepth || image.scanLineSize() == 0)
        return std::nullopt;

    // Rounded up to whole bytes: 10 pixels of 1 bit need 2.
    const std::uint64_t rowBytes = (std::uint64_t{size.width} * depth + 7) / 8;
    RgbaPixels pixels{size.width, size.height, std::vector<std::uint8_t>(count * 4)};
    try {
        auto out = pixels.bytes.begin();
        for (std::uint32_t y = 0; y < size.height; ++y) {
            const std::span<const std::uint8_t> row = image.scanLine(y);
            if (row.size() < rowBytes)
                return std::nullopt;
            for (std::uint32_t x = 0; x < size.width; ++x) {
                const PaletteColor color = pixelAt(image, row, x, depth);
                *out++ = color.red;
                *out++ = color.green;
                *out++ = color.blue;
                *out++ = kOpaque;
            }
        }
    } catch (const OdError&) {
        return std::nullopt;
    }
    return pixels;
}

} // namespace zkx::plot
