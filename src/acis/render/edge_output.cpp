#include "acis/render/wire_output.h"

#include "acis/render/body_transform.h"
#include "acis/render/brep/edge_curves.h"
#include "acis/render/brep/traversers.h"

namespace zkx {
namespace {

void drawVertices(const EdgeEnds& ends, OdGiGeometry& geometry)
{
    geometry.polyline({&ends.start, 1});
    if (!ends.coincide())
        geometry.polyline({&ends.end, 1});
}

/// From where the edge starts on its curve to where it ends, both given in the curve's direction of travel. A closed
/// edge is the curve's whole interval; an ellipse and a closed spline go on past their seam, and an open spline that
/// the edge runs against is taken the other way.
OdGeInterval rangeToDraw(const OdBrEdge& edge, const EdgeEnds& ends, const OdGeCurve3d& curve)
{
    if (ends.coincide())
        return curve.getInterval();
    const bool forward = edge.isForward();
    const double from = curve.paramOf(forward ? ends.start : ends.end);
    double to = curve.paramOf(forward ? ends.end : ends.start);
    if (from <= to)
        return {from, to};
    if (curve.type() == OdGeEntityType::EllipArc3d) {
        while (to < from)
            to += kTwoPi;
    } else if (curve.type() == OdGeEntityType::NurbCurve3d) {
        const double period = curve.getInterval().length();
        if (!curve.isClosed() || !(period > 0))
            return {to, from};
        while (to < from)
            to += period;
    }
    return {from, to};
}

} // namespace

void drawEdges(const OdBrBrep& brep, OdGiWorldDraw& draw)
{
    OdGiGeometry& geometry = draw.geometry();
    // The curves are sampled in the body's coordinates, so the body's own transform takes part in the scale.
    const BodyTransformScope transform(brep, geometry);
    const double scale = geometry.currentTransform().scale();
    OdBrBrepEdgeTraverser edges;
    for (edges.setBrep(brep); !edges.done(); edges.next()) {
        OdBrEdge edge;
        edges.getEdge(edge);
        const EdgeEnds ends = edgeEndPoints(edge);
        if (!ends.isPaired)
            continue;
        std::unique_ptr<OdGeCurve3d> curve;
        // A straight edge that ends where it starts has no length to draw; one without vertices is drawn whole.
        OdGePoint3d vertex;
        const bool isPoint = ends.coincide() && edge.getVertex1().getPoint(vertex) == OdBrResult::Ok;
        if (edge.getCurve(curve) != OdBrResult::Ok || (curve->type() == OdGeEntityType::LineSeg3d && isPoint)) {
            drawVertices(ends, geometry);
            continue;
        }
        const OdGeInterval range = rangeToDraw(edge, ends, *curve);
        if (!std::isfinite(range.length()))
            continue;
        std::vector<OdGePoint3d> points;
        curve->getSamplePoints(range.lowerBound(), range.upperBound(),
                               draw.deviation(OdGiDeviationType::Curve, ends.start) / scale, points);
        if (!points.empty())
            geometry.polyline(points);
    }
}

} // namespace zkx
