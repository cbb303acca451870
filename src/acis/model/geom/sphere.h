#pragma once

#include "acis/model/geom/surface.h"

namespace zkx::sat {

/// A sphere. A radius below `generalTolerance` becomes 1; the two axes are kept as they are given.
class c_Sphere final : public c_Quadric {
public:
    static constexpr std::string_view kClassName = "c_Sphere";

    c_Sphere() = default;
    c_Sphere(const aPoint& center, double radius, const aVector& refAxis = xAxisVector,
             const aVector& poleAxis = zAxisVector);

    const aPoint& center() const { return center_; }
    double radius() const { return radius_; }
    const aVector& refAxis() const { return refAxis_; }
    const aVector& poleAxis() const { return poleAxis_; }

    /// The nearest point of the surface; none for the centre.
    std::optional<aPoint> project(const aPoint& p) const;

    std::string_view className() const override { return kClassName; }
    aVector normalAt(const aPoint& p) const override { return (p - center_).unit(); }
    CurveList silhouette(const aVector& view) const override;
    /// Great circles, at least one.
    CurveList curvesThrough(const aPoint& p, int count) const override;
    OldStyleEntity makeOldStyleEntity() const override { return SphereForm{center_, radius_}; }
    PointSide classifyPoint(const aPoint& p) const override { return sideOf(p.distanceTo(center_) - radius_); }
    Coefficients algebraicCoefficients() const override;

private:
    aPoint center_;
    double radius_ = 1;
    aVector refAxis_ = xAxisVector;
    aVector poleAxis_ = zAxisVector;
};

} // namespace zkx::sat
