/*
 * Turns the host's 256 colour values into `Rgb` once, then resolves drawing colours against that
 * table. The constructor also fixes the contrast colour, which `colorOf` gives in place of any
 * colour equal to the background.
 */
#include "kit/plot/plot_palette.h"

namespace zkx::plot {
namespace {

constexpr int kLastIndex = 255;
/// Of the background's brightness on a scale of 0 to 255, above which the contrast is black.
constexpr int kLightBackground = 128;

Rgb fromColorRef(std::uint32_t color)
{
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

} // namespace

PlotPalette::PlotPalette(std::span<const std::uint32_t, 256> colors)
{
    for (std::size_t index = 0; index < colors_.size(); ++index)
        colors_[index] = fromColorRef(colors[index]);
    const Rgb back = background();
    // The weights add up to 1000, so the result stays within 0 to 255. A background of (33, 40,
    // 48) gives 38, and the contrast is white.
    const int brightness = (back.red * 299 + back.green * 587 + back.blue * 114) / 1000;
    contrast_ = brightness > kLightBackground ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

Rgb PlotPalette::colorOf(const OdCmColor& color) const
{
    Rgb rgb;
    if (color.isByColor()) {
        const OdRgb own = color.rgb();
        rgb = {own.red, own.green, own.blue};
    } else if (const int index = color.colorIndex(); index >= 1 && index <= kLastIndex) {
        rgb = colors_[static_cast<std::size_t>(index)];
    } else {
        rgb = colors_[OdCmColor::kForeground];
    }
    // Only an exact match is replaced, and an entity's own RGB colour is replaced like an index
    // colour.
    return rgb == background() ? contrast_ : rgb;
}

} // namespace zkx::plot
