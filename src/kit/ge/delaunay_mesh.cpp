/*
 * Triangulates integer sites, forces border lines into the mesh as edges, and picks the triangles
 * inside by parity. insertSite splits the triangle that locate finds, and legalize flips edges
 * until the circle test passes; insertBorder flips crossing edges away and fixes the edge that
 * results. Both ends of a border must have been inserted before, and insideTriangles needs at
 * least one inserted site. Flips move half-edges to other slots, so the border code remembers
 * edges as pairs of sites and looks them up afresh. All borders share one allowance of steps,
 * workLeft_.
 */
#include "kit/ge/delaunay_mesh.h"
#include "kit/ge/wide_integer.h"

#include <algorithm>
#include <deque>

namespace zkx {
namespace {

using Wide = WideInteger;
using Site = DelaunayMesh::Site;

// Detours nest this deep at the most; a stretch that is still blocked then is left out.
constexpr int kMaxDetours = 12;

/// The steps allowed for the borders: many times what a sound outline needs, and far from quadratic.
constexpr std::int64_t kWorkPerSite = 2000;

// Twice the signed area of the triangle, positive when c lies left of the line from a to b: (0,
// 0), (4, 0), (0, 3) give 12. The products are Wide, so that the sign is exact.
Wide cross(const Site& a, const Site& b, const Site& c)
{
    return Wide(b.x - a.x) * (c.y - a.y) - Wide(b.y - a.y) * (c.x - a.x);
}

// Positive when c lies ahead of a in the direction of b, which tells the two ways apart once the
// three are known to be collinear.
Wide dot(const Site& a, const Site& b, const Site& c)
{
    return Wide(b.x - a.x) * (c.x - a.x) + Wide(b.y - a.y) * (c.y - a.y);
}

/// Whether d lies inside the circle through the counter-clockwise a, b and c, by more than rounding can explain.
bool isClearlyInCircle(const Site& a, const Site& b, const Site& c, const Site& d)
{
    // The tolerance grows with the size of the terms. Four sites on one circle, such as the
    // corners of a square, thus count as legal, and legalize does not flip their diagonal to and
    // fro.
    constexpr double kRounding = 1e-14;
    const auto from = [&](const Site& s) { return OdGeVector2d{double(s.x - d.x), double(s.y - d.y)}; };
    const OdGeVector2d p = from(a), q = from(b), r = from(c);
    const auto size = [](const OdGeVector2d& u, const OdGeVector2d& v) {
        return std::abs(u.x * v.y) + std::abs(u.y * v.x);
    };
    const double pp = p.lengthSqrd(), qq = q.lengthSqrd(), rr = r.lengthSqrd();
    return pp * q.crossProduct(r) + qq * r.crossProduct(p) + rr * p.crossProduct(q) >
           kRounding * (pp * size(q, r) + qq * size(r, p) + rr * size(p, q));
}

} // namespace

// sites_ has to be declared before workLeft_, whose first value is counted from it, without the
// three outer corners.
DelaunayMesh::DelaunayMesh(std::vector<Site> sites)
    : sites_(std::move(sites)), workLeft_(kWorkPerSite * std::ssize(sites_))
{
    constexpr std::int64_t kSide = std::int64_t(1) << kBits;
    const auto first = static_cast<std::uint32_t>(sites_.size());
    // The outer triangle holds any site whose coordinates lie strictly between -kSide and kSide:
    // its long side is x + y = 4 * kSide, and such a site reaches less than 2 * kSide.
    // insideTriangles relies on these corners being the last three sites.
    sites_.insert(sites_.end(), {{-kSide, -kSide}, {5 * kSide, -kSide}, {-kSide, 5 * kSide}});
    edgeAt_.resize(sites_.size(), kNoEdge);
    // Each inserted site adds two triangles, or six half-edges, so this is enough for them all.
    edges_.reserve(6 * sites_.size());
    edges_.insert(edges_.end(), {{first}, {first + 1}, {first + 2}});
}

int DelaunayMesh::orientation(std::uint32_t a, std::uint32_t b, std::uint32_t c) const
{
    const Wide area = cross(sites_[a], sites_[b], sites_[c]);
    return (area > 0) - (area < 0);
}

bool DelaunayMesh::isIllegal(Edge e) const
{
    // An outer side has no twin to flip with, and a fixed edge must stay even where the circle
    // test fails.
    const Edge twin = edges_[e].twin;
    return twin != kNoEdge && !edges_[e].fixed &&
           isClearlyInCircle(sites_[origin(e)], sites_[target(e)], sites_[apex(e)], sites_[apex(twin)]);
}

// Besides the slot itself, this renews the two references to it: its origin's entry in edgeAt_ and
// the link back from its twin.
void DelaunayMesh::place(Edge slot, const HalfEdge& edge)
{
    edges_[slot] = edge;
    edgeAt_[edge.origin] = slot;
    if (edge.twin != kNoEdge)
        edges_[edge.twin].twin = slot;
}

/// Afterwards `e` and its twin are the other diagonal.
void DelaunayMesh::flip(Edge e)
{
    // Say e runs from A to B, with the apexes C and D: the triangles ABC and BAD become DCA and
    // CDB. The four outer sides are copied first, since their slots are overwritten. Placing them
    // also renews edgeAt_ for A and B, which may have pointed to the old diagonal.
    const Edge twin = edges_[e].twin;
    const HalfEdge afterE = edges_[next(e)], beforeE = edges_[previous(e)];
    const HalfEdge afterTwin = edges_[next(twin)], beforeTwin = edges_[previous(twin)];
    edges_[e].origin = beforeTwin.origin;
    edges_[twin].origin = beforeE.origin;
    place(next(e), beforeE);
    place(previous(e), afterTwin);
    place(next(twin), beforeTwin);
    place(previous(twin), afterE);
}

void DelaunayMesh::legalize()
{
    while (!doubtful_.empty()) {
        const Edge e = doubtful_.back();
        doubtful_.pop_back();
        if (!isIllegal(e))
            continue;
        flip(e);
        // The new diagonal is settled, but the four sides round it now face other apexes.
        for (Edge side : {e, edges_[e].twin}) {
            doubtful_.push_back(next(side));
            doubtful_.push_back(previous(side));
        }
    }
}

/// Walks to the triangle that holds the site. Trying the sides in random order keeps the walk from going in circles.
DelaunayMesh::Edge DelaunayMesh::locate(std::uint32_t site)
{
    Edge e = lastFound_;
    // Three sides in a row with the site on them or to their left mean that it is found. The outer
    // sides lack a twin, but no site lies beyond them, so the walk does not cross them.
    for (int passed = 0; passed < 3;) {
        if (orientation(origin(e), target(e), site) >= 0) {
            e = next(e);
            ++passed;
        } else {
            chance_ = chance_ * 1664525 + 1013904223;
            e = chance_ >> 31 ? next(edges_[e].twin) : previous(edges_[e].twin);
            passed = 0;
        }
    }
    return lastFound_ = e;
}

void DelaunayMesh::splitTriangle(Edge first, std::uint32_t site)
{
    // Copied, because the loop below overwrites the slots of the second and third side.
    const std::array<HalfEdge, 3> sides{edges_[first], edges_[next(first)], edges_[previous(first)]};
    const auto fresh = static_cast<Edge>(edges_.size());
    const std::array<Edge, 3> slots{first, fresh, fresh + 3};
    edges_.resize(edges_.size() + 6);
    for (int i = 0; i < 3; ++i) {
        const int following = (i + 1) % 3;
        place(slots[i], sides[i]);
        place(next(slots[i]), {sides[following].origin});
        doubtful_.push_back(slots[i]);
    }
    // Joins each spoke to its twin in the neighbouring triangle, which has to wait until all three
    // triangles have their slots.
    for (int i = 0; i < 3; ++i)
        place(previous(slots[(i + 1) % 3]), {site, next(slots[i])});

    // A site on a side leaves a flat triangle there, which one flip removes.
    for (Edge side : slots) {
        if (orientation(origin(side), target(side), site) == 0) {
            flip(side);
            // The flip brings two sides of the neighbouring triangle opposite the site, so they
            // need the test too. No second side can hold the site, since insertSite has ruled out
            // the corners.
            doubtful_.insert(doubtful_.end(), {previous(side), next(edges_[side].twin)});
            break;
        }
    }
}

std::uint32_t DelaunayMesh::insertSite(std::uint32_t site)
{
    // A duplicate is not inserted, and the index of the earlier site comes back instead. Borders
    // must use that index, as the duplicate's own entry in edgeAt_ stays unset.
    const Edge e = locate(site);
    for (std::uint32_t corner : {origin(e), target(e), apex(e)})
        if (sites_[corner].x == sites_[site].x && sites_[corner].y == sites_[site].y)
            return corner;
    splitTriangle(e, site);
    legalize();
    return site;
}

/// The edge exists. At least one of its ends is a real site, round which the triangles close.
DelaunayMesh::Edge DelaunayMesh::findEdge(const SitePair& ends)
{
    // The outer corners have the highest indices, so the lower end is a real site.
    const auto [from, to] = std::minmax(ends.first, ends.second);
    Edge e = edgeAt_[from];
    for (; target(e) != to; --workLeft_)
        e = nextAroundOrigin(e);
    return e;
}

DelaunayMesh::Corridor DelaunayMesh::corridor(std::uint32_t from, std::uint32_t to)
{
    // Turns round the start until an edge lies along the line, or the line leaves through the side
    // opposite the start.
    Edge e = edgeAt_[from];
    for (;; e = nextAroundOrigin(e), --workLeft_) {
        const int side = orientation(from, to, target(e));
        if (side == 0 && dot(sites_[from], sites_[to], sites_[target(e)]) > 0)
            return {target(e)};
        if (side < 0 && orientation(from, to, apex(e)) > 0)
            break;
    }

    // Follows the line from triangle to triangle, up to the first site on it or the first fixed
    // edge. Each crossed pair has its right end first, which goRound relies on.
    Corridor corridor{to};
    for (e = next(e);; --workLeft_) {
        corridor.crossed.emplace_back(origin(e), target(e));
        corridor.blocked = edges_[e].fixed;
        e = edges_[e].twin;
        corridor.end = apex(e);
        const int side = orientation(from, to, corridor.end);
        if (corridor.blocked || side == 0)
            return corridor;
        e = side > 0 ? next(e) : previous(e);
    }
}

/// Flips the crossed edges until none crosses, and leaves in their place the edges that the flips made.
bool DelaunayMesh::flipAway(Corridor& corridor, std::uint32_t from)
{
    if (corridor.crossed.empty())
        return true;
    std::deque<SitePair> crossing(corridor.crossed.begin(), corridor.crossed.end());
    corridor.crossed.clear();
    for (; !crossing.empty() && workLeft_ > 0; --workLeft_) {
        SitePair ends = crossing.front();
        crossing.pop_front();
        const Edge e = findEdge(ends);
        const SitePair other{apex(e), apex(edges_[e].twin)};
        const auto separates = [&](const SitePair& line, const SitePair& sites) {
            return orientation(line.first, line.second, sites.first) *
                       orientation(line.first, line.second, sites.second) <
                   0;
        };
        // Only in a convex quadrilateral can the diagonal be flipped. Otherwise the edge goes back
        // into the queue, until other flips have changed its surroundings.
        if (separates(other, ends)) {
            flip(e);
            ends = other;
        }
        if (separates({from, corridor.end}, ends))
            crossing.push_back(ends);
        else
            corridor.crossed.push_back(ends);
    }
    // False when the steps ran out first; insertBorder then gives up the rest of the line.
    return crossing.empty();
}

void DelaunayMesh::goRound(std::uint32_t from, std::uint32_t to, const SitePair& obstacle, int detours)
{
    if (detours == kMaxDetours)
        return;
    const auto [right, left] = obstacle;
    const auto length = [&](std::uint32_t a, std::uint32_t b) {
        return std::hypot(double(sites_[a].x - sites_[b].x), double(sites_[a].y - sites_[b].y));
    };
    // Goes by the end of the fixed edge that makes the shorter way. The triangle between the
    // direct line and the detour becomes a patch, wound counter-clockwise on either side.
    const bool byRight = length(from, right) + length(right, to) < length(from, left) + length(left, to);
    const std::uint32_t via = byRight ? right : left;
    patches_.push_back(byRight ? OdGeTriangle{from, via, to} : OdGeTriangle{from, to, via});
    insertBorder(from, via, detours + 1);
    insertBorder(via, to, detours + 1);
}

void DelaunayMesh::insertBorder(std::uint32_t from, std::uint32_t to, int detours)
{
    constexpr std::int64_t kDetourCost = kWorkPerSite / 4;
    // Each part of a detour costs 500 steps, so 100 sites, with 200000 steps, pay for 400 parts at
    // the most.
    workLeft_ -= detours > 0 ? kDetourCost : 0;
    while (from != to && workLeft_ > 0) {
        Corridor way = corridor(from, to);
        if (way.blocked)
            return goRound(from, to, way.crossed.back(), detours);
        if (!flipAway(way, from))
            return;
        const Edge border = findEdge({from, way.end});
        // Toggling makes a border that is laid twice cancel out. Fixing comes before legalize,
        // which could otherwise flip the border away again.
        for (Edge e : {border, edges_[border].twin}) {
            edges_[e].fixed = true;
            edges_[e].oddBorder = !edges_[e].oddBorder;
        }
        for (const SitePair& ends : way.crossed)
            doubtful_.push_back(findEdge(ends));
        legalize();
        // A site on the line ends this stretch, and the next begins there.
        from = way.end;
    }
}

std::vector<OdGeTriangle> DelaunayMesh::insideTriangles() const
{
    const auto firstOuterSite = static_cast<std::uint32_t>(sites_.size() - 3);
    std::vector<OdGeTriangle> triangles;
    triangles.reserve(sites_.size());
    std::vector<bool> reached(edges_.size() / 3);
    // Starts at an outer corner, which is outside. Crossing an odd border changes sides, so an
    // outline within an outline bounds a hole.
    std::vector<std::pair<Edge, bool>> pending{{edgeAt_.back(), false}};
    reached[edgeAt_.back() / 3] = true;
    while (!pending.empty()) {
        const auto [first, inside] = pending.back();
        pending.pop_back();
        if (inside && std::max({origin(first), target(first), apex(first)}) < firstOuterSite)
            triangles.push_back({origin(first), target(first), apex(first)});
        for (Edge e : {first, next(first), previous(first)}) {
            if (const Edge twin = edges_[e].twin; twin != kNoEdge && !reached[twin / 3]) {
                reached[twin / 3] = true;
                pending.emplace_back(twin, inside != edges_[e].oddBorder);
            }
        }
    }
    triangles.insert(triangles.end(), patches_.begin(), patches_.end());
    return triangles;
}

} // namespace zkx
