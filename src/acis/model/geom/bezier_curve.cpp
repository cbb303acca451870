/*
 * Splits rational Bézier curves by de Casteljau's algorithm and builds evaluation and intersection
 * on that split. An intersection halves both curves recursively, follows just the pairs whose
 * bounding boxes overlap, and at the end crosses the legs of the remaining control polygons. One
 * search object gathers the points of all branches up to a given capacity. Finding a parameter and
 * testing whether a point lies on the curve are left to a c_NURBSCurve made from it.
 */
#include "acis/model/geom/bezier_curve.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/geom/line.h"
#include "acis/model/geom/nurbs_curve.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// The recursive search for the common points of two curves.
class Subdivision {
public:
    Subdivision(double referenceSize, std::size_t capacity) : referenceSize_(referenceSize), capacity_(capacity) {}

    // Moves the points out, so it belongs after the search has finished.
    std::vector<aPoint> takePoints() { return std::move(points_); }

    void subdivideIntersect(const c_RatBezierCurve& a, const c_RatBezierCurve& b, int depth)
    {
        // Once the list is full, the branches still waiting return here without more work.
        if (points_.size() >= capacity_)
            return;
        const double sizeA = a.boundingBox().diagonal(), sizeB = b.boundingBox().diagonal();
        // With a reference size of 10 the search ends when the smaller box has a diagonal of
        // 0.0005 or less. The depth limit ends it for curves that keep overlapping, and the
        // negated comparison ends it for a NaN.
        if (depth == kMaxDepth || !(std::min(sizeA, sizeB) > kSmallEnough * referenceSize_))
            return endGame(a, b);

        const Pieces piecesA = halvesUnlessSmall(a, sizeA, sizeB), piecesB = halvesUnlessSmall(b, sizeB, sizeA);
        bool anyOverlap = false;
        for (const c_RatBezierCurve& pieceA : piecesA) {
            for (const c_RatBezierCurve& pieceB : piecesB) {
                if (pieceA.boundingBox().overlaps(pieceB.boundingBox())) {
                    anyOverlap = true;
                    subdivideIntersect(pieceA, pieceB, depth + 1);
                }
            }
        }
        // No pair is followed from here, so this is the last chance to catch a crossing at the
        // split; it applies from depth 2 on.
        if (!anyOverlap && depth + 1 >= kDepthForSplitPoints) {
            addSplitPoint(piecesA, piecesB);
            addSplitPoint(piecesB, piecesA);
        }
    }

private:
    using Pieces = std::vector<c_RatBezierCurve>;

    static constexpr int kMaxDepth = 25;
    static constexpr int kDepthForSplitPoints = 3;
    static constexpr double kSmallEnough = 5e-5;
    static constexpr double kMuchLarger = 1.1;
    static constexpr double kLegTolerance = 500 * fineTolerance;

    static Pieces halvesUnlessSmall(const c_RatBezierCurve& curve, double size, double otherSize)
    {
        // Sizes 10 and 8 halve just the larger curve, as 8.8 < 10; sizes 10 and 9.5 halve both.
        // Two curves can't both be left whole, since each would have to be the smaller, so every
        // level makes progress.
        if (kMuchLarger * size < otherSize)
            return {curve};
        auto [first, second] = curve.split(0.5);
        return {std::move(first), std::move(second)};
    }

    /// A crossing in the very point at which a curve was halved may slip between the boxes.
    void addSplitPoint(const Pieces& pieces, const Pieces& others)
    {
        if (pieces.size() < 2)
            return;
        // The second half starts at the point where the curve was split; a curve left whole has no
        // such point.
        const aPoint point = pieces[1].controlPoints().front().toAffine();
        if (std::ranges::any_of(others, [&](const c_RatBezierCurve& other) { return other.contains(point); }))
            addUniquePoint(point, points_, capacity_);
    }

    static Segment leg(const c_RatBezierCurve& curve, int i)
    {
        return {curve.controlPoints()[i].toAffine(), curve.controlPoints()[i + 1].toAffine()};
    }

    void endGame(const c_RatBezierCurve& a, const c_RatBezierCurve& b)
    {
        // The pieces are now small enough to stand for their control polygons. Two cubics give 3 ×
        // 3 pairs of legs.
        for (int i = 0; i < a.degree(); ++i) {
            for (int j = 0; j < b.degree(); ++j)
                intersectLegs(leg(a, i), leg(b, j));
        }
    }

    void intersectLegs(const Segment& a, const Segment& b)
    {
        if (const auto point = c_Line::segmentIntersection(a, b, kLegTolerance))
            addUniquePoint(*point, points_, capacity_);
    }

    double referenceSize_;
    std::size_t capacity_;
    std::vector<aPoint> points_;
};

} // namespace

int c_RatBezierCurve::order() const
{
    return std::max(controlPointCount(), 1);
}

std::pair<c_RatBezierCurve, c_RatBezierCurve> c_RatBezierCurve::split(double t) const
{
    // Each round of de Casteljau's algorithm leaves one more point of the right piece behind at the end.
    std::vector<pPoint> left, right(controlPoints().begin(), controlPoints().end());
    for (std::size_t open = right.size(); open > 0; --open) {
        // For points P0, P1, P2 and t = 0.5, the left piece collects P0, the middle of P0P1 and
        // the curve point, while the right keeps the curve point, the middle of P1P2 and P2. Both
        // pieces have as many control points as the curve and share the point at t. The
        // interpolation is projective, so weights are blended as well.
        left.push_back(right.front());
        for (std::size_t i = 0; i + 1 < open; ++i)
            right[i] = interpolate(right[i], right[i + 1], t);
    }
    return {c_RatBezierCurve(std::move(left)), c_RatBezierCurve(std::move(right))};
}

pPoint c_RatBezierCurve::deCasteljau(double t) const
{
    return split(t).second.getProjControlPoint(0);
}

std::vector<aPoint> c_RatBezierCurve::intersect(const c_RatBezierCurve& other, std::size_t capacity) const
{
    if (degree() < 1 || other.degree() < 1)
        return {};
    // The reference size comes from the whole curves and stays fixed through the recursion, so the
    // stopping size is relative to the smaller of them.
    Subdivision search(std::min(boundingBox().diagonal(), other.boundingBox().diagonal()), capacity);
    search.subdivideIntersect(*this, other, 0);
    return search.takePoints();
}

std::optional<aPoint> c_RatBezierCurve::getPointAt(double t) const
{
    // A parameter outside the range gives no point, although the algorithm itself would
    // extrapolate.
    return range().holds(t) ? std::optional(deCasteljau(t).toAffine()) : std::nullopt;
}

double c_RatBezierCurve::getParameterOf(const aPoint& p) const
{
    return c_NURBSCurve(*this).getParameterOf(p);
}

bool c_RatBezierCurve::contains(const aPoint& p) const
{
    constexpr double kToleranceScale = 2500;
    // Builds a NURBS curve on every call, which counts in the intersection search, where
    // addSplitPoint calls this for each opposing piece until one matches.
    return c_NURBSCurve(*this).locate(p, kToleranceScale * getPointTolerance()).has_value();
}

aVector c_RatBezierCurve::tangentAt(const aPoint& /*p*/) const
{
    report("*** c_RatBezierCurve::tangentAt(const aPoint& p) const called");
    return zeroVector;
}

} // namespace zkx::sat
