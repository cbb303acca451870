#pragma once

#include "export/fit/nurbs_curve.h"

#include <span>

namespace zkx::fit {

enum class Closure { Open, Periodic };

/// Derivatives by chord length. One no longer than `kZero` asks for an end without curvature.
struct EndTangents {
    Vector3 start;
    Vector3 end;
};

/// The clamped cubic through the points, with the summed chord lengths as their parameters and its knots.
///
/// A point no farther than `minDistance` from the one kept before is skipped. With `Closure::Periodic` the last point
/// is taken to repeat the first, and both tangents become that of the periodic cubic. `BadArgument` for a point that
/// is not finite, and for fewer than two distinct points, or three when periodic; `TooMany` for more than 1638.
Result<NurbsCurve> buildFitSystem(std::span<const Vector3> points, double minDistance, EndTangents& tangents,
                                  Closure closure);

/// The periodic cubic that passes through point i at knot i. The last point repeats the first, and has no stored knot.
Result<NurbsCurve> periodicInterpolation(KnotVector knots, PointArray points);

} // namespace zkx::fit
