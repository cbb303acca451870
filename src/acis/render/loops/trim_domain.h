#pragma once

#include "acis/render/loops/trim_loop_set.h"

namespace zkx {

/// Lays the loops of a face on a closed surface out in the parameter rectangle.
///
/// A loop is cut into pieces wherever it passes a seam or a pole, so that each piece enters the rectangle at one side
/// and leaves it at another. Since the face lies to the left of every piece, its border goes on from an exit
/// counter-clockwise along the sides to the next entry.
class TrimDomain {
public:
    explicit TrimDomain(TrimLoopSet& set) : set_(set), tessellator_(set.tessellator) {}

    /// Leaves in the set the loops that need no cut, and keeps the pieces of the others.
    void cutLoopsAtSeams();
    bool hasPieces() const { return !pieces_.empty(); }

    /// Adds the loops that the pieces make. False when exits and entries do not alternate, or when the way from one
    /// to the next leads along a side at which the surface is open.
    bool joinPiecesAlongSides();

    /// Whether the surface has no border of its own, so that a face may be all of it but for some holes.
    bool isWrapped() const;

    /// Adds the whole rectangle as a loop.
    void closeDomainSides();

private:
    /// A place on the way counter-clockwise round the rectangle.
    struct SidePlace {
        Side side;
        double travelled; ///< The parameter along the side, signed so that it grows on that way.

        auto operator<=>(const SidePlace&) const = default;
    };

    struct SideCrossing {
        SidePlace place;

        /// The cosine between the way along the side and the piece's end segment, seen from the side. It orders
        /// pieces that meet the side at one place. The two banks of a slit lean alike: the entry comes first there,
        /// which leads the border away from the slit.
        double lean;
        bool isExit;
        std::size_t piece;

        auto operator<=>(const SideCrossing&) const = default;
    };

    /// In the order of their places.
    using DomainSideList = std::vector<SideCrossing>;

    void noteSeamPoints(const stLoop& loop);
    std::pair<LoopVertex, LoopVertex> settleSeamPoints(LoopVertex from, LoopVertex to) const;
    std::vector<stLoop> cutLoopAtSeams(const stLoop& loop) const;
    bool isPassable(Side side) const;
    std::optional<DomainSideList> sortAllSides() const;
    std::optional<SideCrossing> crossingOf(std::size_t piece, bool isExit) const;
    bool walkAlongSides(SidePlace from, const SidePlace& to, bool goesRound, stLoop& loop) const;
    void appendSeamPoints(const SidePlace& from, double to, stLoop& loop) const;
    SidePlace cornerBefore(Side side) const;
    OdGePoint2d sidePoint(const SidePlace& place) const;

    TrimLoopSet& set_;
    const wrSurface& tessellator_;
    std::vector<stLoop> pieces_;

    /// By direction, the loop vertices on its seam as their other parameter and their point index, ascending. Both
    /// sides of the seam get them all.
    std::array<std::vector<std::pair<double, int>>, 2> seamPoints_;
};

} // namespace zkx
