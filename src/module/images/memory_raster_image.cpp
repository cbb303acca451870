/*
 * Answers questions about an image whose pixels and palette lie in memory. Rows are stored bottom
 * first but numbered from the top, and their stored length is derived from the pixel bytes and the
 * height, so padded and unpadded rows both work.
 */
#include "module/images/memory_raster_image.h"

#include <climits>

namespace zkx {

BitmapInfoHeader MemoryRasterImage::getBitmapInfoHeader() const
{
    BitmapInfoHeader header{.width = static_cast<std::int32_t>(fields_.size.width),
                            .height = static_cast<std::int32_t>(fields_.size.height),
                            .bitCount = fields_.depth};
    if (fields_.resolution.units != ResolutionUnits::None) {
        header.xPixelsPerMetre = static_cast<std::int32_t>(fields_.resolution.x);
        header.yPixelsPerMetre = static_cast<std::int32_t>(fields_.resolution.y);
    }
    return header;
}

std::uint64_t MemoryRasterImage::scanLineSize() const
{
    // The bytes that hold pixels, without padding: 10 pixels of 1 bit give (10 + 7) / 8 = 2.
    return (std::uint64_t{fields_.size.width} * fields_.depth + CHAR_BIT - 1) / CHAR_BIT;
}

std::span<const std::uint8_t> MemoryRasterImage::scanLine(std::uint32_t row) const
{
    const std::uint32_t height = fields_.size.height;
    // The row test comes first, so a height of 0 throws before the division.
    if (row >= height || fields_.pixels.size() / height < scanLineSize())
        throw OdError(OdResult::InvalidIndex, "row of a raster image");
    // With 3 rows stored in 8 bytes each, row 0 starts at 8 * (3 - 0 - 1) = 16.
    return pixelData().subspan(fields_.pixels.size() / height * (height - row - 1), scanLineSize());
}

std::uint32_t MemoryRasterImage::numColors() const
{
    return static_cast<std::uint32_t>(fields_.palette.size() / kPaletteEntrySize);
}

PaletteColor MemoryRasterImage::paletteColor(std::uint32_t index) const
{
    if (index >= numColors())
        throw OdError(OdResult::InvalidIndex, "colour of a raster image");
    const auto entry = paletteData().subspan(index * kPaletteEntrySize);
    // Entries are stored blue first.
    return {.red = entry[2], .green = entry[1], .blue = entry[0], .alpha = entry[3]};
}

} // namespace zkx
