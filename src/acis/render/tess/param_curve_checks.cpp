/*
 * Tests a coedge's parameter curve by lifting two of its points onto the surface and comparing
 * them with the matching points of the edge's own curve. The check works on its own copy of the
 * parameter curve and reports only whether it had to be turned; the function that hands a curve
 * out fetches another copy and turns that one to match. The test of a whole face stops at the
 * first coedge that fails.
 */
#include "acis/render/tess/param_curve_checks.h"

#include "acis/render/brep/edge_curves.h"
#include "acis/render/brep/traversers.h"
#include "acis/render/tess/edge_param_points.h"
#include "acis/render/tess/wr_surface.h"

namespace zkx {
namespace {

constexpr double kInRange = 1e-8;
constexpr double kFarthestFromEdge = 0.5;
constexpr double kProbe = 0.2;

bool passes(const OdGeCurve3d& curve, const OdGeNurbCurve2d& paramCurve, const EdgeEnds& ends, bool closedCurve,
            double period, const OdGeSurface& surface)
{
    OdGePoint3d p0 = ends.start, p1 = ends.end;
    double t0, t1;
    // Coinciding ends cannot tell one sense of the curve from the other, so two points inside it
    // are used: an interval from 0 to 10 is probed at 2 and 8.
    if (p0.isEqualTo(p1)) {
        const OdGeInterval range = curve.getInterval();
        t0 = range.lowerBound() + kProbe * range.length();
        t1 = range.upperBound() - kProbe * range.length();
        p0 = curve.evalPoint(t0);
        p1 = curve.evalPoint(t1);
    } else {
        t0 = curve.paramOf(p0);
        t1 = curve.paramOf(p1);
        // An edge that crosses the start of a closed curve has its end at the smaller parameter.
        // With a period of 2 pi, 5 and 1 become about -1.28 and 1. The count bounds the loop when
        // the period is tiny.
        for (int i = 0; i < 1000 && closedCurve && period > 0 && t0 > t1; ++i)
            t0 -= period;
    }
    fitToParamCurveRange(paramCurve, period, t0, t1);
    const OdGeInterval range = paramCurve.getInterval();
    // Being negated, the condition also turns away a parameter that is not a number.
    if (!(t0 > range.lowerBound() - kInRange && t1 < range.upperBound() + kInRange))
        return false;
    const OdGePoint2d q0 = paramCurve.evalPoint(t0), q1 = paramCurve.evalPoint(t1);
    if (!isInsideSurfaceRange(surface, q0) || !isInsideSurfaceRange(surface, q1))
        return false;
    const OdGePoint3d s0 = evaluateSurfacePoint(surface, q0), s1 = evaluateSurfacePoint(surface, q1);
    // The first two comparisons settle the sense: each end must be strictly nearer to its own
    // lifted point than to the other, so lifted points that coincide fail. The last two limit the
    // distance.
    return p0.distanceTo(s0) < p0.distanceTo(s1) && p1.distanceTo(s1) < p1.distanceTo(s0) &&
           p0.distanceTo(s0) <= kFarthestFromEdge && p1.distanceTo(s1) <= kFarthestFromEdge;
}

} // namespace

bool isInsideSurfaceRange(const OdGeSurface& surface, const OdGePoint2d& uv)
{
    // An unbounded range admits every value.
    const auto inside = [](double value, const OdGeInterval& range) {
        return !range.isBounded() || (value >= range.lowerBound() - kInRange && value <= range.upperBound() + kInRange);
    };
    return (surface.isClosedInU() || inside(uv.x, surface.uRange())) &&
           (surface.isClosedInV() || inside(uv.y, surface.vRange()));
}

bool checkParamCurve(const OdBrEdge& edge, const OdBrCoEdge& coedge, bool& reversed, const OdGeSurface& surface)
{
    std::unique_ptr<OdGeCurve3d> curve;
    if (edge.getCurve(curve) != OdBrResult::Ok || !curve)
        return false;
    OdGeNurbCurve2d paramCurve;
    if (coedge.getParamCurve(paramCurve) != OdBrResult::Ok)
        return false;
    double period = 0;
    const bool closedCurve = closedCurvePeriod(*curve, &period);
    const EdgeEnds ends = edgeEndPointsAlongCurve(edge);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (passes(*curve, paramCurve, ends, closedCurve, period, surface))
            return true;
        // This is set before the second attempt and not cleared if that fails too, so it has a
        // meaning only when the result is true. The caller must pass it in as false.
        reversed = true;
        paramCurve.reverseParam();
    }
    return false;
}

std::unique_ptr<OdGeNurbCurve2d> usableParamCurve(const OdBrCoEdge& coedge, const OdBrEdge& edge,
                                                  const OdGeSurface& surface, int* error)
{
    auto curve = std::make_unique<OdGeNurbCurve2d>();
    // Without a parameter curve `error` is left as the caller set it.
    if (coedge.getParamCurve(*curve) != OdBrResult::Ok)
        return nullptr;
    bool reversed = false;
    if (checkParamCurve(edge, coedge, reversed, surface)) {
        if (reversed)
            curve->reverseParam();
        if (error)
            *error = 0;
        return curve;
    }
    if (error)
        *error = kParamCurveFails;
    return nullptr;
}

bool faceHasUsableParamCurves(const OdBrFace& face, const OdGeSurface& surface)
{
    for (const OdBrLoop& loop : OdBrFaceLoopTraverser(face)) {
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(loop)) {
            // It has to start at 0 for each coedge, because one without a parameter curve does not
            // write to it.
            int error = 0;
            usableParamCurve(coedge, coedge.getEdge(), surface, &error);
            if (error != 0)
                return false;
        }
    }
    return true;
}

} // namespace zkx
