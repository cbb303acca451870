#pragma once

#include "acis/render/loops/loop_orientation.h"
#include "acis/render/tess/grid_stroke_cutting.h"

// The two ways in which the polygons of a face's mesh are made from its trimming loops, in its (u, v) plane.

namespace zkx::mesh {

/// By u row and then v row: where the two grid lines cross, or null.
using GridTable = OdArray<OdArray<LoopVertexHandle>>;

/// Triangulates the first loop that bounds the face (orientation word exactly 2) minus its holes (word 1), and
/// enters the triangle sides that are no edges yet as invisible ones. Without a bounding loop or a hole with
/// vertices, raises OdError 19.
void triangulatePlanarFace(const TrimLoopSet& loops, PolygonList& polygons, LoopEdgePool& edgePool);

/// Leads the strokes of both families through one vertex wherever they cross, and joins the stroke ends to the
/// boundary. The rows of each family must ascend.
void buildGridCells(GridTable& grid, GridStrokeSet& uSet, GridStrokeSet& vSet, GridStrokeEnds& ends,
                    LoopEdgePool& edgePool, LoopVertexPool& vertexPool);

/// Traces every bounded region of the graph once, starting from the grid's crossings and the loops' vertices, and
/// triangulates each. The outer sides of the loop edges must already be used.
void readGraphPolygons(const GridTable& grid, const TrimLoopSet& loops, PolygonList& polygons, LoopEdgePool& edgePool);

/// Appends to `candidates` the rings of the regions to the left of each unused side that leaves `vertex`; none once
/// the vertex has been visited.
void traceRegionsAt(LoopVertexHandle vertex, OdArray<stLoop>& candidates);

} // namespace zkx::mesh
