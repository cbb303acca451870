/*
 * Decides which way each trimming loop runs and turns rings of loop vertices into mesh triangles.
 * For the sense, a copy of the loop's parameter points is unwrapped across the seams of a closed
 * surface; a jump that remains decides it, and otherwise the signed area of the unwrapped copy
 * does. For the triangles, points and vertex handles are gathered in the same order, so that a
 * node number from the triangulator also finds its vertex. Both triangulating functions end in one
 * helper, which appends the polygons and links them to the edges of the graph.
 */
#include "acis/render/loops/loop_orientation.h"

#include "acis/render/loops/surface_queries.h"
#include "kit/ge/triangulator.h"

namespace zkx::mesh {
namespace {

// Compared with the shoelace sum, which is twice the area.
constexpr double kNoArea = 1e-10;

/// The loop's points moved across the seams so that no step between neighbours jumps, where that can be done.
class Unwrapping {
public:
    // The points are changed in place through the reference, so the caller passes a copy and not
    // the loop's own parameters.
    Unwrapping(std::vector<OdGePoint2d>& points, const wrSurface& tessellator)
        : p_(points), frame_(tessellator), tessellator_(tessellator)
    {
        const auto period = [](bool closed, double period) { return closed ? period : 0.0; };
        periodU_ = period(frame_.closedU, frame_.periodU);
        periodV_ = period(frame_.closedV, frame_.periodV);
    }

    bool jumpsInU(const OdGePoint2d& a, const OdGePoint2d& b) const
    {
        return frame_.closedU && std::abs(a.x - b.x) > frame_.jumpU;
    }
    bool jumpsInV(const OdGePoint2d& a, const OdGePoint2d& b) const
    {
        return frame_.closedV && std::abs(a.y - b.y) > frame_.jumpV;
    }
    bool jumps(std::size_t i, std::size_t j) const { return jumpsInU(p_[i], p_[j]) || jumpsInV(p_[i], p_[j]); }

    /// Whether a jump was met.
    bool run()
    {
        // The walk needs an anchor: a point whose step to the next one does not jump. Later points
        // are then shifted to fit their predecessors.
        const std::size_t n = p_.size();
        std::optional<std::size_t> start;
        std::size_t i = 0;
        for (std::size_t examined = 0; examined < n && !start; ++examined) {
            if (!jumps(i, next(i)))
                start = i;
            else
                i = next(i);
        }
        if (!start)
            return false; // every pair jumps: the copy stays as it was
        walk(*start, 1);
        if (needsSecondPass(*start))
            walk(*start, 2);
        return crossed_;
    }

private:
    std::size_t next(std::size_t i) const { return i + 1 == p_.size() ? 0 : i + 1; }

    /// From `start`, shifting each point that jumps from its predecessor, until the walk has stood at `start` after
    /// an examination `stops` times. A shift that can't remove the jump ends the walk.
    void walk(std::size_t start, int stops)
    {
        // Bounds the walk, because a shifted pair is examined again before the walk moves on, and
        // a jump might outlast many shifts.
        const std::size_t limit = 4 * p_.size() + 4;
        std::size_t i = start;
        for (std::size_t examined = 0; examined < limit; ++examined) {
            const std::size_t j = next(i);
            if (jumps(i, j)) {
                crossed_ = true;
                if (!shift(i, j))
                    return;
            } else {
                i = j;
            }
            // A shift leaves `i` in place and so counts as standing at `start` too. The second
            // pass begins with just such a shift, which is why it is given two stops; with one it
            // would end there.
            if (i == start && --stops == 0)
                return;
        }
    }

    bool shift(std::size_t i, std::size_t j)
    {
        const bool inU = jumpsInU(p_[i], p_[j]), inV = jumpsInV(p_[i], p_[j]);
        if ((inU && !(periodU_ > 0)) || (inV && !(periodV_ > 0)))
            return false;
        // Moves the point by one period towards its predecessor: with period 1, a step from 0.9 to
        // 0.1 becomes one from 0.9 to 1.1.
        if (inU)
            p_[j].x += p_[i].x > p_[j].x ? periodU_ : -periodU_;
        if (inV)
            p_[j].y += p_[i].y > p_[j].y ? periodV_ : -periodV_;
        return true;
    }

