#pragma once

#include "acis/model/geom/nurbs_curve.h"
#include "acis/model/sat/curve_records.h"

namespace zkx::sat {

/// The NURBS form of a curve record that generates a surface, run through as the surface's `range` for it says:
/// reversed and mapped onto that range when it is the curve's own range mirrored.
/// A straight is cut to the range, which is [0, 1] where it has no bounds. Empty for an ellipse, and for an intcurve
/// without an approximation.
c_NURBSCurve nurbsOfCurve(const acis_Curve* record, const acis_Interval& range);

} // namespace zkx::sat
