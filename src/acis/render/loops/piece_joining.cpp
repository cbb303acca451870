/*
 * Builds closed polygons from loops that were cut where they cross the sides of the parameter
 * rectangle. joinPiecesAlongSides starts at an unvisited crossing and alternates between
 * tracePiece, which follows a loop to its next crossing, and walkAlongSides, which goes along the
 * sides to where another piece begins, until it is back at the start. Crossings carry the shared
 * state: their visited flags decide where later polygons start. With buildEdges the graph's edges
 * are changed along with the polygons; without it only vertices are collected.
 */
#include "acis/render/loops/trim_domain_sides.h"

namespace zkx::mesh {
namespace {

constexpr double kAtCorner = 1e-8;

/// Moves every edge of `from` to `to`.
void moveEdges(LoopVertexHandle from, LoopVertexHandle to)
{
    while (!from->edges.empty()) {
        LoopEdge* edge = from->edges.front();
        // The edge must end at `to` before it is added there, since its place in that list depends
        // on the angle from `to`. Removing it from `from` last shortens the list and so ends the
        // loop.
        edge->replaceEnd(from, to);
        to->addEdge(edge);
        from->removeEdge(edge);
    }
}

} // namespace

// Appends `vertex` with the edge from the polygon's last vertex. Of two vertices at one place only one stays, with the
// edges of both: the one appended, or the one already in the polygon.
void TrimDomain::appendMerging(Polygon& polygon, LoopVertexHandle vertex, bool buildEdges, Survivor survivor)
{
    if (!polygon.empty() && polygon.back() == vertex)
        return;
    // An existing edge is kept even if both vertices lie at one place. This also means that the
    // merges below never meet an edge between the two, which moving would turn into one from a
    // vertex to itself.
    if (!buildEdges || polygon.empty() || polygon.back()->hasEdgeTo(vertex)) {
        polygon.push_back(vertex);
    } else if (vertexPositionsDiffer(polygon.back(), vertex)) {
        edgePool_->allocateConnected(polygon.back(), vertex, LoopEdgeKind::Unclassified);
        polygon.push_back(vertex);
    } else if (survivor == Survivor::Appended) {
        moveEdges(polygon.back(), vertex);
        polygon.back() = vertex;
    } else {
        moveEdges(vertex, polygon.back());
        TrimLoopSet::retireVertex(vertex);
    }
}

// The edge that spanned the seam jump into the piece becomes the side from the vertex before the piece, where that
// has none yet. It is entered into the lists of both its ends, so that the graph stays one whose lists agree.
int TrimDomain::tracePiece(const SideCrossing& crossing, TrimLoopSet& set, Polygon& polygon, bool buildEdges)
{
    // The sign of point gives the direction and its absolute value the index. In a loop of 5,
    // point -3 starts at vertex 3 and goes on through 2, 1, 0 and 4.
    const bool forward = crossing.point > 0;
    const std::size_t loopIndex = static_cast<std::size_t>(crossing.loop);
    const OdArray<LoopVertexHandle>& v = set.loops[loopIndex].vertices;
    const OdArray<int>& map = crossingMap_[loopIndex];
    const std::size_t n = v.size();
    std::size_t k = static_cast<std::size_t>(std::abs(crossing.point));
    const LoopVertexHandle h = v[k];
    appendMerging(polygon, h, buildEdges, Survivor::Appended);

    if (buildEdges) {
        // The neighbour on the far side of the jump, against the direction of travel: for point -3
        // in a loop of 5 it is vertex 4.
        const LoopVertexHandle g = forward ? v[k == 0 ? n - 1 : k - 1] : v[k + 1 == n ? 0 : k + 1];
        LoopEdge* edge = h->findEdgeTo(g);
        if (edge) {
            g->removeEdge(edge);
            h->removeEdge(edge);
        } else {
            edge = edgePool_->allocate();
        }
        // The edge is in no list at this point. It either joins the piece to the polygon's
        // previous vertex or is marked removed, so that it does not pass for part of the graph.
        if (polygon.size() >= 2 && !polygon[polygon.size() - 2]->hasEdgeTo(h))
            edge->connect(h, polygon[polygon.size() - 2], LoopEdgeKind::Unclassified);
        else
            edge->removed = true;
    }

    for (std::size_t step = 0; step < n; ++step) {
        k = forward ? (k + 1 == n ? 0 : k + 1) : (k == 0 ? n - 1 : k - 1);
        appendMerging(polygon, v[k], buildEdges, Survivor::Present);
        if (map[k] == -1)
            continue;
        if (buildEdges) {
            // The step from x to y is the jump out of the piece, so its edge leaves both lists. If
            // x was merged away just above, its edges have moved to the polygon's vertex and there
            // is nothing to look up.
            const LoopVertexHandle x = v[k], y = v[forward ? (k + 1 == n ? 0 : k + 1) : (k == 0 ? n - 1 : k - 1)];
            if (!x->marked)
                if (LoopEdge* edge = x->findEdgeTo(y)) {
                    x->removeEdge(edge);
                    y->removeEdge(edge);
                }
        }
        return map[k];
    }
    // A whole round met no crossing at which the piece could end.
    return -1;
}

SideCrossing* TrimDomain::walkAlongSides(int id, Polygon& polygon, bool buildEdges)
{
    int s = sideOfCrossingId(id);
    if (s < 0 || s > 3)
        return nullptr;
    SideCrossing* c = sides_.side(s).partnerOf(id);
    // Entries with loop -1 belong to no loop and only turn the walk onto the next side. The limit
    // of 8 ends a walk that keeps turning without meeting a loop.
    for (int corners = 0; c && corners < 8; ++corners) {
        c->visited = true;
        if (c->loop != -1)
            return c;
        const OdGePoint2d point = sides_.sidePoint(*c, s);
        // No second vertex is made where the polygon already ends within 1e-8 of this point, so no
        // edge of nearly zero length arises.
        if (polygon.empty() || polygon.back()->uv.distanceTo(point) >= kAtCorner) {
            const LoopVertexHandle vertex = vertexPool_->newVertex(point, -1);
            if (buildEdges && !polygon.back()->hasEdgeTo(vertex))
                edgePool_->allocateConnected(polygon.back(), vertex, LoopEdgeKind::Unclassified);
            polygon.push_back(vertex);
        }
        DomainSideList &top = sides_[DomainSide::Top], &right = sides_[DomainSide::Right];
        DomainSideList &bottom = sides_[DomainSide::Bottom], &left = sides_[DomainSide::Left];
        const auto endOf = [](DomainSideList& list, bool last) {
            return list.isEmpty() ? nullptr : last ? list.last() : list.first();
        };
        SideCrossing* e = nullptr;
        // From Top or Right the walk enters the next side at the last entry of its list, from
        // Bottom or Left at the first. For example, Top with dir -1 continues at the last entry of
        // Right. An empty list ends the walk with null.
        switch (static_cast<DomainSide>(s)) {
        case DomainSide::Top: e = c->dir == -1 ? endOf(right, true) : endOf(left, true); break;
        case DomainSide::Right: e = c->dir == -1 ? endOf(top, true) : endOf(bottom, true); break;
        case DomainSide::Bottom: e = c->dir == -1 ? endOf(right, false) : endOf(left, false); break;
        case DomainSide::Left: e = c->dir == -1 ? endOf(top, false) : endOf(bottom, false); break;
        }
        if (!e)
            return nullptr;
        e->visited = true;
        if (e->loop != -1)
            return e;
        s = sideOfCrossingId(e->id);
        c = sides_.side(s).partnerOf(e->id);
    }
    return nullptr;
}

void TrimDomain::closePolygon(Polygon& polygon)
{
    const LoopVertexHandle first = polygon.front(), last = polygon.back();
    if (first == last) {
        polygon.pop_back();
    } else if (vertexPositionsDiffer(first, last)) {
        if (!first->hasEdgeTo(last))
            edgePool_->allocateConnected(first, last, LoopEdgeKind::Unclassified);
    } else {
        // Edges between the two must go first, or the move below would give them the same vertex
        // at both ends.
        first->removeEdgeTo(last);
        last->removeEdgeTo(first);
        LoopEdgeList kept;
        for (LoopEdge* edge : last->edges) {
            // The neighbour is already joined to first, so moving this edge too would double that
            // connection.
            if (edge->otherEnd(last)->hasEdgeTo(first)) {
                kept.push_back(edge);
                continue;
            }
            edge->replaceEnd(last, first);
            first->addEdge(edge);
        }
        last->edges = std::move(kept);
        polygon.pop_back();
        TrimLoopSet::retireVertex(last);
    }
}

bool TrimDomain::joinPiecesAlongSides(TrimLoopSet& set, bool buildEdges)
{
    std::size_t crossingCount = 0;
    for (int s = 0; s < 4; ++s)
        crossingCount += sides_.side(s).crossings().size();
    // Bounds the pieces in one polygon, so that inconsistent crossings end in false and not in an
    // endless loop: 6 crossings allow 14 pieces.
    const std::size_t mostSteps = 2 * crossingCount + 2;

    for (DomainSide side : {DomainSide::Top, DomainSide::Right, DomainSide::Bottom, DomainSide::Left}) {
        while (SideCrossing* start = sides_[side].firstUnvisited()) {
            start->visited = true;
            Polygon polygon;
            const SideCrossing* c = start;
            for (std::size_t step = 0;; ++step) {
                if (step == mostSteps)
                    return false;
                const int id = tracePiece(*c, set, polygon, buildEdges);
                // The piece ends at the very crossing where the polygon began, so no way along the
                // sides is needed.
                if (id == start->id)
                    break;
                c = walkAlongSides(id, polygon, buildEdges);
                if (!c)
                    return false;
                if (c == start)
                    break;
            }
            if (buildEdges && polygon.size() >= 2)
                closePolygon(polygon);
            stLoop& joined = set.loops.emplace_back();
            joined.vertices = std::move(polygon);
            joined.orientation = kClockwise;
        }
    }
    // The cut loops go only now, because crossings and crossingMap_ refer to loops by index;
    // joined ones are appended behind them and shift nothing. After a return of false they are
    // still in the set, beside the polygons finished so far.
    std::erase_if(set.loops, [](const stLoop& loop) { return loop.crossesSeam; });
    return true;
}

} // namespace zkx::mesh
