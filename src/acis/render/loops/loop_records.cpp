/*
 * Keeps the graph of vertices and edges consistent while edges are added, turned, split and
 * removed. An edge stores the direction from start to end; each end derives its own outgoing
 * direction from that, and the vertices sort their lists by it. The ends must therefore be set
 * before an edge is entered into a list. Changing an edge's ends and changing the lists are
 * separate steps, except in connect and splitAt, which do both.
 */
#include "acis/render/loops/loop_records.h"

#include <algorithm>
#include <numbers>

namespace zkx::mesh {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kSameAngle = 1e-10;

/// From the u axis to `d`, counter-clockwise seen from above the plane.
double directionAngle(const OdGeVector2d& d)
{
    const double unsigned_ = std::atan2(std::abs(d.y), d.x);
    // A d.y below zero by no more than the tolerance does not count as negative, so an edge along
    // the u axis gets an angle near 0, not near 2 pi, and sorts first. For (1, -1) the result is 2
    // pi - pi/4 = 7 pi/4.
    return d.y < -OdGeTol().equalVector ? kTwoPi - unsigned_ : unsigned_;
}

} // namespace

bool vertexPositionsDiffer(LoopVertexHandle a, LoopVertexHandle b)
{
    return !a->uv.isEqualTo(b->uv) && !(a->uv - b->uv).isZeroLength();
}

bool pointEqualsVertex(const OdGePoint2d& point, double tolerance, LoopVertexHandle vertex)
{
    return point.isEqualTo(vertex->uv, {tolerance, tolerance});
}

LoopEdge* LoopVertex::findEdgeTo(LoopVertexHandle other) const
{
    const auto found =
        std::find_if(edges.begin(), edges.end(), [&](const LoopEdge* edge) { return edge->hasEnd(other); });
    return found == edges.end() ? nullptr : *found;
}

void LoopVertex::addEdge(LoopEdge* edge)
{
    const double angle = edge->angleFrom(this);
    // The edge must already end at this vertex; otherwise its angle is 500, larger than any
    // direction, and it lands at the end of the list.
    const auto after = std::find_if(edges.begin(), edges.end(),
                                    [&](const LoopEdge* listed) { return listed->angleFrom(this) > angle; });
    edges.insert(after, edge);
}

LoopEdge* LoopVertex::addEdgeUnlessParallel(LoopEdge* edge)
{
    const double angle = edge->angleFrom(this);
    for (auto listed = edges.begin(); listed != edges.end(); ++listed) {
        const double other = (*listed)->angleFrom(this);
        if (std::abs(other - angle) < kSameAngle)
            return *listed;
        if (other > angle) {
            edges.insert(listed, edge);
            return nullptr;
        }
    }
    edges.push_back(edge);
    return nullptr;
}

bool LoopVertex::removeEdge(const LoopEdge* edge)
{
    const auto found = std::find(edges.begin(), edges.end(), edge);
    if (found == edges.end())
        return false;
    edges.erase(found);
    return true;
}

bool LoopVertex::removeEdgeTo(LoopVertexHandle other)
{
    LoopEdge* edge = findEdgeTo(other);
    return edge && removeEdge(edge);
}

LoopEdge* LoopVertex::edgeBefore(const LoopEdge* edge) const
{
    const auto found = std::find(edges.begin(), edges.end(), edge);
    if (found == edges.end())
        return nullptr;
    // The list is treated as a ring: with edges at 0, pi/2 and pi, the one before pi/2 is 0, and
    // the one before 0 is pi.
    return found == edges.begin() ? edges.back() : *(found - 1);
}

void LoopEdge::set(LoopVertexHandle from, LoopVertexHandle to, LoopEdgeKind edgeKind)
{
    start = from;
    end = to;
    kind = edgeKind;
    angle = directionAngle(to->uv - from->uv);
}

void LoopEdge::connect(LoopVertexHandle from, LoopVertexHandle to, LoopEdgeKind edgeKind)
{
    set(from, to, edgeKind);
    from->addEdge(this);
    to->addEdge(this);
}

void LoopEdge::replaceEnd(LoopVertexHandle from, LoopVertexHandle to)
{
    // Going through set recomputes the angle for the new end, so an edge has to be entered into
    // the new vertex's list after this call, not before.
    if (start == from)
        set(to, end, kind);
    else if (end == from)
        set(start, to, kind);
}

double LoopEdge::angleFrom(LoopVertexHandle vertex) const
{
    if (vertex == start)
        return angle;
    // The opposite direction, kept within [0, 2 pi): pi/2 becomes 3 pi/2, and 3 pi/2 becomes pi/2.
    if (vertex == end)
        return angle < std::numbers::pi ? angle + std::numbers::pi : angle - std::numbers::pi;
    return kNoAngle;
}

void LoopEdge::setSideUsed(LoopVertexHandle from, LoopVertexHandle to, bool used)
{
    if (from == start && to == end)
        usedForward = used;
    else if (from == end && to == start)
        usedBackward = used;
}

bool LoopEdge::isSideUsed(LoopVertexHandle from) const
{
    return from == start ? usedForward : from == end && usedBackward;
}

void LoopEdge::addPolygon(int position)
{
    (leftPolygon == -1 ? leftPolygon : rightPolygon) = position;
}

void LoopEdge::classify(std::span<const OdGeVector3d> polygonNormals)
{
    // With only one polygon there is no second normal to compare, and -1 must not be used as an
    // index.
    if (leftPolygon == -1 || rightPolygon == -1) {
        kind = LoopEdgeKind::Invisible;
        return;
    }
    const OdGeVector3d& left = polygonNormals[static_cast<std::size_t>(leftPolygon)];
    const OdGeVector3d& right = polygonNormals[static_cast<std::size_t>(rightPolygon)];
    kind = left.isParallelTo(right) ? LoopEdgeKind::Invisible : LoopEdgeKind::SilhouetteCandidate;
}

void LoopEdge::splitAt(LoopVertexHandle vertex, LoopEdgePool& pool)
{
    // Copied because set overwrites the ends further down.
    const LoopVertexHandle first = start, last = end;
    LoopEdge* toFirst = vertex->findEdgeTo(first);
    LoopEdge* toLast = vertex->findEdgeTo(last);
    // Both halves exist already, so this edge only passes on its kind and leaves the graph.
    if (toFirst && toLast) {
        first->removeEdge(this);
        last->removeEdge(this);
        toFirst->kind = toLast->kind = kind;
        removed = true;
    } else if (toFirst) {
        toFirst->kind = kind;
        pool.allocateConnected(last, vertex, kind);
        last->removeEdge(this);
        first->removeEdge(this);
        removed = true;
    } else if (toLast) {
        toLast->kind = kind;
        // This edge becomes the half from first to the vertex. It stays in first's list, so only
        // last loses it and the vertex gains it.
        last->removeEdge(this);
        set(first, vertex, kind);
        vertex->addEdge(this);
    } else {
        last->removeEdge(this);
        pool.allocateConnected(last, vertex, kind);
        set(first, vertex, kind);
        vertex->addEdge(this);
    }
}

} // namespace zkx::mesh
