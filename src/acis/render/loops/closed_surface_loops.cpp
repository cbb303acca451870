/*
 * Brings loops on a closed surface to consistent places in its parameter rectangle, where one
 * point in space can have several parameter positions. Points outside the bounds are first shifted
 * by whole periods. Corners on collapsed sides then move to the side's other end where the
 * neighbouring points and the mesh direction call for it. On a surface closed both ways, corners
 * are finally set to the bounds nearest to a point before them. The steps change the vertices in
 * place, and each relies on the one before.
 */
#include "acis/render/loops/loop_repairs.h"
#include "acis/render/loops/surface_queries.h"

#include <cmath>

namespace zkx::mesh {
namespace {

/// One corner of a collapsed side, and whether a point there moves to the side's other end: under the rule of the
/// point before it, and under that of the point after it, for the value of `reversed` given.
struct CornerPass {
    unsigned side;
    // True for the sides that run along u. The surface must be closed in the direction in which
    // the side runs, otherwise its two ends are not interchangeable.
    bool needsClosedU;
    int across;      ///< The coordinate that is constant along the side: 0 u, 1 v.
    bool atUpperEnd; ///< Whether the corner lies at the upper bound along the side.
    bool movesByPrev, movesByNext;
};

// In each row the two rules are opposite, and so are the rows for the two ends of a side. A point
// moved because of one neighbour is thus not moved back by the same rule in the next row.
constexpr CornerPass kCornerPasses[] = {
    {kVMaxSide, true, 1, false, false, true}, {kVMaxSide, true, 1, true, true, false},
    {kVMinSide, true, 1, false, true, false}, {kVMinSide, true, 1, true, false, true},
    {kUMinSide, false, 0, true, true, false}, {kUMinSide, false, 0, false, false, true},
    {kUMaxSide, false, 0, true, false, true}, {kUMaxSide, false, 0, false, true, false},
};

// With bounds 0 and 6 and a period of 6, 13 becomes 1 and -1 becomes 5. Both 0 and 6 stay as they
// are, so a point on the seam keeps its side.
void wrap(double& value, double lo, double hi, double period, double tolerance)
{
    // Written as a negation so that a NaN period is turned away too.
    if (!(period > 0))
        return;
    constexpr int kMostPeriods = 1000; // a point further out is not brought back
    for (int i = 0; i < kMostPeriods && value < lo - tolerance; ++i)
        value += period;
    for (int i = 0; i < kMostPeriods && value > hi + tolerance; ++i)
        value -= period;
}

} // namespace

void normalizeLoopsOnClosedSurface(TrimLoopSet& set, bool reversed, double tolerance)
{
    if (set.loops.empty())
        return;
    const SurfaceFrame f(set.tessellator());
    const OdGeTol tol{tolerance, tolerance};
    const double lower[] = {f.uLo, f.vLo}, upper[] = {f.uHi, f.vHi};

    for (stLoop& loop : set.loops) {
        OdArray<LoopVertexHandle>& v = loop.vertices;
        const std::size_t n = v.size();
        // Settled before any point moves, because the moves below can part the first point from
        // the last.
        const bool closed = n > 2 && v.front()->uv.isEqualTo(v.back()->uv, tol);

        if (f.closedU || f.closedV) {
            for (const LoopVertexHandle& vertex : v) {
                if (f.closedU)
                    wrap(vertex->uv.x, f.uLo, f.uHi, f.periodU, tolerance);
                if (f.closedV)
                    wrap(vertex->uv.y, f.vLo, f.vHi, f.periodV, tolerance);
            }
        }

        for (const CornerPass& pass : kCornerPasses) {
            if (!set.tessellator().isDegenerateSide(pass.side) || !(pass.needsClosedU ? f.closedU : f.closedV))
                continue;
            const int across = pass.across, along = 1 - across;
            const bool isUpperSide = pass.side == kVMaxSide || pass.side == kUMaxSide;
            const double sideValue = isUpperSide ? upper[across] : lower[across];
            const double cornerAlong = pass.atUpperEnd ? upper[along] : lower[along];
            const double otherEndAlong = pass.atUpperEnd ? lower[along] : upper[along];
            const OdGePoint2d corner =
                across == 0 ? OdGePoint2d{sideValue, cornerAlong} : OdGePoint2d{cornerAlong, sideValue};
            // The neighbour must lie on the side but not at its other end, where the corner would
            // land on top of it.
            const auto leadsAlongSide = [&](LoopVertexHandle w) {
                return std::abs(coordinateOf(w->uv, across) - sideValue) < tolerance &&
                       std::abs(coordinateOf(w->uv, along) - otherEndAlong) >= tolerance;
            };
            for (std::size_t i = 0; i < n; ++i) {
                if (!v[i]->uv.isEqualTo(corner, tol))
                    continue;
                // In a closed loop the last point repeats the first and is stepped over: with n =
                // 5, the point before index 0 is index 3, and the point after index 4 is index 1.
                const LoopVertexHandle prev = v[i > 0 ? i - 1 : closed ? n - 2 : n - 1];
                const LoopVertexHandle next = v[i + 1 < n ? i + 1 : closed ? 1 : 0];
                bool moves = false;
                // The point before decides; the point after is asked only where the one before
                // does not lie along the side. On the upper v side with u from 0 to 6 and
                // `reversed` false, a corner at u = 0 that follows a point at u = 4 moves to u =
                // 6.
                if (leadsAlongSide(prev))
                    moves = reversed == pass.movesByPrev;
                else if (leadsAlongSide(next))
                    moves = reversed == pass.movesByNext;
                if (moves)
                    coordinateOf(v[i]->uv, along) = otherEndAlong;
            }
        }

        if (f.closedU && f.closedV) {
            const OdGePoint2d corners[] = {{f.uLo, f.vLo}, {f.uLo, f.vHi}, {f.uHi, f.vHi}, {f.uHi, f.vLo}};
            const auto isCorner = [&](LoopVertexHandle w) {
                return std::any_of(std::begin(corners), std::end(corners),
                                   [&](const OdGePoint2d& c) { return w->uv.isEqualTo(c, tol); });
            };
            for (std::size_t k = 0; k < n; ++k) {
                if (!isCorner(v[k]))
                    continue;
                // The point before has already been settled in this pass. The first point has
                // none, so the search runs back from the end to the last point that is no corner.
                std::size_t reference = k - 1;
                if (k == 0) {
                    reference = n;
                    for (std::size_t j = n; j-- > 0;)
                        if (!isCorner(v[j])) {
                            reference = j;
                            break;
                        }
                }
                const OdGePoint2d r = v[reference]->uv; // throws where every vertex is a corner
                // Rounds to the nearest whole period from the lower bound. With bounds 0 and 6, 2
                // gives 0 and 4 gives 6; the middle, 3, goes up to 6.
                const auto nearestBound = [](double value, double lo, double period) {
                    return lo + std::floor((value - lo) / period + 0.5) * period;
                };
                v[k]->uv = {nearestBound(r.x, f.uLo, f.periodU), nearestBound(r.y, f.vLo, f.periodV)};
            }
        }
    }
}

} // namespace zkx::mesh
