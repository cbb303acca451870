#pragma once

#include "acis/model/geom/points.h"

#include <optional>

namespace zkx::sat {

/// A stretch of a parameter.
struct ParamRange {
    double low = 0, high = 0;

    double length() const { return high - low; }
    bool holds(double t) const { return low <= t && t <= high; }
    /// The i-th of `count` evenly spaced values, both ends among them. A single value is `low`.
    double sample(int i, int count) const
    {
        return i == 0 ? low : i == count - 1 ? high : low + i * length() / (count - 1);
    }
};

/// An axis-aligned box. Its tests have tolerances in proportion to its own size.
struct BoundingBox {
    aPoint min{-1, -1, -1}, max{1, 1, 1};

    BoundingBox() = default;
    explicit BoundingBox(const aPoint& p) : min(p), max(p) {}
    /// The box of the points' affine positions; the default box when there are none.
    explicit BoundingBox(std::span<const pPoint> points);

    void extend(const aPoint& p);
    /// The longest side.
    double size() const;
    double diagonal() const { return min.distanceTo(max); }
    bool isNear(const aPoint& p) const;
    bool overlaps(const BoundingBox& other) const;

    /// The distances from `origin` at which the line enters and leaves. A line that passes beside the box may still
    /// get an answer; no point between the two distances is then inside.
    std::optional<ParamRange> clipLine(const aPoint& origin, const aVector& direction) const;
};

} // namespace zkx::sat
