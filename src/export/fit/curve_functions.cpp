/*
 * Evaluates functions of a curve's parameter and uses them to find swept area, planar length and
 * tangents through a point. The integrals use Gauss-Legendre quadrature and the tangent search
 * Newton's method; a failed evaluation travels on as the status of the result.
 */
#include "export/fit/curve_functions.h"

namespace zkx::fit {

namespace {

constexpr int kLengthIntervals = 10;

} // namespace

Result<double> DoubleAreaIntegrand::value(double t) const
{
    const auto here = curve().pointAndDerivativeAt(t);
    return {here.status(), triple(here->point, here->derivative, axis_)};
}

Result<double> PlanarSpeedFunction::value(double t) const
{
    const auto here = curve().pointAndDerivativeAt(t);
    // Z is dropped: a derivative of (3, 4, 12) gives a speed of 5.
    return {here.status(), length(inPlane(here->derivative))};
}

Result<double> PlanarSpeedFunction::reciprocal(double t) const
{
    const auto speed = value(t);
    if (!speed)
        return speed;
    // The negated test refuses a NaN speed as well as a vanishing one.
    if (!(*speed > kZero))
        return Status::Unsupported;
    return 1 / *speed;
}

Result<ValueAndDerivative> TangentLineFunction::valueAndDerivative(double t) const
{
    const auto here = curve().derivativesAt(t);
    const Vector3 sight = here->point - point_;
    // The product rule also yields first x first, which is zero, so only the term with the second
    // derivative remains.
    return {here.status(), {crossZ(sight, here->first), crossZ(sight, here->second)}};
}

Result<double> FitCurve::integrate(const FitFunction& function, double a, double b) const
{
    return gaussLegendre(function, a, b);
}

Result<double> FitCurve::planarLength() const
{
    const PlanarSpeedFunction speed(*this);
    const Interval range{startParam(), endParam()};
    double total = 0;
    for (int step = 0; step < kLengthIntervals; ++step) {
        // Each tenth of the range gets a quadrature of its own, and one failure gives up the whole
        // length.
        const auto part = integrate(speed, range.at(step, kLengthIntervals), range.at(step + 1, kLengthIntervals));
        if (!part)
            return part;
        total += *part;
    }
    return total;
}

Status FitCurve::addDoubleArea(double& sum, const Vector3& axis) const
{
    const auto area = integrate(DoubleAreaIntegrand(*this, axis), startParam(), endParam());
    // Adds to what the caller has gathered so far, and leaves it untouched on failure.
    if (area)
        sum += *area;
    return area.status();
}

Result<double> FitCurve::tangentFromPoint(const Vector3& point, double seed) const
{
    return TangentLineFunction(*this, point).newtonSolve(seed);
}

} // namespace zkx::fit
