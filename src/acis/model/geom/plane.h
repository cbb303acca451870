#pragma once

#include "acis/model/geom/surface.h"

namespace zkx::sat {

/// A plane; its normal points outside. A normal without length becomes the z axis.
class c_Plane final : public c_Halfspace {
public:
    static constexpr std::string_view kClassName = "c_Plane";

    c_Plane() = default;
    /// `uDirection` is kept as it is given, and may be zero.
    c_Plane(const aPoint& origin, const aVector& normal, const aVector& uDirection);
    static c_Plane throughThreePoints(const aPoint& p1, const aPoint& p2, const aPoint& p3);
    /// The mitre plane at a corner of a polygon. None when a leg has no length, or the legs fold onto each other.
    static std::optional<c_Plane> bisectorPlane(const aPoint& previous, const aPoint& corner, const aPoint& next);

    const aPoint& origin() const { return origin_; }
    const aVector& normal() const { return normal_; }
    const aVector& uDirection() const { return uDirection_; }
    aVector xAxis() const { return uDirection_.unit(); }
    aVector yAxis() const { return normal_.cross(xAxis()); }

    double signedDistance(const aPoint& p) const { return (p - origin_).dot(normal_); }
    std::optional<aPoint> intersectLine(const aPoint& p, const aVector& direction) const;
    aPoint projectPoint(const aPoint& p) const { return p - signedDistance(p) * normal_; }

    std::string_view className() const override { return kClassName; }
    aVector normalAt(const aPoint& /*p*/) const override { return normal_; }
    OldStyleEntity makeOldStyleEntity() const override { return PlaneForm{origin_, normal_}; }
    PointSide classifyPoint(const aPoint& p) const override { return sideOf(signedDistance(p)); }

private:
    aPoint origin_;
    aVector normal_ = zAxisVector;
    aVector uDirection_;
};

} // namespace zkx::sat
