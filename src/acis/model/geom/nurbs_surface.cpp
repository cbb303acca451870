/*
 * Evaluates a rational surface from its control net and two bases, and derives curves and smaller
 * surfaces from it. Sums are formed on weighted points, in `combine` for points and derivatives
 * and in `curveAcross` for lines of constant parameter, and the weight is divided out only
 * afterwards. The net is stored with u running fastest, and every loop that builds or walks a net
 * has to keep to that. Work in the v direction is partly done by swapping the directions and using
 * the code for u.
 */
#include "acis/model/geom/nurbs_surface.h"

#include <algorithm>

namespace zkx::sat {
namespace {

constexpr int kNoSpan = c_BSplineBasisFcns::kNoSpan;

std::vector<double> knotsOf(const c_BSplineBasisFcns& basis)
{
    return {basis.knots().begin(), basis.knots().end()};
}

/// The curve across the lines of the net, each of which is a curve over `along` and is evaluated at `t`.
/// `pointOf(k, line)` is the k-th control point of a line.
template <class PointOf>
c_NURBSCurve curveAcross(const c_BSplineBasisFcns& along, double t, const c_BSplineBasisFcns& across, PointOf pointOf)
{
    BasisValues values;
    const int span = along.Evaluate(t, values);
    if (span == kNoSpan)
        return {};
    // The sums start from kZeroSum because a default pPoint is the origin with weight 1, which
    // would add to the weight.
    std::vector<pPoint> points(across.controlPointCount(), kZeroSum);
    for (int line = 0; line < across.controlPointCount(); ++line) {
        // Only `order` control points of a line act at t, the last of them at index `span`. For
        // degree 2 and span 4 these are 2, 3 and 4.
        for (int k = 0; k < along.order(); ++k)
            points[line] += values[k] * pointOf(span - along.degree() + k, line);
    }
    return {std::move(points), knotsOf(across)};
}

} // namespace

c_NURBSSurface::c_NURBSSurface(std::vector<pPoint> net, c_BSplineBasisFcns uBasis, c_BSplineBasisFcns vBasis)
{
    const auto size = static_cast<std::size_t>(uBasis.controlPointCount()) * vBasis.controlPointCount();
    // Everything is checked before anything is moved in, so a refused net leaves all members at
    // their defaults and the surface empty.
    if (net.empty() || net.size() != size || !std::ranges::all_of(net, &pPoint::isFinite))
        return;
    net_ = std::move(net);
    uBasis_ = std::move(uBasis);
    vBasis_ = std::move(vBasis);
}

pPoint c_NURBSSurface::getProjControlPoint(int i, int j) const
{
    return i >= 0 && i < uControlPointCount() && j >= 0 && j < vControlPointCount() ? at(i, j) : pPoint();
}

bool c_NURBSSurface::closedU(double tolerance) const
{
    for (int j = 0; j < vControlPointCount(); ++j) {
        // Compares places only; ends that coincide with different weights still count as closed.
        if (!at(0, j).toAffine().isEqual(at(uControlPointCount() - 1, j).toAffine(), tolerance))
            return false;
    }
    // An empty surface has no pair that differs, so it must be ruled out here.
    return !empty();
}

bool c_NURBSSurface::closedV(double tolerance) const
{
    for (int i = 0; i < uControlPointCount(); ++i) {
        if (!at(i, 0).toAffine().isEqual(at(i, vControlPointCount() - 1).toAffine(), tolerance))
            return false;
    }
    return !empty();
}

// The values may be any row of basis derivatives, not just the basis functions. The result is then
// a derivative of the weighted surface, whose w may be zero, so it is left undivided.
pPoint c_NURBSSurface::combine(int uSpan, const BasisValues& uValues, int vSpan, const BasisValues& vValues) const
{
    pPoint sum = kZeroSum;
    for (int l = 0; l < vOrder(); ++l) {
        // Neighbours in u are adjacent in the net, so row[k] steps along u without going through
        // `at`.
        const pPoint* row = &at(uSpan - uDegree(), vSpan - vDegree() + l);
        pPoint inRow = kZeroSum;
        for (int k = 0; k < uOrder(); ++k)
            inRow += uValues[k] * row[k];
        sum += vValues[l] * inRow;
    }
    return sum;
}

std::optional<pPoint> c_NURBSSurface::getProjPointAt(double u, double v) const
{
    BasisValues uValues, vValues;
    const int uSpan = uBasis_.Evaluate(u, uValues), vSpan = vBasis_.Evaluate(v, vValues);
    if (uSpan == kNoSpan || vSpan == kNoSpan)
        return std::nullopt;
    return combine(uSpan, uValues, vSpan, vValues);
}

std::optional<aPoint> c_NURBSSurface::getPointAt(double u, double v) const
{
    const auto point = getProjPointAt(u, v);
    return point ? std::optional(point->toAffine()) : std::nullopt;
}

auto c_NURBSSurface::derivatives(double u, double v, int count) const -> std::optional<Derivatives>
{
    if (count < 1 || count > 2)
        return std::nullopt;
    BasisDerivatives uRows, vRows;
    // A basis is asked for no more derivatives than its degree; the higher ones are zero and are
    // filled in below by kZeroSum.
    const int uSpan = uBasis_.derivatives(u, std::min(count, uDegree()), uRows);
    const int vSpan = vBasis_.derivatives(v, std::min(count, vDegree()), vRows);
    if (uSpan == kNoSpan || vSpan == kNoSpan)
        return std::nullopt;

    // Leibniz's rule for (weighted surface) = weight · surface, solved for the highest derivative of the surface.
    Derivatives result;
    std::array<std::array<double, 3>, 3> weights;
    // Rising k and l make sure that each lower derivative and weight is ready when it is needed.
    // Entries with k + l above `count` are not computed.
    for (int k = 0; k <= count; ++k) {
        for (int l = 0; k + l <= count; ++l) {
            const pPoint sum = k <= uDegree() && l <= vDegree() ? combine(uSpan, uRows[k], vSpan, vRows[l]) : kZeroSum;
            weights[k][l] = sum.w;
            aVector rest = sum.weighted();
            for (int i = 0; i <= k; ++i) {
                // Leaves out i = j = 0, the term that holds the wanted derivative itself. For k =
                // l = 1 the rest is A_uv - w_v·S_u - w_u·S_v - w_uv·S, which is then divided by w.
                // For k = l = 0 nothing is taken off, so [0][0] is the point.
                for (int j = i == 0 ? 1 : 0; j <= l; ++j)
                    rest = rest - kBinomial[k][i] * kBinomial[l][j] * weights[i][j] * result[k - i][l - j];
            }
            result[k][l] = rest / weights[0][0];
        }
    }
    return result;
}

aVector c_NURBSSurface::normalAt(const aPoint& p) const
{
    const auto [u, v] = getParametersOf(p).at;
    const auto derived = derivatives(u, v, 1);
    // The normal points along (derivative in u) × (derivative in v), so swapping the directions of
    // a surface turns it round. It is the zero vector where there are no derivatives.
    return derived ? (*derived)[1][0].cross((*derived)[0][1]).unit() : zeroVector;
}

c_NURBSCurve c_NURBSSurface::curveAtU(double u) const
{
    return curveAcross(uBasis_, u, vBasis_, [this](int i, int j) { return at(i, j); });
}

c_NURBSCurve c_NURBSSurface::curveAtV(double v) const
{
    // The lines now run along v, so the lambda gets the v index first and puts the two back in net
    // order.
    return curveAcross(vBasis_, v, uBasis_, [this](int j, int i) { return at(i, j); });
}

CurveList c_NURBSSurface::isoCurves(int count) const
{
    CurveList curves;
    for (int i = 1; i <= count; ++i)
        curves.push_back(std::make_unique<c_NURBSCurve>(curveAtU(uBasis_.range().sample(i, count + 2))));
    for (int i = 1; i <= count; ++i)
        curves.push_back(std::make_unique<c_NURBSCurve>(curveAtV(vBasis_.range().sample(i, count + 2))));
    return curves;
}

CurveList c_NURBSSurface::curvesThrough(const aPoint& p, int count) const
{
    const auto [u, v] = getParametersOf(p).at;
    CurveList curves;
    if (count >= 1)
        curves.push_back(std::make_unique<c_NURBSCurve>(curveAtU(u)));
    if (count >= 2)
        curves.push_back(std::make_unique<c_NURBSCurve>(curveAtV(v)));
    return curves;
}

// Swaps the roles of u and v by writing the net with v running fastest. The forms are not carried
// over: both are 0 in the result.
c_NURBSSurface c_NURBSSurface::transposed() const
{
    std::vector<pPoint> net;
    net.reserve(net_.size());
    for (int i = 0; i < uControlPointCount(); ++i) {
        for (int j = 0; j < vControlPointCount(); ++j)
            net.push_back(at(i, j));
    }
    return {std::move(net), vBasis_, uBasis_};
}

std::optional<std::pair<c_NURBSSurface, c_NURBSSurface>> c_NURBSSurface::splitU(double u) const
{
    std::vector<pPoint> firstNet, secondNet;
    std::optional<std::pair<c_NURBSCurve, c_NURBSCurve>> parts;
    for (int j = 0; j < vControlPointCount(); ++j) {
        const pPoint* row = &at(0, j);
        // Each row along u is split as a curve of its own. All rows share one knot vector, so
        // their parts do too, and the bases of the last row's parts serve for the whole surfaces.
        parts = c_NURBSCurve(std::vector(row, row + uControlPointCount()), knotsOf(uBasis_)).split(u);
        if (!parts)
            break;
        std::ranges::copy(parts->first.controlPoints(), std::back_inserter(firstNet));
        std::ranges::copy(parts->second.controlPoints(), std::back_inserter(secondNet));
    }
    if (!parts)
        return std::nullopt;
    return std::pair(c_NURBSSurface(std::move(firstNet), parts->first.basis(), vBasis_),
                     c_NURBSSurface(std::move(secondNet), parts->second.basis(), vBasis_));
}

std::optional<std::pair<c_NURBSSurface, c_NURBSSurface>> c_NURBSSurface::splitV(double v) const
{
    // The u of the swapped surface is the v of this one; both parts are swapped back at the end.
    const auto parts = transposed().splitU(v);
    if (!parts)
        return std::nullopt;
    return std::pair(parts->first.transposed(), parts->second.transposed());
}

} // namespace zkx::sat
