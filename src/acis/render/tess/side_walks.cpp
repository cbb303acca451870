/*
 * Builds the list of points for a walk along a collapsed side, in either sense.
 */
#include "acis/render/tess/side_walks.h"

#include <cmath>

namespace zkx {

void appendSideWalk(std::vector<OdGePoint2d>& output, Direction fixed, double value, double from, double to,
                    double step)
{
    constexpr double kInnerShare = 0.1;
    // The walk computes only the running parameter; paramPoint pairs it with the fixed one.
    const auto append = [&](double along) { output.push_back(paramPoint(fixed, value, along)); };
    append(from);
    if (!std::isfinite(step) || step <= 0) {
        append(to);
        return;
    }
    const double sense = to < from ? -1 : 1;
    const double innerEnd = to - sense * kInnerShare * step;
    append(from + sense * kInnerShare * step);
    double along = from + sense * step;
    append(along);
    // From 0 to 1 with step 0.3 the walk is 0, 0.03, 0.3, 0.6, 0.9, 0.97, 1.
    for (along += sense * step; sense * (innerEnd - along) > 0; along += sense * step)
        append(along);
    append(innerEnd);
    append(to);
}

} // namespace zkx
