/*
 * Finds the parameter at which a curve comes near a given point, and from it whether the point
 * lies on the curve. Sampling picks a start, then Newton's method seeks the place where the vector
 * to the point is perpendicular to the tangent. Only a search that ran out without a verdict is
 * repeated, in a narrower window around its last parameter. The other statuses end the search with
 * a usable parameter but do not promise a hit, so locate() measures the distance itself.
 */
#include "acis/model/geom/nurbs_curve.h"

#include <limits>

namespace zkx::sat {
namespace {

constexpr int kAttempts = 4;
constexpr int kLeastSamples = 100;
constexpr int kNewtonSteps = 15;

/// As a share of the size of the control polygon.
constexpr double kCoincidence = 1e-8;
/// As a share of the range.
constexpr double kSmallStep = 1e-6;
constexpr double kZeroDenominator = 1e-6;
constexpr double kZeroCosine = 1e-10;

} // namespace

c_NURBSCurve::Inversion c_NURBSCurve::invert(const aPoint& p) const
{
    if (empty())
        return {};
    ParamRange window = range();
    Inversion result = try_getParameterOf(p, window);
    for (int attempt = 1; attempt < kAttempts && result.status == tgp_NoConvergence; ++attempt) {
        window = narrowedWindow(window, basis_.sampleCount(kLeastSamples), result.parameter, range());
        result = try_getParameterOf(p, window);
    }
    return result;
}

double c_NURBSCurve::findStartParameter(const aPoint& p, const ParamRange& window) const
{
    double best = window.low, bestDistance = std::numeric_limits<double>::infinity();
    const int samples = basis_.sampleCount(kLeastSamples);
    for (int i = 0; i < samples; ++i) {
        const double t = window.sample(i, samples);
        // The qualified name calls this class's version directly, not an override.
        const auto point = c_NURBSCurve::getPointAt(t);
        if (point && point->squaredDistanceTo(p) < bestDistance) {
            best = t;
            bestDistance = point->squaredDistanceTo(p);
        }
    }
    return best;
}

c_NURBSCurve::Inversion c_NURBSCurve::try_getParameterOf(const aPoint& p, const ParamRange& window) const
{
    const ParamRange whole = range();
    const double tolerance = kCoincidence * boundingBox().size();
    const bool closed = closedWithin(tolerance);

    // The window limits only the sampling; the Newton steps may move anywhere in the whole range.
    double t = findStartParameter(p, window);
    for (int step = 0; step < kNewtonSteps; ++step) {
        const auto derived = derivatives(t, 2);
        if (!derived)
            break;
        const aVector miss = (*derived)[0] - p.asVector();
        const aVector& velocity = (*derived)[1];
        const double distance = miss.length(), speed = velocity.length();
        // Tested before the product below, which is also zero at distance 0 and would give another
        // status.
        if (distance < tolerance)
            return {t, tgp_Coincident};
        if (speed * distance < kZeroDenominator)
            return {t, tgp_FirstDenomZero};

        const double slope = velocity.dot(miss);
        if (std::abs(slope) <= kZeroCosine * speed * distance)
            return {t, tgp_ZeroCosine};
        // Slope and bend are half the first and second derivatives of the squared distance. For
        // the curve (t, 0), the point (3, 4) and t = 1, slope is -2 and bend is 1, so the next t
        // is 3, where the slope is 0 and the search ends.
        const double bend = (*derived)[2].dot(miss) + speed * speed;
        if (std::abs(bend) < kZeroDenominator)
            return {t, tgp_SecondDenomZero};

        const double next = wrapParameter(t - slope / bend, whole, closed);
        if (!std::isfinite(next))
            break;
        // Step times speed estimates the distance moved along the curve.
        if (std::abs(next - t) * speed <= kSmallStep * whole.length())
            return {t, tgp_SmallStep};
        t = next;
    }
    return {t, tgp_NoConvergence};
}

std::optional<double> c_NURBSCurve::locate(const aPoint& p, double tolerance) const
{
    if (!mayContain(p))
        return std::nullopt;
    const double t = getParameterOf(p);
    const auto point = validParameter(t) ? getPointAt(t) : std::nullopt;
    return point && point->isEqual(p, tolerance) ? std::optional(t) : std::nullopt;
}

} // namespace zkx::sat
