/*
 * Joins the trim loops of a face into one undirected graph in the uv plane. Loop points at the
 * same uv become one vertex, and the sides between them become edges that are entered once,
 * however often the loops run along them. The edges at a vertex form a linked list threaded
 * through the edges themselves, which connect() extends and findEdgeTo() and edgeBefore() walk.
 */
#include "acis/render/edge_graph.h"

#include <tuple>

namespace zkx {
namespace {

/// A measure that grows with the angle from the u axis, from 0 to this value for a full turn.
constexpr double kPseudoTurn = 4;

// Orders directions as their true angle would, without trigonometry: (1, 1) gives 0.5, (-1, 0)
// gives 2 and (0, -1) gives 3. A zero direction would divide 0 by 0.
double pseudoAngle(const OdGeVector2d& direction)
{
    const double rise = direction.y / (std::abs(direction.x) + std::abs(direction.y));
    return direction.x < 0 ? 2 - rise : rise < 0 ? kPseudoTurn + rise : rise;
}

} // namespace

void LoopEdge::classify(std::span<const OdGeVector3d> polygonNormals)
{
    if (kind != Kind::Unclassified)
        return;
    // An edge with a polygon on one side only has no second normal to compare, and ends as
    // Invisible.
    const bool bends =
        polygons[1] != kNoPolygon && !polygonNormals[polygons[0]].isParallelTo(polygonNormals[polygons[1]]);
    kind = bends ? Kind::SilhouetteCandidate : Kind::Invisible;
}

EdgeGraph::EdgeGraph(const TrimLoopSet& set)
{
    // The contours must hold their vertex numbers before the sides can be entered.
    mergeCoincidentLoopVertices(set);
    enterLoopEdges(set);
}

void EdgeGraph::mergeCoincidentLoopVertices(const TrimLoopSet& set)
{
    struct Visit {
        BoundaryPoint point;
        std::uint32_t* number;
    };
    std::vector<Visit> visits;
    contours_.reserve(set.loops.size());
    for (const stLoop& loop : set.loops) {
        OdGeContour& contour = contours_.emplace_back(loop.size());
        for (std::size_t i = 0; i < loop.size(); ++i)
            visits.push_back({loop[i], &contour[i]});
    }
    // Brings equal uv together, the highest pointIndex first. As the first visit supplies the
    // vertex, points with indices 4 and 9 at one uv leave the one with 9.
    std::sort(visits.begin(), visits.end(), [](const Visit& a, const Visit& b) {
        return std::tie(a.point.uv.x, a.point.uv.y, b.point.pointIndex) <
               std::tie(b.point.uv.x, b.point.uv.y, a.point.pointIndex);
    });
    vertices_.reserve(visits.size());
    edgeLists_.reserve(visits.size());
    for (const Visit& visit : visits) {
        if (vertices_.empty() || vertices_.back().uv != visit.point.uv)
            addVertex(visit.point);
        *visit.number = static_cast<std::uint32_t>(vertices_.size() - 1);
    }
}

void EdgeGraph::enterLoopEdges(const TrimLoopSet& set)
{
    edges_.reserve(3 * vertices_.size());
    for (std::size_t loop = 0; loop < contours_.size(); ++loop) {
        const OdGeContour& contour = contours_[loop];
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const std::uint32_t from = contour[i], to = contour[(i + 1) % contour.size()];
            // Neighbours merged into one vertex leave a side without length, which has no
            // direction to sort by.
            if (from == to)
                continue;
            LoopEdge& edge = connect(
                from, to, set.loops[loop][i].followsEdge ? LoopEdge::Kind::Visible : LoopEdge::Kind::Unclassified);
            // Marks the end that the loop leaves from; a side run both ways gets both marks.
            edge.isLoopSide[edge.endAt(from)] = true;
        }
    }
}

std::uint32_t EdgeGraph::addVertex(const BoundaryPoint& vertex)
{
    vertices_.push_back(vertex);
    edgeLists_.emplace_back();
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

std::uint32_t EdgeGraph::nextAt(std::uint32_t vertex, std::uint32_t edge) const
{
    return edges_[edge].nextAtEnd[edges_[edge].endAt(vertex)];
}

std::uint32_t EdgeGraph::findEdgeTo(std::uint32_t from, std::uint32_t to) const
{
    // An edge is found from either end, so the shorter list is searched.
    if (edgeLists_[to].count < edgeLists_[from].count)
        std::swap(from, to);
    std::uint32_t edge = edgeLists_[from].first;
    while (edge != kNoEdge && edges_[edge].otherEnd(from) != to)
        edge = nextAt(from, edge);
    return edge;
}

LoopEdge& EdgeGraph::connect(std::uint32_t a, std::uint32_t b, LoopEdge::Kind kind)
{
    if (const std::uint32_t known = findEdgeTo(a, b); known != kNoEdge)
        return edges_[known];
    // The new edge goes to the head of both lists, taking the old heads as its successors before
    // they are overwritten.
    edges_.push_back({{a, b}, {edgeLists_[a].first, edgeLists_[b].first}, kind});
    for (std::uint32_t end : {a, b})
        edgeLists_[end] = {static_cast<std::uint32_t>(edges_.size() - 1), edgeLists_[end].count + 1};
    return edges_.back();
}

double EdgeGraph::angleFrom(std::uint32_t vertex, std::uint32_t edge) const
{
    return pseudoAngle(vertices_[edges_[edge].otherEnd(vertex)].uv - vertices_[vertex].uv);
}

// The next edge in the direction of falling angle. From 0.5, edges at 2 and 3 are turns of 2.5 and
// 1.5 away, so the one at 3 is taken. The edge itself counts as a full turn and is returned only
// when it is alone.
std::uint32_t EdgeGraph::edgeBefore(std::uint32_t vertex, std::uint32_t edge) const
{
    const double start = angleFrom(vertex, edge);
    std::uint32_t nearest = edge;
    double leastTurn = kPseudoTurn;
    for (std::uint32_t other = edgeLists_[vertex].first; other != kNoEdge; other = nextAt(vertex, other)) {
        const double back = start - angleFrom(vertex, other);
        if (const double turn = back > 0 ? back : back + kPseudoTurn; turn < leastTurn) {
            leastTurn = turn;
            nearest = other;
        }
    }
    return nearest;
}

} // namespace zkx
