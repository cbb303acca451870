/*
 * Meshes a body face by face, after the steps that concern all faces together: building the
 * tessellators and sampling the edges. For a face, the trimming loops become a graph, the graph
 * becomes polygons, and the polygons become a record that is handed to the caller. The pool of
 * points is common to the whole body and grows as faces add inner points, while the pools of graph
 * edges and vertices last for one face.
 */
#include "acis/render/face_meshes.h"

#include "acis/render/brep/traversers.h"
#include "acis/render/face_mesh_polygons.h"
#include "acis/render/loops/face_loop_building.h"
#include "acis/render/tess/edge_param_points.h"

#include <limits>

namespace zkx::mesh {
namespace {

OdGiVisibility visibilityOf(LoopEdgeKind kind)
{
    switch (kind) {
    case LoopEdgeKind::Visible: return OdGiVisibility::Visible;
    case LoopEdgeKind::SilhouetteCandidate: return OdGiVisibility::Silhouette;
    // Covers an edge that is still unclassified as well.
    default: return OdGiVisibility::Invisible;
    }
}

/// The mesh of one face from its polygons, each turned clockwise in (u, v). Corners are not shared. `sides` is room
/// for the work of one face, kept from face to face.
FaceMeshRecord emitFaceMesh(PolygonList& polygons, const wrSurface& tessellator, OdArray<OdGePoint3d>& pool,
                            std::vector<LoopEdge*>& sides)
{
    std::size_t cornerCount = 0;
    for (const stLoop& polygon : polygons)
        cornerCount += polygon.vertices.size();
    FaceMeshRecord record;
    record.vertices.reserve(cornerCount);
    record.faceList.reserve(cornerCount + polygons.size());
    // The graph edge along each side, found while the polygon's vertices are at hand: a big face's graph is read
    // once rather than once more for the visibilities.
    sides.clear();
    sides.reserve(cornerCount);
    for (stLoop& polygon : polygons) {
        // A positive area means counter-clockwise. Exchanging the first and third corner turns a,
        // b, c into c, b, a; this has to come before the sides are looked up, as side i runs from
        // corner i to the next.
        if (twiceSignedArea(polygon) > 0)
            std::swap(polygon.vertices[0], polygon.vertices[2]);
        const OdArray<LoopVertexHandle>& v = polygon.vertices;
        record.faceList.push_back(static_cast<std::int32_t>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) {
            const LoopVertexHandle vertex = v[i];
            // A vertex stands in several polygons, and its point is evaluated once.
            if (vertex->pointIndex == -1)
                vertex->pointIndex = appendPoolPoint(pool, evaluateSurfacePoint(tessellator.surface(), vertex->uv));
            record.faceList.push_back(static_cast<std::int32_t>(record.vertices.size()));
            record.vertices.push_back(pool[static_cast<std::size_t>(vertex->pointIndex)]);
            // The last corner is paired with the first. The result may be null, and such a side
            // ends up invisible and without a neighbour.
            sides.push_back(vertex->findEdgeTo(v[i + 1 == v.size() ? 0 : i + 1]));
        }
    }
    // Has to precede the loop below, where unclassified edges are classified by these normals. It
    // takes the vertices three at a time, so the polygons have to be triangles.
    computePolygonNormals(record);

    record.edgeVisibilities.reserve(cornerCount);
    record.edgeNeighbours.reserve(cornerCount);
    std::size_t corner = 0;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        for (std::size_t i = 0; i < polygons[p].vertices.size(); ++i) {
            // Runs through `sides` in the order in which they were filled, one entry for each
            // corner.
            LoopEdge* edge = sides[corner++];
            if (edge && edge->kind == LoopEdgeKind::Unclassified)
                edge->classify(record.polygonNormals);
            record.edgeVisibilities.push_back(edge ? visibilityOf(edge->kind) : OdGiVisibility::Invisible);
            const int here = static_cast<int>(p);
            // For an edge with polygon 4 on its left and 7 on its right, polygon 4 gets 7 and
            // polygon 7 gets 4. The numbers stored in the edge must be positions in `polygons`, as
            // they are compared with p.
            record.edgeNeighbours.push_back(!edge || edge->leftPolygon == -1 || edge->rightPolygon == -1 ? -1
                                            : edge->leftPolygon != here ? edge->leftPolygon
                                                                        : edge->rightPolygon);
        }
    }
    return record;
}

/// Leaves the face's polygons in `polygons`, which must be empty; none when the face can't be meshed.
void meshFace(const FaceTessellatorEntry& entry, const EdgeSampleStore& store, const SharedSamples& shared,
              OdArray<OdGePoint3d>& pool, LoopEdgePool& edges, LoopVertexPool& vertices, PolygonList& polygons)
{
    const wrSurface& tessellator = *entry.tessellator;
    TrimLoopSet set(tessellator, pool, &edges, vertices);
    // Leaving `polygons` empty leads to a record without vertices, which the caller does not hand
    // on.
    if (!buildFaceLoops(set, entry.face, store, &shared) || set.loops.empty())
        return;
    set.refineLoopsAtGrid(tessellator, true);
    // Triangles of any size lie exactly in a plane, so no inner points are needed for its shape.
    if (tessellator.surface().type() == OdGeEntityType::Plane && !tessellator.needsGrid()) {
        triangulatePlanarFace(set, polygons, edges);
        return;
    }
    GridStrokeSet uSet(edges, vertices), vSet(edges, vertices);
    GridStrokeEnds ends(edges, vertices);
    buildGridStrokes(tessellator, set, uSet, vSet, ends);
    GridTable grid;
    buildGridCells(grid, uSet, vSet, ends, edges, vertices);
    // Has to come before the regions are read; otherwise the tracing would follow the outer sides
    // of the loops too.
    set.markOutsideSides();
    readGraphPolygons(grid, set, polygons, edges);
}

} // namespace

