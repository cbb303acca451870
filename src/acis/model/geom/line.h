#pragma once

#include "acis/model/geom/curve.h"

namespace zkx::sat {

struct Segment {
    aPoint start, end;
};

/// An infinite line. Its parameter is the signed distance from `point()`, whatever the length of `direction()`.
class c_Line final : public c_Curve {
public:
    static constexpr std::string_view kClassName = "c_Line";

    c_Line() = default;
    /// A direction without length becomes the z axis.
    c_Line(const aPoint& point, const aVector& direction);

    const aPoint& point() const { return point_; }
    const aVector& direction() const { return direction_; }
    const aVector& unitDirection() const { return unitDirection_; }
    aPoint pointAt(double t) const { return point_ + t * unitDirection_; }
    aPoint footOfPerpendicular(const aPoint& p) const { return pointAt(getParameterOf(p)); }

    /// The one point in which two segments meet, their ends included.
    static std::optional<aPoint> segmentIntersection(const Segment& a, const Segment& b,
                                                     double tolerance = fineTolerance);

    std::string_view className() const override { return kClassName; }
    bool sameCurve(const c_Curve& other) const override;
    double minParam() const override { return -HUGE_VAL; }
    double maxParam() const override { return HUGE_VAL; }
    std::optional<aPoint> getPointAt(double t) const override { return pointAt(t); }
    double getParameterOf(const aPoint& p) const override { return (p - point_).dot(unitDirection_); }
    bool contains(const aPoint& p) const override { return footOfPerpendicular(p).isEqual(p); }
    std::optional<aPoint> closestPoint(const aPoint& p) const override { return footOfPerpendicular(p); }
    aVector tangentAt(const aPoint& /*p*/) const override { return direction_; }
    OldStyleEntity makeOldStyleEntity() const override { return LineForm{point_, unitDirection_}; }

private:
    aPoint point_;
    aVector direction_ = zAxisVector;
    aVector unitDirection_ = zAxisVector;
};

} // namespace zkx::sat
