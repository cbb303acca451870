#include "acis/render/tess/edge_param_points.h"

#include <numbers>

namespace zkx {
namespace {

constexpr double kReached = 1e-8;
constexpr int kMostPeriods = 1000; // a parameter further out is not brought back

} // namespace

OdGePoint2d surfaceParamOf(const OdGeSurface& surface, const OdGePoint3d& point)
{
    return surface.paramOf(point);
}

OdGePoint2d boundaryParamPoint(const OdGeNurbCurve2d* parameterCurve, double t, const OdGeSurface& surface,
                               const OdGePoint3d& point)
{
    return parameterCurve ? parameterCurve->evalPoint(t) : surfaceParamOf(surface, point);
}

bool isEllipticalArc(const OdGeCurve3d& curve)
{
    return curve.type() == OdGeEntityType::EllipArc3d || curve.type() == OdGeEntityType::CircArc3d;
}

bool closedCurvePeriod(const OdGeCurve3d& curve, double* period)
{
    if (isEllipticalArc(curve)) {
        if (period)
            *period = kTwoPi;
        return true;
    }
    if (!curve.isClosed())
        return false;
    if (period)
        *period = curve.getInterval().isBounded() ? curve.getInterval().length() : -1;
    return true;
}

void fitToParamCurveRange(const OdGeNurbCurve2d& parameterCurve, double period, double& a, double& b)
{
    if (std::abs(period) <= 1e-10)
        return;
    const OdGeInterval range = parameterCurve.getInterval();
    const double lo = range.lowerBound(), hi = range.upperBound();
    const auto beyond = [](double value, double bound) { return !(std::abs(value - bound) < kReached); };
    for (int i = 0; i < kMostPeriods && a < lo && beyond(a, lo); ++i)
        a += period, b += period;
    for (int i = 0; i < kMostPeriods && b < lo && beyond(b, lo); ++i)
        a += period, b += period;
    for (int i = 0; i < kMostPeriods && a > hi && beyond(a, hi); ++i)
        a -= period, b -= period;
    for (int i = 0; i < kMostPeriods && b > hi && beyond(b, hi); ++i)
        a -= period, b -= period;
}

double paramCurveOffset(const OdGeNurbCurve2d& parameterCurve, double period, double a, double b)
{
    double moved = a;
    fitToParamCurveRange(parameterCurve, period, moved, b);
    return a - moved;
}

void shiftArcParams(double& t0, double& t1, const OdGeCurve3d& curve)
{
    if (!isEllipticalArc(curve))
        return;
    const OdGeInterval range = curve.getInterval();
    for (int i = 0; i < kMostPeriods && range.lowerBound() > t0; ++i)
        t0 += kTwoPi, t1 += kTwoPi;
    for (int i = 0; i < kMostPeriods && range.lowerBound() > t1; ++i)
        t0 += kTwoPi, t1 += kTwoPi;
    for (int i = 0; i < kMostPeriods && range.upperBound() < t0; ++i)
        t0 -= kTwoPi, t1 -= kTwoPi;
    for (int i = 0; i < kMostPeriods && range.upperBound() < t1; ++i)
        t0 -= kTwoPi, t1 -= kTwoPi;
}

} // namespace zkx
