#pragma once

#include "kit/ge/curve3d.h"
#include "kit/ge/nurb_curve.h"
#include "kit/ge/surface.h"

// Where the points of a face's boundary edges lie in the parameters of its surface.

namespace zkx {

/// The surface's parameters of a point, within 1e-8.
OdGePoint2d surfaceParamOf(const OdGeSurface& surface, const OdGePoint3d& point);

/// The parameter curve's point at `t` where there is one, else the surface's parameters of `point`.
OdGePoint2d boundaryParamPoint(const OdGeNurbCurve2d* parameterCurve, double t, const OdGeSurface& surface,
                               const OdGePoint3d& point);

/// Whether the curve is closed: an ellipse always, with the period 2 pi; another closed curve with its interval's
/// width, or -1 where that is not bounded. `period` is left as it is for an open curve.
bool closedCurvePeriod(const OdGeCurve3d& curve, double* period);

/// Moves `a` and `b` together by whole periods into the parameter curve's interval, within 1e-8.
void fitToParamCurveRange(const OdGeNurbCurve2d& parameterCurve, double period, double& a, double& b);

/// How far `a` lies beyond where `fitToParamCurveRange` moves it.
double paramCurveOffset(const OdGeNurbCurve2d& parameterCurve, double period, double a, double b);

/// Moves an ellipse's parameters together by whole turns into its interval; other curves keep theirs.
void shiftArcParams(double& t0, double& t1, const OdGeCurve3d& curve);

/// Whether an arc of an ellipse, a circle or a whole one.
bool isEllipticalArc(const OdGeCurve3d& curve);

} // namespace zkx
