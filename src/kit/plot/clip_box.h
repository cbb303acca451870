#pragma once

#include "kit/plot/plot_device.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace zkx::plot {

using DeviceChain = std::vector<DevicePoint>;

/// The point at `t` of the way from `a` to `b`.
inline DevicePoint lerp(DevicePoint a, DevicePoint b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

/// Keeps of a ring what lies on the inner side of one straight border, by the method of Sutherland and Hodgman.
/// `inside(point)` tells the side of a point, and `crossing(from, to)` where an edge that changes side meets the
/// border.
template <class Inside, class Crossing>
DeviceContour keepInside(std::span<const DevicePoint> ring, Inside inside, Crossing crossing)
{
    DeviceContour kept;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const DevicePoint& from = ring[i];
        const DevicePoint& to = ring[(i + 1) % ring.size()];
        const bool fromInside = inside(from);
        const bool toInside = inside(to);
        if (fromInside)
            kept.push_back(from);
        if (fromInside != toInside)
            kept.push_back(crossing(from, to));
    }
    return kept;
}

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
    /// The point of the box nearest to `point`, which only a box that is not empty has.
    DevicePoint clamped(DevicePoint point) const
    {
        return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y)};
    }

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
