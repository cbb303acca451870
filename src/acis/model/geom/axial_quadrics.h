#pragma once

#include "acis/model/geom/surface.h"

namespace zkx::sat {

class c_Line;

/// A cone or a cylinder. Angles run from `refAxis()` towards `secondAxis()`; the curves that it answers are rulings.
/// A cone has both nappes.
class c_AxialQuadric : public c_Quadric {
public:
    /// The apex of a cone; a point of a cylinder's axis.
    const aPoint& origin() const { return origin_; }
    const aVector& refAxis() const { return frame_.u; }
    const aVector& secondAxis() const { return frame_.v; }
    const aVector& axis() const { return frame_.w; }

    /// Whether a cone was described as narrowing along its axis.
    bool negativeSine() const { return negativeSine_; }
    void setNegativeSine(bool negative) { negativeSine_ = negative; }

    /// The nearest point of the surface. A cone answers a point of its axis as it stands; a cylinder has none for
    /// it. The elliptic shapes report that they have none.
    virtual std::optional<aPoint> project(const aPoint& p) const;

protected:
    c_AxialQuadric(const aPoint& origin, const aVector& refAxis, const aVector& axis)
        : origin_(origin), frame_(makeOrthonormalFrame(refAxis, axis))
    {
    }

    const Frame& frame() const { return frame_; }
    aVector::Parts partsOf(const aPoint& p) const { return axis().decompose(p - origin_); }

    virtual c_Line ruling(double angle) const = 0;
    CurveList evenRulings(double firstAngle, int count) const;
    /// The two rulings at the roots of a·t² + b·t + c in the tangent of the half angle; none without a root.
    CurveList rulingsAtRoots(double a, double b, double c) const;
    CurveList coneSilhouette(const aVector& view, double halfAngle, double ratio) const;
    CurveList coneRulingsThrough(const aPoint& p, int count) const;
    /// Of scale·|x - origin|² - ((x - origin)·axis)² - radius².
    Coefficients coefficientsOf(double scale, double radius) const;

private:
    aPoint origin_;
    Frame frame_;
    bool negativeSine_ = false;
};

/// A half angle below 0.001 becomes π/4.
class c_Cone final : public c_AxialQuadric {
public:
    static constexpr std::string_view kClassName = "c_Cone";

    c_Cone(const aPoint& apex, const aVector& refAxis, const aVector& axis, double halfAngle, double baseRadius);

    double halfAngle() const { return halfAngle_; }
    /// The radius of the circle by which the cone was described.
    double baseRadius() const { return baseRadius_; }

    std::string_view className() const override { return kClassName; }
    aVector normalAt(const aPoint& p) const override { return coneNormal(form(), p).normal; }
    CurveList silhouette(const aVector& view) const override { return coneSilhouette(view, halfAngle_, 1); }
    CurveList isoCurves(int count) const override;
    CurveList curvesThrough(const aPoint& p, int count) const override { return coneRulingsThrough(p, count); }
    OldStyleEntity makeOldStyleEntity() const override { return form(); }
    PointSide classifyPoint(const aPoint& p) const override;
    Coefficients algebraicCoefficients() const override;
    std::optional<aPoint> project(const aPoint& p) const override;

private:
    ConeForm form() const { return {origin(), frame(), halfAngle_}; }
    c_Line ruling(double angle) const override;

    double halfAngle_, baseRadius_;
};

/// A radius below `generalTolerance` becomes 1.
class c_Cylinder final : public c_AxialQuadric {
public:
    static constexpr std::string_view kClassName = "c_Cylinder";

    c_Cylinder(const aPoint& origin, const aVector& refAxis, const aVector& axis, double radius);

    double radius() const { return radius_; }

    std::string_view className() const override { return kClassName; }
    aVector normalAt(const aPoint& p) const override { return partsOf(p).across.unit(); }
    CurveList silhouette(const aVector& view) const override;
    CurveList isoCurves(int count) const override;
    OldStyleEntity makeOldStyleEntity() const override { return CylinderForm{origin(), frame(), radius_}; }
    PointSide classifyPoint(const aPoint& p) const override { return sideOf(partsOf(p).across.length() - radius_); }
    Coefficients algebraicCoefficients() const override { return coefficientsOf(1, radius_); }
    std::optional<aPoint> project(const aPoint& p) const override;

private:
    c_Line ruling(double angle) const override;

    double radius_;
};

/// The half angle is that towards the major axis, `refAxis()`. Degenerate radii both become 1.
class c_EllCone final : public c_AxialQuadric {
public:
    static constexpr std::string_view kClassName = "c_EllCone";

    c_EllCone(const aPoint& apex, const aVector& refAxis, const aVector& axis, double halfAngle, double minor,
              double major);

    double halfAngle() const { return halfAngle_; }
    double minorRadius() const { return minorRadius_; }
    double majorRadius() const { return majorRadius_; }
    double ratio() const { return minorRadius_ / majorRadius_; }

    std::string_view className() const override { return kClassName; }
    aVector normalAt(const aPoint& p) const override;
    CurveList silhouette(const aVector& view) const override { return coneSilhouette(view, halfAngle_, ratio()); }
    CurveList isoCurves(int count) const override { return evenRulings(0, count); }
    CurveList curvesThrough(const aPoint& p, int count) const override { return coneRulingsThrough(p, count); }
    /// The circular cone of the same half angle.
    OldStyleEntity makeOldStyleEntity() const override { return ConeForm{origin(), frame(), halfAngle_}; }
    PointSide classifyPoint(const aPoint& /*p*/) const override { return PointSide::unknown; }
    /// Zeros, with a warning.
    Coefficients algebraicCoefficients() const override;

private:
    c_Line ruling(double angle) const override;

    double halfAngle_, minorRadius_, majorRadius_;
};

/// The major axis is `refAxis()`. Radii that are degenerate or out of order become 2 and 1.
class c_EllCylinder final : public c_AxialQuadric {
public:
    static constexpr std::string_view kClassName = "c_EllCylinder";

    c_EllCylinder(const aPoint& origin, const aVector& refAxis, const aVector& axis, double major, double minor);

    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }

    std::string_view className() const override { return kClassName; }
    /// Not normalised: its length lies between the two radii.
    aVector normalAt(const aPoint& p) const override;
    CurveList silhouette(const aVector& view) const override;
    CurveList isoCurves(int count) const override { return evenRulings(0, count); }
    /// The circular cylinder of the mean radius.
    OldStyleEntity makeOldStyleEntity() const override;
    PointSide classifyPoint(const aPoint& /*p*/) const override { return PointSide::unknown; }
    /// Those of the circular cylinder of the major radius, with a warning.
    Coefficients algebraicCoefficients() const override;

private:
    c_Line ruling(double angle) const override;

    double majorRadius_, minorRadius_;
};

} // namespace zkx::sat
