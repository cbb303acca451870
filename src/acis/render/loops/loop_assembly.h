#pragma once

#include "acis/render/loops/loop_records.h"
#include "acis/render/tess/param_space.h"

#include <array>

namespace zkx {
class wrSurface;
}

// The trimming loops of one face: closed polylines in the (u, v) plane of its surface, assembled from the parameter
// points of its coedges. Points are equal under the default tolerance, 1e-10, unless a pass names its own.

namespace zkx::mesh {

/// Bits of a loop's orientation word.
enum LoopOrientation : int {
    kUndecided = 0,
    kCounterclockwise = 1,
    kClockwise = 2,
    kWindsRound = 4,     ///< Runs round a closed direction of the surface.
    kRectangleSides = 8, ///< Made of the sides of the parameter rectangle.
};

/// One trimming loop, and as well one polygon of a face's mesh.
struct stLoop {
    OdArray<LoopVertexHandle> vertices;
    int orientation = kUndecided;
    bool crossesSeam = false; ///< Its polyline jumps across a seam.
};

/// The box of the loop's vertices; an empty loop leaves `box` as it is.
void loopBounds(ParamBox& box, const stLoop& loop);

/// The box of all vertices of all loops: unchanged without loops, zeros with loops but no vertex.
void loopSetBounds(ParamBox& box, const OdArray<stLoop>& loops);

/// Twice the area within which a loop encloses nothing, for `TrimLoopSet::removeTinyLoops`.
inline constexpr double kTinyLoopArea = 1e-7;

/// Twice the signed area in (u, v), closed from the last vertex to the first where they differ; positive
/// counter-clockwise.
double twiceSignedArea(const stLoop& loop);

/// Answers the new point's index.
int appendPoolPoint(OdArray<OdGePoint3d>& pool, const OdGePoint3d& point);

/// Appends the points to the pool, and their new indices to `indices`.
void appendPointsWithIndices(OdArray<OdGePoint3d>& pool, std::span<const OdGePoint3d> points, OdArray<int>& indices);

/// The loops of one face while they are built and repaired. The loop being built is the last one. It owns neither the
/// pools nor the tessellator nor the point pool.
class TrimLoopSet {
public:
    /// `edgePool` is null where no edge graph is made.
    TrimLoopSet(const wrSurface& tessellator, OdArray<OdGePoint3d>& pointPool, LoopEdgePool* edgePool,
                LoopVertexPool& vertexPool);

    OdArray<stLoop> loops;

    const wrSurface& tessellator() const { return *tessellator_; }
    OdArray<OdGePoint3d>& pointPool() const { return *pointPool_; }
    LoopEdgePool* edgePool() const { return edgePool_; }
    LoopVertexPool& vertexPool() const { return *vertexPool_; }
    int edgeStart() const { return edgeStart_; }

    void beginLoop();

    /// Joins the points of the edge appended last to those of the edge before. `yields` tells whether the edge's own
    /// first and last points give way to those of its neighbours.
    void afterEdge(bool yields);

    /// Whether the vertex at the junction was removed because vertices `i` and `j` of the current loop coincide, in
    /// (u, v) or in space, as at a pole or across a seam.
    bool mergeJunction(std::size_t i, std::size_t j);

    /// Ends the current loop on the vertex that it starts with, and lays its stretches on poles along them.
    void closeLoop();

    /// Reduces each stretch of the current loop on a collapsed side to two points on it: from where the loop
    /// arrives to where it leaves.
    void collapseDegenerateSides();

    /// The same for one side: that on which coordinate `c` (0 u, 1 v) equals `value`.
    void collapseSideRuns(stLoop& loop, double value, int c);

    void closeAllLoops();

    /// Removes the loops of fewer than three vertices, and those whose twice signed area lies within `tolerance`.
    /// True when no loop is left.
    bool removeTinyLoops(double tolerance);

    /// Counter-clockwise becomes clockwise; anything else counter-clockwise. The other bits stay.
    void flipLoopOrientations();

    /// No loop crosses a seam or runs clockwise.
    bool allLoopsCounterclockwise() const;

    /// Recomputes the box of all loops.
    ParamBox parameterBox();

    // The loops in the face's edge graph.

    /// Makes each segment of a loop an edge: visible, or unclassified on a loop of rectangle sides. Consecutive
    /// vertices at one place get none.
    void enterLoopEdges();

    /// Makes one graph vertex of consecutive loop vertices at one place; the edges of the one dropped move to the one
    /// kept, and those that would repeat an edge are removed.
    void mergeCoincidentLoopVertices();

    /// Empties the vertex's own list of edges and marks it retired.
    static LoopVertexHandle retireVertex(LoopVertexHandle vertex);

    /// Gives every loop segment that spans more than one cell of the mesh grid a vertex on each grid line it
    /// crosses, splitting its graph edge there when `connectGraph` is set. Along a sphere's pole every such vertex
    /// stands for the one point of the pole.
    void refineLoopsAtGrid(const wrSurface& tessellator, bool connectGraph);

    /// Marks used, on every loop edge, the side that faces away from the face.
    void markOutsideSides();

    /// The edge from vertex `k` of all loops read as one sequence to the next vertex of its loop, or null.
    LoopEdge* loopEdgeAfter(std::size_t k) const;

private:
    stLoop& currentLoop();

    /// The vertex's point in space, which is evaluated and added to the pool where it has none.
    OdGePoint3d pointOf(LoopVertex& vertex);
    bool isSamePointInSpace(LoopVertexHandle a, LoopVertexHandle b);
    /// Whether the last sample of one edge and the first of the next, `a` and `b`, stand for one point, the vertex
    /// between them, while the surface takes them to points apart, as where the edges' curves end apart from a
    /// tolerant vertex, and they lie farther apart than a face meshed along a grid repeats a point. Both are then
    /// kept: dropping either would stretch the last segment of its edge over the gap, and this face alone might
    /// refine it. Across a seam or a pole the surface takes both to one point, and they merge.
    bool meetOnlyAtTheirVertex(LoopVertexHandle a, LoopVertexHandle b) const;

    const wrSurface* tessellator_;
    OdArray<OdGePoint3d>* pointPool_;
    LoopEdgePool* edgePool_;
    LoopVertexPool* vertexPool_;
    bool firstEdgeYields_ = false;
    bool lastEdgeYields_ = false;
    int edgeStart_ = -1;
    ParamBox box_{OdGeInterval(0, 0), OdGeInterval(0, 0)};
};

} // namespace zkx::mesh
