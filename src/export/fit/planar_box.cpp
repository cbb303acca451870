/*
 * Grows bounds in the XY plane point by point, ignoring z, and tests two of them for overlap.
 */
#include "export/fit/planar_box.h"

namespace zkx::fit {

void PlanarBox::includePoint(const Vector3& point)
{
    minX = std::min(minX, point.x);
    maxX = std::max(maxX, point.x);
    minY = std::min(minY, point.y);
    maxY = std::max(maxY, point.y);
}

void PlanarBox::includeTransformedPoint(const Vector3& point, const FitTransform* transform)
{
    includePoint(imageOf(point, transform));
}

bool PlanarBox::overlaps(const PlanarBox& other) const
{
    // The tolerance widens one box only: an edge at 1 still meets one at 1.0000005.
    return other.minX - kResolution <= maxX && other.maxX + kResolution >= minX && other.minY - kResolution <= maxY &&
           other.maxY + kResolution >= minY;
}

} // namespace zkx::fit
