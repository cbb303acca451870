#pragma once

#include "acis/model/geom/nurbs_curve.h"
#include "acis/model/geom/nurbs_surface.h"

#include <memory>

/// The text form of B-splines. "nullbs" gives null. Data that makes no B-spline is a syntax error: a degree below 1,
/// too few points, knots out of order or without a range, a weight of 0, more values than the text holds.
namespace zkx::sat {

class SatScanner;

/// Whether control points are written as x y z, or as u v.
enum class CurveSpace { model, parameters };

std::unique_ptr<c_NURBSCurve> readBs3Curve(SatScanner& in, CurveSpace space);
std::unique_ptr<c_NURBSSurface> readBs3Surface(SatScanner& in);

} // namespace zkx::sat
