#pragma once

#include "acis/model/geom/form_intersections.h"

/// A line or a circle against an ellipse, a parabola or a hyperbola. Where it meets the conic's plane, the points are
/// tested; where it lies in that plane, a quadratic or a quartic is solved.
namespace zkx::sat {

FormIntersection intersectLineEllipse(const LineForm& line, const EllipseForm& ellipse);
FormIntersection intersectLineParabola(const LineForm& line, const ParabolaForm& parabola);
FormIntersection intersectLineHyperbola(const LineForm& line, const HyperbolaForm& hyperbola);

FormIntersection intersectCircleEllipse(const CircleForm& circle, const EllipseForm& ellipse);
FormIntersection intersectCircleParabola(const CircleForm& circle, const ParabolaForm& parabola);
FormIntersection intersectCircleHyperbola(const CircleForm& circle, const HyperbolaForm& hyperbola);

} // namespace zkx::sat
