/*
 * Evaluates lines and arcs in closed form: each curve computes its point and both derivatives
 * together in `derivativesAt`, and the shorter evaluations take their parts from that answer.
 */
#include "export/fit/elementary_curves.h"

#include <numbers>

namespace zkx::fit {

Result<Vector3> ElementaryCurve::pointAt(double t) const
{
    const auto here = derivativesAt(t);
    // A failed result is dereferenced too, so `Result` has to hold a value beside its status.
    return {here.status(), here->point};
}

Result<PointAndDerivative> ElementaryCurve::pointAndDerivativeAt(double t) const
{
    const auto here = derivativesAt(t);
    return {here.status(), {here->point, here->first}};
}

Result<Derivatives> LineCurve::derivativesAt(double t) const
{
    if (!std::isfinite(t))
        return Status::Unsupported;
    return Derivatives{base_ + direction_ * t, direction_, {}};
}

std::optional<double> ArcCurve::arcRadius() const
{
    // Negated so that a NaN length is refused as well.
    if (!(std::abs(length(u_) - length(v_)) <= kResolution))
        return std::nullopt;
    return std::max(length(u_), length(v_));
}

Result<double> ArcCurve::arcAngleOf(const Vector3& point) const
{
    const double alongU = dot(point - centre_, u_);
    const double alongV = dot(point - centre_, v_);
    // Only the projections count, so a point straight above the centre has no angle either.
    if (std::abs(alongU) <= kZero && std::abs(alongV) <= kZero)
        return Status::Unsupported;
    return std::atan2(alongV, alongU);
}

double ArcCurve::period() const
{
    return 2 * std::numbers::pi;
}

Result<Derivatives> ArcCurve::derivativesAt(double t) const
{
    if (!std::isfinite(t))
        return Status::Unsupported;
    const double cosine = std::cos(t);
    const double sine = std::sin(t);
    const Vector3 radius = u_ * cosine + v_ * sine;
    // Differentiating cosine and sine twice negates them, so the second derivative is the radius
    // vector reversed.
    return Derivatives{centre_ + radius, v_ * cosine - u_ * sine, -radius};
}

} // namespace zkx::fit
