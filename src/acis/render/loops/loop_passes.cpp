/*
 * Collects the boundary samples of a face into loops and repairs them in passes that rewrite the
 * set in place: repeated points go, runs on poles are reduced, seam crossings get a vertex, and
 * tiny loops are dropped. A vertex's `followsEdge` flag speaks for the segment that leaves it, and
 * the passes hand it on to one another. Collapsing a pole creates segments without the flag, and
 * grid refinement divides only those, so it has to come after. The test for a bounding loop relies
 * on the sense that collecting gave the loops.
 */
#include "acis/render/loops/loop_passes.h"

#include "acis/render/brep/traversers.h"
#include "kit/ge/hatch_strokes.h"

namespace zkx {
namespace {

void reverseLoop(stLoop& loop)
{
    // Reversing the vertices leaves each flag at the end of its segment, so the swaps move all
    // flags one place forward and the first to the back. For A, B, C with flags ab, bc, ca, the
    // reversed C, B, A needs bc, ab, ca.
    std::reverse(loop.begin(), loop.end());
    for (std::size_t i = 1; i < loop.size(); ++i)
        std::swap(loop[i - 1].followsEdge, loop[i].followsEdge);
}

/// Only the search on a NURBS surface can answer differently for the same point.
void unifySharedPoints(TrimLoopSet& set)
{
    constexpr double kSamePlace = 1e-4; // of the envelope
    std::unordered_map<int, OdGePoint2d> firstSeen;
    for (stLoop& loop : set.loops) {
        for (LoopVertex& vertex : loop) {
            // Each vertex is compared with the first one seen for its pool point, in any loop, so
            // small differences can't add up. One that is farther off in either direction keeps
            // its own parameters.
            const OdGePoint2d& first = firstSeen.try_emplace(vertex.pointIndex, vertex.uv).first->second;
            const auto isNear = [&](Direction d) {
                return std::abs(set.tessellator.paramDistance(first, vertex.uv, d)) <=
                       kSamePlace * set.tessellator.envelope()[d].length();
            };
            if (isNear(kU) && isNear(kV))
                vertex.uv = first;
        }
    }
}

/// The direction of a step along a seam decides on which side of the rectangle it lies, so one that is mere noise
/// must not count as a step.
bool isSamePlace(const wrSurface& tessellator, const OdGePoint2d& a, const OdGePoint2d& b)
{
    return a.isEqualTo(b) || std::any_of(kDirections.begin(), kDirections.end(), [&](Direction seam) {
               const Direction along = otherDirection(seam);
               return tessellator.isOnSeam(a, seam) && tessellator.isOnSeam(b, seam) &&
                      std::abs(tessellator.paramDistance(a, b, along)) <
                          tessellator.seamTolerance() * tessellator.envelope()[along].length();
           });
}

stLoop collapseSideRuns(const wrSurface& tessellator, const stLoop& loop)
{
    const auto isOffPoles = [&](const LoopVertex& vertex) { return !tessellator.poleAt(vertex.uv); };
    // A loop that lies wholly on poles has no neighbour to take a position from, and comes back
    // empty.
    if (std::none_of(loop.begin(), loop.end(), isOffPoles))
        return {};
    stLoop collapsed;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const auto pole = tessellator.poleAt(loop[i].uv);
        if (!pole) {
            collapsed.push_back(loop[i]);
            continue;
        }
        // Adds the pole point with the running coordinate of a neighbour off this pole. If the
        // pole lies at v = 1 and the neighbours at u = 0.2 and 0.7, one vertex becomes (0.2, 1)
        // and (0.7, 1), and the segment between them follows no edge. Points inside a run have
        // both neighbours on the pole and vanish.
        const auto appendFacing = [&](const LoopVertex& neighbour, bool followsEdge) {
            if (tessellator.poleAt(neighbour.uv) == pole)
                return;
            const Direction running = otherDirection(fixedDirection(*pole));
            collapsed.push_back({loop[i], followsEdge});
            coordinate(collapsed.back().uv, running) = coordinate(neighbour.uv, running);
        };
        appendFacing(i == 0 ? loop.back() : loop[i - 1], false);
        appendFacing(vertexAfter(loop, i), true);
    }
    return collapsed;
}

stLoop splitAtSeam(const wrSurface& tessellator, const stLoop& loop, Direction direction)
{
    const OdGeInterval& range = tessellator.envelope()[direction];
    const Direction other = otherDirection(direction);
    stLoop split;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        split.push_back(loop[i]);
        const OdGePoint2d &from = loop[i].uv, &to = vertexAfter(loop, i).uv;
        const double start = coordinate(from, direction), travel = tessellator.paramDistance(from, to, direction);
        // Only an edge segment that leaves the range with both ends off the seam is split; an end
        // on the seam already provides the vertex.
        if (!loop[i].followsEdge || range.contains(start + travel, 0) || tessellator.isOnSeam(from, direction) ||
            tessellator.isOnSeam(to, direction))
            continue;
        // With range [0, 1], start 0.9 and travel 0.2, the end 1.1 is clamped to 1 and the share
        // is 0.5. The new vertex gets the lower bound whichever way the seam is crossed.
        const double share = (range.clamp(start + travel) - start) / travel;
        const double across = coordinate(from, other) + share * tessellator.paramDistance(from, to, other);
        split.push_back(
            {{paramPoint(direction, range.lowerBound(),
                         tessellator.isClosed(other) ? tessellator.envelope()[other].wrap(across) : across)}});
    }
    return split;
}

