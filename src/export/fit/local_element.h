#pragma once

#include "export/fit/fit_curve.h"

namespace zkx::fit {

/// The searches that follow local elements give up after so many steps.
inline constexpr int kMaxSearchRounds = 21;

/// The point, line or circle that stands for a curve near one parameter, seen along z.
struct LocalElement {
    enum class Shape { Point, Line, Circle };

    Shape shape = Shape::Point;
    Vector3 point;
    Vector3 tangent;
    Vector3 centre; ///< of a circle; else the point
    double speed = 0;
    double radius = 0; ///< positive for a left turn; `kInfinite` for a line

    /// The parameter step along a line to the foot of the target.
    double stepAlongLine(const Vector3& target) const { return dot(target - point, tangent) / speed; }

    /// The turn about a circle's centre from the point to a direction.
    double angleTo(const Vector3& direction) const;

    /// The parameter step along a circle that turns it by the angle.
    double stepForAngle(double angle) const { return radius * angle / speed; }
};

Result<LocalElement> localElement(const FitCurve& curve, double t);

/// False for a step so long that the element says nothing about where it lands.
bool isCredibleStep(const FitCurve& curve, double step);

/// Whether a step that has led to t is lost in rounding.
bool isNegligibleStep(double step, double t);

} // namespace zkx::fit
