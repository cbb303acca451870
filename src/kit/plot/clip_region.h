#pragma once

#include "kit/plot/clip_box.h"

#include <utility>

namespace zkx::plot {

/// A window of the sheet: a box, and within it, when given, the even-odd inside of an outline, as a viewport that is
/// clipped by an entity has. Points on the border are inside.
///
/// Chains are cut exactly. A ring is cut to the box and, when the outline is convex, to the outline; a ring that a
/// concave outline cuts is kept whole within the box, so a fill may show beyond such an outline.
struct ClipRegion {
    ClipBox box;
    DeviceContour outline; ///< Empty for the box alone.

    ClipRegion() = default;
    ClipRegion(const ClipBox& box, DeviceContour outline = {}) : box(box), outline(std::move(outline)) {} // NOLINT

    bool isEmpty() const { return box.isEmpty(); }
    bool contains(DevicePoint point) const;
    /// Whether the region holds the square of that half side around `center`.
    bool containsSquare(DevicePoint center, double halfSide) const;

    std::vector<DeviceChain> clipChain(std::span<const DevicePoint> chain) const;
    DeviceContour clipRing(std::span<const DevicePoint> ring) const;
    std::optional<std::pair<DevicePoint, DevicePoint>> clipLine(DevicePoint point, DevicePoint direction, double from,
                                                                double to) const
    {
        return box.clipLine(point, direction, from, to);
    }
};

} // namespace zkx::plot