void appendGridCrossings(stLoop& loop, OdGePoint2d from, OdGePoint2d to, const std::array<GridLines, 2>& grid,
                         PointBudget& budget)
{
    // The segment must run along u or v: the crossings vary in one coordinate and take the other
    // from `from`.
    const Direction running = from.x == to.x ? kV : kU;
    const double start = coordinate(from, running), end = coordinate(to, running);
    const OdGeInterval stretch(std::min(start, end), std::max(start, end));
    const double cell = grid[running].spacing - kZeroStep;
    if (stretch.length() <= cell + kZeroStep)
        return;
    std::vector<double> lines = OdGeEqualStepHatchStrokes(grid[running].first, cell).positionsIn(stretch);
    // If the budget refuses, the segment stays whole; it is never divided in part.
    if (!budget.take(lines.size()))
        return;
    if (start > end)
        std::reverse(lines.begin(), lines.end());
    // The negative tolerance leaves out lines at the two ends, which would repeat their vertices.
    for (double line : lines)
        if (stretch.contains(line, -kZeroStep))
            loop.push_back({{paramPoint(running, line, coordinate(from, otherDirection(running)))}, false});
}

} // namespace

void collectFaceLoops(TrimLoopSet& set, const OdBrFace& face, const EdgeSampleStore& store)
{
    for (const OdBrLoop& brepLoop : OdBrFaceLoopTraverser(face)) {
        // A loop is added even if none of its coedges has samples; it then stays empty.
        stLoop& loop = set.loops.emplace_back();
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(brepLoop))
            if (const CoedgeSamples* samples = store.find(coedge))
                for (const BoundaryPoint& point : *samples)
                    loop.push_back({point});
    }
    if (!set.tessellator.isMeshReversed())
        flipLoopOrientations(set);
}

void removeRepeatedPoints(TrimLoopSet& set)
{
    // Must come before the comparison below, which would otherwise see two nearby parameter points
    // where the pool has one.
    if (set.tessellator.surface().type() == OdGeEntityType::NurbSurface)
        unifySharedPoints(set);
    const auto coincide = [&](const LoopVertex& a, const LoopVertex& b) {
        return isSamePlace(set.tessellator, a.uv, b.uv);
    };
    for (stLoop& loop : set.loops) {
        loop.erase(std::unique(loop.begin(), loop.end(), coincide), loop.end());
        // The closing repeat is dropped from the back. A loop that is down to one vertex coincides
        // with itself and ends up empty.
        while (!loop.empty() && coincide(loop.front(), loop.back()))
            loop.pop_back();
    }
}

void collapseDegenerateSides(TrimLoopSet& set)
{
    if (!set.tessellator.poles().empty())
        for (stLoop& loop : set.loops)
            loop = collapseSideRuns(set.tessellator, loop);
}

void normalizeLoopsOnClosedSurface(TrimLoopSet& set)
{
    // On a surface closed both ways, the second direction splits the loops that the first has
    // already split.
    for (Direction direction : kDirections)
        if (set.tessellator.isClosed(direction))
            for (stLoop& loop : set.loops)
                loop = splitAtSeam(set.tessellator, loop, direction);
}

void removeTinyLoops(TrimLoopSet& set)
{
    constexpr double kTiny = 1e-7; // in parameters, or of the loop's box where that is smaller
    std::erase_if(set.loops, [](const stLoop& loop) {
        const ParamBox box = loopBounds(loop);
        // A loop with a box of 0.01 by 0.01 is measured against 1e-11 instead of 1e-7, so small
        // loops that fill their box survive. The negated comparison also removes a loop whose area
        // is not a number.
        return !(std::abs(twiceSignedArea(loop)) > kTiny * std::min(1.0, box[kU].length() * box[kV].length()));
    });
}

bool hasBoundingLoop(const TrimLoopSet& set)
{
    // The loop with the largest absolute area decides by its sign: 2 and -0.5 give true, 2 and -3
    // give false. A set without loops gives false.
    double largest = 0;
    for (const stLoop& loop : set.loops)
        if (const double area = twiceSignedArea(loop); std::abs(area) > std::abs(largest))
            largest = area;
    return largest > 0;
}

void flipLoopOrientations(TrimLoopSet& set)
{
    std::for_each(set.loops.begin(), set.loops.end(), reverseLoop);
}

void refineLoopsAtGrid(TrimLoopSet& set, PointBudget& budget)
{
    // One box and one grid serve all loops, so their new vertices lie on common lines.
    const ParamBox box = set.parameterBox();
    const std::array grid{set.tessellator.getMeshGrid(kU, box[kU]), set.tessellator.getMeshGrid(kV, box[kV])};
    for (stLoop& loop : set.loops) {
        // Built apart from `loop`, whose unchanged vertices are still read as neighbours.
        stLoop refined;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            refined.push_back(loop[i]);
            if (!loop[i].followsEdge)
                appendGridCrossings(refined, loop[i].uv, vertexAfter(loop, i).uv, grid, budget);
        }
        loop = std::move(refined);
    }
}

} // namespace zkx
