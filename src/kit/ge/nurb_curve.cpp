/*
 * Evaluates NURBS curves, finds the parameter nearest to a point and picks the parameters at which
 * a curve is cut into chords. The basis supplies the few functions that count at a parameter, and
 * `evaluate` blends the control points with them. The nearest point is sought roughly along chords
 * and then refined by descent, while flattening splits at the breakpoints first and halves from
 * there.
 */
#include "kit/ge/nurb_curve.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zkx {
namespace {

/// Halves a stretch of a curve until its middle and its quarter points lie close enough to the chord.
template <class Point> struct Flattener {
    struct Sample {
        double t;
        Point point;
    };

    const OdGeNurbCurve<Point>& curve;
    double deviation;
    double deviationPerLength;
    std::vector<double>& params;

    Sample at(double t) const { return {t, curve.evalPoint(t)}; }
    Sample between(const Sample& a, const Sample& b) const { return at(a.t + (b.t - a.t) / 2); }

    // Adds the inner parameters in ascending order, since the middle goes in between the two
    // halves. The quarter points become the middles of those halves, so each call evaluates just
    // two new points.
    void flatten(const Sample& a, const Sample& middle, const Sample& b, int depth) const
    {
        if (depth == 0)
            return;
        const Sample left = between(a, middle), right = between(middle, b);
        const OdGeLineSeg<Point> chord(a.point, b.point);
        // The floor of the point tolerance stops the halving where the differences no longer
        // matter.
        const double allowed = std::max(deviation + deviationPerLength * chord.length(), OdGeTol().equalPoint);
        // The middle alone is not enough: an S-shaped stretch can cross its chord there and stray
        // at both quarters.
        const auto strays = [&](const Sample& sample) { return chord.distanceTo(sample.point) > allowed; };
        if (!strays(left) && !strays(middle) && !strays(right))
            return;
        flatten(a, left, middle, depth - 1);
        params.push_back(middle.t);
        flatten(middle, right, b, depth - 1);
    }
};

} // namespace

// `basis_` takes the number of points before they are moved into `points_`. Members are
// initialised in the order of their declaration, so `basis_` has to be declared first.
template <class Point>
OdGeNurbCurve<Point>::OdGeNurbCurve(int degree, const OdGeKnotVector& knots, std::vector<Point> controlPoints,
                                    std::vector<double> weights, bool periodic)
    : basis_(degree, knots, controlPoints.size()), points_(std::move(controlPoints)), weights_(std::move(weights))
{
    checkNurbWeights(weights_, points_.size());
    closed_ = periodic || this->startPoint().isEqualTo(this->endPoint());
}

// The old parameter t becomes -t, so a range [0, 3] turns into [-3, 0]. Knots, points and weights
// have to turn together, or the weights would pull at the wrong points.
template <class Point> void OdGeNurbCurve<Point>::reverseParam()
{
    basis_ = basis_.reversed();
    std::reverse(points_.begin(), points_.end());
    std::reverse(weights_.begin(), weights_.end());
}

template <class Point> void OdGeNurbCurve<Point>::translateBy(const Vector& offset)
{
    // The points are stored without their weights multiplied in, so the weights need no change.
    for (Point& point : points_)
        point += offset;
}

template <class Point> auto OdGeNurbCurve<Point>::evaluate(double t) const -> std::pair<Point, Vector>
{
    // A closed curve carries on past its ends, so 1.25 in [0, 1] means 0.25. An open one is
    // clamped by the basis.
    const OdGeBSplineBasis::Values basis = basis_.evaluate(closed_ ? getInterval().wrap(t) : t);
    Vector sum, slope;
    double weightSum = 0, weightSlope = 0;
    for (int i = 0; i <= degree(); ++i) {
        const double weight = isRational() ? weights_[basis.first + i] : 1;
        const Vector weighted = points_[basis.first + i].asVector() * weight;
        sum += weighted * basis.value[i];
        slope += weighted * basis.slope[i];
        weightSum += weight * basis.value[i];
        weightSlope += weight * basis.slope[i];
    }
    const Vector position = sum / weightSum;
    // The quotient rule for position = sum / weightSum. Without weights weightSum is 1 and
    // weightSlope 0 but for rounding, and the plain slope remains.
    return {Point() + position, (slope - position * weightSlope) / weightSum};
}

