#pragma once

#include "kit/db/entities/curves.h"
#include "kit/db/entities/hatch.h"

namespace zkx {

/// Gives `spline` the knots and control points of the cubic through its fit points, parametrised by chord length.
/// An end without a given tangent has no curvature; a closed curve without tangents is smooth at its seam.
/// Points that repeat their predecessor are passed over. Without fit points, nothing changes.
void fitSpline(SplineFields& spline);

/// The same for a spline edge of a hatch that has fit points but no control points, which then keeps only the control
/// points; any other is left alone.
void fitSpline(HatchSplineEdge& edge);

} // namespace zkx
