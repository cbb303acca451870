/*
 * Builds cubic curves through given points by solving a banded linear system for the control
 * points. Points are first thinned and given chord-length parameters; the clamped system then adds
 * a condition at each end, from a tangent or from zero curvature. For a periodic request the
 * closed cubic is solved first, only to supply the tangent for both ends, so `buildFitSystem`
 * returns a clamped curve either way.
 */
#include "export/fit/cubic_interpolation.h"

#include "export/fit/fit_matrix.h"

namespace zkx::fit {

namespace {

constexpr int kFewestPeriodicPoints = 3;
constexpr int kHalfBandwidth = 2;

struct FitData {
    KnotVector knots; ///< the last point's parameter is the period
    PointArray points;
};

Result<FitData> parameterise(std::span<const Vector3> points, double minDistance)
{
    FitData data;
    double total = 0;
    for (const Vector3& point : points) {
        if (!data.points.empty()) {
            const double chord = distance(point, data.points.at(-1));
            // A NaN chord fails this test, so a point that is not finite gets through, spoils
            // `total` and is refused below.
            if (chord <= minDistance)
                continue;
            // Stores the parameter of the point before: chords of 3 and 4 store 0 and 3, and the
            // period becomes 7.
            data.knots.append(total);
            total += chord;
        }
        data.points.append(point);
    }
    if (data.points.count() < 2 || !std::isfinite(total))
        return Status::BadArgument;
    data.knots.setKnot(data.knots.count(), total);
    return data;
}

/// The equations for the control points, one a row: the end points, an end condition inside each, the other points.
class ClampedSystem {
public:
    /// `knots` are clamped, and so two more than the points.
    ClampedSystem(KnotVector knots, PointArray points)
        : knots_(std::move(knots)), side_(std::move(points)), last_(knots_.count() - 1),
          matrix_(knots_.count(), kHalfBandwidth)
    {
        // Opens the rows for the end conditions: P0, P1, P2 become P0, gap, P1, gap, P2. The
        // second index already counts the first gap, so the order matters.
        side_.makeRoom(1, 1);
        side_.makeRoom(last_ - 1, 1);
    }

    Result<NurbsCurve> solve(const EndTangents& tangents) &&
    {
        constrainEnd(0, 1, tangents.start, knot(4) - knot(3), knot(5) - knot(3));
        constrainEnd(last_, -1, tangents.end, knot(last_ + 1) - knot(last_), knot(last_ + 1) - knot(last_ - 1));
        for (int row = 2; row <= last_ - 2; ++row) {
            // Row 2 takes the first inner point, whose parameter is knot 4. That is the end of
            // span 3, which is governed by control points 0 to 3.
            const BasisRow basis = knots_.basis(row + 1, knot(row + 2));
            for (int j = 0; j <= kCubic; ++j)
                matrix_.element(row, row - 2 + j) = basis[j];
        }
        if (const Status status = matrix_.factor(); failed(status))
            return status;
        matrix_.solvePoints(side_);
        return NurbsCurve::fromParts(std::move(knots_), std::move(side_));
    }

private:
    double knot(int index) const { return knots_.fitKnotAt(index); }

    /// Fills the rows `end` and `end + inward`. The spans' lengths are counted from that end.
    void constrainEnd(int end, int inward, const Vector3& tangent, double oneSpan, double twoSpans)
    {
        const int row = end + inward;
        matrix_.element(end, end) = 1;
        matrix_.element(row, row) = 1;
        if (length(tangent) > kZero) {
            // A clamped cubic's end derivative is 3 (C1 - C0) / span, so a span of 3 and a tangent
            // of (1, 0, 0) put C1 one unit along x from C0. At the far end `inward` turns the
            // sign.
            matrix_.element(row, end) = -1;
            side_[row] = tangent * (inward * oneSpan / kCubic);
        } else {
            // Makes the second derivative vanish at the end: with `oneSpan` 1 and `twoSpans` 2,
            // the neighbour is 2/3 of the end point plus 1/3 of the next control point. This needs
            // a zero right side, which is left as `makeRoom` made it.
            matrix_.element(row, end) = -twoSpans / (oneSpan + twoSpans);
            matrix_.element(row, row + inward) = -oneSpan / (oneSpan + twoSpans);
        }
    }

    // Has to be declared first, because `last_` and `matrix_` are sized from it.
    KnotVector knots_;
    PointArray side_;
    int last_;
    BandMatrix matrix_;
};

} // namespace

Result<NurbsCurve> buildFitSystem(std::span<const Vector3> points, double minDistance, EndTangents& tangents,
                                  Closure closure)
{
    auto data = parameterise(points, std::max(kZero, minDistance));
    if (!data)
        return data.status();
    if (closure == Closure::Periodic) {
        const auto loop = periodicInterpolation(data->knots, data->points);
        if (!loop)
            return loop.status();
        tangents.start = tangents.end = loop->pointAndDerivativeAt(loop->startParam())->derivative;
    }
    // Must follow the periodic solve, which wants one knot fewer than points. Three more copies of
    // the first knot then make it two more than the points, as `ClampedSystem` expects.
    if (const Status status = data->knots.insertCopies(0, 0, kCubic); failed(status))
        return status;
    return ClampedSystem(std::move(data->knots), std::move(data->points)).solve(tangents);
}

Result<NurbsCurve> periodicInterpolation(KnotVector knots, PointArray points)
{
    const int count = points.count() - 1;
    if (count < kFewestPeriodicPoints || knots.count() != count || knots.degree() != kCubic)
        return Status::BadArgument;

    // Control point i weighs most at knot i + 2, so row i takes that knot's point.
    points.removeAt(count, 1);
    points.rotate(2);
    BorderedBandMatrix matrix(BandMatrix(count - 1, 1), 1);
    for (int row = 0; row < count; ++row) {
        const BasisRow basis = knots.basis(row + 2, knots.fitKnotAt(row + 2));
        // At the start of a span only three of the four cubic weights can differ from zero. Row 0
        // reaches column -1 and the last row column `count`: these are the neighbours across the
        // seam.
        for (int j = 0; j < kCubic; ++j)
            matrix.element(row, row - 1 + j) = basis[j];
    }
    if (const Status status = matrix.factor(); failed(status))
        return status;
    matrix.solvePoints(points);
    return NurbsCurve::fromParts(std::move(knots), std::move(points));
}

} // namespace zkx::fit
