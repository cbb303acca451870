/*
 * Decides whether a coedge's parameter curve can stand for the curve of its edge, by laying points
 * of it on the face's surface and measuring how far they fall from the edge. The curve is tried as
 * it comes and then once reversed, each time with its offset worked out anew.
 */
#include "acis/render/edges/param_curves.h"

#include "acis/render/edges/edge_range.h"

namespace zkx {
namespace {

constexpr double kParamTolerance = 1e-8;
constexpr double kFarthestFromEdge = 0.5;

/// The whole periods by which the edge's parameters lie beyond those of the parameter curve.
double paramCurveOffset(const OdGeNurbCurve2d& paramCurve, double period, const OdGeInterval& range)
{
    // Compares the middles of the two ranges: with a period of 6.28, an edge centred on 7 and a
    // parameter curve centred on 0.7 differ by 6.3, which rounds to one period. Edge parameter 7
    // is then read at 0.72.
    return period > 0 ? std::round((range.at(0.5) - paramCurve.getInterval().at(0.5)) / period) * period : 0;
}

bool isInsideSurfaceRange(const wrSurface& tessellator, const OdGePoint2d& uv)
{
    // A closed direction is not checked, since a curve may cross the seam there and run on past
    // the envelope.
    return std::all_of(kDirections.begin(), kDirections.end(), [&](Direction d) {
        return tessellator.isClosed(d) || tessellator.envelope()[d].contains(coordinate(uv, d), kParamTolerance);
    });
}

/// Probes a fifth of the way in from each end, where the two ends of a closed edge can be told apart.
bool checkParamCurve(const CoedgeParamCurve& candidate, const OdGeCurve3d& edgeCurve, const OdGeInterval& range,
                     const wrSurface& tessellator)
{
    const auto follows = [&](double t, double otherT) {
        const OdGePoint2d uv = candidate.pointAt(t);
        const OdGePoint3d mapped = tessellator.evaluateSurfacePoint(uv);
        const double miss = mapped.distanceTo(edgeCurve.evalPoint(t));
        // The last condition catches a curve that runs the wrong way: on a short edge its misses
        // may all stay under the limit, but its point then lies nearer to the opposite probe.
        return candidate.curve.getInterval().contains(t - candidate.parameterOffset, kParamTolerance) &&
               isInsideSurfaceRange(tessellator, uv) && miss <= kFarthestFromEdge &&
               miss < mapped.distanceTo(edgeCurve.evalPoint(otherT));
    };
    return follows(range.at(0.2), range.at(0.8)) && follows(range.at(0.8), range.at(0.2));
}

} // namespace

std::optional<CoedgeParamCurve> usableParamCurve(const OdBrCoEdge& coedge, const OdGeCurve3d& edgeCurve,
                                                 const OdGeInterval& range, const wrSurface& tessellator)
{
    CoedgeParamCurve candidate;
    if (coedge.getParamCurve(candidate.curve) != OdBrResult::Ok)
        return std::nullopt;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Worked out in each round, because reversing the curve can change the interval that the
        // offset is taken from.
        candidate.parameterOffset = paramCurveOffset(candidate.curve, closedCurvePeriod(edgeCurve), range);
        if (checkParamCurve(candidate, edgeCurve, range, tessellator))
            return candidate;
        candidate.curve.reverseParam();
    }
    return std::nullopt;
}

} // namespace zkx
