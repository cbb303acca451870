/*
 * Builds, edits and evaluates rational B-spline curves held as weighted control points plus a knot
 * basis. The two must fit together, so the constructor and setters either store a matching pair or
 * leave both empty. Evaluation asks the basis for a span and its function values, sums the control
 * points of that span in homogeneous form, and divides by the weight last. Derivatives follow the
 * same path and then undo the division with the quotient rule.
 */
#include "acis/model/geom/nurbs_curve.h"

#include "acis/model/geom/bezier_curve.h"
#include "acis/model/geom/diagnostics.h"
#include "acis/model/geom/matrices.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx::sat {
namespace {

// Clamped knots for a single span: order 3 gives 0 0 0 1 1 1, which with three points yields order
// 6 - 3 = 3 again in the constructor.
std::vector<double> bezierKnots(int order)
{
    std::vector<double> knots(order, 0.0);
    knots.resize(2 * knots.size(), 1.0);
    return knots;
}

} // namespace

c_NURBSCurve::c_NURBSCurve(std::vector<pPoint> points, std::vector<double> knots)
{
    if (!std::ranges::all_of(points, &pPoint::isFinite))
        return;
    // Signed sizes let a list with more points than knots give a negative order instead of a huge
    // unsigned one. The points are stored only once the basis has accepted the knots.
    const auto order = static_cast<int>(std::ssize(knots) - std::ssize(points));
    basis_ = {order, std::move(knots)};
    if (!basis_.empty())
        replaceControlPoints(std::move(points));
}

c_NURBSCurve::c_NURBSCurve(const aPoint& start, const aPoint& end)
    : c_NURBSCurve(std::vector{pPoint(start, 1), pPoint(end, 1)}, bezierKnots(2))
{
}

c_NURBSCurve::c_NURBSCurve(const c_RatBezierCurve& bezier)
    : c_NURBSCurve(std::vector(bezier.controlPoints().begin(), bezier.controlPoints().end()),
                   bezierKnots(bezier.order()))
{
}

bool c_NURBSCurve::isRational() const
{
    return form_ != 0 ? (form_ & kFormRational) != 0 : c_ControlPointCurve::isRational();
}

void c_NURBSCurve::setControlPoints(std::vector<pPoint> points)
{
    if (points.size() == controlPoints().size())
        replaceControlPoints(std::move(points));
}

void c_NURBSCurve::specifyNCtlPtsAndOrder(int count, int order)
{
    // This has to look at the count before freeArrays() clears it.
    if (controlPointCount() > 0)
        report("*** Warning: c_NURBSCurve::specifyNCtlPtsAndOrder: Overriding previous settings.");
    freeArrays();
    basis_ = c_BSplineBasisFcns::unfilled(order, count);
    allocateArrays(count, order);
}

void c_NURBSCurve::allocateArrays(int count, int order)
{
    if (count < 1)
        report("*** Warning: c_NURBSCurve::allocateArrays: mNumberCtlPts=0.");
    if (order < 1)
        report("*** Warning: c_NURBSCurve::allocateArrays: order=0.");
    if (!basis_.empty())
        replaceControlPoints(std::vector<pPoint>(count));
}

void c_NURBSCurve::setKnots(std::vector<double> knots)
{
    // The order is read from the old basis before the assignment replaces it, so new knots cannot
    // change it: 4 control points of order 3 need 7 knots. On a mismatch the control points go
    // too, which keeps both halves in step.
    basis_ = {order(), std::move(knots)};
    if (basis_.empty() || basis_.controlPointCount() != controlPointCount())
        freeArrays();
}

void c_NURBSCurve::freeArrays()
{
    basis_ = {};
    replaceControlPoints({});
}

void c_NURBSCurve::degreeElevate()
{
    report("c_NURBSCurve::degreeElevate() called.");
}

bool c_NURBSCurve::graftC1(const c_ControlPointCurve& /*other*/, CurveEnd /*end*/, double /*tolerance*/)
{
    report("c_NURBSCurve::graftC1 called.");
    return false;
}

void c_NURBSCurve::reportBadIndex(int index, std::string_view operation) const
{
    report(fmt::format("Invalid index ({}) in c_NURBSCurve::{}", index, operation));
}

void c_NURBSCurve::transform(const Matrix4x4& matrix)
{
    std::vector<pPoint> points;
    points.reserve(controlPoints().size());
    // Mapping the weighted points maps the whole curve, because each curve point is a linear
    // combination of them. The knots and the parameters of points therefore stay as they are.
    for (const pPoint& p : controlPoints())
        points.push_back(matrix.transformProjPoint(p));
    replaceControlPoints(std::move(points));
}

