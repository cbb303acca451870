/*
 * Finds roots of a scalar function by Newton's method and integrates it by a fixed quadrature
 * rule. `newtonSolve` passes each step through `keepInDomain`, and the `DomainHits` it holds carry
 * the memory of the last clamp from round to round.
 */
#include "export/fit/fit_function.h"

#include <array>
#include <cmath>
#include <limits>

namespace zkx::fit {

namespace {

constexpr int kMaxIterations = 20;
constexpr double kStopTolerance = 1e-15;

struct QuadratureNode {
    double position;
    double weight;
};

/// On [0, 1]; the other three mirror these.
constexpr std::array<QuadratureNode, 3> kNodes{{
    {0.033765242898424, 0.085662246189585},
    {0.169395306766868, 0.18038078652407},
    {0.380690406958402, 0.233956967286345},
}};

} // namespace

Result<double> FitFunction::newtonSolve(double seed) const
{
    double t = seed;
    double residual = std::numeric_limits<double>::max();
    DomainHits hits;
    for (int round = 0; round < kMaxIterations; ++round) {
        const auto here = valueAndDerivative(t);
        if (!here)
            return {here.status(), t};
        residual = std::abs(here->value);
        // A flat derivative must stop the search before the division below; the residual then
        // decides whether t is a root.
        if (residual <= kStopTolerance || std::abs(here->derivative) <= kZero)
            break;
        const double step = -here->value / here->derivative;
        if (std::abs(step) <= kStopTolerance)
            break;
        t += step;
        if (!keepInDomain(t, hits))
            break;
    }
    return {residual <= kZero && std::isfinite(t) ? Status::Ok : Status::NoResult, t};
}

bool FitFunction::keepInDomain(double& t, DomainHits& hits) const
{
    if (!std::isfinite(t))
        return false;
    const DomainHits now{t<lo_ - kZero, t> hi_ + kZero};
    if (const double turn = period(); turn != 0) {
        // Whole turns only: in the domain [0, 4] with period 4, -5 moves up by two turns to 3.
        if (now.low)
            t += turn * std::ceil((lo_ - t) / turn);
        else if (now.high)
            t -= turn * std::ceil((t - hi_) / turn);
        return true;
    }
    // One clamp is allowed, since the next step may lead back inside. This has to be tested before
    // `hits` is overwritten; a round spent inside clears both flags.
    if ((now.low && hits.low) || (now.high && hits.high))
        return false;
    if (now.low || now.high)
        t = now.low ? lo_ : hi_;
    hits = now;
    return true;
}

Result<double> gaussLegendre(const FitFunction& function, double a, double b)
{
    const double width = b - a;
    double sum = 0;
    // Each stored node is used from both ends, so its weight counts twice. The three weights add
    // up to 0.5, and a constant 1 over [2, 5] therefore gives 3. When b lies below a, the negative
    // width reverses the sign.
    for (const auto& [position, weight] : kNodes) {
        const auto left = function.value(a + width * position);
        const auto right = function.value(b - width * position);
        if (!left || !right)
            return firstFailure(left, right);
        sum += (*left + *right) * weight;
    }
    return width * sum;
}

} // namespace zkx::fit
