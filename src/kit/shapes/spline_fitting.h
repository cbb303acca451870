#pragma once

#include "kit/db/entities/curves.h"

namespace zkx {

/// Gives `spline` the knots and control points of the cubic through its fit points, parametrised by chord length.
/// An end without a given tangent has no curvature; a closed curve without tangents is smooth at its seam.
/// Points that repeat their predecessor are passed over. Without fit points, nothing changes.
void fitSpline(SplineFields& spline);

} // namespace zkx