template <class Point> double OdGeNurbCurve<Point>::paramOf(const Point& point) const
{
    const OdGeInterval range = getInterval();
    // The ends are tried first so that a point there gets the exact bound. Where a closed curve
    // meets itself, the lower bound wins.
    for (double end : {range.lowerBound(), range.upperBound()})
        if (evalPoint(end).isEqualTo(point))
            return end;

    const std::vector<double> ends = basis_.breakpoints();
    const int steps = 2 * degree();
    double nearest = std::numeric_limits<double>::infinity(), seed = range.lowerBound();
    Point reached = this->startPoint();
    for (std::size_t span = 1; span < ends.size(); ++span) {
        const OdGeInterval stretch(ends[span - 1], ends[span]);
        for (int step = 0; step < steps; ++step) {
            const Point next = evalPoint(range.clamp(stretch.at((step + 1.0) / steps)));
            const OdGeLineSeg<Point> chord(std::exchange(reached, next), next);
            if (const double distance = chord.distanceTo(point); distance < nearest) {
                nearest = distance;
                // The place along the chord becomes a place in the span: halfway along the chord
                // of step 2 of 6 is 2.5 / 6 of the stretch.
                seed = stretch.at((step + chord.getInterval().clamp(chord.paramOf(point))) / steps);
            }
        }
    }
    return descendFrom(range.clamp(seed), point);
}

/// Gauss-Newton steps, each halved until it brings the curve nearer to the point.
template <class Point> double OdGeNurbCurve<Point>::descendFrom(double t, const Point& point) const
{
    constexpr int kMaxEvaluations = 60;
    const OdGeInterval range = getInterval();
    const auto stepFrom = [&](const std::pair<Point, Vector>& at) {
        // Where the curve has no slope this is 0 / 0, and as NaN fails the loop's comparison, the
        // descent ends with the parameter it has.
        return (point - at.first).dotProduct(at.second) / at.second.lengthSqrd();
    };
    auto here = evaluate(t);
    double step = stepFrom(here);
    for (int i = 0; i < kMaxEvaluations && std::abs(step) > 1e-14 * range.length(); ++i) {
        // Wrapping lets the descent pass the seam of a closed curve. On an open one a step beyond
        // an end is clamped, and once nothing moves the loop stops.
        const double next = closed_ ? range.wrap(t + step) : range.clamp(t + step);
        if (next == t)
            break;
        const auto there = evaluate(next);
        // Only a strictly nearer point is accepted, so the result is never farther away than the
        // seed.
        if (there.first.distanceTo(point) < here.first.distanceTo(point)) {
            t = next;
            here = there;
            step = stepFrom(here);
        } else {
            step /= 2;
        }
    }
    return t;
}

template <class Point>
void OdGeNurbCurve<Point>::appendInnerParams(double low, double high, double deviation,
                                             std::vector<double>& params) const
{
    const double period = getInterval().length(), margin = OdGeKnotVector::kTolerance * period;
    const std::vector<double> breakpoints = basis_.breakpoints();
    // Splits at the breakpoints, where the curve may have a kink. On a closed curve the stretch
    // may run past the seam: in [0, 1] with a breakpoint at 0.5, going from 0.8 to 1.7 gives 0.8,
    // 1, 1.5 and 1.7. The margin keeps the seam, which ends one turn and starts the next, from
    // counting twice.
    std::vector<double> ends{low};
    for (int turn = closed_ ? -1 : 0; turn <= (closed_ ? 1 : 0); ++turn)
        for (double breakpoint : breakpoints)
            if (const double t = breakpoint + turn * period; t > ends.back() + margin && t < high - margin)
                ends.push_back(t);
    ends.push_back(high);

    // Three probes may miss the farthest point by a little. An arc that turns by the angle a lies tan(a / 4) / 2 of
    // its chord's length away from the chord.
    constexpr double kProbeMargin = 0.9;
    // Without a positive deviation the allowance grows with the chord, so the turn of the curve
    // decides and not its size.
    const Flattener<Point> flattener{*this, kProbeMargin * deviation,
                                     deviation > 0 ? 0 : std::tan(this->kDefaultTurn / 4) / 2, params};
    // Spans of degree 1 are straight and need no halving. Otherwise the budget of segments is
    // shared out among the spans: a share of 100 gives depth 7, at most 128 pieces.
    const int depth = degree() == 1 ? 0 : std::max<int>(1, std::bit_width(this->kMaxSegments / ends.size()));
    auto start = flattener.at(low);
    for (std::size_t span = 1; span < ends.size(); ++span) {
        const auto end = flattener.at(ends[span]);
        flattener.flatten(start, flattener.between(start, end), end, depth);
        params.push_back(end.t);
        start = end;
    }
    // The last parameter added is `high`, which is not an inner one. There is at least one span,
    // so there is something to remove.
    params.pop_back();
}

// The members are defined here and not in the header, so other sources can link only against the
// point types instantiated below.
template class OdGeNurbCurve<OdGePoint2d>;
template class OdGeNurbCurve<OdGePoint3d>;

} // namespace zkx
