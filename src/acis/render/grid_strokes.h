#pragma once

#include "acis/render/edge_graph.h"

namespace zkx {

/// Enters into the graph of the loops the pieces of the tessellator's mesh lines that lie inside them, with a vertex
/// wherever two cross. A piece ends at the nearer vertex of the boundary segment that it meets, since a new point on
/// the boundary would open a crack.
///
/// Answers the size of a typical cell, by which distances in u and in v become comparable.
OdGeVector2d buildGridStrokes(EdgeGraph& graph, const TrimLoopSet& set, PointBudget& budget);

} // namespace zkx
