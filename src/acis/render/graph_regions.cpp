#include "acis/render/face_mesh_polygons.h"

namespace zkx::mesh {

void traceRegionsAt(LoopVertexHandle vertex, OdArray<stLoop>& candidates)
{
    if (vertex->visited)
        return;
    for (std::size_t index = 0; index < vertex->edgeCount(); ++index) {
        LoopEdge* first = vertex->edges[index];
        if (first->isSideUsed(vertex))
            continue;
        OdArray<LoopVertexHandle> ring;
        LoopVertexHandle cur = vertex, next = first->otherEnd(vertex);
        LoopEdge* edge = first;
        for (;;) {
            edge->setSideUsed(cur, next, true);
            edge = next->edgeBefore(edge);
            cur = next;
            ring.push_back(cur);
            if (cur == vertex)
                break;
            if (!edge || edge->isSideUsed(cur)) {
                for (std::size_t i = 0; i + 1 < ring.size(); ++i)
                    if (LoopEdge* taken = ring[i]->findEdgeTo(ring[i + 1]))
                        taken->setSideUsed(ring[i], ring[i + 1], false);
                ring.clear();
                break;
            }
            next = edge->otherEnd(cur);
        }
        if (!ring.empty()) {
            stLoop& candidate = candidates.emplace_back();
            candidate.vertices = std::move(ring);
        }
    }
    vertex->visited = true;
}

void readGraphPolygons(const GridTable& grid, const TrimLoopSet& loops, PolygonList& polygons, LoopEdgePool& edgePool)
{
    OdArray<stLoop> candidates;
    for (const OdArray<LoopVertexHandle>& row : grid)
        for (const LoopVertexHandle& vertex : row)
            if (!vertex.isNull() && !vertex->marked)
                traceRegionsAt(vertex, candidates);
    for (const stLoop& loop : loops.loops)
        for (const LoopVertexHandle& vertex : loop.vertices)
            traceRegionsAt(vertex, candidates);
    for (const stLoop& ring : candidates)
        triangulateRing(ring, polygons, edgePool);
}

} // namespace zkx::mesh
