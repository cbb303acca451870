#pragma once

#include "kit/base/rx_object.h"

#include <cstdint>
#include <span>

namespace zkx {

struct RasterSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

enum class ResolutionUnits : std::uint32_t { None = 0, Metre = 3 };

/// Pixels per unit, which mean nothing without units.
struct RasterResolution {
    double x = 0.0;
    double y = 0.0;
    ResolutionUnits units = ResolutionUnits::None;
};

struct PaletteColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const PaletteColor&) const = default;
};

/// A bitmap whose pixels are laid out as in a BMP file: palette indices of 1, 4 or 8 bits with the first pixel in the
/// high bits, 5-5-5 colours of 16 bits, or the bytes blue, green and red, followed at a depth of 32 by an unused one.
class OdGiRasterImage : public OdRxDerived<OdGiRasterImage> {
public:
    static constexpr std::string_view kClassName = "OdGiRasterImage";

    virtual RasterSize getSize() const = 0;
    virtual RasterResolution defaultResolution() const = 0;

    /// Bits per pixel.
    virtual std::uint16_t colorDepth() const = 0;

    /// All rows, the bottom one first, with any padding that they have.
    virtual std::span<const std::uint8_t> pixelData() const = 0;

    /// The bytes of one row, without padding.
    virtual std::uint64_t scanLineSize() const = 0;

    /// Row 0 is the top one. A row that the image lacks raises OdResult::InvalidIndex.
    virtual std::span<const std::uint8_t> scanLine(std::uint32_t row) const = 0;

    /// Four bytes for each colour: blue, green, red, alpha.
    virtual std::span<const std::uint8_t> paletteData() const = 0;
    virtual std::uint32_t numColors() const = 0;

    /// A colour that the palette lacks raises OdResult::InvalidIndex.
    virtual PaletteColor paletteColor(std::uint32_t index) const = 0;
};

} // namespace zkx
