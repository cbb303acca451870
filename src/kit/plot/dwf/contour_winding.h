#pragma once

#include <vector>

#include "kit/plot/dwf/opcode_stream.h"

namespace zkx::plot::dwf {

/// Turns each ring of an even-odd area so that rings nested an even number of times (outlines) run
/// counter-clockwise and the others (holes, islands in holes, ...) clockwise. A reader that fills by the non-zero
/// rule then fills what an even-odd reader does. Nesting is judged by one vertex of each ring, so rings that cross
/// one another keep whatever turn that vertex gives them. A grid over the rings' bounds lets each vertex meet only
/// the rings near it, so that thousands of islands side by side cost about linear time.
void windByNesting(std::vector<std::vector<StreamPoint>>& rings);

} // namespace zkx::plot::dwf
