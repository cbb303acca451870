#pragma once

#include <cstdint>

namespace zkx {

/// A colour as the stream holds it: the method in the high byte, and below it an index or red, green and blue.
struct ColorWord {
    enum class Method : std::uint8_t { ByLayer = 0xC0, ByBlock = 0xC1, TrueColor = 0xC2, Index = 0xC3 };

    /// The host's two special indices are the reverse of a drawing's.
    static constexpr std::uint16_t kByLayerIndex = 0;
    static constexpr std::uint16_t kByBlockIndex = 256;
    static constexpr std::uint16_t kForegroundIndex = 7;

    std::uint32_t value = 0xC3000000; ///< by layer

    constexpr Method method() const { return static_cast<Method>(value >> 24); }
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(value >> 16); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(value >> 8); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(value); }
    bool operator==(const ColorWord&) const = default;
};

constexpr void setDefaultColor(ColorWord& color)
{
    color = {};
}

/// Only the low 16 bits of `index` count.
constexpr ColorWord makeIndexColor(std::int32_t index)
{
    return {static_cast<std::uint32_t>(ColorWord::Method::Index) << 24 | static_cast<std::uint16_t>(index)};
}

constexpr ColorWord makeTrueColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return {static_cast<std::uint32_t>(ColorWord::Method::TrueColor) << 24 | red << 16 | green << 8 | blue};
}

/// In the host's numbering. A true colour has the foreground index.
constexpr std::uint16_t colorToIndex(ColorWord color)
{
    switch (color.method()) {
    case ColorWord::Method::Index: return static_cast<std::uint16_t>(color.value);
    case ColorWord::Method::ByLayer: return ColorWord::kByLayerIndex;
    case ColorWord::Method::ByBlock: return ColorWord::kByBlockIndex;
    default: return ColorWord::kForegroundIndex;
    }
}

constexpr bool isByLayerColor(ColorWord color)
{
    return colorToIndex(color) == ColorWord::kByLayerIndex;
}

constexpr bool isByBlockColor(ColorWord color)
{
    return colorToIndex(color) == ColorWord::kByBlockIndex;
}

/// A colour index from the host's numbering into a drawing's, or back.
constexpr std::uint16_t exchangeSpecialIndices(std::uint16_t index)
{
    if (index == ColorWord::kByLayerIndex)
        return ColorWord::kByBlockIndex;
    return index == ColorWord::kByBlockIndex ? ColorWord::kByLayerIndex : index;
}

} // namespace zkx
