/*
 * Reads a surface's parameter ranges, closure and seam jumps once into plain numbers, so that the
 * frame keeps no reference to the tessellator; a range from 2 to 5 has period 3.
 */
#include "acis/render/loops/surface_queries.h"

namespace zkx::mesh {

SurfaceFrame::SurfaceFrame(const wrSurface& tessellator)
{
    const OdGeSurface& surface = tessellator.surface();
    const OdGeInterval &u = surface.uRange(), &v = surface.vRange();
    uLo = u.lowerBound();
    uHi = u.upperBound();
    vLo = v.lowerBound();
    vHi = v.upperBound();
    periodU = u.isBounded() ? uHi - uLo : -1;
    periodV = v.isBounded() ? vHi - vLo : -1;
    closedU = surface.isClosedInU();
    closedV = surface.isClosedInV();
    jumpU = tessellator.seamJump(kU);
    jumpV = tessellator.seamJump(kV);
}

} // namespace zkx::mesh
