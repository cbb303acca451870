#pragma once

#include "export/fit/fit_transform.h"

#include <limits>

namespace zkx::fit {

/// Bounds in the XY plane; empty at first.
struct PlanarBox {
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double minY = std::numeric_limits<double>::max();
    double maxY = std::numeric_limits<double>::lowest();

    void makeEmpty() { *this = {}; }
    void includePoint(const Vector3& point);
    void includeTransformedPoint(const Vector3& point, const FitTransform* transform);

    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }

    /// True across a gap of up to `kResolution`, and never for an empty box.
    bool overlaps(const PlanarBox& other) const;
};

} // namespace zkx::fit
