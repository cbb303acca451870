#include "kit/plot/raster_pixels.h"

#include <gmock/gmock.h>

#include <vector>

namespace zkx::plot {
namespace {

using testing::ElementsAreArray;

/// One row of pixels, laid out as the interface says, with a palette of red, green and blue.
class RowImage final : public OdRxDerived<RowImage, OdGiRasterImage> {
public:
    static constexpr std::string_view kClassName = "RowImage";

    RowImage(std::uint32_t width, std::uint16_t depth, std::vector<std::uint8_t> row)
        : width_(width), depth_(depth), row_(std::move(row))
    {
    }

    RasterSize getSize() const override { return {width_, 1}; }
    RasterResolution defaultResolution() const override { return {}; }
    std::uint16_t colorDepth() const override { return depth_; }
    std::span<const std::uint8_t> pixelData() const override { return row_; }
    std::uint64_t scanLineSize() const override { return row_.size(); }
    std::span<const std::uint8_t> scanLine(std::uint32_t row) const override
    {
        if (row != 0)
            throwOdError(OdResult::InvalidIndex);
        return row_;
    }
    std::span<const std::uint8_t> paletteData() const override { return {}; }
    std::uint32_t numColors() const override { return 3; }
    PaletteColor paletteColor(std::uint32_t index) const override
    {
        constexpr PaletteColor kColors[] = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
        if (index >= std::size(kColors))
            throwOdError(OdResult::InvalidIndex);
        return kColors[index];
    }

private:
    std::uint32_t width_;
    std::uint16_t depth_;
    std::vector<std::uint8_t> row_;
};

TEST(RgbaPixels, DecodesEveryDepthIntoOpaqueRedGreenBlue)
{
    struct Case {
        std::uint16_t depth;
        std::uint32_t width;
        std::vector<std::uint8_t> row;
    };
    // Each row holds a red, a green and a blue pixel.
    const Case cases[] = {
        {1, 2, {0b01000000}}, // the first pixel in the high bit; only two colours fit
        {4, 3, {0x01, 0x20}},
        {8, 3, {0, 1, 2}},
        {16, 3, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00}}, // 5-5-5, little-endian
        {24, 3, {0, 0, 255, 0, 255, 0, 255, 0, 0}},    // blue, green, red
        {32, 3, {0, 0, 255, 9, 0, 255, 0, 9, 255, 0, 0, 9}},
    };
    const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    for (const Case& c : cases) {
        const auto pixels = rgbaPixelsOf(RowImage(c.width, c.depth, c.row));
        ASSERT_TRUE(pixels) << "depth " << c.depth;
        EXPECT_EQ(pixels->columns, c.width);
        EXPECT_EQ(pixels->rows, 1u);
        EXPECT_THAT(pixels->bytes, ElementsAreArray(expected.data(), 4 * c.width)) << "depth " << c.depth;
    }
}

TEST(RgbaPixels, RefusesAnUnknownDepthARowTooShortAndAColourThePaletteLacks)
{
    EXPECT_FALSE(rgbaPixelsOf(RowImage(1, 12, {0, 0})));
    EXPECT_FALSE(rgbaPixelsOf(RowImage(3, 24, {0, 0, 255, 0, 255})));
    EXPECT_FALSE(rgbaPixelsOf(RowImage(1, 8, {7})));
}

TEST(RgbaPixels, SmallDepthsRunOnAcrossBytesAndSizesOutOfBoundsHaveNoPixels)
{
    // Ten pixels of one bit: the ninth and tenth are the high bits of the second byte.
    const auto pixels = rgbaPixelsOf(RowImage(10, 1, {0b1000'0001, 0b0100'0000}));
    ASSERT_TRUE(pixels);
    const auto isGreen = [&](std::size_t x) { return pixels->bytes[4 * x + 1] == 255; };
    for (std::size_t x = 0; x < 10; ++x)
        EXPECT_EQ(isGreen(x), x == 0 || x == 7 || x == 9) << x;

    EXPECT_FALSE(rgbaPixelsOf(RowImage(0, 24, {})));
    EXPECT_FALSE(rgbaPixelsOf(RowImage(static_cast<std::uint32_t>(kMaxImagePixels + 1), 1, {})));
}

} // namespace
} // namespace zkx::plot
