#pragma once

#include "acis/render/loops/trim_loop_set.h"

namespace zkx {

/// The boundary of a face as loops that lie flat in its parameter rectangle. There are none when the face encloses
/// nothing, or when its loops contradict each other at a seam.
TrimLoopSet buildFaceLoops(const FaceTessellatorEntry& entry, const EdgeSampleStore& store);

} // namespace zkx
