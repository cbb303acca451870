/*
 * Walks packed RGBA bytes in steps of four, either to test the alphas or to copy out the colours.
 */
#include "kit/plot/dwf/rgba_pixels.h"

namespace zkx::plot::dwf {
namespace {

constexpr std::size_t kPixelBytes = 4;
// Both the offset of alpha in a pixel and the number of colour bytes before it.
constexpr std::size_t kAlpha = 3;
constexpr std::uint8_t kOpaque = 0xFF;

} // namespace

bool isOpaque(std::span<const std::uint8_t> rgba)
{
    for (std::size_t i = kAlpha; i < rgba.size(); i += kPixelBytes)
        if (rgba[i] != kOpaque)
            return false;
    // An empty buffer gets here too and counts as opaque.
    return true;
}

std::string rgbOf(std::span<const std::uint8_t> rgba)
{
    std::string rgb;
    rgb.reserve(rgba.size() / kPixelBytes * kAlpha);
    for (std::size_t i = 0; i + kAlpha <= rgba.size(); i += kPixelBytes)
        rgb.append(reinterpret_cast<const char*>(rgba.data() + i), kAlpha);
    return rgb;
}

} // namespace zkx::plot::dwf
