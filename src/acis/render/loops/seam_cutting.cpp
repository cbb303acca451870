#include "acis/render/loops/trim_domain.h"

#include <utility>

namespace zkx {

void TrimDomain::cutLoopsAtSeams()
{
    for (const stLoop& loop : std::exchange(set_.loops, {})) {
        noteSeamPoints(loop);
        std::vector<stLoop> pieces = cutLoopAtSeams(loop);
        if (pieces.empty())
            continue;
        if (pieces.back().back().followsEdge && pieces.back().back().uv == pieces.front().front().uv) {
            pieces.back().pop_back();
            if (pieces.size() == 1) {
                set_.loops.push_back(std::move(pieces.front()));
                continue;
            }
            pieces.front().insert(pieces.front().begin(), pieces.back().begin(), pieces.back().end());
            pieces.pop_back();
        }
        std::move(pieces.begin(), pieces.end(), std::back_inserter(pieces_));
    }
    for (auto& points : seamPoints_) {
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
    }
}

void TrimDomain::noteSeamPoints(const stLoop& loop)
{
    for (const LoopVertex& vertex : loop)
        for (Direction direction : kDirections)
            if (tessellator_.isOnSeam(vertex.uv, direction))
                seamPoints_[direction].emplace_back(coordinate(vertex.uv, otherDirection(direction)),
                                                    vertex.pointIndex);
}

/// Gives each end that lies on a seam the bound nearer to the other end. A segment that runs along a seam goes to
/// the side on which it runs counter-clockwise, which has the face inside the rectangle.
std::pair<LoopVertex, LoopVertex> TrimDomain::settleSeamPoints(LoopVertex from, LoopVertex to) const
{
    for (Direction direction : kDirections) {
        const OdGeInterval& range = tessellator_.envelope()[direction];
        const bool fromIsOnSeam = tessellator_.isOnSeam(from.uv, direction);
        const bool toIsOnSeam = tessellator_.isOnSeam(to.uv, direction);
        const double along = tessellator_.paramDistance(from.uv, to.uv, otherDirection(direction));
        const bool isHigh = fromIsOnSeam && toIsOnSeam
                                ? (along > 0) == (direction == kU)
                                : coordinate(fromIsOnSeam ? to.uv : from.uv, direction) > range.at(0.5);
        const double bound = isHigh ? range.upperBound() : range.lowerBound();
        if (fromIsOnSeam)
            coordinate(from.uv, direction) = bound;
        if (toIsOnSeam)
            coordinate(to.uv, direction) = bound;
    }
    return {from, to};
}

/// Chains the settled segments as long as each starts where the one before has ended. A stretch along a collapsed
/// side is left out, for the walk along the sides to supply.
std::vector<stLoop> TrimDomain::cutLoopAtSeams(const stLoop& loop) const
{
    std::vector<stLoop> pieces;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (!loop[i].followsEdge)
            continue;
        const auto [from, to] = settleSeamPoints(loop[i], vertexAfter(loop, i));
        if (pieces.empty() || !pieces.back().back().followsEdge || pieces.back().back().uv != from.uv)
            pieces.push_back({from});
        pieces.back().push_back(to);
    }
    return pieces;
}

} // namespace zkx
