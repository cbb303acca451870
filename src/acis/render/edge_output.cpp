#include "acis/render/wire_output.h"

#include "acis/render/body_transform.h"
#include "acis/render/brep/traversers.h"
#include "acis/render/curve_deviation.h"
#include "acis/render/edges/edge_range.h"

namespace zkx {
namespace {

void drawVertices(const EdgeEnds& ends, OdGiGeometry& geometry)
{
    geometry.polyline({&ends.start, 1});
    if (!ends.coincide())
        geometry.polyline({&ends.end, 1});
}

OdGeInterval rangeToDraw(const OdBrEdge& edge, const OdGeCurve3d& curve)
{
    const EdgeEnds ends = edgeEndPointsAlongCurve(edge);
    if (ends.coincide())
        return curve.getInterval();
    const OdGeInterval range = edgeParameterRange(ends, curve);
    const bool isBackwardSpline = curve.type() == OdGeEntityType::NurbCurve3d && range.length() < 0;
    return isBackwardSpline ? OdGeInterval(range.upperBound(), range.lowerBound()) : range;
}

} // namespace

void drawEdges(const OdBrBrep& brep, OdGiWorldDraw& draw)
{
    OdGiGeometry& geometry = draw.geometry();
    // The curves are sampled in the body's coordinates, so the body's own transform takes part in the scale.
    const BodyTransformScope transform(brep, geometry);
    const double scale = geometry.currentTransform().scale();
    for (const OdBrEdge& edge : OdBrBrepEdgeTraverser(brep)) {
        const EdgeEnds ends = edgeEndPoints(edge);
        if (!ends.isPaired)
            continue;
        std::unique_ptr<OdGeCurve3d> curve;
        if (edge.getCurve(curve) != OdBrResult::Ok || (curve->type() == OdGeEntityType::LineSeg3d && ends.coincide()))
            drawVertices(ends, geometry);
        else if (const OdGeInterval range = rangeToDraw(edge, *curve); std::isfinite(range.length()))
            drawSampledCurve(*curve, range, geometry, draw.deviation(OdGiDeviationType::Curve, ends.start) / scale);
    }
}

} // namespace zkx
