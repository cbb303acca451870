#pragma once

#include "acis/render/loops/trim_loop_set.h"
#include "kit/ge/triangulator.h"

namespace zkx {

struct LoopEdge {
    enum class Kind { Unclassified, Visible, Invisible, SilhouetteCandidate };
    static constexpr int kNoPolygon = -1;

    std::array<std::uint32_t, 2> ends;
    std::array<std::uint32_t, 2> nextAtEnd; ///< The next edge in the list of each end.
    Kind kind;

    /// By the end from which it leaves: whether the side is a loop's, and whether a traced region has taken it.
    std::array<bool, 2> isLoopSide{}, isSideUsed{};
    std::array<int, 2> polygons{kNoPolygon, kNoPolygon};

    int endAt(std::uint32_t vertex) const { return ends[0] == vertex ? 0 : 1; }
    std::uint32_t otherEnd(std::uint32_t vertex) const { return ends[1 - endAt(vertex)]; }

    /// Whether what lies to the left of the side that leaves `vertex` is not part of the face.
    bool facesOutside(std::uint32_t vertex) const
    {
        return isLoopSide[1 - endAt(vertex)] && !isLoopSide[endAt(vertex)];
    }

    void addPolygon(int polygon) { polygons[polygons[0] == kNoPolygon ? 0 : 1] = polygon; }

    /// Decides a kind that is still open: an edge shows only as a silhouette, and only between polygons that bend.
    void classify(std::span<const OdGeVector3d> polygonNormals);
};

/// The mesh of one face as a graph in its parameter plane. It starts as the trimming loops, in which vertices at the
/// same place have become one.
class EdgeGraph {
public:
    static constexpr std::uint32_t kNoEdge = ~std::uint32_t(0);

    explicit EdgeGraph(const TrimLoopSet& set);

    const std::vector<BoundaryPoint>& vertices() const { return vertices_; }

    /// The loops as numbers of vertices.
    const std::vector<OdGeContour>& contours() const { return contours_; }
    std::vector<LoopEdge>& edges() { return edges_; }

    std::uint32_t addVertex(const BoundaryPoint& vertex);

    /// The edge between two different vertices, which is made with that kind if there is none. The reference holds
    /// until the next edge is made.
    LoopEdge& connect(std::uint32_t a, std::uint32_t b, LoopEdge::Kind kind = LoopEdge::Kind::Unclassified);

    /// The next edge clockwise round `vertex`; `edge` itself when that is the only one.
    std::uint32_t edgeBefore(std::uint32_t vertex, std::uint32_t edge) const;

private:
    struct EdgeList {
        std::uint32_t first = kNoEdge;
        std::uint32_t count = 0;
    };

    void mergeCoincidentLoopVertices(const TrimLoopSet& set);
    void enterLoopEdges(const TrimLoopSet& set);
    std::uint32_t findEdgeTo(std::uint32_t from, std::uint32_t to) const;
    std::uint32_t nextAt(std::uint32_t vertex, std::uint32_t edge) const;
    double angleFrom(std::uint32_t vertex, std::uint32_t edge) const;

    std::vector<BoundaryPoint> vertices_;
    std::vector<EdgeList> edgeLists_;
    std::vector<LoopEdge> edges_;
    std::vector<OdGeContour> contours_;
};

} // namespace zkx
