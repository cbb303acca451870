/*
 * Builds trimming loops from runs of edge samples, then measures and adjusts them. For each loop
 * the caller runs beginLoop, adds the vertices of an edge and calls afterEdge, edge by edge, and
 * ends with closeLoop. Between these calls edgeStart_ and the two yield flags remember where the
 * newest edge begins and which edges give way at a junction. Vertices are handles to pool records,
 * so two entries can be one record, and a change to it shows in both.
 */
#include "acis/render/loops/loop_assembly.h"

#include "acis/render/loops/surface_queries.h"

namespace zkx::mesh {
namespace {

constexpr double kOnSide = 1e-10;

void extendBox(ParamBox& box, const OdGePoint2d& uv)
{
    for (const Direction direction : kDirections) {
        const double value = coordinate(uv, direction);
        OdGeInterval& range = box[direction];
        if (value > range.upperBound())
            range = {range.lowerBound(), value};
        else if (value < range.lowerBound())
            range = {value, range.upperBound()};
    }
}

ParamBox boxAt(const OdGePoint2d& uv)
{
    return {OdGeInterval(uv.x, uv.x), OdGeInterval(uv.y, uv.y)};
}

} // namespace

double twiceSignedArea(const stLoop& loop)
{
    const OdArray<LoopVertexHandle>& v = loop.vertices;
    double sum = 0;
    for (std::size_t k = 0; k + 1 < v.size(); ++k)
        sum += v[k]->uv.x * v[k + 1]->uv.y - v[k]->uv.y * v[k + 1]->uv.x;
    // The closing edge is added only where the loop does not already repeat its first vertex. A
    // counterclockwise unit square gives 2 either way.
    if (!v.empty() && !v.back()->uv.isEqualTo(v.front()->uv))
        sum += v.back()->uv.x * v.front()->uv.y - v.back()->uv.y * v.front()->uv.x;
    return sum;
}

void loopBounds(ParamBox& box, const stLoop& loop)
{
    if (loop.vertices.empty())
        return;
    box = boxAt(loop.vertices.front()->uv);
    for (const LoopVertexHandle& vertex : loop.vertices)
        extendBox(box, vertex->uv);
}

void loopSetBounds(ParamBox& box, const OdArray<stLoop>& loops)
{
    // An empty set leaves the box as it was, whereas loops without vertices give a box at the
    // origin.
    if (loops.empty())
        return;
    box = boxAt({0, 0});
    bool started = false;
    for (const stLoop& loop : loops) {
        for (const LoopVertexHandle& vertex : loop.vertices) {
            if (!started)
                box = boxAt(vertex->uv);
            started = true;
            extendBox(box, vertex->uv);
        }
    }
}

int appendPoolPoint(OdArray<OdGePoint3d>& pool, const OdGePoint3d& point)
{
    pool.push_back(point);
    return static_cast<int>(pool.size()) - 1;
}

void appendPointsWithIndices(OdArray<OdGePoint3d>& pool, std::span<const OdGePoint3d> points, OdArray<int>& indices)
{
    const int base = static_cast<int>(pool.size());
    pool.insert(pool.end(), points.begin(), points.end());
    indices.reserve(indices.size() + points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        indices.push_back(base + static_cast<int>(i));
}

TrimLoopSet::TrimLoopSet(const wrSurface& tessellator, OdArray<OdGePoint3d>& pointPool, LoopEdgePool* edgePool,
                         LoopVertexPool& vertexPool)
    : tessellator_(&tessellator), pointPool_(&pointPool), edgePool_(edgePool), vertexPool_(&vertexPool)
{
}

stLoop& TrimLoopSet::currentLoop()
{
    return loops.back();
}

void TrimLoopSet::beginLoop()
{
    loops.emplace_back();
    // edgeStart_ is not reset here: closeLoop does it, so each loop has to be closed before the
    // next begins.
    firstEdgeYields_ = lastEdgeYields_ = false;
}

void TrimLoopSet::afterEdge(bool yields)
{
    stLoop& loop = currentLoop();
    const int m = edgeStart_;
    // An edge that added nothing leaves the flags and edgeStart_ alone, so the next junction lies
    // between edges that have vertices.
    if (m >= static_cast<int>(loop.vertices.size()))
        return;
    // Index m - 1 is the end of the edge before, m the start of this one. With five vertices there
    // and four new ones, m is 5; if neither edge or both yield, entry 5 goes when the two
    // coincide, and the next edge starts at 8. When just one yields, its vertex goes without a
    // test of distance.
    if (m >= 1 && !meetOnlyAtTheirVertex(loop.vertices[m - 1], loop.vertices[m])) {
        if (yields && !lastEdgeYields_)
            loop.vertices.erase(loop.vertices.begin() + m);
        else if (!yields && lastEdgeYields_)
            loop.vertices.erase(loop.vertices.begin() + (m - 1));
        else
            mergeJunction(static_cast<std::size_t>(m), static_cast<std::size_t>(m - 1));
    }
    if (m == 0)
        firstEdgeYields_ = yields;
    lastEdgeYields_ = yields;
    edgeStart_ = static_cast<int>(loop.vertices.size());
}

OdGePoint3d TrimLoopSet::pointOf(LoopVertex& vertex)
{
    if (vertex.pointIndex == -1)
        vertex.pointIndex = appendPoolPoint(pointPool(), tessellator().evaluateSurfacePoint(vertex.uv));
    return pointPool()[static_cast<std::size_t>(vertex.pointIndex)];
}

bool TrimLoopSet::isSamePointInSpace(LoopVertexHandle a, LoopVertexHandle b)
{
    // Held by value, since the second call may append to the pool and move its points.
    const OdGePoint3d first = pointOf(*a);
    return first.isEqualTo(pointOf(*b));
}

bool TrimLoopSet::meetOnlyAtTheirVertex(LoopVertexHandle a, LoopVertexHandle b) const
{
    if (a->pointIndex < 0 || b->pointIndex < 0 ||
        !pointPool()[static_cast<std::size_t>(a->pointIndex)].isEqualTo(
            pointPool()[static_cast<std::size_t>(b->pointIndex)]))
        return false;
    // Without a grid nothing refines the face alone.
    const double tolerance = stepTolerance(tessellator());
    if (tolerance == -std::numeric_limits<double>::infinity() || a->uv.isEqualTo(b->uv, {tolerance, tolerance}))
        return false;
    // The samples name one point in space, yet the surface has different points at their
    // parameters. Both then stay, and the loop keeps the gap between them as an edge.
    return !tessellator().evaluateSurfacePoint(a->uv).isEqualTo(tessellator().evaluateSurfacePoint(b->uv));
}

bool TrimLoopSet::mergeJunction(std::size_t i, std::size_t j)
{
    stLoop& loop = currentLoop();
    const LoopVertexHandle a = loop.vertices[i], b = loop.vertices[j];
    const auto removeJunction = [&] {
        if (edgeStart_ < 0 || edgeStart_ >= static_cast<int>(loop.vertices.size()))
            throwOdError(OdResult::InvalidIndex);
        loop.vertices.erase(loop.vertices.begin() + edgeStart_);
        return true;
    };
    if (a->uv.isEqualTo(b->uv))
        return removeJunction();
    return isSamePointInSpace(a, b) && removeJunction();
}

void TrimLoopSet::closeLoop()
{
    stLoop& loop = currentLoop();
    OdArray<LoopVertexHandle>& v = loop.vertices;
    // Joining replaces one end by the other's handle instead of adding an entry: the front where
    // only the first edge yields, otherwise the back. Ends kept apart here are closed below by an
    // added entry.
    if (v.size() > 2 && !meetOnlyAtTheirVertex(v.back(), v.front())) {
        if (lastEdgeYields_ && !firstEdgeYields_)
            v.back() = v.front();
        if (firstEdgeYields_ && !lastEdgeYields_)
            v.front() = v.back();
        if (!v.front()->uv.isEqualTo(v.back()->uv))
            v.back() = v.front();
    }
    edgeStart_ = 0;
    firstEdgeYields_ = lastEdgeYields_ = true;
    // This runs before the final closing, because it can split the two ends into records at
    // different places.
    if (tessellator().isDegenerateSide(kAnySide))
        collapseDegenerateSides();
    if (!v.empty() && !v.front()->uv.isEqualTo(v.back()->uv))
        v.push_back(v.front());
}

void TrimLoopSet::collapseDegenerateSides()
{
    const SurfaceFrame frame(tessellator());
    stLoop& loop = currentLoop();
    const struct {
        unsigned mask;
        double value;
        int c;
    } sides[] = {
        {kUMinSide, frame.uLo, 0}, {kUMaxSide, frame.uHi, 0}, {kVMinSide, frame.vLo, 1}, {kVMaxSide, frame.vHi, 1}};
    for (const auto& [mask, value, c] : sides)
        if (tessellator().isDegenerateSide(mask))
            collapseSideRuns(loop, value, c);
}

// Each run of vertices on the side, read cyclically, keeps its first and its last vertex: the first takes the other
// coordinate of the vertex before the run, the last that of the vertex after it. A run of one vertex gets a second
// one. Where the two ends of a run are one record (a single vertex, or a loop that repeats its first vertex at its
// end), the last end becomes a record of its own, so that the two ends can lie apart.
void TrimLoopSet::collapseSideRuns(stLoop& loop, double value, int c)
{
    OdArray<LoopVertexHandle>& v = loop.vertices;
    const std::size_t n = v.size();
    const auto isOnSide = [&](std::size_t i) { return std::abs(coordinateOf(v[i]->uv, c) - value) < kOnSide; };
    // Starting from a vertex off the side, the walk below never enters a run in its middle. With n
    // = 6 and 5, 0 and 1 on the side, firstOff is 2 and the one run goes from 5 to 1. A loop
    // wholly on the side stays as it is.
    std::size_t firstOff = 0;
    while (firstOff < n && isOnSide(firstOff))
        ++firstOff;
    if (firstOff == n)
        return;

    struct Run {
        std::size_t a, b; ///< Its first and last index, read cyclically.
    };
    std::vector<Run> runs;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (firstOff + k) % n;
        if (!isOnSide(i))
            continue;
        const std::size_t before = (i + n - 1) % n;
        if (!isOnSide(before))
            runs.push_back({i, i});
        else
            runs.back().b = i;
    }

    const int o = 1 - c;
    const SurfaceFrame frame(tessellator());
    const bool closedAlong = o == 0 ? frame.closedU : frame.closedV;
    const double period = o == 0 ? frame.periodU : frame.periodV;
    const double lo = o == 0 ? frame.uLo : frame.vLo, hi = o == 0 ? frame.uHi : frame.vHi;
    std::vector<char> role(n, 0); // 0 kept, 1 first of a run, 2 last of a run, 3 dropped
    std::vector<LoopVertexHandle> lastOfRun(n);
    std::vector<std::vector<LoopVertexHandle>> seamOfRun(n);
    for (const Run& run : runs) {
        const double arriving = coordinateOf(v[(run.a + n - 1) % n]->uv, o);
        const double leaving = coordinateOf(v[(run.b + 1) % n]->uv, o);
        // A run that arrives and leaves at one place inside the range but goes round the pole on its way, such as
        // the end of a slit, keeps its way across the seam: its two ends alone would say it went nowhere.
        if (closedAlong && period > 0 && arriving > lo + kOnSide && arriving < hi - kOnSide &&
            std::abs(leaving - arriving) < kOnSide) {
            double travel = 0, low = arriving, high = arriving;
            for (std::size_t i = run.a; i != run.b; i = (i + 1) % n) {
                const double here = coordinateOf(v[i]->uv, o), step = coordinateOf(v[(i + 1) % n]->uv, o) - here;
                // The shorter way round is taken for each step: with a period of 1, from 0.9 to
                // 0.1 counts as +0.2, not -0.8.
                travel += step - period * std::round(step / period);
                low = std::min(low, here);
                high = std::max(high, here);
            }
            if (high - low >= 0.5 * period && travel != 0) {
                // The way is laid in steps of an eighth of a turn at most, so that only the step across the seam reads
                // as a jump, even where the points on the two sides of the seam are taken for one.
                const double sign = travel < 0 ? -1 : 1, eighth = 0.125 * period;
                // With a range of 0 to 1, arriving at 0.3 and travelling down, the first way lays
                // 0.175, 0.05 and 0; the second starts at 1 and comes back to 0.3. The 1e-9 keeps
                // rounding from adding a step where the distance is a whole number of eighths.
                const auto lay = [&](double from, double to, bool withStart) {
                    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / eighth - 1e-9)));
                    for (int k = withStart ? 0 : 1; k <= steps; ++k) {
                        OdGePoint2d uv;
                        coordinateOf(uv, c) = value;
                        coordinateOf(uv, o) = k == steps ? to : from + sign * k * eighth;
                        seamOfRun[run.a].push_back(vertexPool().newVertex(uv, v[run.a]->pointIndex));
                    }
                };
                lay(arriving, travel < 0 ? lo : hi, false);
                lay(travel < 0 ? hi : lo, leaving, true);
                seamOfRun[run.a].pop_back(); // the run's last end stands there
            }
        }
        for (std::size_t i = run.a; i != run.b; i = (i + 1) % n)
            role[i] = 3;
        role[run.a] = 1;
        LoopVertexHandle last = v[run.b];
        if (last == v[run.a])
            last = vertexPool().newVertex(v[run.a]->uv, v[run.a]->pointIndex);
        // The vertices beside a run are off the side, so moving these ends does not alter what
        // another run reads as arriving or leaving. On a side v = 1, arriving at u = 0.2 and
        // leaving at 0.7 gives (0.2, 1) and (0.7, 1).
        coordinateOf(v[run.a]->uv, c) = value;
        coordinateOf(v[run.a]->uv, o) = arriving;
        coordinateOf(last->uv, c) = value;
        coordinateOf(last->uv, o) = leaving;
        if (run.a == run.b)
            lastOfRun[run.a] = last;
        else {
            role[run.b] = 2;
            v[run.b] = last;
        }
    }

    OdArray<LoopVertexHandle> collapsed;
    std::size_t laid = 0;
    for (const std::vector<LoopVertexHandle>& way : seamOfRun)
        laid += way.size();
    collapsed.reserve(n + runs.size() + laid);
    for (std::size_t i = 0; i < n; ++i) {
        if (role[i] == 3)
            continue;
        // The order is the run's first end, its way round the pole, then its last end, which for a
        // longer run comes from its own entry.
        collapsed.push_back(v[i]);
        collapsed.insert(collapsed.end(), seamOfRun[i].begin(), seamOfRun[i].end());
        if (!lastOfRun[i].isNull())
            collapsed.push_back(lastOfRun[i]);
    }
    v = std::move(collapsed);
}

