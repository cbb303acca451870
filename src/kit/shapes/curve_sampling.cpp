#include "kit/shapes/curve_sampling.h"

#include "kit/db/visit.h"
#include "kit/ge/curve2d.h"
#include "kit/shapes/spline_fitting.h"

#include <algorithm>

namespace zkx {
namespace {

/// Of a curve's size: the deviation that looks smooth.
constexpr double kSmoothDeviation = 1e-3;

template <class Point> std::vector<Point> sample(const OdGeEllipArc<Point>& arc, double deviation)
{
    return arc.getSamplePoints(deviation > 0.0 ? deviation : std::abs(arc.majorRadius()) * kSmoothDeviation);
}

template <class Point> std::vector<Point> sample(const OdGeNurbCurve<Point>& curve, double deviation)
{
    const std::vector<Point>& points = curve.controlPoints();
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].distanceTo(points[i]);
    const double meanLeg = length / static_cast<double>(points.size());
    return curve.getSamplePoints(deviation > 0.0 ? deviation : 2 * meanLeg * kSmoothDeviation);
}

/// Old writers store a periodic spline without wrapping its points round: it has one knot more than points.
template <class Point>
void wrapPeriodic(std::size_t degree, std::vector<double>& knots, std::vector<Point>& points,
                  std::vector<double>& weights)
{
    const std::size_t count = points.size();
    const double period = knots.back() - knots.front();
    for (std::size_t i = 0; i < degree; ++i) {
        points.push_back(points[i]);
        if (!weights.empty())
            weights.push_back(weights[i]);
    }
    for (std::size_t i = 1; i <= 2 * degree; ++i)
        knots.push_back(knots[knots.size() - count] + period);
}

template <class Spline> auto nurbsOf(const Spline& spline)
{
    using Point = typename decltype(spline.controlPoints)::value_type;
    using Curve = std::optional<OdGeNurbCurve<Point>>;
    std::vector<double> knots(spline.knots.begin(), spline.knots.end());
    std::vector<Point> points(spline.controlPoints.begin(), spline.controlPoints.end());
    std::vector<double> weights;
    if (spline.weights.size() == points.size())
        weights.assign(spline.weights.begin(), spline.weights.end());
    const auto degree = static_cast<std::size_t>(spline.degree);
    if (degree < points.size() && knots.size() == points.size() + 1)
        wrapPeriodic(degree, knots, points, weights);
    try {
        return Curve(std::in_place, spline.degree, std::move(knots), std::move(points), std::move(weights));
    } catch (const OdError&) {
        return Curve();
    }
}

std::vector<OdGePoint2d> sampleConic(const HatchEllipseEdge& edge, double deviation)
{
    const OdGeVector2d major = edge.majorAxis.normalOr({1.0, 0.0});
    const double radius = edge.majorAxis.length();
    const double start = wrapAngle(edge.startParam);
    return sample(OdGeEllipArc2d(edge.center, major, edge.isCounterClockwise ? major.perpVector() : -major.perpVector(),
                                 radius, radius * edge.radiusRatio, start,
                                 start + sweepBetween(edge.startParam, edge.endParam)),
                  deviation);
}

void sampleVertices(const OdArray<HatchVertex>& vertices, double deviation, std::vector<OdGePoint2d>& ring)
{
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        ring.push_back(vertices[i].point);
        const OdGePoint2d& next = vertices[(i + 1) % vertices.size()].point;
        if (const auto arc = OdGiBulgeArc::between(vertices[i].point, next, vertices[i].bulge)) {
            arc->appendChordEnds(ring, deviation);
            ring.pop_back();
        }
    }
}

