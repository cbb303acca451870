/*
 * Finds the parameters of the surface point that belongs to a given point. The four boundaries are
 * tried first; then the nearest sample of a grid starts Newton's method, and each failure lays a
 * new grid in a window narrowed around the place where the last attempt stopped. Tolerance,
 * boundary curves and the first grid are computed once and kept in a cache that all searches on
 * the surface share.
 */
#include "acis/model/geom/nurbs_surface.h"

#include <algorithm>

namespace zkx::sat {
namespace {

// Counts the first attempt over the whole surface, so at most four narrowed windows follow.
constexpr int kAttempts = 5;
constexpr int kGridSize = 50;
constexpr int kNewtonSteps = 15;

/// As a share of the size of the net.
constexpr double kCoincidence = 1e-8;
constexpr double kZeroCosine = 1e-10;
constexpr double kSingular = 1e-7;

struct BasisAt {
    int span = 0;
    BasisValues values;
};

std::vector<BasisAt> basisAtSamples(const c_BSplineBasisFcns& basis, const ParamRange& window, int count)
{
    std::vector<BasisAt> samples(count);
    for (int i = 0; i < count; ++i) {
        // Held within the knots so that rounding in `sample` cannot leave the range. The callers
        // use the span as an index without testing it for kNoSpan.
        const double t = std::fmin(std::fmax(window.sample(i, count), basis.startParam()), basis.endParam());
        samples[i].span = basis.Evaluate(t, samples[i].values);
    }
    return samples;
}

/// The change of the parameters by which Newton's method makes `miss` normal to the surface.
std::optional<SurfaceParameters> newtonStep(const c_NURBSSurface::Derivatives& s, const aVector& miss)
{
    const aVector &su = s[1][0], &sv = s[0][1];
    // These are the derivatives of miss·su and miss·sv in u and v, which is why second derivatives
    // are needed. On a plane with unit tangents the second-order terms vanish, and a miss of
    // (-0.3, -0.2, 5) gives the step (0.3, 0.2).
    const double uu = su.dot(su) + miss.dot(s[2][0]);
    const double uv = su.dot(sv) + miss.dot(s[1][1]);
    const double vv = sv.dot(sv) + miss.dot(s[0][2]);
    const double determinant = uu * vv - uv * uv;
    if (std::abs(determinant) <= kSingular)
        return std::nullopt;
    const double ku = -miss.dot(su), kv = -miss.dot(sv);
    const SurfaceParameters step{(ku * vv - kv * uv) / determinant, (kv * uu - ku * uv) / determinant};
    // A NaN determinant passes the comparison with kSingular and is caught here.
    return std::isfinite(step.u) && std::isfinite(step.v) ? std::optional(step) : std::nullopt;
}

bool isPerpendicular(const aVector& miss, const aVector& tangent)
{
    // Multiplying by the length instead of dividing keeps a zero miss from causing a division by
    // zero.
    return std::abs(tangent.unit().dot(miss)) <= kZeroCosine * miss.length();
}

} // namespace

// Depends only on the net and the bases, so setUForm and setVForm leave it valid. Copies of a
// surface share one that is already built.
struct c_NURBSSurface::SearchCache {
    double tolerance;
    bool closedU, closedV;
    c_NURBSCurve atUStart, atUEnd, atVStart, atVEnd;
    std::vector<aPoint> wholeGrid;
};

c_NURBSSurface::Window c_NURBSSurface::wholeWindow() const
{
    return {uBasis_.range(), vBasis_.range(), uBasis_.sampleCount(kGridSize), vBasis_.sampleCount(kGridSize)};
}

const c_NURBSSurface::SearchCache& c_NURBSSurface::searchCache() const
{
    if (!searchCache_) {
        const double tolerance = kCoincidence * BoundingBox(net_).size();
        searchCache_ = std::make_shared<const SearchCache>(
            SearchCache{tolerance, closedU(tolerance), closedV(tolerance), boundaryAtUStart(), boundaryAtUEnd(),
                        boundaryAtVStart(), boundaryAtVEnd(), gridOver(wholeWindow())});
    }
    return *searchCache_;
}

c_NURBSSurface::Inversion c_NURBSSurface::getParametersOf(const aPoint& p) const
{
    if (empty())
        return {};
    if (const auto boundary = onEdge(p))
        return {*boundary, true};

    Window window = wholeWindow();
    // `initialGuess` turns a grid index back into parameters through the window, so the cached
    // grid must go with the whole window it was laid over.
    Inversion result = try_getParameterOf(p, initialGuess(p, window, searchCache().wholeGrid));
    for (int attempt = 1; attempt < kAttempts && !result.found; ++attempt) {
        window = {narrowedWindow(window.u, window.uCount, result.at.u, uBasis_.range()),
                  narrowedWindow(window.v, window.vCount, result.at.v, vBasis_.range()), kGridSize, kGridSize};
        result = try_getParameterOf(p, initialGuess(p, window, gridOver(window)));
    }
    return result;
}

bool c_NURBSSurface::contains(const aPoint& p) const
{
    // `found` is not enough here, since it is also true for the foot of a perpendicular from a
    // distant point. The surface point is evaluated and compared with p instead.
    const auto [u, v] = getParametersOf(p).at;
    const auto point = paramsInRange(u, v) ? getPointAt(u, v) : std::nullopt;
    return point && point->isEqual(p);
}

std::optional<SurfaceParameters> c_NURBSSurface::onEdge(const aPoint& p) const
{
    const SearchCache& cache = searchCache();
    // The order decides where boundaries meet: a corner or a point on a seam gets the start of u
    // before its end. A curve of constant u runs over v, so what it locates is v.
    if (const auto v = cache.atUStart.locate(p))
        return SurfaceParameters{uStart(), *v};
    if (const auto v = cache.atUEnd.locate(p))
        return SurfaceParameters{uEnd(), *v};
    if (const auto u = cache.atVStart.locate(p))
        return SurfaceParameters{*u, vStart()};
    if (const auto u = cache.atVEnd.locate(p))
        return SurfaceParameters{*u, vEnd()};
    return std::nullopt;
}

std::vector<aPoint> c_NURBSSurface::gridOver(const Window& window) const
{
    // The v samples are computed once and reused for every u, so a grid of 50 by 50 needs 100
    // basis evaluations per grid.
    const std::vector<BasisAt> vSamples = basisAtSamples(vBasis_, window.v, window.vCount);
    std::vector<aPoint> grid;
    grid.reserve(window.uCount * vSamples.size());
    for (const BasisAt& u : basisAtSamples(uBasis_, window.u, window.uCount)) {
        for (const BasisAt& v : vSamples)
            grid.push_back(combine(u.span, u.values, v.span, v.values).toAffine());
    }
    return grid;
}

SurfaceParameters c_NURBSSurface::initialGuess(const aPoint& p, const Window& window, std::span<const aPoint> grid)
{
    const auto nearest = std::ranges::min_element(grid, {}, [&](const aPoint& q) { return q.squaredDistanceTo(p); });
    // The grid has v running fastest, unlike the control net. With 50 samples in v, index 120 is u
    // sample 2 and v sample 20.
    const auto index = static_cast<int>(nearest - grid.begin());
    return {window.u.sample(index / window.vCount, window.uCount),
            window.v.sample(index % window.vCount, window.vCount)};
}

c_NURBSSurface::Inversion c_NURBSSurface::try_getParameterOf(const aPoint& p, SurfaceParameters start) const
{
    const SearchCache& cache = searchCache();
    SurfaceParameters now = start;
    for (int i = 0; i < kNewtonSteps; ++i) {
        const auto s = derivatives(now.u, now.v, 2);
        if (!s)
            break;
        const aVector miss = (*s)[0][0] - p.asVector(), &su = (*s)[1][0], &sv = (*s)[0][1];
        // Ends either on the surface or at a point where the miss is perpendicular to both
        // tangents; both count as found.
        if (miss.length() < cache.tolerance || (isPerpendicular(miss, su) && isPerpendicular(miss, sv)))
            return {now, true};

        const auto step = newtonStep(*s, miss);
        if (!step)
            break;
        const SurfaceParameters next{wrapParameter(now.u + step->u, uBasis_.range(), cache.closedU),
                                     wrapParameter(now.v + step->v, vBasis_.range(), cache.closedV)};
        // Measures the step as a length in space, after wrapping, so the tolerance does not depend
        // on how the knots are scaled.
        if (((next.u - now.u) * su + (next.v - now.v) * sv).length() <= cache.tolerance)
            return {now, true};
        now = next;
    }
    return {now, false};
}

} // namespace zkx::sat
