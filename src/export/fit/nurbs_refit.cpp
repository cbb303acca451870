/*
 * Finds control points by interpolation: at the Greville parameter of each unknown point the
 * spline has to equal the source, which gives one linear equation per unknown. `approximating`
 * takes its knots from the source and solves for a new cubic; when that is clamped, its end points
 * and tangents are set first and only the points between are solved for.
 */
#include "export/fit/nurbs_curve.h"

#include "export/fit/fit_matrix.h"

namespace zkx::fit {

namespace {

// An equation involves `degree + 1` neighbouring points, so the matrix is a band. On a periodic
// curve the indices wrap and fill the corners, which the border takes up. Below 2 * degree + 1
// unknowns, 7 for a cubic, a band would save little.
std::unique_ptr<FitMatrix> makeRefitMatrix(const KnotVector& knots, int size)
{
    const int degree = knots.degree();
    if (size < 2 * degree + 1)
        return std::make_unique<DenseMatrix>(size);
    if (knots.isClamped())
        return std::make_unique<BandMatrix>(size, degree);
    return std::make_unique<BorderedBandMatrix>(BandMatrix(size - degree, degree), degree);
}

/// A source may close smoothly without being periodic, so it is asked within one turn only.
double withinTurn(double t, const KnotVector::Range& range)
{
    // With start 0 and period 10, 12 becomes 2 and -1 becomes 9.
    return range.period == 0 ? t : t - range.period * std::floor((t - range.start) / range.period);
}

} // namespace

Status NurbsCurve::refitControlPoints(const FitCurve& source, int first, int count)
{
    const auto matrix = makeRefitMatrix(knots_, count);
    PointArray points(count);
    DoubleArray weights(count);
    for (int row = 0; row < count; ++row) {
        const double t = withinTurn(knots_.grevilleAt(first + row), knots_.knotRange());
        const auto span = knots_.findSpan(t);
        // The qualified call goes past the source's own override to the version of the base class.
        const auto target = isRational() ? source.homogeneousPointAt(t) : source.FitCurve::homogeneousPointAt(t);
        if (!span || !target)
            return firstFailure(span, target);
        points[row] = target->point;
        weights[row] = target->weight;

        const BasisRow basis = knots_.basis(*span, t);
        for (int j = 0; j <= degree(); ++j) {
            const int control = *span - degree() + j;
            // With 8 points and 4 unknowns from 2 on, point 1 gets column -1, wrapped to 7, and so
            // counts as known.
            int column = control - first;
            wrapIndex(column, controlPointCount());
            if (column < count) {
                // Added, since on a very short periodic curve two basis functions can fall on the
                // same point.
                matrix->element(row, column) += basis[j];
            } else {
                // A point outside the block keeps its value, so its share moves to the right-hand
                // side. It must be in place before the call.
                points[row] -= points_.at(control) * basis[j];
                weights[row] -= weightAt(control) * basis[j];
            }
        }
    }

    if (const Status status = matrix->factor(); failed(status))
        return status;
    matrix->solvePoints(points);
    matrix->solveValues(weights);
    for (int row = 0; row < count; ++row) {
        points_.set(first + row, points[row]);
        weights_.set(first + row, weights[row]);
    }
    return Status::Ok;
}

/// Two control points at each end give the source's point and derivative there.
Status NurbsCurve::fitClampedTo(const FitCurve& source)
{
    const auto start = source.pointAndDerivativeAt(source.startParam());
    const auto end = source.pointAndDerivativeAt(source.endParam());
    if (!start || !end)
        return firstFailure(start, end);

    const int last = controlPointCount() - 1;
    points_[0] = start->point;
    // A clamped cubic starts with the derivative 3 (P1 - P0) / h, where h is the width of its
    // first span. For h = 1.5 and a derivative of (2, 0, 0), the second point lies (1, 0, 0) from
    // the first. At the other end the knot difference is negative and steps back.
    points_[1] = start->point + start->derivative * ((knots_.fitKnotAt(kCubic + 1) - range_.start) / kCubic);
    points_[last - 1] = end->point + end->derivative * ((knots_.fitKnotAt(last) - range_.end) / kCubic);
    points_[last] = end->point;
    return refitControlPoints(source, 2, controlPointCount() - 4);
}

Result<NurbsCurve> NurbsCurve::approximating(const FitCurve& source, double tolerance)
{
    if (!source.isBounded())
        return Status::BadArgument;
    auto knots = source.knotSequence(tolerance);
    if (!knots)
        return knots.status();
    if (const Status status = knots->validate(); failed(status))
        return status;

    const int count = knots->count();
    NurbsCurve cubic(std::move(*knots), PointArray(count), {});
    cubic.tag_ = source.curveTag();
    Status status = cubic.knots_.isClamped() ? cubic.fitClampedTo(source) : cubic.refitControlPoints(source, 0, count);
    if (!failed(status))
        status = cubic.validate();
    if (failed(status))
        return status;
    return cubic;
}

} // namespace zkx::fit
