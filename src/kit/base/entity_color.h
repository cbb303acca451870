#pragma once

#include <array>
#include <cstdint>

namespace zkx {

struct OdRgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const OdRgb&) const = default;
};

/// The standard colours of the indices 1 to 255; entry 0 is black.
const std::array<OdRgb, 256>& odStandardPalette();

/// The index, from 1 to 255, whose standard colour is nearest.
std::int16_t odNearestColorIndex(OdRgb rgb);

/// A colour of a drawing: that of the layer, that of the block, an index or a true colour.
class OdCmColor {
public:
    enum class Method : std::uint8_t { ByLayer = 0xC0, ByBlock = 0xC1, ByColor = 0xC2, ByAci = 0xC3 };

    static constexpr std::int16_t kByBlock = 0;
    static constexpr std::int16_t kForeground = 7;
    static constexpr std::int16_t kByLayer = 256;

    constexpr OdCmColor() = default;

    /// kByBlock and kByLayer give those methods; any other number is kept as it is.
    static constexpr OdCmColor fromIndex(std::int16_t index) { return {index, false, {}}; }
    static constexpr OdCmColor byBlock() { return fromIndex(kByBlock); }
    static OdCmColor fromRgb(OdRgb rgb) { return {odNearestColorIndex(rgb), true, rgb}; }

    /// A true colour together with the index that a file gives as its stand-in.
    static constexpr OdCmColor fromRgb(OdRgb rgb, std::int16_t index) { return {index, true, rgb}; }

    /// From and to 32 bits: the method in the high byte, then 0xRRGGBB or the index.
    static OdCmColor fromWord(std::uint32_t word);
    std::uint32_t word() const;

    constexpr Method colorMethod() const
    {
        return isTrue_              ? Method::ByColor
               : index_ == kByLayer ? Method::ByLayer
               : index_ == kByBlock ? Method::ByBlock
                                    : Method::ByAci;
    }
    constexpr bool isByLayer() const { return colorMethod() == Method::ByLayer; }
    constexpr bool isByBlock() const { return colorMethod() == Method::ByBlock; }
    constexpr bool isByACI() const { return colorMethod() == Method::ByAci; }
    constexpr bool isByColor() const { return isTrue_; }

    /// For a true colour, the index that stands in for it.
    constexpr std::int16_t colorIndex() const { return index_; }
    constexpr void setColorIndex(std::int16_t index) { *this = fromIndex(index); }

    /// By layer and by block are whole colours. An index keeps the number it has; a true colour starts as the colour
    /// that the index shows, and its parts are set one by one.
    void setColorMethod(Method method);
    void setRed(std::uint8_t red) { setPart(&OdRgb::red, red); }
    void setGreen(std::uint8_t green) { setPart(&OdRgb::green, green); }
    void setBlue(std::uint8_t blue) { setPart(&OdRgb::blue, blue); }

    /// For an index, its standard colour; the foreground's when it has none.
    OdRgb rgb() const;
    std::uint8_t red() const { return rgb().red; }
    std::uint8_t green() const { return rgb().green; }
    std::uint8_t blue() const { return rgb().blue; }

    bool operator==(const OdCmColor&) const = default;

private:
    constexpr OdCmColor(std::int16_t index, bool isTrue, OdRgb rgb) : index_(index), isTrue_(isTrue), rgb_(rgb) {}

    /// A part of a true colour, whose stand-in index follows.
    void setPart(std::uint8_t OdRgb::* part, std::uint8_t value);

    std::int16_t index_ = kByLayer;
    bool isTrue_ = false;
    OdRgb rgb_;
};

/// Lineweights are hundredths of a millimetre, or one of these.
inline constexpr std::int16_t kLineWeightByLayer = -1;
inline constexpr std::int16_t kLineWeightByBlock = -2;
inline constexpr std::int16_t kLineWeightDefault = -3;

} // namespace zkx
