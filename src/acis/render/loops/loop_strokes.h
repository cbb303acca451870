#pragma once

#include "acis/render/loops/trim_loop_set.h"
#include "kit/ge/hatch_strokes.h"

namespace zkx {

/// The pieces of a family of lines, on which the parameter of `fixed` is constant, that lie inside the loops. A
/// stroke has that parameter in x and the other in y. Segments are numbered by their first vertex, through all loops.
std::vector<OdGeStroke> strokesInsideLoops(const TrimLoopSet& set, Direction fixed, const OdGeHatchStrokes& family,
                                           double tolerance);

} // namespace zkx
