#pragma once

#include "acis/render/edges/edge_sample_store.h"

namespace zkx {

struct LoopVertex : BoundaryPoint {
    /// Whether the segment to the next vertex follows an edge of the body, rather than a seam or a collapsed side.
    bool followsEdge = true;
};

/// A closed polyline in a face's parameters, with the face on its left. The first vertex is not repeated at the end.
using stLoop = std::vector<LoopVertex>;

/// The trimming loops of one face.
struct TrimLoopSet {
    const wrSurface& tessellator;
    std::vector<stLoop> loops;

    /// Of all vertices, of which there is at least one.
    ParamBox parameterBox() const;
};

ParamBox loopBounds(const stLoop& loop);

/// Twice the area; positive for a counter-clockwise loop.
double twiceSignedArea(const stLoop& loop);

/// The vertex after vertex `i`.
inline const LoopVertex& vertexAfter(const stLoop& loop, std::size_t i)
{
    return loop[i + 1 == loop.size() ? 0 : i + 1];
}

} // namespace zkx
