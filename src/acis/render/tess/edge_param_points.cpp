/*
 * Turns a face's boundary edge into a polyline in the (u, v) of its surface. The edge's range on
 * its curve is found first and moved by whole periods to where the curve, or the parameter curve,
 * is defined. The current entry of the sample cache is then filled if it is empty, and its samples
 * are mapped through the parameter curve if there is one, else through the surface. Samples are
 * kept in the curve's direction, and the direction of the face's loop is applied only to the
 * output. The caller must have chosen the cache entry of this edge beforehand.
 */
#include "acis/render/tess/edge_param_points.h"

#include "acis/render/edge_sample_cache.h"
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/tess/wr_surface.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace zkx {
namespace {

// A value that misses a bound by less than this counts as having reached it, so rounding does not
// send it a whole period away.
constexpr double kReached = 1e-8;
constexpr int kMostPeriods = 1000; // a parameter further out is not brought back

} // namespace

OdGePoint2d surfaceParamOf(const OdGeSurface& surface, const OdGePoint3d& point)
{
    return surface.paramOf(point);
}

OdGePoint2d boundaryParamPoint(const OdGeNurbCurve2d* parameterCurve, double t, const OdGeSurface& surface,
                               const OdGePoint3d& point)
{
    return parameterCurve ? parameterCurve->evalPoint(t) : surfaceParamOf(surface, point);
}

bool isEllipticalArc(const OdGeCurve3d& curve)
{
    return curve.type() == OdGeEntityType::EllipArc3d || curve.type() == OdGeEntityType::CircArc3d;
}

// An arc counts as closed even if it covers only part of its ellipse, because its parameters
// repeat after a full turn all the same. `period` may be null.
bool closedCurvePeriod(const OdGeCurve3d& curve, double* period)
{
    if (isEllipticalArc(curve)) {
        if (period)
            *period = kTwoPi;
        return true;
    }
    if (!curve.isClosed())
        return false;
    if (period)
        *period = curve.getInterval().isBounded() ? curve.getInterval().length() : -1;
    return true;
}

// Both values move by the same amount, so their distance is kept. With a range of 0 to 1 and a
// period of 1, the pair 2.2 and 2.6 becomes 0.2 and 0.6. The loops run in order, so the last one,
// which brings `b` down to the upper bound, has the final say.
void fitToParamCurveRange(const OdGeNurbCurve2d& parameterCurve, double period, double& a, double& b)
{
    // An open curve comes here with a period of 0, and has nothing to be moved by.
    if (std::abs(period) <= 1e-10)
        return;
    const OdGeInterval range = parameterCurve.getInterval();
    const double lo = range.lowerBound(), hi = range.upperBound();
    const auto beyond = [](double value, double bound) { return !(std::abs(value - bound) < kReached); };
    for (int i = 0; i < kMostPeriods && a < lo && beyond(a, lo); ++i)
        a += period, b += period;
    for (int i = 0; i < kMostPeriods && b < lo && beyond(b, lo); ++i)
        a += period, b += period;
    for (int i = 0; i < kMostPeriods && a > hi && beyond(a, hi); ++i)
        a -= period, b -= period;
    for (int i = 0; i < kMostPeriods && b > hi && beyond(b, hi); ++i)
        a -= period, b -= period;
}

// `b` is a copy, so the caller's pair stays as it is. With a range of 0 to 1 and a period of 1,
// the pair 2.2 and 2.6 gives an offset of 2.
double paramCurveOffset(const OdGeNurbCurve2d& parameterCurve, double period, double a, double b)
{
    double moved = a;
    fitToParamCurveRange(parameterCurve, period, moved, b);
    return a - moved;
}

// For an arc with the interval 3 to 5, the pair -2.5 and -2 becomes about 3.78 and 4.28. Unlike
// `fitToParamCurveRange`, this allows no tolerance at the bounds.
void shiftArcParams(double& t0, double& t1, const OdGeCurve3d& curve)
{
    if (!isEllipticalArc(curve))
        return;
    const OdGeInterval range = curve.getInterval();
    for (int i = 0; i < kMostPeriods && range.lowerBound() > t0; ++i)
        t0 += kTwoPi, t1 += kTwoPi;
    for (int i = 0; i < kMostPeriods && range.lowerBound() > t1; ++i)
        t0 += kTwoPi, t1 += kTwoPi;
    for (int i = 0; i < kMostPeriods && range.upperBound() < t0; ++i)
        t0 -= kTwoPi, t1 -= kTwoPi;
    for (int i = 0; i < kMostPeriods && range.upperBound() < t1; ++i)
        t0 -= kTwoPi, t1 -= kTwoPi;
}

} // namespace zkx

// The polylines of the boundary edges of an iso-line face, from the samples that the draw keeps of each edge.

