#pragma once

#include <vector>

#include "kit/plot/dwf/opcode_stream.h"

namespace zkx::plot::dwf {

/// Turns each ring of an even-odd area so that rings nested an even number of times (outlines) run
/// counter-clockwise and the others (holes, islands in holes, ...) clockwise. A reader that fills by the non-zero
/// rule then fills what an even-odd reader does. Nesting is judged by one vertex of each ring, so rings that cross
/// one another keep whatever turn that vertex gives them.
void windByNesting(std::vector<std::vector<StreamPoint>>& rings);

} // namespace zkx::plot::dwf
