#pragma once

#include "acis/render/loops/loop_assembly.h"

namespace zkx::mesh {

/// A face's mesh polygons, numbered by their place here. Emptied for the next face, the list keeps its polygons'
/// vertex arrays, so that the next face's triangles are given theirs without asking for memory one by one.
class PolygonList : public OdArray<stLoop> {
public:
    using OdArray<stLoop>::OdArray;

    /// An empty array for the vertices of a new polygon.
    OdArray<LoopVertexHandle> takeVertexArray()
    {
        if (spares_.empty())
            return {};
        OdArray<LoopVertexHandle> vertices = std::move(spares_.back());
        spares_.pop_back();
        vertices.clear();
        return vertices;
    }

    /// Removes every polygon, and keeps its vertex array for a later one.
    void recycle()
    {
        for (stLoop& polygon : *this)
            spares_.push_back(std::move(polygon.vertices));
        clear();
    }

private:
    std::vector<OdArray<LoopVertexHandle>> spares_;
};

/// Sets the loop's orientation word and its seam flag. On a closed surface the loop is first unwrapped across the
/// seams; a loop that then still jumps runs round a closed direction, and the way of its jump decides its sense.
/// Otherwise its signed area does; within 1e-10 of zero it stays undecided. Fewer than two vertices change nothing.
void computeOrientation(stLoop& loop, const wrSurface& tessellator);

/// The orientation of every loop of the set, in order.
void orientLoops(TrimLoopSet& set, const wrSurface& tessellator);

/// Appends one triangle of the ring to `polygons` for each that the triangulation gives and that has three distinct
/// corners, and enters its sides into the graph: a side that is not yet an edge becomes one with both sides used.
/// The ring does not repeat its first vertex.
void triangulateRing(const stLoop& ring, PolygonList& polygons, LoopEdgePool& edgePool);

/// The same for a ring with rings inside it, which stay open.
void triangulateRingWithHoles(const stLoop& ring, std::span<const stLoop* const> holes, PolygonList& polygons,
                              LoopEdgePool& edgePool);

/// A new vertex for each point, without a point of the pool.
void appendPolylineVertices(OdArray<LoopVertexHandle>& vertices, std::span<const OdGePoint2d> points,
                            LoopVertexPool& pool);

} // namespace zkx::mesh
