#pragma once

#include "kit/ge/triangulator.h"

namespace zkx {

/// The working state of `triangulate`: a triangulation of half-edges inside one large triangle, kept Delaunay by
/// flips. Points lie on a lattice, on which the orientation test is exact, so the triangulation is always valid; an
/// edge is flipped only when the circle test is beyond doubt, so flipping ends.
class DelaunayMesh {
public:
    struct Site {
        std::int64_t x, y;
    };

    /// Coordinates lie in [0, 2^kBits].
    static constexpr int kBits = 50;

    explicit DelaunayMesh(std::vector<Site> sites);

    /// Answers the site that stands for it in the mesh: itself, or an earlier one at the same place. All sites are
    /// inserted before the first border.
    std::uint32_t insertSite(std::uint32_t site);

    /// Makes the segment a chain of edges that part inside from outside. Where it would cross an earlier border, it
    /// goes round by an end of that one, and a patch makes up the difference.
    void insertBorder(std::uint32_t from, std::uint32_t to, int detours = 0);

    /// The triangles that an odd number of borders part from the outside, and the patches.
    std::vector<OdGeTriangle> insideTriangles() const;

private:
    using Edge = std::uint32_t; // half-edge i of triangle t is 3 t + i
    using SitePair = std::pair<std::uint32_t, std::uint32_t>;
    static constexpr Edge kNoEdge = ~Edge(0);

    struct HalfEdge {
        std::uint32_t origin;
        Edge twin = kNoEdge;
        bool fixed = false;
        bool oddBorder = false;
    };

    /// The way from a site towards another, as far as the first site that lies on it.
    struct Corridor {
        std::uint32_t end;
        std::vector<SitePair> crossed;
        bool blocked = false; // by the last of `crossed`
    };

    static Edge next(Edge e) { return e % 3 == 2 ? e - 2 : e + 1; }
    static Edge previous(Edge e) { return e % 3 == 0 ? e + 2 : e - 1; }
    std::uint32_t origin(Edge e) const { return edges_[e].origin; }
    std::uint32_t target(Edge e) const { return origin(next(e)); }
    std::uint32_t apex(Edge e) const { return origin(previous(e)); }
    Edge nextAroundOrigin(Edge e) const { return edges_[previous(e)].twin; }

    int orientation(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    bool isIllegal(Edge e) const;
    void place(Edge slot, const HalfEdge& edge);
    void flip(Edge e);
    void legalize();
    Edge locate(std::uint32_t site);
    void splitTriangle(Edge first, std::uint32_t site);
    Edge findEdge(const SitePair& ends);
    Corridor corridor(std::uint32_t from, std::uint32_t to);
    bool flipAway(Corridor& corridor, std::uint32_t from);
    void goRound(std::uint32_t from, std::uint32_t to, const SitePair& obstacle, int detours);

    std::vector<Site> sites_;
    std::vector<HalfEdge> edges_;
    std::vector<Edge> edgeAt_;
    std::vector<Edge> doubtful_;
    std::vector<OdGeTriangle> patches_;
    Edge lastFound_ = 0;
    std::uint32_t chance_ = 1;
    std::int64_t workLeft_;
};

} // namespace zkx
