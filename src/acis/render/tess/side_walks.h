#pragma once

#include "acis/render/tess/param_space.h"

#include <vector>

namespace zkx {

/// Appends the (u, v) points of a walk along a collapsed side, on which `fixed` keeps `value` while the other
/// parameter runs from `from` to `to`: both ends, a point a tenth of `step` inside each, and the points a whole step,
/// two steps and so on from `from` that lie before the inner point at `to` (the first of them in any case). A step
/// that is not a positive finite number gives the two ends alone, so that the walk always ends.
void appendSideWalk(std::vector<OdGePoint2d>& output, Direction fixed, double value, double from, double to,
                    double step);

} // namespace zkx
