/*
 * Projects an edge's two ends onto its curve and adds one period where the end falls before the
 * start.
 */
#include "acis/render/edges/edge_range.h"

namespace zkx {

double closedCurvePeriod(const OdGeCurve3d& curve)
{
    if (curve.type() == OdGeEntityType::EllipArc3d)
        return kTwoPi;
    return curve.type() == OdGeEntityType::NurbCurve3d && curve.isClosed() ? curve.getInterval().length() : 0;
}

OdGeInterval edgeParameterRange(const EdgeEnds& ends, const OdGeCurve3d& curve)
{
    const double period = closedCurvePeriod(curve);
    const double start = curve.paramOf(ends.start);
    if (ends.coincide()) {
        const bool isOpenSpline = curve.type() == OdGeEntityType::NurbCurve3d && period == 0;
        return isOpenSpline ? curve.getInterval() : OdGeInterval(start, start + period);
    }
    const double end = curve.paramOf(ends.end);
    // With period 10, a start at 8 and an end at 2 give 8 to 12. With period 0 the interval stays
    // descending.
    return {start, end < start ? end + period : end};
}

} // namespace zkx
