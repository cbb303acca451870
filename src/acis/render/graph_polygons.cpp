/*
 * Turns the graph of a face into triangles whose corners are indices of graph vertices. Regions
 * are traced one after another along their unused sides, and each ring is triangulated and checked
 * by its area. One failure discards all that was read, and the contours are triangulated instead.
 * Tracing marks sides as used in the graph itself, so a second reading of the same graph would
 * find those regions closed.
 */
#include "acis/render/graph_polygons.h"

namespace zkx {
namespace {

std::vector<OdGePoint2d> positionsInCells(const EdgeGraph& graph, const OdGeVector2d& cellSize)
{
    // Measured in cells, so that the fixed tolerances for areas mean the same whatever the size of
    // the grid: with cells of 0.5 by 10, (1, 20) becomes (2, 2). Neither component of the cell
    // size may be zero.
    std::vector<OdGePoint2d> positions;
    positions.reserve(graph.vertices().size());
    for (const BoundaryPoint& vertex : graph.vertices())
        positions.push_back({vertex.uv.x / cellSize.x, vertex.uv.y / cellSize.y});
    return positions;
}

class RegionReader {
public:
    RegionReader(EdgeGraph& graph, std::span<const OdGePoint2d> positions) : graph_(graph), positions_(positions) {}

    /// Nothing unless every region is a simple counter-clockwise ring.
    std::optional<std::vector<OdGeTriangle>> readAll()
    {
        // A plane triangulation has fewer than two triangles for each of its vertices.
        triangles_.reserve(2 * positions_.size());
        for (std::uint32_t number = 0; number < graph_.edges().size(); ++number) {
            const LoopEdge& edge = graph_.edges()[number];
            // Tries the edge from both ends, as each of its sides borders a region of its own. A
            // side used up by an earlier ring is no longer open, so no region is read twice.
            for (std::uint32_t vertex : edge.ends)
                if (isOpen(edge, vertex) && !(traceRegion(vertex, number) && triangulateRing()))
                    return std::nullopt;
        }
        return std::move(triangles_);
    }

private:
    static bool isOpen(const LoopEdge& edge, std::uint32_t from)
    {
        // A side is named by the end that it leaves.
        return !edge.isSideUsed[edge.endAt(from)] && !edge.facesOutside(from);
    }

    /// Follows the region on the left of the side that leaves `start`, by turning as far left as possible.
    bool traceRegion(std::uint32_t start, std::uint32_t firstEdge)
    {
        ring_.clear();
        std::uint32_t vertex = start, number = firstEdge;
        do {
            LoopEdge& edge = graph_.edges()[number];
            // Meeting a side that is taken or faces outside, before the ring has closed, means
            // that this is no proper region. As each round uses up a side, the loop also has to
            // end.
            if (!isOpen(edge, vertex))
                return false;
            edge.isSideUsed[edge.endAt(vertex)] = true;
            ring_.push_back(vertex);
            vertex = edge.otherEnd(vertex);
            number = graph_.edgeBefore(vertex, number);
        } while (vertex != start || number != firstEdge);
        return true;
    }

    /// False unless the triangles cover the ring once, and none of them is flat.
    bool triangulateRing()
    {
        constexpr double kFlat = 1e-13, kAreaTolerance = 1e-9;
        corners_.clear();
        for (std::uint32_t vertex : ring_)
            corners_.push_back(positions_[vertex]);
        const auto twiceArea = [&](std::size_t a, std::size_t b, std::size_t c) {
            return (corners_[b] - corners_[a]).crossProduct(corners_[c] - corners_[a]);
        };
        double enclosed = 0, covered = 0;
        // A fan from corner 0 gives twice the signed area, for a concave ring too, where the
        // negative parts cancel the excess. A unit square gives 1 + 1 = 2.
        for (std::size_t i = 2; i < corners_.size(); ++i)
            enclosed += twiceArea(0, i - 1, i);

        triangulatePolygon(corners_, ringTriangles_);
        for (const auto& [a, b, c] : ringTriangles_) {
            // Also refuses a clockwise triangle, whose area is negative.
            if (twiceArea(a, b, c) <= kFlat)
                return false;
            covered += twiceArea(a, b, c);
            // Added before the ring has passed its last check; that does no harm, as a failure
            // drops the whole list.
            triangles_.push_back({ring_[a], ring_[b], ring_[c]});
        }
        // A simple ring of n corners takes n - 2 triangles, so a square must give two. Adding 2 on
        // the left avoids an unsigned subtraction that could wrap round.
        return ringTriangles_.size() + 2 == ring_.size() && std::abs(covered - enclosed) <= kAreaTolerance;
    }

    EdgeGraph& graph_;
    std::span<const OdGePoint2d> positions_;
    std::vector<OdGeTriangle> triangles_;
    OdGeContour ring_;
    std::vector<OdGePoint2d> corners_;
    std::vector<OdGeTriangle> ringTriangles_;
};

} // namespace

std::vector<OdGeTriangle> triangulatePlanarFace(const EdgeGraph& graph)
{
    const std::vector<OdGePoint2d> positions = positionsInCells(graph, {1, 1});
    // Further contours need the triangulation that takes them all; the shorter way below handles a
    // single outline.
    if (graph.contours().size() > 1)
        return triangulate(positions, graph.contours());

    const OdGeContour& outline = graph.contours().front();
    std::vector<OdGePoint2d> corners;
    for (std::uint32_t vertex : outline)
        corners.push_back(positions[vertex]);
    std::vector<OdGeTriangle> triangles;
    triangulatePolygon(corners, triangles);
    // The triangles number the corners along the outline: with an outline of 4, 7, 9 the triangle
    // 0, 1, 2 becomes 4, 7, 9.
    for (OdGeTriangle& triangle : triangles)
        triangle = {outline[triangle[0]], outline[triangle[1]], outline[triangle[2]]};
    return triangles;
}

std::vector<OdGeTriangle> readGraphPolygons(EdgeGraph& graph, const OdGeVector2d& cellSize)
{
    const std::vector<OdGePoint2d> positions = positionsInCells(graph, cellSize);
    auto triangles = RegionReader(graph, positions).readAll();
    return triangles ? std::move(*triangles) : triangulate(positions, graph.contours());
}

} // namespace zkx
