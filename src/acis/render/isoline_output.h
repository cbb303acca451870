#pragma once

#include "acis/render/loops/loop_assembly.h"
#include "kit/ge/hatch_strokes.h"

#include <cstdint>
#include <vector>

// The steps by which the iso-lines of a face are cut to its trimming loops.

namespace zkx {

/// The loops as segments, one loop after the other, `loopIndex` giving each segment's loop. A straight run along a
/// constant u or v (within 1e-10) becomes one segment; the segment that closes a loop is never merged, and a loop
/// whose last point repeats its first is not closed a second time.
std::vector<OdGeBoundarySegment> buildHatchBoundary(const mesh::TrimLoopSet& loops,
                                                    std::vector<std::int32_t>& loopIndex);

/// Drops the strokes that leave the surface's envelope by more than 0.01; `transposed` when they hold v in x and u
/// in y. A stroke of no length is dropped too: it would draw a point where a line touches a corner of the face.
void filterIsolineStrokes(std::vector<OdGeStroke>& strokes, const wrSurface& tessellator, bool transposed);

} // namespace zkx
