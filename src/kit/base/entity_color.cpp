#include "kit/base/entity_color.h"

#include "platform/standard_palette.h"

#include <limits>

namespace zkx {

const std::array<OdRgb, 256>& odStandardPalette()
{
    static constexpr auto palette = [] {
        std::array<OdRgb, 256> colors;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const std::uint32_t color = kStandardPalette[i];
            colors[i] = {std::uint8_t(color), std::uint8_t(color >> 8), std::uint8_t(color >> 16)};
        }
        return colors;
    }();
    return palette;
}

std::int16_t odNearestColorIndex(OdRgb rgb)
{
    const auto& palette = odStandardPalette();
    const auto square = [](int value) { return value * value; };
    std::int16_t nearest = 0;
    int least = std::numeric_limits<int>::max();
    for (std::int16_t index = 1; index < OdCmColor::kByLayer; ++index) {
        const OdRgb& entry = palette[index];
        const int distance =
            square(entry.red - rgb.red) + square(entry.green - rgb.green) + square(entry.blue - rgb.blue);
        if (distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

OdCmColor OdCmColor::fromWord(std::uint32_t word)
{
    switch (static_cast<Method>(word >> 24)) {
    case Method::ByLayer: return {};
    case Method::ByBlock: return byBlock();
    case Method::ByColor: return fromRgb({std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word)});
    case Method::ByAci: return fromIndex(static_cast<std::int16_t>(word));
    }
    return fromIndex(kForeground);
}

std::uint32_t OdCmColor::word() const
{
    const std::uint32_t method = static_cast<std::uint32_t>(colorMethod()) << 24;
    if (isByColor())
        return method | rgb_.red << 16 | rgb_.green << 8 | rgb_.blue;
    return isByACI() ? method | static_cast<std::uint16_t>(index_) : method;
}

void OdCmColor::setColorMethod(Method method)
{
    switch (method) {
    case Method::ByLayer: *this = {}; return;
    case Method::ByBlock: *this = byBlock(); return;
    case Method::ByAci: *this = fromIndex(index_); return;
    case Method::ByColor: *this = fromRgb(rgb()); return;
    }
}

void OdCmColor::setPart(std::uint8_t OdRgb::* part, std::uint8_t value)
{
    rgb_.*part = value;
    if (isTrue_)
        index_ = odNearestColorIndex(rgb_);
}

OdRgb OdCmColor::rgb() const
{
    if (isTrue_)
        return rgb_;
    return odStandardPalette()[index_ > kByBlock && index_ < kByLayer ? index_ : kForeground];
}

} // namespace zkx
