/*
 * Keeps a knot vector and evaluates the B-spline functions that are not zero at a parameter.
 * Evaluation first asks `findSpan` for a span of positive length, then raises the degree step by
 * step in the caller's arrays, which need no clearing beforehand. The knots pass `makesBasis`
 * before they are adopted, except in `unfilled`, whose zeros give no span. Knots are compared with
 * a tolerance in proportion to the range, so the answers do not depend on the scale of the
 * parameter.
 */
#include "acis/model/geom/bspline_basis.h"

#include <algorithm>

namespace zkx::sat {
namespace {

// Shares of the range.
constexpr double kSpanTolerance = 1e-6;
constexpr double kEqualKnots = 1e-8;

bool makesBasis(int order, const std::vector<double>& knots)
{
    // The signed size makes `count` negative for a short vector. The order of the tests matters:
    // once `count` is at least `order`, the indices `order - 1` and `count` exist. The last test
    // catches two finite ends whose difference overflows.
    const auto count = std::ssize(knots) - order;
    return order >= 1 && order <= kMaxOrder && count >= std::max(order, 2) &&
           std::ranges::all_of(knots, [](double knot) { return std::isfinite(knot); }) &&
           std::ranges::is_sorted(knots) && knots[order - 1] < knots[count] &&
           std::isfinite(knots.back() - knots.front());
}

/// One step of the Cox-de Boor recurrence: from the functions of degree - 1 in the span to those of `degree`.
void raiseValues(const double* spanStart, double u, int degree, BasisValues& values)
{
    double carried = 0;
    // Each old value is split between two neighbours, and `carried` keeps the second part until
    // its slot has been read. In the span [0, 1] at u = 0.25, degree 1 turns {1} into {0.75,
    // 0.25}. The divisor holds at least the length of the span, so it is not zero.
    for (int r = 0; r < degree; ++r) {
        const double low = spanStart[r + 1 - degree], high = spanStart[r + 1];
        const double share = values[r] / (high - low);
        values[r] = carried + (high - u) * share;
        carried = (u - low) * share;
    }
    values[degree] = carried;
}

/// The like step for derivatives: from the k-th of degree - 1 to the (k + 1)-th of `degree`.
void raiseDerivatives(const double* spanStart, int degree, BasisValues& values)
{
    double carried = 0;
    for (int r = 0; r < degree; ++r) {
        // The same knot differences as in `raiseValues`, but `u` drops out. What one function
        // loses the next one gains, so the derivatives sum to zero.
        const double share = degree * values[r] / (spanStart[r + 1] - spanStart[r + 1 - degree]);
        values[r] = carried - share;
        carried = share;
    }
    values[degree] = carried;
}

} // namespace

c_BSplineBasisFcns::c_BSplineBasisFcns(int order, std::vector<double> knots)
{
    if (makesBasis(order, knots)) {
        order_ = order;
        knots_ = std::move(knots);
    }
}

c_BSplineBasisFcns c_BSplineBasisFcns::unfilled(int order, int controlPointCount)
{
    c_BSplineBasisFcns basis;
    if (order >= 1 && order <= kMaxOrder && controlPointCount >= 1) {
        basis.order_ = order;
        basis.knots_.assign(static_cast<std::size_t>(controlPointCount) + order, 0.0);
    }
    return basis;
}

int c_BSplineBasisFcns::findSpan(double u) const
{
    const double tolerance = kSpanTolerance * range().length();
    // Written as a negation so that a NaN, which fails both comparisons, gets no span.
    if (empty() || !(startParam() - u < tolerance && u - endParam() < tolerance))
        return kNoSpan;
    const auto first = knots_.begin() + order_, last = knots_.begin() + controlPointCount();
    // The shift moves a value just below a knot into the span after it, and the maximum keeps one
    // just below the start in the first span. At the end, `lower_bound` steps back to the last
    // span with a length. With order 2 and knots 0 0 1 2 2, both u = 1 and u = 2 give span 2.
    const double shifted = std::max(u + tolerance, startParam());
    const auto spanEnd =
        shifted < endParam() ? std::upper_bound(first, last, shifted) : std::lower_bound(first, last, endParam());
    return static_cast<int>(spanEnd - knots_.begin()) - 1;
}

int c_BSplineBasisFcns::Evaluate(double u, BasisValues& values) const
{
    const int span = findSpan(u);
    if (span == kNoSpan)
        return kNoSpan;
    values[0] = 1;
    for (int j = 1; j < order_; ++j)
        raiseValues(&knots_[span], u, j, values);
    return span;
}

int c_BSplineBasisFcns::derivatives(double u, int count, BasisDerivatives& rows) const
{
    const int span = findSpan(u);
    if (span == kNoSpan)
        return kNoSpan;
    // Row k leaves the recurrence of the values k degrees early, and goes on by that of the derivatives.
    rows[0][0] = 1;
    // For order 4, row 1 copies the quadratic values at j = 3 and takes one derivative step; row 2
    // copies the linear ones at j = 2 and takes two. The copy must come before `raiseValues`
    // overwrites row 0.
    for (int j = 1; j < order_; ++j) {
        const int leaving = order_ - j;
        if (leaving <= count)
            std::copy_n(rows[0].begin(), j, rows[leaving].begin());
        for (int k = leaving; k <= count; ++k)
            raiseDerivatives(&knots_[span], j, rows[k]);
        raiseValues(&knots_[span], u, j, rows[0]);
    }
    return span;
}

double c_BSplineBasisFcns::knotTolerance() const
{
    return kEqualKnots * range().length();
}

int c_BSplineBasisFcns::multiplicityAt(int i) const
{
    if (i < 0 || i >= knotCount())
        return 0;
    const auto first = knots_.begin() + i;
    return static_cast<int>(std::upper_bound(first, knots_.end(), *first + knotTolerance()) - first);
}

c_BSplineBasisFcns::KnotRun c_BSplineBasisFcns::multiplicityOf(double u) const
{
    if (empty() || !ParamRange{knots_.front(), knots_.back()}.holds(u))
        return {};
    const auto first = std::ranges::lower_bound(knots_, u - knotTolerance());
    const auto last = std::upper_bound(first, knots_.end(), u + knotTolerance());
    return {static_cast<int>(first - knots_.begin()), static_cast<int>(last - first)};
}

std::vector<double> c_BSplineBasisFcns::distinctKnots() const
{
    std::vector<double> values;
    // A valid index has a multiplicity of at least 1, so the loop moves on. Each run is
    // represented by its first knot.
    for (int i = 0; i < knotCount(); i += multiplicityAt(i))
        values.push_back(knots_[i]);
    return values;
}

int c_BSplineBasisFcns::sampleCount(int least) const
{
    constexpr int kMostSamples = 1000;
    // The cap is applied before doubling: 30 control points ask for 60 samples, and 800 ask for
    // 1000. A larger `least` still wins.
    return std::max(least, 2 * std::min(controlPointCount(), kMostSamples / 2));
}

void c_BSplineBasisFcns::reverse()
{
    if (empty())
        return;
    const double first = knots_.front(), last = knots_.back();
    // Reading backwards keeps the mirrored knots ascending: 0 0 1 3 3 becomes 0 0 2 3 3.
    std::vector<double> mirrored(knots_.rbegin(), knots_.rend());
    for (double& knot : mirrored)
        knot = first + last - knot;
    *this = {order_, std::move(mirrored)};
}

void c_BSplineBasisFcns::reparametrize(double first, double last)
{
    if (empty())
        return;
    const double oldFirst = knots_.front(), oldLast = knots_.back();
    std::vector<double> mapped = knots_;
    for (double& knot : mapped)
        knot = std::lerp(first, last, (knot - oldFirst) / (oldLast - oldFirst));
    // The check runs on a copy, so a reversed, empty or non-finite target leaves the old knots
    // untouched.
    if (makesBasis(order_, mapped))
        knots_ = std::move(mapped);
}

ParamRange narrowedWindow(const ParamRange& window, int samples, double t, const ParamRange& range)
{
    // `samples` must be above 1. A window of 0 to 10 with 11 samples has steps of 1, so t = 5
    // leaves 3 to 7.
    const double reach = 2 * window.length() / (samples - 1);
    return {std::max(t - reach, range.low), std::min(t + reach, range.high)};
}

double wrapParameter(double t, const ParamRange& range, bool closed)
{
    // In a closed range from 0 to 4, -1 becomes 3 and 5 becomes 1; in an open one they become 0
    // and 4. A NaN passes both tests and comes back as it is.
    if (t < range.low)
        return closed ? range.high - std::fmod(range.low - t, range.length()) : range.low;
    if (t > range.high)
        return closed ? range.low + std::fmod(t - range.high, range.length()) : range.high;
    return t;
}

} // namespace zkx::sat
