#pragma once

#include "export/fit/vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zkx::fit {

/// A smooth polyline as a dense one.
struct FittedOutline {
    std::vector<Vector3> points; ///< in curve order, each with z = 0; empty when no curve could be made
    double elevation = 0;        ///< the z of the first vertex for a quadratic frame, else of the last
    int errorCode = 0;           ///< why there are no points: see `fitErrorCode`
};

/// Samples the curve that a polyline's vertices, given in its object coordinates, stand for. By its curve `kind`:
/// - with bit value 4, quadratic arcs joined at the midpoints of the legs, 17 points each;
/// - else with bit value 2, the uniform B-spline of at most third degree on that frame, 15 points a span;
/// - else the cubic spline through the vertices, to within a 3000th of their diagonal.
///
/// A closed curve ends with its first point. There are no points when the vertices are too few, coincide, are not
/// finite, or need more than 1640 knots, nor when memory runs out: it costs the curve, and throws nothing.
FittedOutline fitPolylineCurve(std::int32_t kind, bool closed, std::span<const Vector3> vertices);

/// The module's code for a status: 0, -1 for a bad argument, -2 for lack of memory, 933 for too large an offset, and -3
/// for anything else.
int fitErrorCode(Status status);

} // namespace zkx::fit
