#pragma once

#include "kit/ge/surface.h"

// Whether a parameter point lies on the seam of a closed surface: a bound of a closed direction, which is the same
// curve in space as the other bound. A value is near a bound when it differs from it by strictly less than
// `tolerance`.

namespace zkx {

/// False on a surface that is not closed in u, whatever the point.
bool isOnUSeam(const OdGeSurface& surface, const OdGePoint2d& uv, double tolerance);
bool isOnVSeam(const OdGeSurface& surface, const OdGePoint2d& uv, double tolerance);

/// Near a bound in both directions of a surface closed in both.
bool isAtSeamCorner(const OdGeSurface& surface, const OdGePoint2d& uv, double tolerance);

} // namespace zkx
