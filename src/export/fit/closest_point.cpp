/*
 * Searches a curve for the point nearest to a target. The solver refines one seed by repeated
 * local steps; `closestPoint` tries the break parameters directly, then runs the solver from the
 * sample parameters, and `BestFoot` keeps the winner. The remaining queries build on these: they
 * refine a single seed, weigh the curve's ends as well, or compare the distance with a tolerance.
 */
#include "export/fit/fit_curve.h"

#include "export/fit/local_element.h"

namespace zkx::fit {

namespace {

/// Finds a foot of the target by stepping, again and again, to its foot on the curve's local element.
class PointDistanceSolver {
public:
    PointDistanceSolver(const FitCurve& curve, const Vector3& target, double tolerance)
        : curve_(curve), target_(target), squaredTolerance_(tolerance * tolerance)
    {
    }

    Result<Foot> solve(double seed) const
    {
        Foot foot{.t = seed};
        for (int round = 0; round < kMaxSearchRounds; ++round) {
            const auto element = localElement(curve_, foot.t);
            if (!element)
                return element.status();
            foot.point = element->point;
            foot.squaredDistance = squaredLength(foot.point - target_);
            const auto step = isConverged(foot) ? std::nullopt : stepFrom(*element);
            // Without a usable step the search ends, and the foot reached so far is still
            // returned. The last round never moves, since no later round would evaluate the new
            // point.
            if (!step || !isCredibleStep(curve_, *step) || round + 1 == kMaxSearchRounds)
                break;
            // Point and distance were taken before this move. After a larger step the next round
            // refreshes them; a negligible one ends the search, so they lag behind `t` by that
            // little.
            foot.t += *step;
            if (isNegligibleStep(*step, foot.t))
                break;
        }
        const auto t = curve_.normalizeParam(foot.t);
        if (!t || !std::isfinite(foot.squaredDistance))
            return Status::NoResult;
        foot.t = *t;
        return foot;
    }

private:
    // With a tolerance of 0 this never holds, so the search goes on until a step is missing,
    // rejected or negligible, or the rounds run out.
    bool isConverged(const Foot& foot) const { return foot.squaredDistance < squaredTolerance_; }

    std::optional<double> stepFrom(const LocalElement& element) const
    {
        if (element.shape == LocalElement::Shape::Point)
            return std::nullopt;
        return element.shape == LocalElement::Shape::Line ? straightStep(element) : circularStep(element);
    }

    double straightStep(const LocalElement& line) const { return line.stepAlongLine(target_); }

    std::optional<double> circularStep(const LocalElement& circle) const
    {
        const auto angle = signedAngle(circle.point - circle.centre, target_ - circle.centre);
        return angle ? std::optional(circle.stepForAngle(*angle)) : std::nullopt;
    }

    const FitCurve& curve_;
    Vector3 target_;
    double squaredTolerance_;
};

/// The nearest of the feet offered.
class BestFoot {
public:
    explicit BestFoot(double excludedT) : excludedT_(excludedT) {}

    void offer(const Foot& foot)
    {
        // The strict comparison keeps the earlier of two equally near feet and turns away a NaN
        // distance. `best_` is read even while it holds `NoResult`, so the first offer is measured
        // against the value a failed result carries. An infinite `excludedT_` excludes nothing.
        if (foot.squaredDistance < best_->squaredDistance && std::abs(foot.t - excludedT_) >= kResolution)
            best_ = foot;
    }

    bool isWithin(double tolerance) const { return best_->squaredDistance < tolerance * tolerance; }
    const Result<Foot>& result() const { return best_; }

private:
    double excludedT_;
    Result<Foot> best_ = Status::NoResult;
};

Result<Foot> footAt(const FitCurve& curve, double t, const Vector3& target)
{
    const auto point = curve.pointAt(t);
    return {point.status(), {*point, t, squaredLength(*point - target)}};
}

} // namespace

Result<Foot> FitCurve::closestPoint(const Vector3& point, double tolerance, double excludedT) const
{
    const auto corners = breakParams(1);
    const auto seeds = sampleParams();
    if (!corners || !seeds)
        return firstFailure(corners, seeds);

    BestFoot best(excludedT);
    for (const double t : *corners) {
        const auto foot = footAt(*this, t, point);
        if (!foot)
            return foot.status();
        best.offer(*foot);
        // Stops at the first foot within tolerance, which need not be the nearest one.
        if (best.isWithin(tolerance))
            break;
    }
    const PointDistanceSolver solver(*this, point, tolerance);
    for (const double seed : *seeds) {
        // A seed whose search fails is passed over, whereas a failure at a corner above ends the
        // whole call.
        if (const auto foot = solver.solve(seed))
            best.offer(*foot);
        if (best.isWithin(tolerance))
            break;
    }
    return best.result();
}

Result<Foot> FitCurve::closestPointFrom(const Vector3& point, double seed) const
{
    return PointDistanceSolver(*this, point, 0).solve(seed);
}

Result<Foot> FitCurve::closestPointOrEnd(const Vector3& point, StartPoint start) const
{
    // With the start skipped, its parameter is excluded from the search and is not offered below
    // either; the end is offered in both cases.
    auto best = closestPoint(point, kZero, start == StartPoint::Skipped ? startParam() : kInfinite);
    const auto offerEnd = [&](double t) {
        if (const auto foot = footAt(*this, t, point); foot && foot->squaredDistance < best->squaredDistance)
            best = foot;
    };
    if (start == StartPoint::Counts)
        offerEnd(startParam());
    offerEnd(endParam());
    return best;
}

bool FitCurve::isPointOn(const Vector3& point, double tolerance) const
{
    const auto foot = closestPoint(point, tolerance);
    return foot && foot->distance() <= tolerance;
}

} // namespace zkx::fit
