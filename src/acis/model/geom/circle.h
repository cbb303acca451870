#pragma once

#include "acis/model/geom/conic.h"

namespace zkx::sat {

/// A circle. A radius below `generalTolerance` becomes 0.
class c_Circle final : public c_Conic {
public:
    static constexpr std::string_view kClassName = "c_Circle";

    c_Circle() : c_Conic(originPoint, {}, 1, 1) {}
    c_Circle(const aPoint& center, const aVector& firstAxis, const aVector& normal, double radius);
    c_Circle(const aPoint& center, const aVector& normal, double radius) : c_Circle(center, zeroVector, normal, radius)
    {
    }

    /// Starts at `p0` and runs through `p1` to `p2`. Points on one line give none.
    static std::optional<c_Circle> throughThreePoints(const aPoint& p0, const aPoint& p1, const aPoint& p2);
    /// The circle on which an ellipse or a NURBS curve lies, if there is one.
    static std::optional<c_Circle> fromCurve(const c_Curve& curve);

    double radius() const { return majorRadius(); }

    std::string_view className() const override { return kClassName; }
    bool sameCurve(const c_Curve& other) const override;
    bool paramInInterval(double t, double t0, double t1, Direction direction) const override;
    double getParameterOf(const aPoint& p) const override { return frame().angleOf(p - center()); }
    bool contains(const aPoint& p) const override;
    /// Answers only for points whose distance from the centre is within 2 % of the radius.
    std::optional<aPoint> closestPoint(const aPoint& p) const override;
    aVector tangentAt(const aPoint& p) const override { return normal().cross(p - center()).unit(); }
    OldStyleEntity makeOldStyleEntity() const override { return CircleForm{center(), frame(), radius()}; }
};

} // namespace zkx::sat
