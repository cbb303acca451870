/*
 * Checks and evaluates ellipses, and tells whether a spline closes or rebuilds it from fit points.
 */
#include "kit/db/entities/curves.h"

namespace zkx {

EllipseFields OdDbEllipse::get() const
{
    EllipseFields ellipse = fields_;
    ellipse.normal = normal();
    return ellipse;
}

void OdDbEllipse::set(const EllipseFields& ellipse)
{
    const bool isFinite = ellipse.center.isFinite() && ellipse.majorAxis.isFinite() &&
                          std::isfinite(ellipse.radiusRatio) && std::isfinite(ellipse.startParam) &&
                          std::isfinite(ellipse.endParam);
    // Checked before anything is stored, so a rejected ellipse leaves the old one whole.
    if (!isFinite || ellipse.majorAxis.length() == 0)
        throw OdError(OdResult::InvalidInput, "an ellipse needs finite values and a major axis");
    fields_ = ellipse;
    // Has to follow the assignment, which would overwrite the normal set here.
    setNormal(ellipse.normal);
}

OdGePoint3d OdDbEllipse::pointAt(double param) const
{
    return fields_.center + majorAxis() * std::cos(param) + minorAxis() * std::sin(param);
}

bool OdDbSpline::isClosed() const
{
    const auto& points = fields_.controlPoints.empty() ? fields_.fitPoints : fields_.controlPoints;
    // A single point does not count as closed.
    return points.size() > 1 && points.front().isEqualTo(points.back(), {.equalPoint = fields_.controlTolerance});
}

void OdDbSpline::setFitData(OdArray<OdGePoint3d> points, double tolerance, const OdGeVector3d& startTangent,
                            const OdGeVector3d& endTangent)
{
    // Members not named fall back to their initial values: degree 3, no flags, and no knots,
    // weights or control points that would contradict the new fit points.
    fields_ = {.normal = fields_.normal,
               .fitTolerance = tolerance,
               .fitPoints = std::move(points),
               .startTangent = startTangent,
               .endTangent = endTangent};
}

} // namespace zkx