bool c_NURBSCurve::paramInInterval(double t, double t0, double t1, Direction direction) const
{
    return direction == Direction::increasing ? t0 <= t && t <= t1 : t1 <= t && t <= t0;
}

bool c_NURBSCurve::isClosed() const
{
    return closedWithin(getPointTolerance());
}

bool c_NURBSCurve::closedWithin(double tolerance) const
{
    const auto points = controlPoints();
    return declaredClosed_ || (!empty() && points.front().toAffine().isEqual(points.back().toAffine(), tolerance));
}

pPoint c_NURBSCurve::combine(int span, const BasisValues& values) const
{
    // Only the control points from span - degree to span have nonzero basis functions here: degree
    // 2 and span 4 use points 2, 3 and 4.
    const auto points = controlPoints().subspan(span - basis_.degree(), basis_.order());
    pPoint sum = kZeroSum;
    for (std::size_t j = 0; j < points.size(); ++j)
        sum += values[j] * points[j];
    return sum;
}

std::optional<pPoint> c_NURBSCurve::getProjPointAt(double t) const
{
    const ParamRange whole = basis_.range();
    // One period is added or taken away, once. On a closed curve over [0, 4], 5 becomes 1 and -1
    // becomes 3, while 9 becomes 5 and is still outside.
    if (!whole.holds(t) && isClosed())
        t += t < whole.low ? whole.length() : -whole.length();
    BasisValues values;
    const int span = basis_.Evaluate(t, values);
    if (span == c_BSplineBasisFcns::kNoSpan)
        return std::nullopt;
    return combine(span, values);
}

std::optional<aPoint> c_NURBSCurve::getPointAt(double t) const
{
    const auto point = getProjPointAt(t);
    return point ? std::optional(point->toAffine()) : std::nullopt;
}

auto c_NURBSCurve::homogeneousDerivatives(double t, int count) const -> std::optional<WeightedDerivatives>
{
    // The homogeneous curve is polynomial on a span, so its derivatives above the degree are zero.
    // The divided curve may still have such derivatives, which is why the slots up to count are
    // filled with zero sums.
    const int nonZero = std::min(count, basis_.degree());
    BasisDerivatives rows;
    const int span = basis_.derivatives(t, nonZero, rows);
    if (span == c_BSplineBasisFcns::kNoSpan)
        return std::nullopt;
    WeightedDerivatives result;
    for (int i = 0; i <= count; ++i)
        result[i] = i <= nonZero ? combine(span, rows[i]) : kZeroSum;
    return result;
}

auto c_NURBSCurve::derivatives(double t, int count) const -> std::optional<Derivatives>
{
    if (count < 1 || count > kMaxDerivative)
        return std::nullopt;
    const auto weighted = homogeneousDerivatives(t, count);
    if (!weighted)
        return std::nullopt;

    // Quotient rule for C = A / w: the i-th derivative is (A_i - sum of binomial(i, j)·w_j·C_(i-j)
    // for j from 1 to i) / w_0. The first is (A' - w'·C) / w. Each pass reads the lower
    // derivatives, so i must ascend. With equal weights every w_j beyond w_0 is zero and nothing
    // is subtracted.
    Derivatives result;
    for (int i = 0; i <= count; ++i) {
        aVector v = (*weighted)[i].weighted();
        for (int j = 1; j <= i; ++j)
            v = v - kBinomial[i][j] * (*weighted)[j].w * result[i - j];
        result[i] = v / (*weighted)[0].w;
    }
    return result;
}

aVector c_NURBSCurve::tangentAtParameter(double t) const
{
    const auto derived = derivatives(t, 1);
    return derived ? (*derived)[1].unit() : zeroVector;
}

std::vector<aPoint> c_NURBSCurve::samplePoints(const Sampling& sampling) const
{
    constexpr int kMaxSamples = 20;
    const int count = std::min(sampling.maxCount, kMaxSamples);
    const ParamRange stretch = sampling.range.value_or(range());
    std::vector<aPoint> points;
    for (int i = 0; i < count; ++i) {
        // A parameter without a point is skipped, so the result can be shorter than the count.
        if (const auto point = getPointAt(stretch.sample(i, count)))
            points.push_back(*point);
    }
    return points;
}

} // namespace zkx::sat
