#include "acis/render/tess/grid_stroke_cutting.h"

#include "acis/render/tess/nurb_tessellator.h"
#include "acis/render/tess/wr_surface.h"

namespace zkx::mesh {
namespace {

constexpr double kSameLine = 1e-10;
constexpr double kShortest = 1e-6;

/// The segments of a loop of this many vertices: one from each vertex to the next, and one back to the first from the
/// last. A spline's loop of one vertex has that last one, of no length; another surface's has none.
std::size_t segmentCount(std::size_t vertices, bool onKnots)
{
    return vertices >= (onKnots ? 1 : 2) ? vertices : 0;
}

/// The loops' segments, numbered through all loops.
std::vector<OdGeBoundarySegment> boundarySegments(const TrimLoopSet& loops, bool onKnots)
{
    std::vector<OdGeBoundarySegment> segments;
    for (const stLoop& loop : loops.loops) {
        const OdArray<LoopVertexHandle>& v = loop.vertices;
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            segments.push_back({v[i]->uv, v[i + 1]->uv});
        if (segmentCount(v.size(), onKnots) != 0)
            segments.push_back({v.back()->uv, v.front()->uv});
    }
    return segments;
}

/// The loop of each of the loops' segments, in the order of `boundarySegments`.
std::vector<std::size_t> loopsOfSegments(const TrimLoopSet& loops, bool onKnots)
{
    std::vector<std::size_t> loopOf;
    for (std::size_t j = 0; j < loops.loops.size(); ++j)
        loopOf.insert(loopOf.end(), segmentCount(loops.loops[j].vertices.size(), onKnots), j);
    return loopOf;
}

std::vector<GridStroke> cutLines(std::span<const OdGeBoundarySegment> segments, std::span<const std::size_t> loopOf,
                                 const OdGeHatchStrokes& family, bool swapped)
{
    std::vector<GridStroke> strokes;
    for (const OdGeStroke& piece : odGeHatchStrokes(segments, family, kSameLine))
        strokes.push_back({{piece.x, piece.yLow}, {piece.x, piece.yHigh}, piece.lowSegment, piece.highSegment});
    // A grid line that runs along a boundary segment makes no stroke: its crossings would stand beside the
    // segment's own points and open a crack between the face and its neighbour. Only a segment across which the
    // line's coordinate hardly changes can run along it (twice the tolerance, and room for rounding).
    constexpr double kOnLine = 1e-9;
    std::vector<const OdGeBoundarySegment*> alongLines;
    for (const OdGeBoundarySegment& segment : segments)
        if (std::abs(segment.start.x - segment.end.x) < 4 * kOnLine)
            alongLines.push_back(&segment);
    std::erase_if(strokes, [&](const GridStroke& stroke) {
        return std::any_of(alongLines.begin(), alongLines.end(), [&](const OdGeBoundarySegment* along) {
            const OdGeBoundarySegment& segment = *along;
            const double low = std::max(std::min(segment.start.y, segment.end.y), stroke.start.y);
            const double high = std::min(std::max(segment.start.y, segment.end.y), stroke.end.y);
            return std::abs(segment.start.x - stroke.start.x) < kOnLine &&
                   std::abs(segment.end.x - stroke.start.x) < kOnLine && high - low > kOnLine;
        });
    });
    sortAndFilterStrokes(strokes);
    // Where two strokes of a line meet on a slit, the boundary there is two segments at one place, one for each
    // side, and each stroke must end on its own side. A side that belongs to the loop at the stroke's other end is
    // its own; within one loop, it is the side that runs against the boundary at the stroke's other end.
    const auto towards = [&](std::size_t segment) { return segments[segment].end.x - segments[segment].start.x > 0; };
    for (std::size_t k = 0; k + 1 < strokes.size(); ++k) {
        GridStroke &low = strokes[k], &high = strokes[k + 1];
        if (std::abs(low.start.x - high.start.x) >= kSameLine || !low.end.isEqualTo(high.start))
            continue;
        const std::size_t below = loopOf[low.startSegment], above = loopOf[high.endSegment];
        const std::size_t lowSide = loopOf[low.endSegment], highSide = loopOf[high.startSegment];
        const bool swap = lowSide != highSide
                              ? (lowSide != below && highSide == below) || (highSide != above && lowSide == above)
                              : towards(low.endSegment) == towards(low.startSegment) &&
                                    towards(high.startSegment) != towards(low.startSegment);
        if (swap)
            std::swap(low.endSegment, high.startSegment);
    }
    if (swapped)
        for (GridStroke& stroke : strokes) {
            OdGeBoundarySegment ends[] = {{stroke.start, stroke.end}};
            swapStrokeCoordinates(ends);
            stroke.start = ends[0].start;
            stroke.end = ends[0].end;
        }
    return strokes;
}

/// Puts `edge` into the list of `vertex` again, at the place of its present direction.
void relist(LoopVertexHandle vertex, LoopEdge* edge)
{
    if (vertex->removeEdge(edge))
        vertex->addEdge(edge);
}

void retireIfBare(LoopVertexHandle vertex)
{
    if (vertex->edges.empty())
        TrimLoopSet::retireVertex(vertex);
}

/// Moves the free end of `edge`, whose other end is `other`, onto `target`.
void joinEnd(LoopEdge* edge, LoopVertexHandle target)
{
    constexpr int kMostSteps = 64;
    LoopVertexHandle n = target;
    LoopEdge* f = n->addEdgeUnlessParallel(edge);
    for (int step = 0; f && step < kMostSteps; ++step) {
        const LoopVertexHandle p = f->otherEnd(n), q = edge->otherEnd(n);
        if (!vertexPositionsDiffer(p, q)) {
            q->removeEdge(edge);
            n->removeEdge(edge);
            retireIfBare(q);
            retireIfBare(n);
            edge->removed = true;
            return;
        }
        edge->replaceEnd(n, p);
        n->removeEdge(edge);
        relist(q, edge);
        n = p;
        if (p->hasEdgeTo(q)) {
            q->removeEdge(edge);
            p->removeEdge(edge);
            edge->removed = true;
            return;
        }
        LoopEdge* g = p->addEdgeUnlessParallel(edge);
        if (g == f) {
            p->removeEdge(edge);
            q->removeEdge(edge);
            retireIfBare(p);
            retireIfBare(q);
            edge->removed = true;
            return;
        }
        f = g;
    }
}

} // namespace

void swapStrokeCoordinates(std::span<OdGeBoundarySegment> segments)
{
    for (OdGeBoundarySegment& segment : segments)
        segment = {{segment.start.y, segment.start.x}, {segment.end.y, segment.end.x}};
}

void sortAndFilterStrokes(std::vector<GridStroke>& strokes)
{
    // The kit answers them by line and then along it already; the order within one line is set exactly here.
    std::stable_sort(strokes.begin(), strokes.end(), [](const GridStroke& a, const GridStroke& b) {
        if (a.start.x - b.start.x <= -kSameLine || b.start.x - a.start.x <= -kSameLine)
            return a.start.x < b.start.x;
        return std::min(a.start.y, a.end.y) < std::min(b.start.y, b.end.y);
    });
    std::vector<GridStroke> kept;
    kept.reserve(strokes.size());
    const OdGeTol tol{kShortest, kShortest};
    for (const GridStroke& stroke : strokes) {
        if (stroke.start.distanceTo(stroke.end) <= kShortest)
            continue;
        if (!kept.empty() && kept.back().start.isEqualTo(stroke.start, tol) &&
            kept.back().end.isEqualTo(stroke.end, tol))
            continue;
        kept.push_back(stroke);
    }
    strokes = std::move(kept);
}

void appendStrokeEdges(GridStrokeSet& set, const std::vector<GridStroke>& strokes, int direction)
{
    if (strokes.empty())
        return;
    const int count = static_cast<int>(strokes.size());
    set.edgePool->setNextChunkSize(count - set.edgePool->freeInLastChunk());
    set.vertexPool->setNextChunkSize(2 * count - set.vertexPool->freeInLastChunk());
    double position = coordinateOf(strokes.front().start, direction);
    bool opened = false;
    for (const GridStroke& stroke : strokes) {
        const double here = coordinateOf(stroke.start, direction);
        if (!opened || std::abs(here - position) >= kSameLine) {
            set.lines.emplace_back();
            position = here;
            opened = true;
        }
        const LoopVertexHandle start = set.vertexPool->newVertex(stroke.start, -1);
        const LoopVertexHandle end = set.vertexPool->newVertex(stroke.end, -1);
        set.lines.back().push_back(set.edgePool->allocateConnected(start, end, LoopEdgeKind::Unclassified));
    }
}

void recordStrokeEnds(GridStrokeEnds& ends, const TrimLoopSet& loops, const GridStrokeSet& set,
                      const std::vector<GridStroke>& strokes)
{
    std::size_t k = 0;
    for (const OdArray<LoopEdge*>& line : set.lines) {
        for (const LoopEdge* edge : line) {
            const GridStroke& stroke = strokes.at(k++);
            ends.strokeEnds.push_back(edge->start);
            ends.boundaryEdges.push_back(loops.loopEdgeAfter(stroke.startSegment));
            ends.strokeEnds.push_back(edge->end);
            ends.boundaryEdges.push_back(loops.loopEdgeAfter(stroke.endSegment));
        }
    }
}

// A stroke end's edges move to the boundary vertex. Where that vertex already has an edge in the same direction, the
// moved edge is laid along it to the edge's far end, and so on, so that no two edges overlap.
void mergeStrokeEnds(GridStrokeEnds& ends)
{
    for (std::size_t i = 0; i < ends.strokeEnds.size(); ++i) {
        const LoopVertexHandle s = ends.strokeEnds[i];
        const LoopEdge* boundary = ends.boundaryEdges[i];
        if (s->marked || !boundary)
            continue;
        const LoopVertexHandle a = boundary->start, b = boundary->end;
        const LoopVertexHandle n = s->uv.distanceTo(a->uv) < s->uv.distanceTo(b->uv) ? a : b;
        while (!s->edges.empty()) {
            LoopEdge* e = s->edges.front();
            if (e->hasEnd(n)) {
                s->removeEdge(e);
                n->removeEdge(e);
                e->removed = true;
                continue;
            }
            const LoopVertexHandle o = e->otherEnd(s);
            if (!vertexPositionsDiffer(o, n)) {
                o->removeEdge(e);
                s->removeEdge(e);
                e->removed = true;
                retireIfBare(o);
                continue;
            }
            e->replaceEnd(s, n);
            s->removeEdge(e);
            relist(o, e);
            if (n->hasEdgeTo(o)) {
                o->removeEdge(e);
                e->removed = true;
                continue;
            }
            joinEnd(e, n);
        }
        TrimLoopSet::retireVertex(s);
    }
}

void buildGridStrokes(const wrSurface& tessellator, TrimLoopSet& loops, GridStrokeSet& uSet, GridStrokeSet& vSet,
                      GridStrokeEnds& ends)
{
    // A spline's lines lie on its knots and divide each span equally; every other surface has equal cells.
    const bool onKnots = dynamic_cast<const wrNurbSurface*>(&tessellator) != nullptr;
    const ParamBox box = loops.parameterBox();
    std::vector<OdGeBoundarySegment> segments = boundarySegments(loops, onKnots);
    const std::vector<std::size_t> loopOf = loopsOfSegments(loops, onKnots);
    for (const Direction direction : {kU, kV}) {
        const OdGeInterval& range = box[direction];
        std::unique_ptr<OdGeHatchStrokes> family;
        if (onKnots) {
            if (std::vector<double> lines = tessellator.meshLines(direction, range); !lines.empty())
                family = std::make_unique<OdGeNonEqualStepHatchStrokes>(std::move(lines));
        } else if (const GridLines grid = tessellator.getMeshGrid(direction, range);
                   std::abs(grid.spacing) > kSameLine) {
            family = std::make_unique<OdGeEqualStepHatchStrokes>(grid.first, grid.spacing);
        }
        if (!family)
            continue;
        const bool swapped = direction == kV;
        if (swapped)
            swapStrokeCoordinates(segments);
        const std::vector<GridStroke> strokes = cutLines(segments, loopOf, *family, swapped);
        GridStrokeSet& set = swapped ? vSet : uSet;
        appendStrokeEdges(set, strokes, swapped ? 1 : 0);
        recordStrokeEnds(ends, loops, set, strokes);
    }
}

} // namespace zkx::mesh
