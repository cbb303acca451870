#include "acis/render/face_mesh_builder.h"

#include "acis/render/graph_polygons.h"
#include "acis/render/grid_strokes.h"
#include "acis/render/loops/face_loops.h"
#include "acis/render/loops/loop_passes.h"

namespace zkx {
namespace {

/// Where the vertices of the graph lie in space. The two sides of a seam get exactly the same points, and a collapsed
/// side a single one: that of the body's own vertex where a loop reaches it.
std::vector<OdGePoint3d> placeVertices(const EdgeGraph& graph, const wrSurface& tessellator,
                                       const std::vector<OdGePoint3d>& pointPool)
{
    std::array<OdGePoint3d, kSides.size()> polePoints;
    for (const Pole& pole : tessellator.poles())
        polePoints[pole.side] = pole.point;
    for (const BoundaryPoint& vertex : graph.vertices())
        if (const auto pole = tessellator.poleAt(vertex.uv); pole && vertex.pointIndex != BoundaryPoint::kOnSurface)
            polePoints[*pole] = pointPool[vertex.pointIndex];

    const auto onSurface = [&](OdGePoint2d uv) {
        if (const auto pole = tessellator.poleAt(uv))
            return polePoints[*pole];
        for (Direction direction : kDirections)
            if (tessellator.isOnSeam(uv, direction))
                coordinate(uv, direction) = tessellator.envelope()[direction].lowerBound();
        return tessellator.evaluateSurfacePoint(uv);
    };
    std::vector<OdGePoint3d> points;
    points.reserve(graph.vertices().size());
    for (const auto& [uv, pointIndex] : graph.vertices())
        points.push_back(pointIndex == BoundaryPoint::kOnSurface ? onSurface(uv) : pointPool[pointIndex]);
    return points;
}

OdGiVisibility visibilityOf(LoopEdge::Kind kind)
{
    switch (kind) {
    case LoopEdge::Kind::Visible: return OdGiVisibility::Visible;
    case LoopEdge::Kind::SilhouetteCandidate: return OdGiVisibility::Silhouette;
    default: return OdGiVisibility::Invisible;
    }
}

/// Sides that are not yet edges of the graph become edges of `innerKind`.
FaceMeshRecord emitFaceMesh(EdgeGraph& graph, const std::vector<OdGeTriangle>& triangles,
                            const std::vector<OdGePoint3d>& points, LoopEdge::Kind innerKind)
{
    constexpr std::size_t kCorners = FaceMeshRecord::kCorners;
    FaceMeshRecord record;
    std::vector<std::size_t> edgeOfSide;
    edgeOfSide.reserve(kCorners * triangles.size());
    record.vertices.reserve(kCorners * triangles.size());
    record.faceList.reserve((kCorners + 1) * triangles.size());
    for (const auto& [a, b, c] : triangles) {
        const int polygon = static_cast<int>(record.triangleCount());
        record.faceList.push_back(kCorners);
        for (const auto& [from, to] : {std::pair(c, b), std::pair(b, a), std::pair(a, c)}) {
            record.faceList.push_back(static_cast<std::int32_t>(record.vertices.size()));
            record.vertices.push_back(points[from]);
            LoopEdge& edge = graph.connect(from, to, innerKind);
            edge.addPolygon(polygon);
            edgeOfSide.push_back(&edge - graph.edges().data());
        }
    }
    computePolygonNormals(record);

    record.edgeVisibilities.reserve(edgeOfSide.size());
    record.edgeNeighbours.reserve(edgeOfSide.size());
    for (std::size_t side = 0; side < edgeOfSide.size(); ++side) {
        LoopEdge& edge = graph.edges()[edgeOfSide[side]];
        edge.classify(record.polygonNormals);
        record.edgeVisibilities.push_back(visibilityOf(edge.kind));
        record.edgeNeighbours.push_back(edge.polygons[edge.polygons[0] == static_cast<int>(side / kCorners) ? 1 : 0]);
    }
    return record;
}

FaceMeshRecord meshFace(const FaceTessellatorEntry& entry, const EdgeSampleStore& store, PointBudget& budget)
{
    const wrSurface& tessellator = *entry.tessellator;
    TrimLoopSet set = buildFaceLoops(entry, store);
    if (set.loops.empty())
        return {};
    const bool isPlanar = tessellator.surface().type() == OdGeEntityType::Plane && !tessellator.needsGrid();
    if (!isPlanar)
        refineLoopsAtGrid(set, budget);
    EdgeGraph graph(set);
    const std::vector<OdGeTriangle> triangles =
        isPlanar ? triangulatePlanarFace(graph) : readGraphPolygons(graph, buildGridStrokes(graph, set, budget));
    const std::vector<OdGePoint3d> points = placeVertices(graph, tessellator, store.pointPool());
    if (!std::all_of(points.begin(), points.end(), [](const OdGePoint3d& point) { return point.isFinite(); }))
        return {};
    return emitFaceMesh(graph, triangles, points, isPlanar ? LoopEdge::Kind::Invisible : LoopEdge::Kind::Unclassified);
}

} // namespace

void buildFaceMeshes(const OdBrBrep& brep, const TessellationSettings& settings,
                     const std::function<void(FaceMeshRecord&&)>& take)
{
    const FaceTessellatorMap faces(brep, {settings});
    PointBudget budget;
    EdgeSampleStore store(faces, budget);
    store.sampleBrepEdges(brep);
    for (const FaceTessellatorEntry& entry : faces) {
        budget.grantForElement();
        if (FaceMeshRecord record = meshFace(entry, store, budget); !record.vertices.empty())
            take(std::move(record));
    }
}

} // namespace zkx
