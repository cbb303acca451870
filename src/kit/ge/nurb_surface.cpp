/*
 * Evaluates a rational spline surface and finds the parameters of the point on it nearest to a
 * given one. Filling the surface replaces its net, then reads closedness and poles off the
 * boundary curves, which steer how parameters wrap, clamp and snap. A projection runs from a
 * cached grid of surface points through seeds that are local minima of distance, then damped
 * Gauss-Newton descents, to a final snap onto a pole. Control points, weights and grid share one
 * layout, with v running fastest.
 */
#include "kit/ge/nurb_surface.h"

#include "kit/base/error.h"

#include <algorithm>
#include <limits>

namespace zkx {
namespace {

// Shares of the surface's size.
constexpr double kSamePoint = 1e-6;
constexpr double kOnSurface = 1e-4; // curves that are fitted to a surface lie about this far from it

// kNoPoles is among these bits, so a word that denies poles counts as having spoken just as one
// that names them.
constexpr unsigned kPoleBits = OdGeNurbSurface::kNoPoles | OdGeNurbSurface::kPoleAtLow | OdGeNurbSurface::kPoleAtHigh |
                               OdGeNurbSurface::kPoleAtBoth;

// Reads the first point before looping, so the list must not be empty.
double boxDiagonal(const std::vector<OdGePoint3d>& points)
{
    OdGePoint3d low = points.front(), high = low;
    for (const OdGePoint3d& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    return low.distanceTo(high);
}

/// `properties` with what the two boundary curves of its direction show.
unsigned completeProperties(unsigned properties, const OdGeNurbCurve3d& low, const OdGeNurbCurve3d& high,
                            double tolerance)
{
    const auto isSame = [&](const OdGePoint3d& a, const OdGePoint3d& b) { return a.distanceTo(b) <= tolerance; };
    const bool lowIsPoint = boxDiagonal(low.controlPoints()) <= tolerance;
    const bool highIsPoint = boxDiagonal(high.controlPoints()) <= tolerance;
    // Both curves come from the same basis and have equally many points, which the three-iterator
    // comparison relies on. Two sides that shrink to the same point are poles and not a seam,
    // hence the test of lowIsPoint.
    if (!lowIsPoint &&
        std::equal(low.controlPoints().begin(), low.controlPoints().end(), high.controlPoints().begin(), isSame))
        properties = (properties & ~OdGeNurbSurface::kOpen) | OdGeNurbSurface::kClosed;
    // What the word says about poles outranks the geometry; the boundary curves are consulted only
    // when all four bits are clear.
    if (properties & kPoleBits)
        return properties;
    if (lowIsPoint)
        return properties | (highIsPoint ? OdGeNurbSurface::kPoleAtBoth : OdGeNurbSurface::kPoleAtLow);
    return properties | (highIsPoint ? OdGeNurbSurface::kPoleAtHigh : OdGeNurbSurface::kNoPoles);
}

/// The curve over `along` that is left when the parameter of `across` is fixed at `t`.
OdGeNurbCurve3d isoCurve(const OdGeNurbSurface& surface, const OdGeBSplineBasis& along, std::size_t alongStride,
                         const OdGeBSplineBasis& across, std::size_t acrossStride, double t)
{
    // Only degree + 1 basis functions differ from zero at t, starting at basis.first, so each new
    // control point blends that many old ones.
    const OdGeBSplineBasis::Values basis = across.evaluate(t);
    std::vector<OdGePoint3d> points;
    std::vector<double> weights;
    for (std::size_t i = 0; i < along.count(); ++i) {
        OdGeVector3d sum;
        double weightSum = 0;
        for (int k = 0; k <= across.degree(); ++k) {
            // The strides let one loop serve both directions. With 4 points in v, the strides are
            // 4 for u and 1 for v, so the point at u index 2 and v index 3 is number 2 * 4 + 3 =
            // 11.
            const std::size_t index = i * alongStride + (basis.first + k) * acrossStride;
            const double weight = surface.weights()[index] * basis.value[k];
            sum += surface.controlPoints()[index].asVector() * weight;
            weightSum += weight;
        }
        // The blend is made with weighted points, while the curve's constructor expects unweighted
        // ones, so the weight is divided out here and passed on beside the point.
        points.push_back(toPoint3d(sum / weightSum));
        weights.push_back(weightSum);
    }
    return {along.degree(), along.knots(), std::move(points), std::move(weights)};
}

/// The middles of small cells, which lie on no seam and on no pole.
std::vector<double> gridParams(const OdGeBSplineBasis& basis)
{
    constexpr std::size_t kFewestCells = 8;
    const std::vector<double> ends = basis.breakpoints();
    const std::size_t spans = ends.size() - 1;
    // At least two cells per span from degree 2 up, and at least 8 in all, with the division
    // rounded up. One span gets 8 cells, three get (8 + 2) / 3 = 3 each, and ten cubic spans get 2
    // each.
    const std::size_t cells = std::max<std::size_t>(std::min(basis.degree(), 2), (kFewestCells + spans - 1) / spans);
    std::vector<double> params;
    for (std::size_t span = 0; span < spans; ++span)
        for (std::size_t cell = 0; cell < cells; ++cell)
            params.push_back(OdGeInterval(ends[span], ends[span + 1]).at((cell + 0.5) / cells));
    return params;
}

// Compares an entry with its up to four neighbours in a table stored row by row. Missing
// neighbours at the rim do not count against it, and the two sides of a seam are not compared.
// Ties pass, so equal neighbours can both be seeds.
bool isLocalMinimum(const std::vector<double>& table, std::size_t columns, std::size_t i)
{
    const double value = table[i];
    return std::isfinite(value) && (i < columns || value <= table[i - columns]) &&
           (i + columns >= table.size() || value <= table[i + columns]) &&
           (i % columns == 0 || value <= table[i - 1]) && ((i + 1) % columns == 0 || value <= table[i + 1]);
}

// True when t already stands on the bound towards which the step points. A step of zero is judged
// against the upper bound.
bool leavesRange(const OdGeInterval& range, double t, double step)
{
    return step < 0 ? t <= range.lowerBound() : t >= range.upperBound();
}

} // namespace

// kNoPoles overrides the other bits: 0x80 gives a pole at both ends, but 0x90 gives none.
bool hasPoleAtLow(unsigned properties)
{
    return !(properties & OdGeNurbSurface::kNoPoles) &&
           (properties & (OdGeNurbSurface::kPoleAtLow | OdGeNurbSurface::kPoleAtBoth));
}

bool hasPoleAtHigh(unsigned properties)
{
    return !(properties & OdGeNurbSurface::kNoPoles) &&
           (properties & (OdGeNurbSurface::kPoleAtHigh | OdGeNurbSurface::kPoleAtBoth));
}

// Four points at the origin with weight 1 make the 2 by 2 net of the default bases.
OdGeNurbSurface::OdGeNurbSurface() : points_(4), weights_(4, 1.0)
{
    uRange_ = uBasis_.range();
    vRange_ = vBasis_.range();
}

void OdGeNurbSurface::set(int degreeInU, int degreeInV, unsigned propertiesInU, unsigned propertiesInV,
                          std::size_t countInU, std::size_t countInV, std::vector<OdGePoint3d> controlPoints,
                          std::vector<double> weights, const OdGeKnotVector& uKnots, const OdGeKnotVector& vKnots)
{
    // The new bases are locals, and the checks precede the first assignment, so a rejected input
    // leaves the old surface whole.
    OdGeBSplineBasis uBasis(degreeInU, uKnots, countInU), vBasis(degreeInV, vKnots, countInV);
    if (controlPoints.size() != countInU * countInV)
        throwOdError(OdResult::InvalidInput, "a spline surface's control points do not fill its net");
    checkNurbWeights(weights, controlPoints.size());

    uBasis_ = std::move(uBasis);
    vBasis_ = std::move(vBasis);
    uRange_ = uBasis_.range();
    vRange_ = vBasis_.range();
    points_ = std::move(controlPoints);
    weights_ = std::move(weights);
    // Evaluation reads a weight for every control point without asking whether there are any, so
    // an empty list is filled with ones.
    weights_.resize(points_.size(), 1.0);
    size_ = boxDiagonal(points_);
    // The cached grid belongs to the old shape; emptying it makes the next projection build a new
    // one.
    grid_.clear();

    // The boundary curves are computed from the members, so bases, points, weights and size must
    // be in place by now. The sides at the ends of u are curves along v, and the other way round.
    propertiesInU_ = completeProperties(propertiesInU, isoCurveAlongV(uRange_.lowerBound()),
                                        isoCurveAlongV(uRange_.upperBound()), kSamePoint * size_);
    propertiesInV_ = completeProperties(propertiesInV, isoCurveAlongU(vRange_.lowerBound()),
                                        isoCurveAlongU(vRange_.upperBound()), kSamePoint * size_);
    closedInU_ = propertiesInU_ & kClosed;
    closedInV_ = propertiesInV_ & kClosed;
}

OdGeNurbCurve3d OdGeNurbSurface::isoCurveAlongU(double v) const
{
    return isoCurve(*this, uBasis_, vBasis_.count(), vBasis_, 1, v);
}

OdGeNurbCurve3d OdGeNurbSurface::isoCurveAlongV(double u) const
{
    return isoCurve(*this, vBasis_, 1, uBasis_, vBasis_.count(), u);
}

// Depends on the closed flags that set() derives last; the boundary curves there are made without
// this function.
OdGePoint2d OdGeNurbSurface::intoRange(const OdGePoint2d& uv) const
{
    return {closedInU_ ? uRange_.wrap(uv.x) : uRange_.clamp(uv.x),
            closedInV_ ? vRange_.wrap(uv.y) : vRange_.clamp(uv.y)};
}

// Sums weighted points and weights separately over the (degree + 1) by (degree + 1) points that
// matter, then divides. Each row is summed over v once and reused for the position and the slope
// in u.
OdGeNurbSurface::Derivatives OdGeNurbSurface::evaluate(const OdGePoint2d& uv) const
{
    struct Homogeneous {
        OdGeVector3d point;
        double weight = 0;

        void add(const OdGeVector3d& otherPoint, double otherWeight, double share)
        {
            point += otherPoint * share;
            weight += otherWeight * share;
        }
    };

    const OdGePoint2d inside = intoRange(uv);
    const OdGeBSplineBasis::Values u = uBasis_.evaluate(inside.x), v = vBasis_.evaluate(inside.y);
    Homogeneous sum, du, dv;
    for (int i = 0; i <= uBasis_.degree(); ++i) {
        const std::size_t first = (u.first + i) * vBasis_.count() + v.first;
        Homogeneous row, rowSlope;
        for (int j = 0; j <= vBasis_.degree(); ++j) {
            const OdGeVector3d point = points_[first + j].asVector();
            // The weight is folded into the share, so adding the point with weight 1 accumulates
            // both weight * point and weight.
            row.add(point, 1, weights_[first + j] * v.value[j]);
            rowSlope.add(point, 1, weights_[first + j] * v.slope[j]);
        }
        sum.add(row.point, row.weight, u.value[i]);
        du.add(row.point, row.weight, u.slope[i]);
        dv.add(rowSlope.point, rowSlope.weight, u.value[i]);
    }
    // The quotient rule: for S = A / w the derivative is (A' - S * w') / w, which is why the
    // position has to be found first.
    const OdGeVector3d position = sum.point / sum.weight;
    return {toPoint3d(position), (du.point - position * du.weight) / sum.weight,
            (dv.point - position * dv.weight) / sum.weight};
}

/// The Gauss-Newton step; along one direction alone where the other is barred by a bound or has no length.
OdGeVector2d OdGeNurbSurface::newtonStep(const OdGePoint2d& uv, const Derivatives& at, const OdGePoint3d& point) const
{
    const OdGeVector3d miss = point - at.point;
    const double uu = at.du.lengthSqrd(), vv = at.dv.lengthSqrd(), mixed = at.du.dotProduct(at.dv);
    const double alongU = miss.dotProduct(at.du), alongV = miss.dotProduct(at.dv);
    const auto barsU = [&](double step) { return !closedInU_ && leavesRange(uRange_, uv.x, step); };
    const auto barsV = [&](double step) { return !closedInV_ && leavesRange(vRange_, uv.y, step); };

    constexpr double kParallel = 1e-12;
    // Equals uu * vv times the squared sine of the angle between du and dv, so the test below asks
    // for a sine above 1e-6. It also fails when either derivative is zero, and the quotients in
    // `both` are then not used.
    const double determinant = uu * vv - mixed * mixed;
    const OdGeVector2d both{(alongU * vv - alongV * mixed) / determinant, (alongV * uu - alongU * mixed) / determinant};
    if (determinant > kParallel * uu * vv && !barsU(both.x) && !barsV(both.y))
        return both;
    // The gain is the drop in squared distance that a step in this direction alone promises. With
    // miss (3, 1, 0) and du (2, 0, 0), alongU is 6 and uu is 4: the gain is 9 and the step 1.5. If
    // neither direction gains, the step is zero and the descent ends.
    const double gainInU = uu > 0 && !barsU(alongU) ? alongU * alongU / uu : 0;
    const double gainInV = vv > 0 && !barsV(alongV) ? alongV * alongV / vv : 0;
    if (gainInU > gainInV)
        return {alongU / uu, 0};
    return {0, gainInV > 0 ? alongV / vv : 0};
}

// Keeps the best foot so far and moves only to a strictly nearer one, so the result is never
// farther from the point than the seed was.
OdGeNurbSurface::Foot OdGeNurbSurface::descendFrom(const OdGePoint2d& seed, const OdGePoint3d& point) const
{
    constexpr int kMaxEvaluations = 40;
    constexpr double kLongestStep = 0.25, kShortestStep = 1e-10; // shares of the range
    const auto reach = [&](const OdGeVector2d& step) {
        return std::max(std::abs(step.x) / uRange_.length(), std::abs(step.y) / vRange_.length());
    };

    Derivatives here = evaluate(seed);
    Foot foot{intoRange(seed), here.point.distanceTo(point)};
    OdGeVector2d step = newtonStep(foot.uv, here, point);
    for (int i = 0; i < kMaxEvaluations && reach(step) > kShortestStep; ++i) {
        // Cuts the step to a quarter of the range at most, keeping its direction. A step of 4 over
        // a range of 8 reaches 0.5 and is halved to 2.
        step *= std::min(1.0, kLongestStep / reach(step));
        const OdGePoint2d next = intoRange(foot.uv + step);
        here = evaluate(next);
        if (const double distance = here.point.distanceTo(point); distance < foot.distance) {
            foot = {next, distance};
            step = newtonStep(next, here, point);
        } else {
            // The step overshot, so a shorter one is tried from the same foot. Sixteen failures in
            // a row shrink even the longest step below kShortestStep.
            step *= 0.25;
        }
    }
    return foot;
}

// Filled on first use, one row per u and one column per v. gridColumns_ is valid only after this
// has run, so searchGrid calls it first.
const std::vector<OdGeNurbSurface::GridPoint>& OdGeNurbSurface::grid() const
{
    if (grid_.empty()) {
        const std::vector<double> vParams = gridParams(vBasis_);
        gridColumns_ = vParams.size();
        for (double u : gridParams(uBasis_))
            for (double v : vParams)
                grid_.push_back({{u, v}, evalPoint({u, v})});
    }
    return grid_;
}

/// Descends in turn from the nearest of the grid points that are nearer than their neighbours. Each fold of the
/// surface has such a point, and the very nearest may lie on the wrong one.
OdGeNurbSurface::Foot OdGeNurbSurface::searchGrid(const OdGePoint3d& point) const
{
    constexpr std::size_t kMostSeeds = 8;
    const std::vector<GridPoint>& points = grid();
    std::vector<double> distances(points.size());
    std::transform(points.begin(), points.end(), distances.begin(),
                   [&](const GridPoint& candidate) { return (candidate.point - point).lengthSqrd(); });
    std::vector<std::pair<double, std::size_t>> seeds;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (isLocalMinimum(distances, gridColumns_, i))
            seeds.emplace_back(distances[i], i);
    // Only the nearest eight seeds need sorting. Equal distances fall back on the grid index,
    // which keeps the order definite.
    const auto lastSeed = seeds.begin() + std::min(seeds.size(), kMostSeeds);
    std::partial_sort(seeds.begin(), lastSeed, seeds.end());

    // A point that is not finite yields no seeds, and this infinitely distant foot is then
    // returned.
    Foot best{points.front().uv, std::numeric_limits<double>::infinity()};
    // Stops at the first foot that counts as on the surface: within 0.02 for a size of 200.
    for (auto seed = seeds.begin(); seed != lastSeed && best.distance > kOnSurface * size_; ++seed)
        if (const Foot foot = descendFrom(points[seed->second].uv, point); foot.distance < best.distance)
            best = foot;
    return best;
}

// On a pole the other parameter has no effect on the point, and a descent may halt just beside the
// bound. The bound is set exactly if the pole itself lies within tolerance of the point; the other
// parameter is kept.
OdGePoint2d OdGeNurbSurface::snapToPole(OdGePoint2d uv, const OdGePoint3d& point) const
{
    const auto snap = [&](bool isPole, const OdGePoint2d& onSide) {
        if (isPole && evalPoint(onSide).distanceTo(point) <= kSamePoint * size_)
            uv = onSide;
    };
    snap(hasPoleAtLow(propertiesInU_), {uRange_.lowerBound(), uv.y});
    snap(hasPoleAtHigh(propertiesInU_), {uRange_.upperBound(), uv.y});
    snap(hasPoleAtLow(propertiesInV_), {uv.x, vRange_.lowerBound()});
    snap(hasPoleAtHigh(propertiesInV_), {uv.x, vRange_.upperBound()});
    return uv;
}

OdGePoint2d OdGeNurbSurface::project(const OdGePoint3d& point) const
{
    return snapToPole(searchGrid(point).uv, point);
}

OdGePoint2d OdGeNurbSurface::paramNear(const OdGePoint3d& point, const OdGePoint2d& seed) const
{
    // paramOf answers a point that is not finite with its marker, and gives a finite point with a
    // useless seed the full search.
    if (!point.isFinite() || !seed.isFinite())
        return paramOf(point);
    Foot foot = descendFrom(seed, point);
    // The full search runs only when the seed's foot is off the surface, and wins only if it
    // halves the distance, so near ties stay by the seed. For size 100 and a foot at 0.05, one at
    // 0.03 is refused and one at 0.02 taken.
    if (foot.distance > kOnSurface * size_)
        if (const Foot other = searchGrid(point); other.distance < foot.distance / 2)
            foot = other;
    return snapToPole(foot.uv, point);
}

} // namespace zkx
