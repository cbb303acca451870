/*
 * Draws a body's cached wires through the draw's raw geometry: point wires from their stored
 * points, and wires of the kind Edge from splines looked up by record index. The curve cache reads
 * the body at its first use and remembers the result for each index, misses included. It does not
 * look at the body again after that, so one cache must serve one body only.
 */
#include "acis/render/solid/wire_replay.h"

#include "acis/render/curve_deviation.h"
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/solid/drawing_modeler.h"

namespace zkx {
namespace {

using EdgeCurve = CachedEdgeCurves::EdgeCurve;

// Empty for an edge whose curve cannot be had or is no NURBS curve. The type test is also what
// makes the static_cast at the end valid.
std::optional<EdgeCurve> splineOf(const OdBrEdge& edge)
{
    std::unique_ptr<OdGeCurve3d> curve;
    if (edge.getCurve(curve) != OdBrResult::Ok || curve->type() != OdGeEntityType::NurbCurve3d)
        return std::nullopt;
    EdgeEnds ends = edgeEndPointsAlongCurve(edge);
    const OdGeInterval whole = curve->getInterval();
    double t0 = whole.lowerBound(), t1 = whole.upperBound();
    if (!ends.coincide())
        mesh::edgeParameterRange(ends, *curve, t0, t1);
    const OdGeInterval stretch(t0, t1);
    // On a curve from 0 to 10, an edge from 2 to 5 keeps that stretch; one from 0 to 10 gets none,
    // and is then drawn as a whole NURBS curve instead of by samples.
    const bool isWhole = std::abs(stretch.lowerBound() - whole.lowerBound()) < OdGeTol().equalPoint &&
                         std::abs(stretch.upperBound() - whole.upperBound()) < OdGeTol().equalPoint;
    return EdgeCurve{static_cast<const OdGeNurbCurve3d&>(*curve), isWhole ? std::nullopt : std::optional(stretch)};
}

void drawEdgeCurve(const EdgeCurve& edge, OdGiCommonDraw& draw)
{
    if (edge.stretch)
        drawSampledCurve(edge.curve, *edge.stretch, draw.rawGeometry(),
                         modelDeviation(draw, OdGiDeviationType::Curve, edge.curve.startPoint()));
    else
        draw.rawGeometry().nurbs(edge.curve);
}

void drawPointWire(const OdModelerWire& wire, OdGiGeometry& geometry)
{
    const OdArray<OdGePoint3d>& points = wire.points;
    if (wire.kind == OdModelerWire::Kind::Polyline && points.size() >= 2)
        geometry.polyline(points);
    else if (wire.kind == OdModelerWire::Kind::Circle && points.size() == 3)
        geometry.circleThrough3Points(points[0], points[1], points[2]);
    else if (wire.kind == OdModelerWire::Kind::Arc && points.size() == 3)
        geometry.circularArcThrough3Points(points[0], points[1], points[2]);
}

} // namespace

void CachedEdgeCurves::cacheEdgeCurves(const OdDbAcisData& edgeBody, std::span<const OdModelerWire> wires)
{
    if (records_)
        return;
    for (const OdModelerWire& wire : wires)
        if (wire.kind == OdModelerWire::Kind::Edge)
            find(edgeBody, wire.edgeIndex);
}

const EdgeCurve* CachedEdgeCurves::find(const OdDbAcisData& edgeBody, int edgeIndex)
{
    // The optional is filled before the read starts, so a body that yields no edges is not read
    // again at the next call.
    if (!records_)
        brepFromModeler(OdDrawingModeler::cast(edgeBody.modeler()), records_.emplace());
    // A new entry starts empty and stays so for an edge without a spline, which is then not tried
    // again. Later insertions do not move the map's elements, so pointers handed out earlier stay
    // valid.
    const auto [known, isNew] = curves_.try_emplace(edgeIndex);
    if (isNew)
        known->second = splineOf(records_->edgeAt(edgeIndex));
    return known->second ? &*known->second : nullptr;
}

void drawBrepWires(OdGiCommonDraw& draw, std::span<const OdModelerWire> wires, const OdDbAcisData& edgeBody,
                   CachedEdgeCurves& edgeCurves)
{
    OdGiGeometry& geometry = draw.rawGeometry();
    OdGiSubEntityTraits& traits = draw.subEntityTraits();
    const OdGiSubEntityTraits saved = traits;
    if (std::any_of(wires.begin(), wires.end(),
                    [](const OdModelerWire& wire) { return wire.kind == OdModelerWire::Kind::Edge; }))
        edgeCurves.cacheEdgeCurves(edgeBody, wires);
    for (const OdModelerWire& wire : wires) {
        // Starting from the saved traits keeps one wire's colour from passing to the next, since a
        // colour is set only where it differs from the saved one.
        traits = saved;
        traits.setSelectionMarker(wire.selectionMarker);
        if (wire.color != saved.color())
            traits.setColor(wire.color);
        // The scope lasts until the end of this pass of the loop, so the transform covers this
        // wire alone.
        std::optional<OdGiModelTransformScope> wireTransform;
        if (const auto& axes = wire.transform)
            wireTransform.emplace(geometry,
                                  OdGeMatrix3d::fromAxes(axes->origin, axes->xAxis, axes->yAxis, axes->zAxis));
        if (wire.kind != OdModelerWire::Kind::Edge)
            drawPointWire(wire, geometry);
        else if (const EdgeCurve* edge = edgeCurves.find(edgeBody, wire.edgeIndex))
            drawEdgeCurve(*edge, draw);
    }
    traits = saved;
}

} // namespace zkx
