#pragma once

#include "acis/render/loops/loop_assembly.h"
#include "kit/ge/hatch_strokes.h"

// The pieces of a face's mesh grid lines that lie inside its trimming loops, as edges of its graph. A piece ends on a
// boundary segment; it is joined to the nearer end of that segment's edge once the grid cells are built.

namespace zkx::mesh {

/// The strokes of one family of grid lines: one row per line that has any, in increasing position, each with its
/// edges in order along the line.
struct GridStrokeSet {
    GridStrokeSet(LoopEdgePool& edges, LoopVertexPool& vertices) : edgePool(&edges), vertexPool(&vertices) {}

    OdArray<OdArray<LoopEdge*>> lines;
    LoopEdgePool* edgePool;
    LoopVertexPool* vertexPool;
};

/// The ends of all strokes, two for each, with the boundary edge on which each lies.
struct GridStrokeEnds {
    GridStrokeEnds(LoopEdgePool& edges, LoopVertexPool& vertices) : edgePool(&edges), vertexPool(&vertices) {}

    OdArray<LoopVertexHandle> strokeEnds;
    LoopEdgePool* edgePool;
    LoopVertexPool* vertexPool;
    OdArray<LoopEdge*> boundaryEdges; ///< Null where the segment has no edge.
};

/// A piece of a grid line from `start` to `end`, with the numbers of the boundary segments at its two ends.
struct GridStroke {
    OdGePoint2d start, end;
    std::size_t startSegment, endSegment;
};

/// Cuts the lines u = const and then v = const of the tessellator's mesh grid over the loops' box into strokes inside
/// the loops, and enters them into the graph. A direction without a step gets no lines.
void buildGridStrokes(const wrSurface& tessellator, TrimLoopSet& loops, GridStrokeSet& uSet, GridStrokeSet& vSet,
                      GridStrokeEnds& ends);

/// Orders by the line's position, then by the lower end along it; drops strokes not longer than 1e-6, and those that
/// repeat the one kept before within 1e-6.
void sortAndFilterStrokes(std::vector<GridStroke>& strokes);

/// Exchanges u and v of both ends of every segment.
void swapStrokeCoordinates(std::span<OdGeBoundarySegment> segments);

/// `direction` is 0 for lines of constant u, 1 for constant v.
void appendStrokeEdges(GridStrokeSet& set, const std::vector<GridStroke>& strokes, int direction);

void recordStrokeEnds(GridStrokeEnds& ends, const TrimLoopSet& loops, const GridStrokeSet& set,
                      const std::vector<GridStroke>& strokes);

/// Joins each stroke end to the nearer end of its boundary edge, and retires it.
void mergeStrokeEnds(GridStrokeEnds& ends);

} // namespace zkx::mesh
