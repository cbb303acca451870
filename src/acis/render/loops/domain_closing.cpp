/*
 * Completes the crossing lists of the four sides on a surface that wraps in both directions, so
 * that opened stretches have an end. A side whose sorted list begins with a closing crossing, or
 * ends with an opening one, gets the corner it lacks; its opposite side and the side that joins
 * them there get matching ones. Opposite sides are compared last, when the corners are in.
 */
#include "acis/render/loops/surface_queries.h"
#include "acis/render/loops/trim_domain_sides.h"

namespace zkx::mesh {

bool TrimDomain::closeDomainSides(TrimLoopSet& set)
{
    const OdGeSurface& surface = surface_->surface();
    const bool closedU = surface.isClosedInU(), closedV = surface.isClosedInV();
    const bool wrappedU = closedU || (surface_->isDegenerateSide(kUMinSide) && surface_->isDegenerateSide(kUMaxSide));
    const bool wrappedV = closedV || (surface_->isDegenerateSide(kVMinSide) && surface_->isDegenerateSide(kVMaxSide));
    if (!wrappedU || !wrappedV)
        return true;

    DomainSideList &top = sides_[DomainSide::Top], &right = sides_[DomainSide::Right];
    DomainSideList &bottom = sides_[DomainSide::Bottom], &left = sides_[DomainSide::Left];
    const auto corner = [](DomainSideList& side, double t, int dir) { side.addCrossing(t, dir, -1, -1); };
    if (!right.isEmpty()) {
        // With the bottom at v = 0 and a single crossing of direction -1 at v = 0.3 on the right,
        // the right opens at 0, so 0 to 0.3 is inside; the left opens at 0 too, and the bottom is
        // opened and closed at its two ends.
        if (!right.startsWithPlus()) {
            corner(right, bottom.bound(), 1);
            corner(left, bottom.bound(), 1);
            corner(bottom, left.bound(), 1);
            corner(bottom, right.bound(), -1);
        }
        if (!right.endsWithMinus()) {
            corner(right, top.bound(), -1);
            corner(left, top.bound(), -1);
            corner(top, left.bound(), 1);
            corner(top, right.bound(), -1);
        }
    }
    if (!top.isEmpty()) {
        if (!top.startsWithPlus()) {
            corner(top, left.bound(), 1);
            corner(bottom, left.bound(), 1);
            corner(left, bottom.bound(), 1);
            corner(left, top.bound(), -1);
        }
        if (!top.endsWithMinus()) {
            corner(top, right.bound(), -1);
            corner(bottom, right.bound(), -1);
            corner(right, bottom.bound(), 1);
            corner(right, top.bound(), -1);
        }
    }

    // Also true of a set without loops, which then gets the whole rectangle. Its last handle is
    // the first one's record, and the point index -1 leaves each point to be evaluated when
    // pointOf first asks for it.
    if (set.allLoopsCounterclockwise()) {
        const OdGeInterval &u = surface.uRange(), &v = surface.vRange();
        const double uLo = u.isBounded() ? u.lowerBound() : 0, uHi = u.isBounded() ? u.upperBound() : 0;
        const double vLo = v.isBounded() ? v.lowerBound() : 0, vHi = v.isBounded() ? v.upperBound() : 0;
        stLoop& rectangle = set.loops.emplace_back();
        for (const OdGePoint2d& uv : {OdGePoint2d{uHi, vHi}, {uLo, vHi}, {uLo, vLo}, {uHi, vLo}})
            rectangle.vertices.push_back(vertexPool_->newVertex(uv, -1));
        rectangle.vertices.push_back(rectangle.vertices.front());
        rectangle.orientation = kClockwise | kRectangleSides;
    }

    if (!right.isEmpty() && !left.isEmpty() &&
        (left.startsWithPlus() != right.startsWithPlus() || left.endsWithMinus() != right.endsWithMinus()))
        return false;
    if (!top.isEmpty() && !bottom.isEmpty() &&
        (bottom.startsWithPlus() != top.startsWithPlus() || bottom.endsWithMinus() != top.endsWithMinus()))
        return false;
    return true;
}

} // namespace zkx::mesh
