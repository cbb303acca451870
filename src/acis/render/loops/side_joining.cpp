/*
 * Closes the pieces that cutting at seams has left, by linking them along the sides of the
 * parameter rectangle. Each piece end becomes a place on a side, measured in the sense of travel;
 * the places are sorted, and from an exit the walk goes on to the next entry, picking up corners
 * and noted seam points. `cutLoopsAtSeams` must have filled `pieces_` and sorted `seamPoints_`
 * before. The same walk, begun and ended at one corner, yields the whole rectangle.
 */
#include "acis/render/loops/trim_domain.h"

namespace zkx {
namespace {

/// Starts a stretch along a side at `vertex`, unless the loop is there already.
void appendSideVertex(stLoop& loop, const BoundaryPoint& vertex)
{
    if (loop.empty() || loop.back().uv != vertex.uv)
        loop.push_back({vertex, false});
}

} // namespace

bool TrimDomain::isPassable(Side side) const
{
    return tessellator_.isClosed(fixedDirection(side)) || tessellator_.isDegenerateSide(side);
}

bool TrimDomain::isWrapped() const
{
    return std::all_of(kSides.begin(), kSides.end(), [&](Side side) { return isPassable(side); });
}

// Places hold the coordinate times the travel sense, so they grow along the way on every side. On
// a side over [0, 5] travelled downwards, the start is -5, the point at 3 is -3 and the far end is
// 0.
TrimDomain::SidePlace TrimDomain::cornerBefore(Side side) const
{
    const OdGeInterval& range = tessellator_.envelope()[otherDirection(fixedDirection(side))];
    return {side, travelSense(side) > 0 ? range.lowerBound() : -range.upperBound()};
}

OdGePoint2d TrimDomain::sidePoint(const SidePlace& place) const
{
    return paramPoint(fixedDirection(place.side), sideBound(tessellator_.envelope(), place.side),
                      place.travelled * travelSense(place.side));
}

/// A corner counts to the side that starts there.
std::optional<TrimDomain::SideCrossing> TrimDomain::crossingOf(std::size_t piece, bool isExit) const
{
    const stLoop& vertices = pieces_[piece];
    const OdGePoint2d end = isExit ? vertices.back().uv : vertices.front().uv;
    // Takes a piece of at least two vertices, which `cutLoopAtSeams` provides by pushing both ends
    // of a segment.
    const OdGePoint2d inner = vertices[isExit ? vertices.size() - 2 : 1].uv;
    const auto liesOn = [&](Side side) {
        // Exact equality works for seam points because `settleSeamPoints` has written the bound
        // itself into them.
        return isPassable(side) && coordinate(end, fixedDirection(side)) == sideBound(tessellator_.envelope(), side);
    };
    for (Side side : kSides) {
        if (!liesOn(side) || liesOn(nextSide(side)))
            continue;
        const Direction running = otherDirection(fixedDirection(side));
        // The share of the piece's end segment that runs along the side, from -1 to 1. An end
        // segment of no length gives a value that isn't finite, and counts as 0 below.
        const double lean = (coordinate(inner, running) - coordinate(end, running)) / inner.distanceTo(end);
        return SideCrossing{{side, coordinate(end, running) * travelSense(side)},
                            std::isfinite(lean) ? lean * travelSense(side) : 0,
                            isExit,
                            piece};
    }
    return std::nullopt;
}

std::optional<TrimDomain::DomainSideList> TrimDomain::sortAllSides() const
{
    DomainSideList crossings;
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
        const auto entry = crossingOf(piece, false), exit = crossingOf(piece, true);
        if (!entry || !exit)
            return std::nullopt;
        crossings.insert(crossings.end(), {*entry, *exit});
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

void TrimDomain::appendSeamPoints(const SidePlace& from, double to, stLoop& loop) const
{
    const double sense = travelSense(from.side);
    // Seam points are sorted by plain coordinate, so the places are turned back into coordinates.
    // Going from -4 to -1 with sense -1 gives 1 to 4; of points at 1, 2, 3 and 4, it appends 2 and
    // 3, then reverses them to 3, 2.
    const double low = std::min(from.travelled * sense, to * sense),
                 high = std::max(from.travelled * sense, to * sense);
    const auto& points = seamPoints_[fixedDirection(from.side)];
    const std::size_t first = loop.size();
    auto point = std::partition_point(points.begin(), points.end(), [&](const auto& p) { return p.first <= low; });
    for (; point != points.end() && point->first < high; ++point)
        appendSideVertex(loop, {sidePoint({from.side, point->first * sense}), point->second});
    // Reverses just the points added here; what the loop held before keeps its order.
    if (sense < 0)
        std::reverse(loop.begin() + first, loop.end());
}

/// Appends what lies between the two places. `goesRound` tells that the way passes the corner at which places start.
bool TrimDomain::walkAlongSides(SidePlace from, const SidePlace& to, bool goesRound, stLoop& loop) const
{
    // `goesRound` forces a full circuit even where both places share a side, as when the entry
    // lies before the exit on it.
    while (goesRound || from.side != to.side) {
        const SidePlace corner = cornerBefore(nextSide(from.side));
        if (!isPassable(corner.side))
            return false;
        const Direction running = fixedDirection(corner.side);
        appendSeamPoints(from, coordinate(sidePoint(corner), running) * travelSense(from.side), loop);
        appendSideVertex(loop, {sidePoint(corner)});
        // The sorted order starts at the corner of the first side, so once past it the walk needs
        // only to reach the side of `to`.
        goesRound &= corner.side != kSides.front();
        from = corner;
    }
    appendSeamPoints(from, to.travelled, loop);
    // The entry's own vertex follows, or already opens the loop, so a point at the same place
    // would repeat it. Needs a loop that isn't empty.
    if (loop.back().uv == sidePoint(to))
        loop.pop_back();
    return true;
}

bool TrimDomain::joinPiecesAlongSides()
{
    const auto crossings = sortAllSides();
    if (!crossings)
        return false;
    std::vector<std::size_t> exitOf(pieces_.size());
    for (std::size_t i = 0; i < crossings->size(); ++i) {
        // Exits and entries must alternate, the last with the first included. Each exit then leads
        // to an entry of its own, and so every chain of pieces returns to the one it began with.
        if ((*crossings)[i].isExit == (*crossings)[(i + 1) % crossings->size()].isExit)
            return false;
        if ((*crossings)[i].isExit)
            exitOf[(*crossings)[i].piece] = i;
    }

    std::vector<bool> joined(pieces_.size());
    for (std::size_t first = 0; first < pieces_.size(); ++first) {
        stLoop loop;
        for (std::size_t piece = first; !joined[piece];) {
            joined[piece] = true;
            loop.insert(loop.end(), pieces_[piece].begin(), pieces_[piece].end());
            // The flag speaks of the segment that leaves the vertex, and from here the loop runs
            // along a side.
            loop.back().followsEdge = false;
            const std::size_t exit = exitOf[piece], entry = (exit + 1) % crossings->size();
            // With four crossings, the exit at 3 leads to the entry at 0, and 0 < 3 tells that the
            // way passes the starting corner.
            if (!walkAlongSides((*crossings)[exit].place, (*crossings)[entry].place, entry < exit, loop))
                return false;
            piece = (*crossings)[entry].piece;
        }
        if (!loop.empty())
            set_.loops.push_back(std::move(loop));
    }
    return true;
}

void TrimDomain::closeDomainSides()
{
    const SidePlace start = cornerBefore(kSides.front());
    stLoop rectangle;
    appendSideVertex(rectangle, {sidePoint(start)});
    // A side that can't be passed ends the walk, and no rectangle is added.
    if (walkAlongSides(start, start, true, rectangle))
        set_.loops.push_back(std::move(rectangle));
}

} // namespace zkx
