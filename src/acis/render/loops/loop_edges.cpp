/*
 * Puts the trimming loops of a face into its edge graph and keeps the two in step while vertices
 * are merged, inserted or retired. Loop segments first become edges; merging then folds coincident
 * neighbours into one vertex, and grid refinement can split a segment together with the edge under
 * it. Marking the outer sides and finding an edge by its running index both read the graph as
 * these steps leave it. Edges are made and split through the edge pool, so those steps need a set
 * that was built with one.
 */
#include "acis/render/loops/loop_assembly.h"
#include "acis/render/loops/surface_queries.h"

namespace zkx::mesh {
namespace {

constexpr double kZero = 1e-10;

/// The grid lines of coordinate `c` that lie strictly between the segment's ends, from `b`'s side towards `a`.
std::vector<double> linesBetween(double a, double b, double first, double cell)
{
    // The caller inserts each line directly behind `a`, so the lines must come from `b` backwards
    // to end up in loop order. With a = 0, b = 1, first = 0 and cell = 0.25, x starts at 1, which
    // is not strictly inside, steps back to 0.75, and the result is 0.75, 0.5, 0.25.
    std::vector<double> lines;
    const bool ascending = a < b;
    double x = first + std::trunc((b - first) / cell) * cell;
    if (ascending ? !(x < b) : !(x > b))
        x += ascending ? -cell : cell;
    constexpr std::size_t kMostLines = 1 << 20;
    while ((ascending ? x > a && x < b : x < a && x > b) && lines.size() < kMostLines) {
        lines.push_back(x);
        x += ascending ? -cell : cell;
    }
    return lines;
}

} // namespace

void TrimLoopSet::enterLoopEdges()
{
    for (stLoop& loop : loops) {
        const LoopEdgeKind kind =
            (loop.orientation & kRectangleSides) ? LoopEdgeKind::Unclassified : LoopEdgeKind::Visible;
        OdArray<LoopVertexHandle>& v = loop.vertices;
        // The step from the last vertex to the first is not visited, so a loop must already end on
        // the vertex it starts with, as closeLoop leaves it. An edge that exists already only
        // changes its kind.
        for (std::size_t k = 1; k < v.size(); ++k) {
            if (LoopEdge* edge = v[k - 1]->findEdgeTo(v[k]))
                edge->kind = kind;
            else if (vertexPositionsDiffer(v[k - 1], v[k]))
                edgePool_->allocateConnected(v[k - 1], v[k], kind);
        }
    }
}

void TrimLoopSet::mergeCoincidentLoopVertices()
{
    for (stLoop& loop : loops) {
        OdArray<LoopVertexHandle>& v = loop.vertices;
        // `k` stays where it is after a removal, so the kept vertex is compared with its new
        // neighbour next. A loop whose vertices all coincide shrinks to one vertex, which is then
        // its own neighbour and is erased too.
        for (std::size_t k = 0; k < v.size();) {
            const std::size_t next = k + 1 == v.size() ? 0 : k + 1;
            const LoopVertexHandle a = v[k], b = v[next];
            if (a != b && vertexPositionsDiffer(a, b)) {
                ++k;
                continue;
            }
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(next));
            if (a == b)
                continue;
            if (LoopEdge* joining = a->findEdgeTo(b)) {
                a->removeEdge(joining);
                b->removeEdge(joining);
                joining->removed = true;
            }
            // The body takes nothing out of b's list, because the loop is walking it; retireVertex
            // empties the list once the edges have moved to `a`.
            for (LoopEdge* edge : b->edges) {
                const LoopVertexHandle other = edge->otherEnd(b);
                if (a->hasEdgeTo(other)) {
                    other->removeEdge(edge);
                    edge->removed = true;
                } else {
                    edge->replaceEnd(b, a);
                    a->addEdge(edge);
                }
            }
            retireVertex(b);
        }
    }
}

LoopVertexHandle TrimLoopSet::retireVertex(LoopVertexHandle vertex)
{
    vertex->edges.clear();
    vertex->marked = true;
    return vertex;
}

