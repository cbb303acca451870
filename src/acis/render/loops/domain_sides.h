#pragma once

#include "kit/base/array.h"
#include "kit/ge/point.h"

#include <array>
#include <cstdint>

// Where trimming loops meet the sides of the parameter rectangle of a closed surface. Each side keeps its crossings
// in order along it; after sorting, a crossing of direction +1 opens a stretch of the side that lies inside the face
// and the next one of direction -1 closes it.

namespace zkx::mesh {

/// Always numbered so. A crossing's identifier is its side's base, 1000 (s + 1), plus a running number, so that the
/// side of an identifier is the identifier / 1000 - 1. A side that passes 999 crossings numbers its further ones
/// from its wide base, 10^8 (s + 1), where the side is the identifier / 10^8 - 1.
enum class DomainSide : int { Top = 0, Right = 1, Bottom = 2, Left = 3 };

inline constexpr int kSideIdStride = 1000;
inline constexpr int kWideSideIdStride = 100'000'000;

constexpr int sideOfCrossingId(int id)
{
    return id >= kWideSideIdStride ? id / kWideSideIdStride - 1 : id / kSideIdStride - 1;
}

struct SideCrossing {
    SideCrossing() = default;
    SideCrossing(double t, int dir, int loop, int point, int id) : t(t), dir(dir), loop(loop), point(point), id(id) {}
    /// A copy, as the list makes when it grows, starts unvisited; an assignment, as it makes when a crossing before
    /// is erased, keeps the flag.
    SideCrossing(const SideCrossing& other) : SideCrossing(other.t, other.dir, other.loop, other.point, other.id) {}
    SideCrossing& operator=(const SideCrossing&) = default;

    double t = 0;   ///< Along the side: a u on the top and the bottom, a v on the right and the left.
    int dir = 0;    ///< +1 or -1.
    int loop = -1;  ///< The trimming loop, or -1 for a corner of the rectangle.
    int point = -1; ///< The loop vertex, negated where the loop leaves the rectangle; -1 for a corner.
    int id = -1;
    bool visited = false; ///< Set while pieces are joined.
};

/// Crossings within 1e-10 along the side are at one place; there a +1 comes before a -1.
bool crossingPrecedes(const SideCrossing& a, const SideCrossing& b);

class DomainSideList {
public:
    explicit DomainSideList(std::uint32_t idBase) : idBase_(idBase) {}

    void setBound(double value)
    {
        bound_ = value;
        active_ = true;
    }
    double bound() const { return bound_; }
    bool isActive() const { return active_; }
    bool isEmpty() const { return crossings_.empty(); }
    std::uint32_t idBase() const { return idBase_; }

    OdArray<SideCrossing>& crossings() { return crossings_; }
    const OdArray<SideCrossing>& crossings() const { return crossings_; }

    /// Answers the new crossing's identifier. Past 10^8 - 1 crossings on one side raises OdResult::OutOfMemory.
    int addCrossing(double t, int dir, int loop, int point);
    bool eraseCrossing(int id);

    /// Marks the crossing visited and answers its neighbour on the other end of its stretch, or null.
    SideCrossing* partnerOf(int id);

    /// The first crossing of a loop that is not yet visited; corners are passed over.
    SideCrossing* firstUnvisited();

    SideCrossing* first() { return crossings_.empty() ? nullptr : &crossings_.front(); }
    SideCrossing* last() { return &crossings_.back(); }

    /// Turns the direction of every crossing from index `from` on.
    void reverseFrom(std::size_t from);

    /// Sorts, and where two crossings at one place have the same direction, makes them open and close a stretch.
    void sortAndAlternate();

    /// Both sort first; false on an empty list.
    bool startsWithPlus();
    bool endsWithMinus();

private:
    void sortCrossings();

    bool active_ = false;
    double bound_ = 0;
    std::uint32_t counter_ = 0;
    std::uint32_t idBase_;
    OdArray<SideCrossing> crossings_;
};

/// The four sides of a face's parameter rectangle, by `DomainSide`.
class DomainSides {
public:
    DomainSides();

    DomainSideList& operator[](DomainSide side) { return lists_[static_cast<std::size_t>(side)]; }
    DomainSideList& side(int s) { return lists_.at(static_cast<std::size_t>(s)); }
    DomainSideList& sideOf(int id) { return side(sideOfCrossingId(id)); }

    /// Right, left, top, bottom.
    void sortAllSides();

    /// Turns every crossing of the sides whose bounds are known: top, bottom, right, left.
    void reverseAllSides();

    /// Where the crossing lies on side `s`.
    OdGePoint2d sidePoint(const SideCrossing& crossing, int s) const;

private:
    std::array<DomainSideList, 4> lists_;
};

} // namespace zkx::mesh
