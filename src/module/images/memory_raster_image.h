#pragma once

#include "kit/base/array.h"
#include "kit/gi/raster_image.h"

namespace zkx {

/// The 40-byte header that describes the pixels of a BMP file, field for field.
struct BitmapInfoHeader {
    std::uint32_t size = sizeof(BitmapInfoHeader);
    std::int32_t width = 0;
    /// Negative when the top row comes first.
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

/// A raster image whose bytes lie in memory. Its creator fills the fields.
class MemoryRasterImage : public OdRxDerived<MemoryRasterImage, OdGiRasterImage> {
public:
    static constexpr std::string_view kClassName = "MemoryRasterImage";
    static constexpr std::size_t kPaletteEntrySize = 4;

    struct Fields {
        RasterSize size;
        std::uint16_t depth = 0;
        RasterResolution resolution;
        /// Rows of equal length, padded or not.
        OdBinaryData pixels;
        OdBinaryData palette;
    };

    MemoryRasterImage() = default;
    explicit MemoryRasterImage(Fields fields) : fields_(std::move(fields)) {}

    void copyFrom(const MemoryRasterImage& other) { fields_ = other.fields_; }
    BitmapInfoHeader getBitmapInfoHeader() const;

    RasterSize getSize() const override { return fields_.size; }
    RasterResolution defaultResolution() const override { return fields_.resolution; }
    std::uint16_t colorDepth() const override { return fields_.depth; }
    std::span<const std::uint8_t> pixelData() const override { return fields_.pixels; }
    std::uint64_t scanLineSize() const override;
    std::span<const std::uint8_t> scanLine(std::uint32_t row) const override;
    std::span<const std::uint8_t> paletteData() const override { return fields_.palette; }
    std::uint32_t numColors() const override;
    PaletteColor paletteColor(std::uint32_t index) const override;

private:
    Fields fields_;
};

/// A new image, of which the answer holds the only reference. Without fields it is empty: no size, depth, pixels or
/// resolution.
inline OdSmartPtr<MemoryRasterImage> createMemoryRasterImage(MemoryRasterImage::Fields fields = {})
{
    return MemoryRasterImage::createObject(std::move(fields));
}

} // namespace zkx
