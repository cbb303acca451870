/*
 * Splits the grid strokes of constant u and of constant v where they cross, so that both families
 * run through shared vertices. The grid table, indexed by u line and then by v line, joins them:
 * the pass over the u strokes enters vertices, and the pass over the v strokes splits at those or
 * adds one where the entry is still null. Stroke ends are merged last.
 */
#include "acis/render/face_mesh_polygons.h"

namespace zkx::mesh {
namespace {

constexpr double kSamePlace = 1e-10;

/// The position of each row: the coordinate `c` of the start of its first edge.
std::vector<double> rowPositions(const GridStrokeSet& set, int c)
{
    std::vector<double> positions;
    for (const OdArray<LoopEdge*>& line : set.lines)
        positions.push_back(coordinateOf(line.front()->start->uv, c));
    return positions;
}

/// Splits the strokes of `rows` (of constant coordinate `fixed`) where the lines `across` pass, at the vertex of the
/// grid table there, which is made where there is none.
void crossRows(GridStrokeSet& rows, const std::vector<double>& across, int fixed, GridTable& grid,
               LoopEdgePool& edgePool, LoopVertexPool& vertexPool)
{
    const int along = 1 - fixed;
    for (std::size_t r = 0; r < rows.lines.size(); ++r) {
        OdArray<LoopEdge*>& line = rows.lines[r];
        const double position = coordinateOf(line.front()->start->uv, fixed);
        for (std::size_t j = 0; j < line.size(); ++j) {
            LoopVertexHandle a = line[j]->start, b = line[j]->end;
            if (coordinateOf(a->uv, along) > coordinateOf(b->uv, along))
                std::swap(a, b);
            // The positions in `across` must ascend: after a split only the part above the
            // crossing is followed, so a lower one would be missed.
            for (std::size_t k = 0; k < across.size(); ++k) {
                LoopVertexHandle& entry = fixed == 0 ? grid[r][k] : grid[k][r];
                const double crossing = across[k];
                const double low = coordinateOf(a->uv, along), high = coordinateOf(b->uv, along);
                if (std::abs(crossing - low) < kSamePlace) {
                    entry = a;
                } else if (low < crossing && crossing < high && !(std::abs(high - crossing) < kSamePlace)) {
                    if (entry.isNull())
                        entry = vertexPool.newVertex(
                            fixed == 0 ? OdGePoint2d{position, crossing} : OdGePoint2d{crossing, position}, -1);
                    const LoopVertexHandle w = entry;
                    line[j]->splitAt(w, edgePool);
                    if (LoopEdge* rest = w->findEdgeTo(b); rest && rest->hasEnd(b)) {
                        // The upper part takes the edge's place in the line. An edge from 0 to 10
                        // with crossings at 3 and 7 is first cut at 3, then its rest from 3 to 10
                        // at 7.
                        line[j] = rest;
                        a = w;
                    }
                }
            }
        }
    }
}

} // namespace

void buildGridCells(GridTable& grid, GridStrokeSet& uSet, GridStrokeSet& vSet, GridStrokeEnds& ends,
                    LoopEdgePool& edgePool, LoopVertexPool& vertexPool)
{
    const int nU = static_cast<int>(uSet.lines.size()), nV = static_cast<int>(vSet.lines.size());
    vertexPool.reserve(nU * nV);
    // With 3 u lines and 4 v lines this is 2 * 5 + 3 * 4 = 22 edges. The tests for zero keep an
    // empty family from making its term negative.
    edgePool.reserve((nU == 0 ? 0 : (nU - 1) * (nV + 1)) + (nV == 0 ? 0 : (nV - 1) * (nU + 1)));

    grid.assign(static_cast<std::size_t>(nU), OdArray<LoopVertexHandle>(static_cast<std::size_t>(nV)));
    const std::vector<double> uRows = rowPositions(uSet, 0), vRows = rowPositions(vSet, 1);
    crossRows(uSet, vRows, 0, grid, edgePool, vertexPool);
    crossRows(vSet, uRows, 1, grid, edgePool, vertexPool);
    mergeStrokeEnds(ends);
}

} // namespace zkx::mesh