double gridCellDemand(const OdBrBrep& brep, const TessellationSettings& settings)
{
    FaceTessellatorMap faces;
    // The infinite bound switches off the coarsening, so the result is the full demand. The
    // tessellators are built for this count alone and dropped on return.
    buildFaceTessellatorMap(faces, brep, settings, std::numeric_limits<double>::infinity());
    return gridCellsOf(faces);
}

void buildFaceMeshes(const OdBrBrep& brep, const TessellationSettings& settings, double mostCells,
                     const std::function<void(FaceMeshRecord&&)>& take)
{
    FaceTessellatorMap faces;
    buildFaceTessellatorMap(faces, brep, settings, mostCells);
    if (faces.empty())
        return;
    OdArray<OdGePoint3d> pool;
    // Holds the addresses of the pool and, once the edges are sampled, of `faces`; both are
    // declared before it and so outlive it.
    EdgeSampleStore store(pool);
    sampleBrepEdges(store, brep, faces, settings);
    // Made from the store after the sampling, when the samples of all edges are in place.
    const SharedSamples shared(store);
    PolygonList polygons;
    std::vector<LoopEdge*> sides;
    for (const OdBrFace& face : OdBrBrepFaceTraverser(brep)) {
        const auto entry = faces.find(face.recordIndex());
        if (entry == faces.end())
            continue;
        LoopEdgePool edges;
        LoopVertexPool vertices;
        meshFace(entry->second, store, shared, pool, edges, vertices, polygons);
        // New points are appended to the pool, so the indices held by the edge samples stay valid.
        // The record takes copies and does not depend on the pools of this face.
        FaceMeshRecord record = emitFaceMesh(polygons, *entry->second.tessellator, pool, sides);
        if (!record.vertices.empty())
            take(std::move(record));
        // The next face needs an empty list. This runs while the pools that own the polygons'
        // vertices still exist.
        polygons.recycle();
    }
}

} // namespace zkx::mesh
