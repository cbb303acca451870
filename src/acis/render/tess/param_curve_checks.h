#pragma once

#include "acis/render/brep/handles.h"

// Whether the parameter curve that a coedge carries can stand for its edge on the face's surface.

namespace zkx {

/// The code of a coedge whose parameter curve fails its check.
inline constexpr int kParamCurveFails = 21;

/// Within 1e-8 of the envelope in each direction that is open; a closed direction is not tested.
bool isInsideSurfaceRange(const OdGeSurface& surface, const OdGePoint2d& uv);

/// Whether the parameter curve leads from near the edge's first end to near its last, within half a model unit,
/// as it stands or, failing that, turned round; `reversed` tells that it was turned. A closed edge is probed at a
/// fifth of its curve's interval from each end.
bool checkParamCurve(const OdBrEdge& edge, const OdBrCoEdge& coedge, bool& reversed, const OdGeSurface& surface);

/// The coedge's parameter curve, turned round where it runs against the edge; null when it has none, or one that
/// fails the check, and then `error` is `kParamCurveFails`.
std::unique_ptr<OdGeNurbCurve2d> usableParamCurve(const OdBrCoEdge& coedge, const OdBrEdge& edge,
                                                  const OdGeSurface& surface, int* error);

/// Whether no coedge of the face has a parameter curve that fails its check.
bool faceHasUsableParamCurves(const OdBrFace& face, const OdGeSurface& surface);

} // namespace zkx
