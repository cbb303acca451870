#pragma once

#include "kit/base/entity_color.h"
#include "kit/plot/plot_device.h"

#include <array>
#include <cstdint>
#include <span>

namespace zkx::plot {

/// What the colours of a drawing look like on a plot: the index colours as the host shows them, entry 0 the
/// background. A colour that would vanish into the background is drawn in its contrast, as the foreground is.
class PlotPalette {
public:
    /// 256 colours as 0x00BBGGRR.
    explicit PlotPalette(std::span<const std::uint32_t, 256> colors);

    Rgb background() const { return colors_[0]; }
    /// By layer and by block must have been resolved; what is left of them is the foreground.
    Rgb colorOf(const OdCmColor& color) const;

private:
    std::array<Rgb, 256> colors_;
    Rgb contrast_;
};

} // namespace zkx::plot
