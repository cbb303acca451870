#pragma once

#include "acis/model/geom/polynomial.h"

#include <array>

/// Equations in t = tan(θ/2), solved for θ in (-π, π]. Each is solved twice, for t and for -1/t, and each time only the
/// roots within [-1, 1] are kept, where they are well conditioned. Angles closer than 1e-5 are one.
namespace zkx::sat {

/// Ascending. Where a·t² + b·t + c has no t in it, the code is -4, or -1 if it is all zero; where that is so for -1/t,
/// -8 or -2 is added.
Solution solveHalfAngleQuadratic(double a, double b, double c);

/// The coefficients stand in ascending powers.
std::vector<PolyRoot> solveHalfAngleQuartic(const std::array<double, 5>& coefficients);

} // namespace zkx::sat
