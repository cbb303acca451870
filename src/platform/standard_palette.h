#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace zkx {

/// The 256 index colours of drawings, as 0x00BBGGRR: nine named colours, then 24 hues in five brightnesses, each
/// fully and half saturated, then six greys.
inline constexpr std::array<std::uint32_t, 256> kStandardPalette = [] {
    constexpr int kFirstHue = 10, kFirstGrey = 250, kHues = 24;
    constexpr int kBrightness[] = {255, 204, 153, 127, 76};
    constexpr std::uint32_t kGreys[] = {0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, 0xFFFFFF};

    std::array<std::uint32_t, 256> palette = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
                                              0xFF0000, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    for (int index = kFirstHue; index < kFirstGrey; ++index) {
        const int hue = (index - kFirstHue) / 10;
        const int variant = index % 10;
        for (int channel = 0; channel < 3; ++channel) {
            const int turn = (hue + kHues - channel * kHues / 3) % kHues;
            const int quarters = std::clamp(8 - std::min(turn, kHues - turn), 0, 4);
            const int eighths = variant % 2 == 0 ? 2 * quarters : 4 + quarters;
            palette[index] |= static_cast<std::uint32_t>(kBrightness[variant / 2] * eighths / 8) << 8 * channel;
        }
    }
    std::ranges::copy(kGreys, palette.begin() + kFirstGrey);
    return palette;
}();

} // namespace zkx
