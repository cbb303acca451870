#pragma once

#include "kit/plot/plot_device.h"

#include <optional>
#include <span>
#include <vector>

namespace zkx::plot {

using DeviceChain = std::vector<DevicePoint>;

/// A window of the sheet, along its axes, that what is drawn is cut to. Points on its border are inside.
struct ClipBox {
    DevicePoint min;
    DevicePoint max;

    bool isEmpty() const { return !(min.x <= max.x && min.y <= max.y); }
    bool contains(DevicePoint point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Whether the box holds the square of that half side around `center`.
    bool containsSquare(DevicePoint center, double halfSide) const
    {
        return contains({center.x - halfSide, center.y - halfSide}) &&
               contains({center.x + halfSide, center.y + halfSide});
    }
    ClipBox intersection(const ClipBox& other) const;

    /// The parts of an open chain that lie inside, each of two points or more; a chain of one point is a dot.
    std::vector<DeviceChain> clipChain(std::span<const DevicePoint> chain) const;

    /// The ring cut to the box. Its even-odd inside, filled, is that of the ring within the box; parts of it may run
    /// along the border. Empty when nothing is left.
    DeviceContour clipRing(std::span<const DevicePoint> ring) const;

    /// The part of the line through `point` along `direction` for t in [`from`, `to`] (either may be infinite).
    std::optional<std::pair<DevicePoint, DevicePoint>> clipLine(DevicePoint point, DevicePoint direction, double from,
                                                                double to) const;
};

} // namespace zkx::plot