void TrimLoopSet::refineLoopsAtGrid(const wrSurface& tessellator, bool connectGraph)
{
    const ParamBox box = parameterBox();
    const GridLines grid[] = {tessellator.getMeshGrid(kU, box[kU]), tessellator.getMeshGrid(kV, box[kV])};
    const double cell[] = {grid[0].spacing - kZero, grid[1].spacing - kZero};
    const OdGeSurface& surface = tessellator.surface();
    const bool isSphere = surface.type() == OdGeEntityType::Sphere;

    for (stLoop& loop : loops) {
        OdArray<LoopVertexHandle>& v = loop.vertices;
        if (v.empty())
            continue;
        // The first vertex is repeated for the time of the walk, so that the closing segment is
        // refined like the others.
        v.push_back(v.front());
        for (std::size_t k = 0; k + 1 < v.size();) {
            const LoopVertexHandle a = v[k], b = v[k + 1];
            const double span[] = {std::abs(a->uv.x - b->uv.x), std::abs(a->uv.y - b->uv.y)};
            // As `cell` is the spacing less 1e-10, a span must exceed the spacing itself; a
            // segment exactly one cell long stays whole.
            const auto spansCells = [&](int c) { return span[c] > cell[c] && std::abs(span[c] - cell[c]) > kZero; };
            const int c = spansCells(0) ? 0 : spansCells(1) ? 1 : -1;
            if (c == -1) {
                ++k;
                continue;
            }
            int pointIndex = -1;
            if (c == 1 && span[0] <= kZero && isSphere &&
                (a->uv.x == surface.uRange().lowerBound() || a->uv.x == surface.uRange().upperBound())) {
                pointIndex = a->pointIndex != -1 ? a->pointIndex
                             : b->pointIndex != -1
                                 ? b->pointIndex
                                 : appendPoolPoint(pointPool(), tessellator.evaluateSurfacePoint(a->uv));
                a->pointIndex = b->pointIndex = pointIndex;
            } else if (a->pointIndex != -1 && b->pointIndex != -1 &&
                       pointPool()[static_cast<std::size_t>(a->pointIndex)].isEqualTo(
                           pointPool()[static_cast<std::size_t>(b->pointIndex)])) {
                // Two samples of one point, as of a vertex that its edges end apart from: the whole segment is it.
                pointIndex = a->pointIndex;
            }
            bool inserted = false;
            const OdGePoint2d from = a->uv, to = b->uv;
            for (double line : linesBetween(coordinateOf(from, c), coordinateOf(to, c), grid[c].first, cell[c])) {
                const double share = (line - coordinateOf(from, c)) / (coordinateOf(to, c) - coordinateOf(from, c));
                OdGePoint2d point = from + (to - from) * share;
                // Interpolation may round, so the coordinate is set to the grid line exactly.
                coordinateOf(point, c) = line;
                LoopVertex probe;
                probe.uv = point;
                if (!vertexPositionsDiffer(&probe, a) || !vertexPositionsDiffer(&probe, b))
                    continue;
                const LoopVertexHandle w = vertexPool().newVertex(point, pointIndex);
                v.insert(v.begin() + static_cast<std::ptrdiff_t>(k + 1), w);
                inserted = true;
                // `w` now stands at k + 1, so v[k + 2] is the vertex that followed `a` until now,
                // and the edge to split is the one between them.
                if (connectGraph)
                    if (LoopEdge* edge = a->findEdgeTo(v[k + 2]))
                        edge->splitAt(w, *edgePool_);
            }
            // After an insertion the shortened segment at `k` is examined again, which lets the v
            // lines follow the u lines. Without one, `k` has to advance or the loop would not end.
            if (!inserted)
                ++k;
        }
        v.pop_back();
    }
}

void TrimLoopSet::markOutsideSides()
{
    for (stLoop& loop : loops) {
        const OdArray<LoopVertexHandle>& v = loop.vertices;
        const std::size_t n = v.size();
        if (n == 0)
            continue;
        // The sense is decided at one vertex and holds for the whole loop. A vertex with more than
        // two edges is preferred, since with two the order around it can't tell one side from the
        // other.
        std::size_t pivot = 0;
        while (pivot < n && v[pivot]->edgeCount() <= 2)
            ++pivot;
        if (pivot == n)
            pivot = 0;
        const LoopVertexHandle p = v[pivot], prev = v[pivot == 0 ? n - 1 : pivot - 1], next = v[(pivot + 1) % n];
        const LoopEdge* in = prev->findEdgeTo(p);
        const LoopEdge* out = p->findEdgeTo(next);
        const bool forward = p->edgeBefore(in) == out;
        const auto mark = [&](LoopVertexHandle from, LoopVertexHandle to) {
            if (from == to)
                return;
            if (LoopEdge* edge = from->findEdgeTo(to))
                forward ? edge->setSideUsed(from, to, true) : edge->setSideUsed(to, from, true);
        };
        for (std::size_t i = 0; i + 1 < n; ++i)
            mark(v[i], v[i + 1]);
        mark(v[n - 1], v[0]);
    }
}

LoopEdge* TrimLoopSet::loopEdgeAfter(std::size_t k) const
{
    // With loops of 4 and 3 vertices, k = 5 becomes 1 in the second loop, k = 6 gives its closing
    // edge, and k = 7 throws.
    for (const stLoop& loop : loops) {
        const OdArray<LoopVertexHandle>& v = loop.vertices;
        if (k < v.size())
            return v[k]->findEdgeTo(v[k + 1 == v.size() ? 0 : k + 1]);
        k -= v.size();
    }
    throwOdError(OdResult::InvalidIndex);
}

} // namespace zkx::mesh
