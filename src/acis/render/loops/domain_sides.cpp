/*
 * Keeps the crossings of trimming loops with each side of the parameter rectangle and pairs them
 * into stretches. Crossings are appended in any order; sorting puts them in order along the side,
 * and only then do the neighbours that partnerOf reads belong together. Sorting may copy crossings
 * and so lose their visited flags, so it belongs before the pieces are joined. Identifiers stay
 * with their crossings through sorting and erasing, while positions in the list do not.
 */
#include "acis/render/loops/domain_sides.h"

#include "kit/base/error.h"

#include <algorithm>
#include <compare>

namespace zkx::mesh {
namespace {

constexpr double kSamePlace = 1e-10;

} // namespace

bool crossingPrecedes(const SideCrossing& a, const SideCrossing& b)
{
    if (b.t - a.t > kSamePlace)
        return true;
    return std::abs(a.t - b.t) < kSamePlace && a.dir == 1 && b.dir == -1;
}

int DomainSideList::addCrossing(double t, int dir, int loop, int point)
{
    constexpr std::uint32_t kNarrowCount = kSideIdStride, kWideCount = kWideSideIdStride;
    if (counter_ == kWideCount)
        throwOdError(OdResult::OutOfMemory);
    // The counter never goes down, so the identifier of an erased crossing is not given again. On
    // the top side the first 1000 crossings get 1000 to 1999 and the next one 100001000, from
    // which sideOfCrossingId still reads side 0.
    const std::uint32_t base = counter_ < kNarrowCount ? idBase_ : idBase_ / kSideIdStride * kWideSideIdStride;
    const int id = static_cast<int>(base + counter_++);
    crossings_.push_back({t, dir, loop, point, id});
    return id;
}

bool DomainSideList::eraseCrossing(int id)
{
    const auto found =
        std::find_if(crossings_.begin(), crossings_.end(), [&](const SideCrossing& c) { return c.id == id; });
    if (found == crossings_.end())
        return false;
    crossings_.erase(found);
    return true;
}

SideCrossing* DomainSideList::partnerOf(int id)
{
    const auto found =
        std::find_if(crossings_.begin(), crossings_.end(), [&](const SideCrossing& c) { return c.id == id; });
    if (found == crossings_.end())
        return nullptr;
    found->visited = true;
    // An opening crossing is paired with the one after it, a closing one with the one before; a
    // neighbour of the same direction, or the end of the list, gives null. The partner itself is
    // not marked.
    if (found->dir != -1) {
        const auto next = found + 1;
        return next != crossings_.end() && next->dir == -1 ? &*next : nullptr;
    }
    return found != crossings_.begin() && (found - 1)->dir == 1 ? &*(found - 1) : nullptr;
}

SideCrossing* DomainSideList::firstUnvisited()
{
    const auto found = std::find_if(crossings_.begin(), crossings_.end(),
                                    [](const SideCrossing& c) { return !c.visited && c.loop != -1; });
    return found == crossings_.end() ? nullptr : &*found;
}

void DomainSideList::reverseFrom(std::size_t from)
{
    for (std::size_t i = from; i < crossings_.size(); ++i)
        if (crossings_[i].dir == 1 || crossings_[i].dir == -1)
            crossings_[i].dir = -crossings_[i].dir;
}

// The order with its tolerance is not transitive, which a library sort may not be given: sort by position, then
// within each run of crossings at one place put the openings first.
void DomainSideList::sortCrossings()
{
    std::sort(crossings_.begin(), crossings_.end(), [](const SideCrossing& a, const SideCrossing& b) {
        const auto order = std::strong_order(a.t, b.t);
        return order < 0 || (order == 0 && a.dir > b.dir);
    });
    for (auto run = crossings_.begin(); run != crossings_.end();) {
        // Each crossing is compared with the one before it, so a run may be longer than the
        // tolerance: 0, 0.6e-10 and 1.2e-10 are one place.
        auto runEnd = run + 1;
        while (runEnd != crossings_.end() && std::abs(runEnd->t - (runEnd - 1)->t) < kSamePlace)
            ++runEnd;
        std::stable_partition(run, runEnd, [](const SideCrossing& c) { return c.dir == 1; });
        run = runEnd;
    }
}

void DomainSideList::sortAndAlternate()
{
    sortCrossings();
    int expected = 1;
    for (std::size_t i = 0; i < crossings_.size(); ++i) {
        const bool matches = expected == 1 ? crossings_[i].dir == 1 : crossings_[i].dir != 1;
        if (matches) {
            expected = -expected;
        } else if (i + 1 < crossings_.size() && std::abs(crossings_[i].t - crossings_[i + 1].t) < kSamePlace) {
            // Directions +1, +1, -1, -1 at 0, 5, 5, 9 become +1, -1, +1, -1. The pair closes and
            // opens again, so `expected` stays as it is. A mismatch with no neighbour at its place
            // is left alone.
            crossings_[i].dir = expected;
            crossings_[i + 1].dir = -expected;
        }
    }
}

bool DomainSideList::startsWithPlus()
{
    if (crossings_.empty())
        return false;
    sortCrossings();
    return crossings_.front().dir == 1;
}

bool DomainSideList::endsWithMinus()
{
    if (crossings_.empty())
        return false;
    sortCrossings();
    return crossings_.back().dir == -1;
}

DomainSides::DomainSides()
    : lists_{DomainSideList(1 * kSideIdStride), DomainSideList(2 * kSideIdStride), DomainSideList(3 * kSideIdStride),
             DomainSideList(4 * kSideIdStride)}
{
}

void DomainSides::sortAllSides()
{
    for (DomainSide side : {DomainSide::Right, DomainSide::Left, DomainSide::Top, DomainSide::Bottom})
        (*this)[side].sortAndAlternate();
}

void DomainSides::reverseAllSides()
{
    for (DomainSide side : {DomainSide::Top, DomainSide::Bottom, DomainSide::Right, DomainSide::Left})
        if ((*this)[side].isActive())
            (*this)[side].reverseFrom(0);
}

OdGePoint2d DomainSides::sidePoint(const SideCrossing& crossing, int s) const
{
    const double bound = lists_.at(static_cast<std::size_t>(s)).bound();
    return s == 0 || s == 2 ? OdGePoint2d{crossing.t, bound} : OdGePoint2d{bound, crossing.t};
}

} // namespace zkx::mesh
