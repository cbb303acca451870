/*
 * Cuts a planar face into triangles whose corners are the loops' own vertices. The outline, a
 * clockwise loop, goes to the triangulator first and the counter-clockwise holes after it, all
 * flattened into one point list. A parallel list of handles leads from the triangulator's node
 * numbers back to the vertices. Kept triangles are appended to the polygon list and entered on
 * their three edges.
 */
#include "acis/render/face_mesh_polygons.h"

#include "kit/ge/triangulator.h"

namespace zkx::mesh {

void triangulatePlanarFace(const TrimLoopSet& loops, PolygonList& polygons, LoopEdgePool& edgePool)
{
    std::vector<const stLoop*> taken;
    for (const stLoop& loop : loops.loops) {
        if (loop.orientation == kClockwise) {
            if (!loop.vertices.empty())
                taken.push_back(&loop);
            break;
        }
    }
    for (const stLoop& loop : loops.loops)
        if (loop.orientation == kCounterclockwise && !loop.vertices.empty())
            taken.push_back(&loop);
    // Loops without a single usable vertex are an error, whereas holes alone just give no
    // triangles.
    if (taken.empty())
        throwOdError(OdResult::InvalidIndex);
    if (taken.front()->orientation != kClockwise)
        return; // holes without an outline enclose nothing

    // With a bounding loop first, they make one group: the outline and its holes.
    std::vector<OdGePoint2d> points;
    std::vector<LoopVertexHandle> handles;
    std::vector<OdGeContour> contours;
    std::size_t pointCount = 0;
    for (const stLoop* loop : taken)
        pointCount += loop->vertices.size();
    points.reserve(pointCount);
    handles.reserve(pointCount);
    contours.reserve(taken.size());
    for (const stLoop* loop : taken) {
        OdGeContour& contour = contours.emplace_back();
        contour.reserve(loop->vertices.size());
        for (const LoopVertexHandle& vertex : loop->vertices) {
            // Taken before the push, the size is the new point's index; points and handles must
            // grow together for it to fit both.
            contour.push_back(static_cast<std::uint32_t>(points.size()));
            points.push_back(vertex->uv);
            handles.push_back(vertex);
        }
    }

    const std::vector<OdGeTriangle> triangles = triangulate(points, contours);
    polygons.reserve(polygons.size() + triangles.size());
    for (const OdGeTriangle& triangle : triangles) {
        stLoop polygon;
        polygon.vertices = polygons.takeVertexArray();
        polygon.vertices.reserve(triangle.size());
        for (std::uint32_t node : triangle)
            polygon.vertices.push_back(handles.at(node));
        const auto& c = polygon.vertices;
        if (!vertexPositionsDiffer(c[0], c[1]) || !vertexPositionsDiffer(c[1], c[2]) ||
            !vertexPositionsDiffer(c[2], c[0]))
            continue;
        // Triangles with coinciding corners are skipped by now, so this is the index that the push
        // below fills.
        const int position = static_cast<int>(polygons.size());
        for (std::size_t i = 0; i < 3; ++i) {
            const LoopVertexHandle from = c[i], to = c[(i + 1) % 3];
            LoopEdge* edge = from->findEdgeTo(to);
            // An edge already there is reused; only a missing one is made, as an invisible one.
            if (!edge)
                edge = edgePool.allocateConnected(from, to, LoopEdgeKind::Invisible);
            edge->addPolygon(position);
        }
        polygons.push_back(std::move(polygon));
    }
}

} // namespace zkx::mesh
