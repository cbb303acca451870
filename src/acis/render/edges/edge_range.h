#pragma once

#include "acis/render/brep/edge_curves.h"

namespace zkx {

/// The period of an ellipse, whole or not, and of a closed spline; else 0.
double closedCurvePeriod(const OdGeCurve3d& curve);

/// The parameters at which an edge starts and ends on its curve, given its ends in the curve's direction. On an
/// ellipse or a closed spline the end follows the start, by a whole period for a closed edge; elsewhere they stand
/// in whichever order the vertices project.
OdGeInterval edgeParameterRange(const EdgeEnds& ends, const OdGeCurve3d& curve);

} // namespace zkx
