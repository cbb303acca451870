/*
 * Tests parameter points against the bounds of a surface's closed directions. The u and v tests
 * ask the surface whether it is closed before its range is compared, and the corner test joins
 * both.
 */
#include "acis/render/tess/seam_tests.h"

namespace zkx {
namespace {

bool isNearBound(const OdGeInterval& range, double value, double tolerance)
{
    // Both comparisons are strict, so a tolerance of 0 rejects even the bound itself.
    const auto isNear = [&](double bound) { return -tolerance < value - bound && value - bound < tolerance; };
    return isNear(range.lowerBound()) || isNear(range.upperBound());
}

} // namespace

bool isOnUSeam(const OdGeSurface& surface, const OdGePoint2d& uv, double tolerance)
{
    return surface.isClosedInU() && isNearBound(surface.uRange(), uv.x, tolerance);
}

bool isOnVSeam(const OdGeSurface& surface, const OdGePoint2d& uv, double tolerance)
{
    return surface.isClosedInV() && isNearBound(surface.vRange(), uv.y, tolerance);
}

bool isAtSeamCorner(const OdGeSurface& surface, const OdGePoint2d& uv, double tolerance)
{
    return isOnUSeam(surface, uv, tolerance) && isOnVSeam(surface, uv, tolerance);
}

} // namespace zkx
