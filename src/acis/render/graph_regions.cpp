#include "acis/render/face_mesh_polygons.h"

#include <optional>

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
        // Most regions are grid cells of four corners, or a few more where a loop cuts them.
        ring.reserve(8);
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

namespace {

bool encloses(const stLoop& ring, const OdGePoint2d& point)
{
    const OdArray<LoopVertexHandle>& v = ring.vertices;
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const OdGePoint2d &a = v[i]->uv, &b = v[j]->uv;
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

/// Bounded regions are traced counter-clockwise. A ring traced clockwise is the border of a hole that no grid line
/// reaches: it stays open within the smallest region that encloses it, rather than being filled twice.
void triangulateRegions(const OdArray<stLoop>& rings, PolygonList& polygons, LoopEdgePool& edgePool)
{
    // A ring of n corners gives at most n triangles, with its holes too: room for all of them at once.
    std::size_t corners = 0;
    std::vector<double> areas;
    areas.reserve(rings.size());
    for (const stLoop& ring : rings) {
        areas.push_back(twiceSignedArea(ring));
        corners += ring.vertices.size();
    }
    polygons.reserve(polygons.size() + corners);
    std::vector<std::vector<const stLoop*>> holesOf(rings.size());
    bool hasHoles = false;
    for (std::size_t h = 0; h < rings.size(); ++h) {
        if (!(areas[h] < 0) || rings[h].vertices.empty())
            continue;
        std::optional<std::size_t> around;
        for (std::size_t r = 0; r < rings.size(); ++r)
            if (areas[r] > 0 && (!around || areas[r] < areas[*around]) &&
                encloses(rings[r], rings[h].vertices.front()->uv))
                around = r;
        if (around) {
            holesOf[*around].push_back(&rings[h]);
            hasHoles = true;
        }
    }
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (!hasHoles || (areas[r] > 0 && holesOf[r].empty()))
            triangulateRing(rings[r], polygons, edgePool);
        else if (areas[r] > 0)
            triangulateRingWithHoles(rings[r], holesOf[r], polygons, edgePool);
    }
}

} // namespace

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
    triangulateRegions(candidates, polygons, edgePool);
}

} // namespace zkx::mesh
