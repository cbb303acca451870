/*
 * Copies the curve of a record into NURBS form and fits its parameters to a surface's range; a
 * straight is built from its two end points, and an intcurve lends its approximation.
 */
#include "acis/model/sat/generating_curve.h"

#include "acis/model/sat/intcurve_records.h"

namespace zkx::sat {
namespace {

c_NURBSCurve segmentOf(const acis_Straight& straight, const acis_Interval& range)
{
    ParamRange ends{0, 1};
    range.applyBounds(ends);
    c_NURBSCurve segment(straight.pointAtFileParameter(ends.low), straight.pointAtFileParameter(ends.high));
    // Keeps the file's parameters on the segment: cut to [0, 3], it runs from 0 to 3.
    segment.reparametrize(ends.low, ends.high);
    return segment;
}

} // namespace

c_NURBSCurve nurbsOfCurve(const acis_Curve* record, const acis_Interval& range)
{
    if (const auto* straight = dynamic_cast<const acis_Straight*>(record))
        return segmentOf(*straight, range);
    const c_NURBSCurve* approximation = approximationOf(record);
    if (!approximation)
        return {};

    c_NURBSCurve nurbs = *approximation;
    ParamRange limits = nurbs.range();
    const bool mirrored = range.applyBounds(limits);
    // A symmetric range is its own mirror image, so there only the record can tell.
    if (mirrored && (limits.low != -limits.high || record->isReversed())) {
        // A curve over [2, 5] with the range [-5, -2] is turned, then renumbered from -5 to -2.
        nurbs.reverse();
        nurbs.reparametrize(limits.low, limits.high);
    }
    return nurbs;
}

} // namespace zkx::sat