void TrimLoopSet::closeAllLoops()
{
    // Ends with equal parameters may still be two records; afterwards first and last are one, so a
    // later change to one holds for the other.
    for (stLoop& loop : loops) {
        OdArray<LoopVertexHandle>& v = loop.vertices;
        if (!v.front()->uv.isEqualTo(v.back()->uv))
            v.push_back(v.front());
        else
            v.back() = v.front();
    }
}

bool TrimLoopSet::removeTinyLoops(double tolerance)
{
    std::erase_if(loops, [&](const stLoop& loop) {
        if (loop.vertices.size() < 3)
            return true;
        const double area = twiceSignedArea(loop);
        // The tolerance is measured against twice the area: a square of side 0.1 counts 0.02. The
        // result tells whether the set is now empty, not whether anything was removed.
        return -tolerance <= area && area <= tolerance;
    });
    return loops.empty();
}

void TrimLoopSet::flipLoopOrientations()
{
    for (stLoop& loop : loops) {
        // Only the two low bits change, and the vertices keep their order.
        const int low = (loop.orientation & 1) ? kClockwise : kCounterclockwise;
        loop.orientation = (loop.orientation & ~3) | low;
    }
}

bool TrimLoopSet::allLoopsCounterclockwise() const
{
    return std::none_of(loops.begin(), loops.end(),
                        [](const stLoop& loop) { return loop.crossesSeam || (loop.orientation & kClockwise); });
}

ParamBox TrimLoopSet::parameterBox()
{
    // box_ is left untouched when the set is empty, so the answer is then the one held from
    // before.
    loopSetBounds(box_, loops);
    return box_;
}

} // namespace zkx::mesh
