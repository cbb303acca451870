/*
 * Refines, splits and reverses curves by working on their knots, and extracts single spans as
 * Bezier curves. Inserting knots changes the control points but not the shape, and splitting
 * relies on that: it repeats the cut knot until the curve falls into two independent halves.
 * Extraction leaves the curve alone and computes the Bezier points of one span directly.
 */
#include "acis/model/geom/bezier_curve.h"
#include "acis/model/geom/conic.h"
#include "acis/model/geom/nurbs_curve.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// Inserts ascending knots by Boehm's rule. It copies only as much of the source as the next insertion touches, so
/// that all the shifting happens at the ends of its vectors, and any number of knots take one pass.
class Refinement {
public:
    // Holds views into the source, which must therefore outlive this object and stay unchanged.
    explicit Refinement(const c_NURBSCurve& source)
        : degree_(source.degree()), pendingPoints_(source.controlPoints()), pendingKnots_(source.knots())
    {
    }

    void insert(double t)
    {
        // Loads until the knot degree_ places before the last lies beyond t, so that every knot
        // and point the insertion reads is present.
        while (!pendingKnots_.empty() && (std::ssize(knots_) <= degree_ || knots_.rbegin()[degree_] <= t))
            takeNext();
        // The last knot not above t starts the span. At the end of the range no knot is greater,
        // and the point count caps the index to the last real span.
        const auto span = std::min(std::ranges::upper_bound(knots_, t) - knots_.begin(), std::ssize(points_)) - 1;

        points_.insert(points_.begin() + span, pPoint(points_[span]));
        // Runs downwards because each point needs its left neighbour unchanged. For degree 2,
        // knots 0 0 0 1 1 1 and t = 0.5, both ratios are 0.5 and the points become P0, (P0 +
        // P1)/2, (P1 + P2)/2, P2. Equal knots have no width; ratio 1 then keeps the point and
        // avoids a division by zero.
        for (auto j = span; j > span - degree_; --j) {
            const double width = knots_[j + degree_] - knots_[j];
            points_[j] = interpolate(points_[j - 1], points_[j], width > 0 ? (t - knots_[j]) / width : 1);
        }
        knots_.insert(knots_.begin() + span + 1, t);
    }

    c_NURBSCurve finish()
    {
        while (!pendingKnots_.empty())
            takeNext();
        return {std::move(points_), std::move(knots_)};
    }

private:
    void takeNext()
    {
        knots_.push_back(pendingKnots_.front());
        pendingKnots_ = pendingKnots_.subspan(1);
        // There are more knots than points, so the last knots are taken alone.
        if (!pendingPoints_.empty()) {
            points_.push_back(pendingPoints_.front());
            pendingPoints_ = pendingPoints_.subspan(1);
        }
    }

    int degree_;
    std::span<const pPoint> pendingPoints_;
    std::span<const double> pendingKnots_;
    std::vector<pPoint> points_;
    std::vector<double> knots_;
};

/// Control point `index` of the Bezier form of a span: de Boor's algorithm, with the span's end in `index` of its
/// rounds and its start in the others.
pPoint bezierPoint(const c_NURBSCurve& curve, int span, int index)
{
    const int degree = curve.degree(), first = span - degree;
    const auto knots = curve.knots();
    std::array<pPoint, kMaxOrder> points;
    std::ranges::copy(curve.controlPoints().subspan(first, curve.order()), points.begin());
    for (int round = 1; round <= degree; ++round) {
        const double t = round <= index ? knots[span + 1] : knots[span];
        for (int j = degree; j >= round; --j) {
            // Here low is at most the start of the span and high at least its end, so the divisor
            // is never smaller than the span, which extractBezier() requires to have a minimum
            // length. Index 0 uses the start in all rounds and gives the curve's first point on
            // the span.
            const double low = knots[first + j], high = knots[span + j + 1 - round];
            points[j] = interpolate(points[j - 1], points[j], (t - low) / (high - low));
        }
    }
    return points[degree];
}

template <class T> std::vector<T> copyOf(std::span<const T> values)
{
    return {values.begin(), values.end()};
}

} // namespace

c_NURBSCurve c_NURBSCurve::insertKnots(std::span<const double> values) const
{
    Refinement refinement(*this);
    for (const double t : values) {
        if (basis_.paramInRange(t))
            refinement.insert(t);
    }
    c_NURBSCurve refined = refinement.finish();
    // The constructor knows only points and knots, so the declaration is copied separately.
    refined.declaredClosed_ = declaredClosed_;
    return refined;
}

std::optional<std::pair<c_NURBSCurve, c_NURBSCurve>> c_NURBSCurve::split(double t) const
{
    const auto [first, multiplicity] = basis_.multiplicityOf(t);
    if (first < order() || multiplicity > order() || !(maxParam() - t >= parameterTolerance * range().length()))
        return std::nullopt;

    // An existing knot is reused with its stored value, so that the inserted copies equal it
    // exactly.
    const double cut = multiplicity > 0 ? knots()[first] : t;
    const c_NURBSCurve refined = insertKnots(std::vector(order() - multiplicity, cut));
    if (refined.empty())
        return std::nullopt;
    const auto points = refined.controlPoints();
    const auto knots = refined.knots();
    // Both halves keep the repeated cut knots. Cutting 0 0 0 1 1 1 at 0.5 gives first = 3 and
    // knots 0 0 0 .5 .5 .5 1 1 1 with six points: each half gets three points and six knots.
    return std::pair(c_NURBSCurve(copyOf(points.first(first)), copyOf(knots.first(first + order()))),
                     c_NURBSCurve(copyOf(points.subspan(first)), copyOf(knots.subspan(first))));
}

std::optional<c_RatBezierCurve> c_NURBSCurve::extractBezier(int span) const
{
    // The index checks come first because they guard the knot accesses.
    if (empty() || span < degree() || span >= controlPointCount() ||
        knots()[span + 1] - knots()[span] < parameterTolerance)
        return std::nullopt;
    std::vector<pPoint> points;
    for (int index = 0; index < order(); ++index)
        points.push_back(bezierPoint(*this, span, index));
    return c_RatBezierCurve(std::move(points));
}

BoundingBox c_NURBSCurve::spanControlPointBox(int span) const
{
    if (empty() || span < degree() || span >= controlPointCount())
        return {};
    return BoundingBox(controlPoints().subspan(span - degree(), order()));
}

void c_NURBSCurve::reverse()
{
    basis_.reverse();
    // If the basis is empty the points are dropped with it, so that the two still agree.
    const auto points = basis_.empty() ? std::span<const pPoint>() : controlPoints();
    replaceControlPoints({points.rbegin(), points.rend()});
}

c_NURBSCurve c_NURBSCurve::reversedCopy() const
{
    c_NURBSCurve copy = *this;
    copy.reverse();
    return copy;
}

} // namespace zkx::sat
