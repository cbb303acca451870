#pragma once

#include "acis/render/brep/handles.h"
#include "acis/render/tess/wr_surface.h"

namespace zkx {

/// A coedge's curve in the parameters of its face, lined up with the curve of its edge.
struct CoedgeParamCurve {
    OdGeNurbCurve2d curve;
    double parameterOffset = 0;

    OdGePoint2d pointAt(double edgeParam) const { return curve.evalPoint(edgeParam - parameterOffset); }
};

/// The coedge's parameter curve, turned round if need be, when it follows the edge over `range` of `edgeCurve` to
/// within half a model unit. Nothing when the coedge has none, or one that fails that check both ways.
std::optional<CoedgeParamCurve> usableParamCurve(const OdBrCoEdge& coedge, const OdGeCurve3d& edgeCurve,
                                                 const OdGeInterval& range, const wrSurface& tessellator);

} // namespace zkx
