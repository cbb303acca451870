#pragma once

#include "acis/render/edge_graph.h"

// Both answer counter-clockwise triangles over the vertices of the graph.

namespace zkx {

/// Triangulates what the loops enclose, with no regard to any other edge.
std::vector<OdGeTriangle> triangulatePlanarFace(const EdgeGraph& graph);

/// Traces the regions into which the grid strokes cut the face, and triangulates each; distances count in cells.
/// Where that would not cover the face exactly once, because a hole lies within one region or because strokes have
/// come to cross on their way to a boundary vertex, the face is triangulated as a whole over the same vertices.
std::vector<OdGeTriangle> readGraphPolygons(EdgeGraph& graph, const OdGeVector2d& cellSize);

} // namespace zkx
