/*
 * Gives the faces of a body their tessellators, holds the grids to a common budget of cells, and
 * then samples the body's edges into one shared pool of points. The table of tessellators has to
 * be filled before the edges are sampled, since an edge is mapped into its faces by looking them
 * up there. An edge goes through a fixed order: its parameter range, its first samples along the
 * curve, a walk over its coedges that may insert more samples, and last the move of its end
 * samples onto the vertices.
 */
#include "acis/render/edges/mesh_edge_samples.h"

#include "acis/render/brep/traversers.h"
#include "acis/render/tess/edge_param_points.h"
#include "acis/render/tess/param_curve_checks.h"
#include "acis/render/tess/tessellator_factory.h"

namespace zkx::mesh {
namespace {

bool edgeHasVertexPoints(const OdBrEdge& edge)
{
    // Both calls write to the same point, which is dropped; what counts is that neither of them
    // fails.
    OdGePoint3d point;
    return edge.getVertex1().getPoint(point) == OdBrResult::Ok && edge.getVertex2().getPoint(point) == OdBrResult::Ok;
}

} // namespace

void buildFaceTessellatorMap(FaceTessellatorMap& table, const OdBrBrep& brep, const TessellationSettings& settings,
                             double mostCells)
{
    SplineSurfaceCache splines;
    for (const OdBrFace& face : OdBrBrepFaceTraverser(brep)) {
        std::unique_ptr<wrSurface> tessellator = createSurfaceTessellator(face, {settings}, splines);
        if (!tessellator)
            continue;
        // Has to be worked out before the next line moves the tessellator into the table.
        const bool usable = faceHasUsableParamCurves(face, tessellator->surface());
        table.try_emplace(face.recordIndex(), FaceTessellatorEntry{std::move(tessellator), usable, face});
    }
    // The body's cells are shared out among its faces by what each asks for, so that all are coarsened alike.
    const double cells = gridCellsOf(table);
    // If the faces ask for 300 cells and 100 are allowed, a face that asks for 60 is limited to
    // 100 * 60 / 300 = 20. An infinite `mostCells` fails this test and leaves the grids as they
    // are.
    if (cells > mostCells)
        for (auto& [index, entry] : table)
            entry.tessellator->limitGrid(mostCells * entry.tessellator->gridCells() / cells);
}

double gridCellsOf(const FaceTessellatorMap& table)
{
    double cells = 0;
    for (const auto& [index, entry] : table)
        cells += entry.tessellator->gridCells();
    return cells;
}

void placeEndSamplesOnVertices(const EdgeEnds& curveEnds, const EdgeEnds& vertexEnds, const EdgeSamples& samples,
                               OdArray<OdGePoint3d>& pool)
{
    const bool startApart = !curveEnds.start.isEqualTo(vertexEnds.start);
    const bool endApart = !curveEnds.end.isEqualTo(vertexEnds.end);
    if (!startApart && !endApart)
        return;
    // Besides the first and the last sample, a copy of either that a seam through the vertex made.
    for (const int index : samples.pointIndices) {
        // A reference into the pool, so the faces that share this index all see the moved point.
        OdGePoint3d& point = pool[static_cast<std::size_t>(index)];
        if (startApart && point.isEqualTo(curveEnds.start))
            point = vertexEnds.start;
        else if (endApart && point.isEqualTo(curveEnds.end))
            point = vertexEnds.end;
    }
}

/// The count of samples that the settings give each curved edge between faces without a grid, shared out among the
/// edges of the body where all of them together would take more than `kMostEdgeSamples`.
TessellationSettings withEdgeSampleShare(const OdBrBrep& brep, TessellationSettings settings)
{
    constexpr std::uint32_t kMostEdgeSamples = 1 << 16;
    // Also keeps the bounds of the clamp below in order, as its upper one is then at least 1.
    if (settings.edgeSegmentCount == 0)
        return settings;
    std::uint32_t edges = 0;
    for ([[maybe_unused]] const OdBrEdge& edge : OdBrBrepEdgeTraverser(brep))
        ++edges;
    // With 1,000 edges the share is 65536 / 1000 = 65: a setting of 100 falls to 65, and one of 40
    // stays. Beyond 65,536 edges the quotient is 0 and the clamp lifts it to 1.
    if (edges != 0)
        settings.edgeSegmentCount = std::clamp(kMostEdgeSamples / edges, 1u, settings.edgeSegmentCount);
    return settings;
}

void sampleBrepEdges(EdgeSampleStore& store, const OdBrBrep& brep, const FaceTessellatorMap& table,
                     const TessellationSettings& bodySettings)
{
    const TessellationSettings settings = withEdgeSampleShare(brep, bodySettings);
    // Only the address is kept, so the table has to outlive the use of the store.
    store.faceTable = &table;
    for (const OdBrEdge& edge : OdBrBrepEdgeTraverser(brep)) {
        std::unique_ptr<OdGeCurve3d> curve;
        if (edge.getCurve(curve) != OdBrResult::Ok || !curve) {
            sampleCurvelessEdge(store, edge);
            continue;
        }
        EdgeEnds ends = edgeEndPointsAlongCurve(edge);
        double t0 = 0, t1 = 0;
        // May swap `ends`, which is why they can be paired with the curve's points at t0 and t1
        // further down.
        edgeParameterRange(ends, *curve, t0, t1);
        // An edge with an unbounded range gets no entry in the store.
        if (!std::isfinite(t0) || !std::isfinite(t1))
            continue;
        EdgeSamples samples;
        samples.curveIsNurbs = curve->type() == OdGeEntityType::NurbCurve3d;
        closedCurvePeriod(*curve, &samples.curvePeriod);
        sampleEdgeCurve(settings, edge, *curve, samples, *store.pointPool, table, t0, t1);
        for (const OdBrCoEdge& coedge : OdBrEdgeCoEdgeTraverser(edge)) {
            // Faces without a tessellator are not in the table, and their coedges get no samples.
            const auto entry = table.find(coedge.getLoop().getFace().recordIndex());
            if (entry != table.end())
                sampleCoedge(samples, coedge, edge, *curve, t0, entry->second, *store.pointPool);
        }
        if (edgeHasVertexPoints(edge))
            placeEndSamplesOnVertices({curve->evalPoint(t0), curve->evalPoint(t1)}, ends, samples, *store.pointPool);
        store.edges.try_emplace(edge.recordIndex(), std::move(samples));
    }
}

} // namespace zkx::mesh
