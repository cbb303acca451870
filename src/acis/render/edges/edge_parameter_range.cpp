/*
 * Finds the parameters t0 and t1 between which an edge lies on its curve by projecting its end
 * points. Distinct ends are put in ascending order on splines and elliptical arcs, by whole
 * periods where the curve is periodic and by a swap on an open spline. Coinciding ends mean the
 * curve's whole interval, or one turn that begins at the vertex.
 */
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/tess/edge_param_points.h"

namespace zkx::mesh {
namespace {

constexpr double kSameKnot = 1e-10;
constexpr double kWithinTurn = 1e-9;
constexpr int kMostTurns = 1000; // a parameter further out is not brought back

bool isWithin(double value, double bound, double tolerance)
{
    return -tolerance < value - bound && value - bound < tolerance;
}

} // namespace

// On an open spline with knots from 0 to 1, -0.2 and 1.3 become 0 and 1. On a closed one only near
// misses are snapped, because a range may rightly run past the last knot. Without knots both
// values stay as they are.
void snapToKnotRange(double& t0, double& t1, const OdGeNurbCurve3d& curve)
{
    const OdGeKnotVector& knots = curve.knots();
    if (knots.size() == 0)
        return;
    const double first = knots[0], last = knots[knots.size() - 1];
    const bool closed = curve.isClosed();
    if (isWithin(first, t0, kSameKnot) || (first > t0 && !closed))
        t0 = first;
    if (isWithin(last, t1, kSameKnot) || (last < t1 && !closed))
        t1 = last;
}

void edgeParameterRange(EdgeEnds& ends, const OdGeCurve3d& curve, double& t0, double& t1)
{
    const auto* nurbs =
        curve.type() == OdGeEntityType::NurbCurve3d ? static_cast<const OdGeNurbCurve3d*>(&curve) : nullptr;
    const bool isArc = isEllipticalArc(curve);
    if (!ends.start.isEqualTo(ends.end)) {
        t0 = curve.paramOf(ends.start);
        t1 = curve.paramOf(ends.end);
        if (nurbs) {
            if (t1 < t0) {
                if (curve.isClosed()) {
                    const double period = curve.getInterval().length();
                    // With a period of 10, a start at 8 and an end at 2 become 8 and 12. A period
                    // of 0 would never close the gap, hence the test.
                    for (int i = 0; i < kMostTurns && t1 < t0 && period > 0; ++i)
                        t1 += period;
                } else {
                    std::swap(t0, t1);
                    // The points are swapped along with the parameters, so that the caller's
                    // `start` remains the point at t0.
                    std::swap(ends.start, ends.end);
                }
            }
            snapToKnotRange(t0, t1, *nurbs);
        } else if (isArc) {
            for (int i = 0; i < kMostTurns && t1 < t0; ++i)
                t1 += kTwoPi;
            const OdGeInterval range = curve.getInterval();
            const double lo = range.lowerBound(), hi = range.upperBound();
            // Both parameters move together, which keeps the sweep of the arc. The tolerance stops
            // a value that misses a bound by rounding from being thrown a whole turn away.
            for (int i = 0; i < kMostTurns && t0 < lo && !isWithin(t0, lo, kWithinTurn); ++i)
                t0 += kTwoPi, t1 += kTwoPi;
            for (int i = 0; i < kMostTurns && t1 < lo && !isWithin(t1, lo, kWithinTurn); ++i)
                t0 += kTwoPi, t1 += kTwoPi;
            for (int i = 0; i < kMostTurns && t0 > hi && !isWithin(t0, hi, kWithinTurn); ++i)
                t0 -= kTwoPi, t1 -= kTwoPi;
            for (int i = 0; i < kMostTurns && t1 > hi && !isWithin(t1, hi, kWithinTurn); ++i)
                t0 -= kTwoPi, t1 -= kTwoPi;
        }
        return;
    }
    const OdGeInterval range = curve.getInterval();
    t0 = range.lowerBound();
    t1 = range.upperBound();
    const double v = curve.paramOf(ends.start);
    if (isWithin(v, t0, 1e-10) || isWithin(v, t1, 1e-10))
        return;
    // The vertex lies inside the interval, so the edge starts there: on a closed spline of length
    // 10, a vertex at 3 gives 3 to 13.
    t0 = t1 = v;
    if (nurbs) {
        t1 = t0 + range.length();
        snapToKnotRange(t0, t1, *nurbs);
    } else if (isArc) {
        t1 = t0 + kTwoPi;
    }
}

} // namespace zkx::mesh