    bool needsSecondPass(std::size_t start) const
    {
        // The first walk ends with the step back to `start` and may have shifted that point
        // itself. A jump between it and its successor shows this, and the other points then have
        // to be moved after it.
        const OdGePoint2d &s = p_[start], &t = p_[next(start)];
        const bool ju = jumpsInU(s, t), jv = jumpsInV(s, t);
        return (ju && tessellator_.isDegenerateSide(kVMaxSide | kVMinSide)) ||
               (jv && tessellator_.isDegenerateSide(kUMaxSide | kUMinSide)) ||
               (frame_.closedU && frame_.closedV && (ju || jv));
    }

    std::vector<OdGePoint2d>& p_;
    SurfaceFrame frame_;
    const wrSurface& tessellator_;
    double periodU_, periodV_;
    bool crossed_ = false;
};

} // namespace

void computeOrientation(stLoop& loop, const wrSurface& tessellator)
{
    const std::size_t n = loop.vertices.size();
    if (n < 2)
        return;
    std::vector<OdGePoint2d> p;
    p.reserve(n);
    for (const LoopVertexHandle& vertex : loop.vertices)
        p.push_back(vertex->uv);
    loop.crossesSeam = false;
    int result = kUndecided;

    const OdGeSurface& surface = tessellator.surface();
    if (surface.isClosedInU() || surface.isClosedInV()) {
        Unwrapping unwrapping(p, tessellator);
        loop.crossesSeam = unwrapping.run();
        // The first jump that is left decides, with the step from the last point to the first
        // included. With period 1 and a jump limit of 0.5, u = 0, 0.25, 0.5, 0.75 has its first
        // point moved to 1; the step from 1 to 0.25 then jumps with d.x < 0, which gives clockwise
        // and winding round.
        for (std::size_t i = 0; i < n; ++i) {
            const OdGePoint2d &prev = p[i == 0 ? n - 1 : i - 1], &cur = p[i];
            if (!unwrapping.jumpsInU(prev, cur) && !unwrapping.jumpsInV(prev, cur))
                continue;
            const OdGeVector2d d = cur - prev;
            if (unwrapping.jumpsInU(prev, cur))
                result = d.x > 0 ? kCounterclockwise : kClockwise;
            else
                result = d.y < 0 ? kCounterclockwise : kClockwise;
            result += kWindsRound;
            break;
        }
    }
    if (result == kUndecided) {
        // If the last point repeats the first, the sum is already complete and the closing term is
        // left out. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2, hence counter-clockwise.
        const bool closed = p.back().distanceTo(p.front()) <= 1e-10;
        double sum = 0;
        for (std::size_t k = 0; k + 1 < n; ++k)
            sum += p[k].x * p[k + 1].y - p[k].y * p[k + 1].x;
        if (!closed)
            sum += p.back().x * p.front().y - p.back().y * p.front().x;
        result = sum > kNoArea ? kCounterclockwise : sum < -kNoArea ? kClockwise : kUndecided;
    }
    // The whole word is replaced, so a kRectangleSides bit set earlier is lost, and enterLoopEdges
    // reads that bit.
    loop.orientation = result;
}

void orientLoops(TrimLoopSet& set, const wrSurface& tessellator)
{
    for (stLoop& loop : set.loops)
        computeOrientation(loop, tessellator);
}

namespace {

/// Appends the triangles over `vertices` and enters their sides into the graph.
void appendTriangles(const std::vector<OdGeTriangle>& triangles, std::span<const LoopVertexHandle> vertices,
                     PolygonList& polygons, LoopEdgePool& edgePool)
{
    for (const OdGeTriangle& triangle : triangles) {
        stLoop t;
        t.vertices = polygons.takeVertexArray();
        t.vertices.reserve(triangle.size());
        for (std::uint32_t node : triangle)
            t.vertices.push_back(vertices[node]);
        const auto corner = [&](std::size_t j) { return t.vertices[j]; };
        if (!vertexPositionsDiffer(corner(2), corner(0)) || !vertexPositionsDiffer(corner(0), corner(1)) ||
            !vertexPositionsDiffer(corner(1), corner(2)))
            continue;
        // Edges remember the polygon by its index, taken just before it is appended; the list must
        // keep its order as long as these numbers are used.
        const int position = static_cast<int>(polygons.size());
        for (std::size_t j = 0; j < 3; ++j) {
            const LoopVertexHandle prev = corner(j == 0 ? 2 : j - 1), cur = corner(j);
            LoopEdge* edge = prev->findEdgeTo(cur);
            if (!edge) {
                edge = edgePool.allocateConnected(prev, cur, LoopEdgeKind::Unclassified);
                edge->setSideUsed(prev, cur, true);
                edge->setSideUsed(cur, prev, true);
            }
            // An edge found in the graph keeps its side marks and only gains the polygon.
            edge->addPolygon(position);
        }
        polygons.push_back(std::move(t));
    }
}

/// A ring that turns the same way, and more than a hair, at every corner is a fan from its first corner.
bool fanIfStrictlyConvex(std::span<const OdGePoint2d> ring, std::vector<OdGeTriangle>& triangles)
{
    constexpr std::size_t kLargest = 16;
    const std::size_t n = ring.size();
    if (n < 5 || n > kLargest)
        return false;
    double sense = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const OdGePoint2d &a = ring[i], &b = ring[(i + 1) % n], &c = ring[(i + 2) % n];
        const OdGeVector2d ab = b - a, bc = c - b;
        const double turn = ab.x * bc.y - ab.y * bc.x;
        // The bound is relative, so it limits the sine of the turning angle whatever the lengths.
        // A repeated point makes both sides zero, and `<=` rejects the ring.
        if (std::abs(turn) <= 1e-12 * ab.length() * bc.length() || turn * sense < 0)
            return false;
        sense = turn;
    }
    triangles.clear();
    // Five corners give (0,1,2), (0,2,3) and (0,3,4), all running the way the ring does.
    for (std::uint32_t i = 1; i + 1 < n; ++i)
        triangles.push_back({0, i, i + 1});
    return true;
}

} // namespace