void sampleEdges(const OdArray<HatchEdge>& edges, double deviation, std::vector<OdGePoint2d>& ring)
{
    bool holdsOneEdge = false;
    for (const HatchEdge& edge : edges) {
        std::vector<OdGePoint2d> points = sampleHatchEdge(edge, deviation);
        if (points.empty())
            continue;
        const auto gapFrom = [&](const OdGePoint2d& end) {
            return std::min(end.distanceTo(points.front()), end.distanceTo(points.back()));
        };
        // By a clear margin: the two halves of a circle meet at both ends.
        constexpr double kMargin = 1e-3;
        const auto isClearlyNearer = [&](double near, double far) {
            return near + kMargin * points.front().distanceTo(points.back()) < far / 2;
        };
        if (holdsOneEdge && isClearlyNearer(gapFrom(ring.front()), gapFrom(ring.back())))
            std::ranges::reverse(ring);
        if (!ring.empty() &&
            isClearlyNearer(ring.back().distanceTo(points.back()), ring.back().distanceTo(points.front())))
            std::ranges::reverse(points);
        holdsOneEdge = ring.empty();
        ring.insert(ring.end(), points.begin(), points.end());
    }
}

} // namespace

double sweepBetween(double start, double end)
{
    constexpr double kLeastSweep = 1e-10;
    const double sweep = wrapAngle(end - start);
    return sweep < kLeastSweep || std::abs(end - start - kTwoPi) < 1e-6 ? kTwoPi : sweep;
}

OdGeEllipArc3d curveOf(const EllipseFields& ellipse)
{
    const OdGeVector3d normal = ellipse.normal.normalOr(kZAxis);
    const OdGeVector3d major = ellipse.majorAxis.normalOr(normal.perpVector());
    const double radius = ellipse.majorAxis.length();
    const double start = wrapAngle(ellipse.startParam);
    return {ellipse.center,
            major,
            normal.crossProduct(major),
            radius,
            radius * ellipse.radiusRatio,
            start,
            start + sweepBetween(ellipse.startParam, ellipse.endParam)};
}

std::optional<OdGeNurbCurve3d> curveOf(const SplineFields& spline)
{
    if (!spline.controlPoints.empty())
        return nurbsOf(spline);
    SplineFields fitted = spline;
    fitSpline(fitted);
    return nurbsOf(fitted);
}

std::vector<OdGePoint3d> sampleEllipse(const EllipseFields& ellipse, double deviation)
{
    return sample(curveOf(ellipse), deviation);
}

std::vector<OdGePoint3d> sampleSpline(const SplineFields& spline, double deviation)
{
    if (const auto curve = curveOf(spline))
        return sample(*curve, deviation);
    const auto& points = spline.fitPoints.empty() ? spline.controlPoints : spline.fitPoints;
    return {points.begin(), points.end()};
}

std::vector<OdGePoint2d> sampleHatchEdge(const HatchEdge& edge, double deviation)
{
    using Points = std::vector<OdGePoint2d>;
    return std::visit(
        Overloaded{[](const HatchLineEdge& line) { return Points{line.start, line.end}; },
                   [&](const HatchArcEdge& arc) {
                       return sampleConic(
                           {arc.center, {arc.radius, 0.0}, 1.0, arc.startAngle, arc.endAngle, arc.isCounterClockwise},
                           deviation);
                   },
                   [&](const HatchEllipseEdge& arc) { return sampleConic(arc, deviation); },
                   [&](HatchSplineEdge spline) {
                       fitSpline(spline);
                       const auto curve = nurbsOf(spline);
                       return curve ? sample(*curve, deviation)
                                    : Points(spline.controlPoints.begin(), spline.controlPoints.end());
                   }},
        edge);
}

std::vector<OdGePoint2d> sampleHatchLoop(const HatchLoop& loop, double deviation)
{
    std::vector<OdGePoint2d> ring;
    if (loop.isPolyline())
        sampleVertices(loop.vertices, deviation, ring);
    else
        sampleEdges(loop.edges, deviation, ring);
    std::erase_if(ring, [](const OdGePoint2d& point) { return !point.isFinite(); });
    const auto coincide = [](const OdGePoint2d& a, const OdGePoint2d& b) { return a.isEqualTo(b); };
    ring.erase(std::unique(ring.begin(), ring.end(), coincide), ring.end());
    if (ring.size() > 1 && coincide(ring.front(), ring.back()))
        ring.pop_back();
    return ring;
}

} // namespace zkx
