/*
 * Holds what a curve falls back on when its class overrides nothing, and the upkeep of weighted
 * control points. The fallbacks for copying and transforming only report and leave the curve as it
 * is. The setters for control points rebuild the cached box with each change, so the box matches
 * the points between calls.
 */
#include "acis/model/geom/curve.h"

#include "acis/model/geom/diagnostics.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx::sat {

std::unique_ptr<c_Curve> c_Curve::clone() const
{
    report(fmt::format("Cannot clone instances of {}", className()));
    return nullptr;
}

void c_Curve::transform(const Matrix4x4& /*matrix*/)
{
    report(fmt::format("Cannot transform instances of {}", className()));
}

bool c_Curve::paramInInterval(double t, double t0, double t1, Direction /*direction*/) const
{
    return t0 <= t && t <= t1;
}

std::optional<aPoint> c_Curve::closestPoint(const aPoint& p) const
{
    // The answer is only as near as the parameter that `getParameterOf` gives for a point off the
    // curve.
    const double t = getParameterOf(p);
    return validParameter(t) ? getPointAt(t) : std::nullopt;
}

bool c_ControlPointCurve::isRational() const
{
    constexpr double kWeightTolerance = 1e-10;
    // Equal weights other than 1 count as rational too: a curve whose weights are all 2 answers
    // true.
    return std::ranges::any_of(points_, [](const pPoint& p) { return std::abs(p.w - 1) > kWeightTolerance; });
}

pPoint c_ControlPointCurve::getProjControlPoint(int index) const
{
    if (hasIndex(index))
        return points_[index];
    reportBadIndex(index, "getProjControlPoint(int index)");
    return {};
}

std::optional<aPoint> c_ControlPointCurve::getAffControlPoint(int index) const
{
    if (!hasIndex(index))
        return std::nullopt;
    return points_[index].toAffine();
}

auto c_ControlPointCurve::getAffControlPointAndWeight(int index) const -> AffineControlPoint
{
    const pPoint p = getProjControlPoint(index);
    return {p.toAffine(), p.w};
}

void c_ControlPointCurve::setProjControlPoint(int index, const pPoint& p)
{
    if (!hasIndex(index))
        return reportBadIndex(index, "setProjControlPoint(index,p)");
    points_[index] = p;
    // Rebuilt from all points, because moving one inwards can shrink the box.
    box_ = BoundingBox(points_);
}

void c_ControlPointCurve::replaceControlPoints(std::vector<pPoint> points)
{
    points_ = std::move(points);
    box_ = BoundingBox(points_);
}

} // namespace zkx::sat
