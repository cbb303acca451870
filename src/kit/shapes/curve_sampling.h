#pragma once

#include "kit/db/entities/curves.h"
#include "kit/db/entities/hatch.h"

#include <optional>
#include <vector>

/// The curves of entities, and chains of points that follow them within `deviation`, both ends included.
/// A deviation of 0 asks for a smooth look whatever the size. The number of points is bounded.
namespace zkx {

OdGeEllipArc3d curveOf(const EllipseFields& ellipse);

/// Fitted first when it has only fit points. Nothing when the data is no curve.
std::optional<OdGeNurbCurve3d> curveOf(const SplineFields& spline);

std::vector<OdGePoint3d> sampleEllipse(const EllipseFields& ellipse, double deviation = 0.0);

/// A spline whose data is no curve gives its fit points or, without any, its control points.
std::vector<OdGePoint3d> sampleSpline(const SplineFields& spline, double deviation = 0.0);

/// In the edge's own direction of travel.
std::vector<OdGePoint2d> sampleHatchEdge(const HatchEdge& edge, double deviation = 0.0);

/// A ring whose first point is not repeated. An edge that is stored against the run of the loop is turned round.
std::vector<OdGePoint2d> sampleHatchLoop(const HatchLoop& loop, double deviation = 0.0);

/// From `start` counter-clockwise to `end`, in (0, 2 pi]: equal angles are a whole turn.
double sweepBetween(double start, double end);

} // namespace zkx
