#pragma once

#include "acis/render/tess/wr_surface.h"

// What the loop passes ask of a face's tessellator, in the words they use: sides by their bit, bounds and periods.

namespace zkx::mesh {

/// Collapsed sides by bit: 1 u at its upper bound, 2 v upper, 4 u lower, 8 v lower.
enum SideBit : unsigned { kUMaxSide = 1, kVMaxSide = 2, kUMinSide = 4, kVMinSide = 8, kAnySide = 15 };

/// Whether one of the sides in `mask` collapses to a point.
bool isDegenerateSide(const wrSurface& tessellator, unsigned mask);

/// The surface's parameter rectangle and how it closes.
struct SurfaceFrame {
    double uLo = 0, uHi = 0, vLo = 0, vHi = 0;
    double periodU = -1, periodV = -1; ///< -1 where the range is not bounded on both sides.
    bool closedU = false, closedV = false;
    double jumpU = 0, jumpV = 0; ///< The seam jumps: +infinity where there is no seam.

    explicit SurfaceFrame(const wrSurface& tessellator);
};

} // namespace zkx::mesh