namespace zkx {
namespace {

// Stands in the u of a point that has no parameters on the surface; v is not looked at.
constexpr double kUnmapped = -std::numeric_limits<double>::infinity();
/// An arc or a curve followed by a parameter curve gets at least this many samples, evenly spaced where the curve
/// gives fewer.
constexpr std::size_t kFewestCurveSamples = 6;
// The step as a share of the range. It must stay one over the fewest samples less one: five steps
// of 0.2 make six samples.
constexpr double kEvenShare = 0.2;
/// A line round a seam gets no more points between its ends than this.
constexpr double kMostLinePoints = 1000;

bool isMapped(const OdGePoint2d& uv)
{
    return uv.x != kUnmapped;
}

/// Fills an empty entry with the curve's samples from `t0` to `t1`, evenly spaced where the curve gives fewer than
/// six.
void fillCurveSamples(EdgeSampleCache& cache, const OdGeCurve3d& curve, double t0, double t1, double tolerance)
{
    std::vector<OdGePoint3d>& points = cache.currentSamplePoints();
    std::vector<double>& params = cache.currentSampleParams();
    // An entry that is already filled is kept whatever range or tolerance is asked for now, so the
    // first call for an edge settles its samples.
    if (!points.empty())
        return;
    curve.getSamplePoints(t0, t1, tolerance, points, &params);
    if (points.size() >= kFewestCurveSamples)
        return;
    points.clear();
    params.clear();
    const double d = (t1 - t0) * kEvenShare;
    double t = t0;
    // The sum accumulates, so rounding may add one sample just below t1.
    for (std::size_t i = 0; i < kFewestCurveSamples && t < t1; ++i, t += d) {
        points.push_back(curve.evalPoint(t));
        params.push_back(t);
    }
    // The end is evaluated at `t1` itself, not at the accumulated sum. From 0 to 1 the loop gives
    // 0, 0.2, 0.4, 0.6 and 0.8, and this adds 1.
    points.push_back(curve.evalPoint(t1));
    params.push_back(t1);
}

/// Moves `value` into the bounded interval by whole periods.
void wrapInto(double& value, const OdGeInterval& range)
{
    const double period = range.length();
    // Whole steps cannot bring back an infinite value, and an empty range has no step. A value on
    // either bound stays there, so the two sides of a seam remain distinct.
    if (!(period > 0) || !std::isfinite(value))
        return;
    for (int i = 0; i < kMostPeriods && value < range.lowerBound(); ++i)
        value += period;
    for (int i = 0; i < kMostPeriods && value > range.upperBound(); ++i)
        value -= period;
}

} // namespace

// Without an output this only fills the cache entry. `edgeForward` tells whether `start` to `end`
// follows the curve, and `coedgeWithEdge` whether the loop follows the edge.
void wrSurface::appendEdgeParamPoints(const OdGePoint3d& start, const OdGePoint3d& end, bool edgeForward,
                                      bool coedgeWithEdge, const OdGeCurve3d* curve, const OdGeNurbCurve2d* paramCurve,
                                      std::vector<OdGePoint2d>* output) const
{
    if (!curve) {
        appendDegenerateEdgeParamPoints(start, edgeForward, coedgeWithEdge, paramCurve, output);
        return;
    }
    double period = 0;
    closedCurvePeriod(*curve, &period);
    const bool isClosedEdge = start.isEqualTo(end);
    double t0 = 0, t1 = 0;
    OdGePoint2d first{kUnmapped, 0}, last{kUnmapped, 0};
    if (isClosedEdge) {
        // A whole ellipse or closed spline runs once round from its vertex, where its neighbours in the loop join it.
        EdgeEnds ends{start, end};
        mesh::edgeParameterRange(ends, *curve, t0, t1);
    } else {
        t0 = curve->paramOf(edgeForward ? start : end);
        t1 = curve->paramOf(edgeForward ? end : start);
        // An edge that runs over the curve's own start has its end below its beginning: on a
        // circle, 5 to 1 becomes 5 to about 7.28. This has to come before the shifts below, which
        // move both values together.
        for (int i = 0; i < kMostPeriods && t0 > t1 && period > 0; ++i)
            t1 += period;
        shiftArcParams(t0, t1, *curve);
        if (paramCurve) {
            fitToParamCurveRange(*paramCurve, period, t0, t1);
        } else {
            // The vertices are mapped themselves, so that the polyline can end where they lie and
            // not where the curve's samples come out.
            first = zkx::surfaceParamOf(surface(), edgeForward ? start : end);
            last = zkx::surfaceParamOf(surface(), edgeForward ? end : start);
        }
    }
    // Two reversals cancel: an edge against its curve, in a loop that runs against the edge,
    // follows the curve again.
    const bool reverse = edgeForward != coedgeWithEdge;

    if (paramCurve) {
        fillCurveSamples(*isolineSamples, *curve, t0, t1, sampleTolerance);
        if (!output)
            return;
        const std::vector<double>& params = isolineSamples->currentSampleParams();
        if (params.empty())
            return;
        // The samples may stem from an earlier call whose range lay some periods away, so the
        // shift is taken from their own ends and not from `t0` and `t1`. Cached parameters from 7
        // to 8 on a range of 0 to 2 pi are all lowered by 2 pi.
        double s0 = params.front(), s1 = params.back();
        fitToParamCurveRange(*paramCurve, period, s0, s1);
        const double shift = s0 - params.front();
        output->reserve(output->size() + params.size());
        for (double p : params)
            output->push_back(paramCurve->evalPoint(p + shift));
        for (OdGePoint2d& uv : *output)
            for (Direction direction : kDirections)
                if (isClosed(direction) && envelope()[direction].isBounded())
                    wrapInto(coordinate(uv, direction), envelope()[direction]);
    } else {
        // A curve of another type adds no points.
        if (isEllipticalArc(*curve))
            appendArcEdgeParamPoints(t0, t1, *curve, output);
        else if (curve->type() == OdGeEntityType::LineSeg3d)
            appendLineEdgeParamPoints(t0, t1, *curve, output);
        else if (curve->type() == OdGeEntityType::NurbCurve3d)
            appendNurbEdgeParamPoints(t0, t1, *curve, output);
        if (output && !output->empty() && !isClosedEdge) {
            if (isMapped(last))
                output->back() = last;
            if (isMapped(first))
                output->front() = first;
        }
    }
    if (output && reverse)
        std::reverse(output->begin(), output->end());
}

void wrSurface::appendNurbEdgeParamPoints(double from, double to, const OdGeCurve3d& curve,
                                          std::vector<OdGePoint2d>* output) const
{
    std::vector<OdGePoint3d>& points = isolineSamples->currentSamplePoints();
    // Arcs arrive with their entry filled, so for them this method only maps the samples. Unmapped
    // ones are left out of the output but stay in the cache.
    if (points.empty())
        curve.getSamplePoints(from, to, 0.0, points, &isolineSamples->currentSampleParams());
    if (!output)
        return;
    output->reserve(output->size() + points.size());
    for (const OdGePoint3d& point : points)
        if (const OdGePoint2d uv = zkx::surfaceParamOf(surface(), point); isMapped(uv))
            output->push_back(uv);
}

void wrSurface::appendArcEdgeParamPoints(double from, double to, const OdGeCurve3d& curve,
                                         std::vector<OdGePoint2d>* output) const
{
    // Filling comes first, or the call below would sample an empty entry itself, without the
    // minimum of six.
    fillCurveSamples(*isolineSamples, curve, from, to, sampleTolerance);
    appendNurbEdgeParamPoints(from, to, curve, output);
}

void wrSurface::appendLineEdgeParamPoints(double from, double to, const OdGeCurve3d& curve,
                                          std::vector<OdGePoint2d>* output) const
{
    std::vector<OdGePoint3d>& points = isolineSamples->currentSamplePoints();
    std::vector<double>& params = isolineSamples->currentSampleParams();
    if (points.empty()) {
        points = {curve.evalPoint(from), curve.evalPoint(to)};
        params = {from, to};
    }
    if (!output)
        return;
    const std::size_t before = output->size();
    // The index advances only past a point that is kept. Unmapped points leave the cache too,
    // together with their parameters, so that the two lists stay in step.
    for (std::size_t i = 0; i < points.size();) {
        if (const OdGePoint2d uv = zkx::surfaceParamOf(surface(), points[i]); isMapped(uv)) {
            output->push_back(uv);
            ++i;
        } else {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < params.size())
                params.erase(params.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Round a seam a straight edge is a curve in (u, v): it gets a point for each step that its ends lie apart.
    if (output->size() == before)
        return;
    // Only closed directions count, and the one that needs more points decides. Ends at 0.1 and
    // 3.2 with a step of 0.5 give 6 points, which cut the line into 7 equal parts.
    double n = 0;
    for (Direction direction : kDirections) {
        const double step = direction == kU ? stepU(false) : stepV(false);
        if (isClosed(direction) && step > kZeroStep)
            n = std::max(n, std::floor(std::abs(coordinate(output->at(before), direction) -
                                                coordinate(output->back(), direction)) /
                                       step));
    }
    n = std::min(n, kMostLinePoints);
    const double d = (to - from) / (n + 1);
    double t = from;
    for (int k = 1; k <= n; ++k) {
        t += d;
        // Inserting before the last point keeps the order from end to end. These extra points go
        // to the output only, not into the cache.
        if (const OdGePoint2d uv = zkx::surfaceParamOf(surface(), curve.evalPoint(t)); isMapped(uv))
            output->insert(output->end() - 1, uv);
    }
}

} // namespace zkx
