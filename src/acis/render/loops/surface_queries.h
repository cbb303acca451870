#pragma once

#include "acis/render/tess/wr_surface.h"

// What the loop passes ask of a face's tessellator, in the words they use: bounds, periods and seams.

namespace zkx::mesh {

/// The surface's parameter rectangle and how it closes.
struct SurfaceFrame {
    double uLo = 0, uHi = 0, vLo = 0, vHi = 0;
    double periodU = -1, periodV = -1; ///< -1 where the range is not bounded on both sides.
    bool closedU = false, closedV = false;
    double jumpU = 0, jumpV = 0; ///< The seam jumps: +infinity where there is no seam.

    explicit SurfaceFrame(const wrSurface& tessellator);
};

} // namespace zkx::mesh
