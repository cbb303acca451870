/*
 * Checks the knots of a B-spline and evaluates its basis functions. The constructor lets through
 * only finite knots, evened out so that they never descend, over a range of usable length. The
 * search for a span and the divisions in the evaluation rely on that.
 */
#include "kit/ge/knot_vector.h"

#include "kit/base/error.h"

#include <algorithm>
#include <cmath>

namespace zkx {

std::vector<double> OdGeKnotVector::distinctKnots(std::vector<int>* multiplicities) const
{
    std::vector<double> distinct;
    std::vector<int> counts;
    for (double knot : knots_) {
        // Compares with the first knot of the group, not the latest, so close knots cannot chain:
        // 0, 6e-10 and 1.2e-9 give 0 twice and 1.2e-9 once.
        if (distinct.empty() || knot - distinct.back() >= kTolerance) {
            distinct.push_back(knot);
            counts.push_back(0);
        }
        ++counts.back();
    }
    if (multiplicities)
        *multiplicities = std::move(counts);
    return distinct;
}

OdGeBSplineBasis::OdGeBSplineBasis(int degree, const OdGeKnotVector& knots, std::size_t count) : degree_(degree)
{
    if (degree < 1 || degree > kMaxDegree || count <= static_cast<std::size_t>(degree))
        throwOdError(OdResult::InvalidInput, "a spline's degree does not suit its control points");
    if (knots.size() != count + degree + 1)
        throwOdError(OdResult::InvalidInput, "a spline's knots do not suit its control points");

    std::vector<double> ascending = knots.values();
    double highest = ascending.front();
    for (double& knot : ascending) {
        if (!std::isfinite(knot) || knot < highest - OdGeKnotVector::kTolerance)
            throwOdError(OdResult::InvalidInput, "a spline's knots do not ascend");
        // A dip within the tolerance is raised to the highest knot so far, as the binary search
        // needs a true order.
        knot = highest = std::max(knot, highest);
    }
    knots_ = std::move(ascending);
    if (!std::isnormal(range().length()))
        throwOdError(OdResult::InvalidInput, "a spline's knots leave it no range");
}

std::vector<double> OdGeBSplineBasis::breakpoints() const
{
    std::vector<double> ends(knots_.values().begin() + degree_, knots_.values().end() - degree_);
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return ends;
}

// Finds a span of some length that holds `t`. At the upper end lower_bound steps back over the
// repeated knots: for degree 2 and knots 0, 0, 0, 1, 2, 2, 2, t = 2 gives index 3, the span from 1
// to 2.
std::size_t OdGeBSplineBasis::spanAt(double t) const
{
    const double* knots = knots_.values().data();
    const double* first = knots + degree_ + 1;
    const double* last = knots + count();
    return (t < *last ? std::upper_bound(first, last, t) : std::lower_bound(first, last, t)) - knots - 1;
}

OdGeBSplineBasis::Values OdGeBSplineBasis::evaluate(double t) const
{
    t = range().clamp(t);
    const std::size_t span = spanAt(t);
    Values basis;
    basis.first = span - degree_;
    basis.value[0] = 1;
    // Each pass raises the degree by one in place, handing part of every function on to the next
    // through `carried`. For degree 1 over [0, 1], t = 0.25 gives the values 0.75 and 0.25 and the
    // slopes -1 and 1. The slopes of the last pass are the ones that remain.
    for (int degree = 1; degree <= degree_; ++degree) {
        double carried = 0, previousShare = 0;
        for (int i = 0; i < degree; ++i) {
            const double low = knots_[span + i + 1 - degree], high = knots_[span + i + 1];
            const double share = basis.value[i] / (high - low);
            basis.value[i] = carried + (high - t) * share;
            basis.slope[i] = degree * (previousShare - share);
            carried = (t - low) * share;
            previousShare = share;
        }
        basis.value[degree] = carried;
        basis.slope[degree] = degree * previousShare;
    }
    return basis;
}

OdGeBSplineBasis OdGeBSplineBasis::reversed() const
{
    // Reversing and negating together keep the order ascending: 0, 0, 1, 3, 3 becomes -3, -3, -1,
    // 0, 0.
    std::vector<double> mirrored(knots_.values().rbegin(), knots_.values().rend());
    for (double& knot : mirrored)
        knot = -knot;
    return {degree_, std::move(mirrored), count()};
}

void checkNurbWeights(const std::vector<double>& weights, std::size_t count)
{
    // Positive weights keep the sum that a rational curve divides by above zero.
    const auto isUsable = [](double weight) { return std::isfinite(weight) && weight > 0; };
    if (!weights.empty() && (weights.size() != count || !std::all_of(weights.begin(), weights.end(), isUsable)))
        throwOdError(OdResult::InvalidInput, "a spline needs one positive weight for each control point");
}

} // namespace zkx