void triangulateRing(const stLoop& ring, PolygonList& polygons, LoopEdgePool& edgePool)
{
    std::vector<OdGePoint2d> points;
    points.reserve(ring.vertices.size());
    for (const LoopVertexHandle& vertex : ring.vertices)
        points.push_back(vertex->uv);
    std::vector<OdGeTriangle> triangles;
    if (!fanIfStrictlyConvex(points, triangles))
        triangulatePolygon(points, triangles);
    appendTriangles(triangles, ring.vertices, polygons, edgePool);
}

void triangulateRingWithHoles(const stLoop& ring, std::span<const stLoop* const> holes, PolygonList& polygons,
                              LoopEdgePool& edgePool)
{
    std::vector<OdGePoint2d> points;
    std::vector<LoopVertexHandle> vertices;
    std::vector<OdGeContour> contours;
    // All contours share one numbering: a ring of 4 and a hole of 3 become {0,1,2,3} and {4,5,6}.
    // `vertices` has to grow in step with `points`, as the triangles' nodes index both.
    const auto add = [&](const stLoop& loop) {
        OdGeContour& contour = contours.emplace_back();
        for (const LoopVertexHandle& vertex : loop.vertices) {
            contour.push_back(static_cast<std::uint32_t>(points.size()));
            points.push_back(vertex->uv);
            vertices.push_back(vertex);
        }
    };
    add(ring);
    for (const stLoop* hole : holes)
        add(*hole);
    appendTriangles(triangulate(points, contours), vertices, polygons, edgePool);
}

void appendPolylineVertices(OdArray<LoopVertexHandle>& vertices, std::span<const OdGePoint2d> points,
                            LoopVertexPool& pool)
{
    // Vertices already in the array stay in front of the new ones.
    vertices.reserve(vertices.size() + points.size());
    for (const OdGePoint2d& point : points)
        vertices.push_back(pool.newVertex(point, -1));
}

} // namespace zkx::mesh
