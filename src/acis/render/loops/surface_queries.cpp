#include "acis/render/loops/surface_queries.h"

namespace zkx::mesh {

bool isDegenerateSide(const wrSurface& tessellator, unsigned mask)
{
    return ((mask & kUMaxSide) && tessellator.isDegenerateSide(kRight)) ||
           ((mask & kVMaxSide) && tessellator.isDegenerateSide(kTop)) ||
           ((mask & kUMinSide) && tessellator.isDegenerateSide(kLeft)) ||
           ((mask & kVMinSide) && tessellator.isDegenerateSide(kBottom));
}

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
