#pragma once

#include "kit/ge/entity_type.h"
#include "kit/ge/interval.h"
#include "kit/ge/point.h"

namespace zkx {

/// A parametric surface. A parameter point holds u in x and v in y. Every kind is a value that can be copied.
class OdGeSurface {
public:
    virtual ~OdGeSurface() = default;

    virtual OdGeEntityType type() const = 0;
    virtual OdGePoint3d evalPoint(const OdGePoint2d& uv) const = 0;

    /// The parameters of the point that `point` projects to, however far away it lies. u is -infinity when there is
    /// no finite answer. Angles come back in [-pi, pi].
    OdGePoint2d paramOf(const OdGePoint3d& point) const;

    /// The envelope. Only a NURBS surface clamps to it.
    const OdGeInterval& uRange() const { return uRange_; }
    const OdGeInterval& vRange() const { return vRange_; }

    /// A closed direction is bounded, and its two bounds are the same curve: the seam.
    bool isClosedInU() const { return closedInU_; }
    bool isClosedInV() const { return closedInV_; }

protected:
    virtual OdGePoint2d project(const OdGePoint3d& point) const = 0;

    OdGeInterval uRange_;
    OdGeInterval vRange_;
    bool closedInU_ = false;
    bool closedInV_ = false;
};

/// origin + u * u axis + v * v axis, with the normal u axis x v axis.
class OdGePlane final : public OdGeSurface {
public:
    OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis)
        : origin_(origin), uAxis_(uAxis), vAxis_(vAxis)
    {
    }

    /// With the axes of the arbitrary-axis rule. A normal of no length raises OdResult::InvalidInput.
    OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);

    void setEnvelope(const OdGeInterval& u, const OdGeInterval& v);
    OdGeVector3d normal() const { return uAxis_.crossProduct(vAxis_).normalOr(kZAxis); }

    OdGeEntityType type() const override { return OdGeEntityType::Plane; }
    OdGePoint3d evalPoint(const OdGePoint2d& uv) const override { return origin_ + (uAxis_ * uv.x + vAxis_ * uv.y); }

private:
    OdGePoint2d project(const OdGePoint3d& point) const override;

    OdGePoint3d origin_;
    OdGeVector3d uAxis_;
    OdGeVector3d vAxis_;
};

inline constexpr OdGeInterval kFullTurn{-kPi, kPi};

/// A surface round an axis A. v is the angle from the reference axis X towards Y = A x X, and e(v) stands for
/// cos v X + sin v Y; over a full turn the seam lies opposite X. An axis of no length raises OdResult::InvalidInput.
class OdGeAxialSurface : public OdGeSurface {
public:
    const OdGePoint3d& origin() const { return origin_; }
    /// Of unit length.
    const OdGeVector3d& axis() const { return axis_; }
    const OdGeVector3d& refAxis() const { return xAxis_; }

protected:
    OdGeAxialSurface(const OdGePoint3d& origin, const OdGeVector3d& axis, const OdGeVector3d& refAxis,
                     const OdGeInterval& uRange, const OdGeInterval& vRange);

    /// Between the world and coordinates along X, Y and A.
    OdGePoint3d toWorld(double x, double y, double z) const { return origin_ + (xAxis_ * x + yAxis_ * y + axis_ * z); }
    OdGeVector3d toLocal(const OdGePoint3d& point) const;

private:
    OdGePoint3d origin_;
    OdGeVector3d axis_;
    OdGeVector3d xAxis_;
    OdGeVector3d yAxis_;
};

/// origin + (R + |r| cos u) e(v) + |r| sin u A; du x dv points inward. A negative r only turns the normal inward.
/// Where R is below |r| the tube reaches the axis: an apple, or with a negative R a lemon.
class OdGeTorus : public OdGeAxialSurface {
public:
    OdGeTorus(double majorRadius, double minorRadius, const OdGePoint3d& origin, const OdGeVector3d& axis,
              const OdGeVector3d& refAxis, const OdGeInterval& uRange = kFullTurn,
              const OdGeInterval& vRange = kFullTurn);

    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }
    bool isOuterNormal() const { return minorRadius_ >= 0; }

    /// Whether the circle of this u has shrunk to a point on the axis.
    bool meetsAxisAt(double u) const;

    OdGeEntityType type() const override { return OdGeEntityType::Torus; }
    OdGePoint3d evalPoint(const OdGePoint2d& uv) const override;

private:
    OdGePoint2d project(const OdGePoint3d& point) const override;

    double majorRadius_;
    double minorRadius_;
};

/// The torus without a major radius: u is the latitude and v the longitude.
class OdGeSphere final : public OdGeTorus {
public:
    OdGeSphere(double radius, const OdGePoint3d& center, const OdGeVector3d& northAxis, const OdGeVector3d& refAxis,
               const OdGeInterval& uRange = {-kHalfPi, kHalfPi}, const OdGeInterval& vRange = kFullTurn)
        : OdGeTorus(0, radius, center, northAxis, refAxis, uRange, vRange)
    {
    }

    OdGeEntityType type() const override { return OdGeEntityType::Sphere; }
    double radius() const { return minorRadius(); }
};

/// What cylinders and cones share: origin + h u A + (1 + s u)(a cos v X + b sin v Y).
class OdGeRuledQuadric : public OdGeAxialSurface {
public:
    /// Lengths along the axis from the origin.
    void setHeight(const OdGeInterval& height);

    void setOuterNormal(bool outer) { outerNormal_ = outer; }
    bool isOuterNormal() const { return outerNormal_; }

    /// At the origin, as magnitudes.
    double majorRadius() const { return shape_.a; }
    double minorRadius() const { return shape_.b; }

    OdGePoint3d evalPoint(const OdGePoint2d& uv) const override;

protected:
    struct Shape {
        double a, b, h, s;
    };

    OdGeRuledQuadric(const Shape& shape, const OdGePoint3d& origin, const OdGeVector3d& axis,
                     const OdGeVector3d& refAxis, const OdGeInterval& height, const OdGeInterval& vRange);

private:
    OdGePoint2d project(const OdGePoint3d& point) const override;

    Shape shape_;
    bool outerNormal_ = true;
};

/// origin + r (u A + e(v)); du x dv points inward.
class OdGeCylinder final : public OdGeRuledQuadric {
public:
    OdGeCylinder(double radius, const OdGePoint3d& origin, const OdGeVector3d& axis, const OdGeVector3d& refAxis,
                 const OdGeInterval& height = {}, const OdGeInterval& vRange = kFullTurn)
        : OdGeRuledQuadric({std::abs(radius), std::abs(radius), std::abs(radius), 0}, origin, axis, refAxis, height,
                           vRange)
    {
    }

    OdGeEntityType type() const override { return OdGeEntityType::Cylinder; }
    double radius() const { return majorRadius(); }
};

/// origin + u A + a cos v X + b sin v Y; du x dv points inward.
class OdGeEllipCylinder final : public OdGeRuledQuadric {
public:
    OdGeEllipCylinder(double minorRadius, double majorRadius, const OdGePoint3d& origin, const OdGeVector3d& axis,
                      const OdGeVector3d& majorAxis, const OdGeInterval& height = {},
                      const OdGeInterval& vRange = kFullTurn)
        : OdGeRuledQuadric({std::abs(majorRadius), std::abs(minorRadius), 1, 0}, origin, axis, majorAxis, height,
                           vRange)
    {
    }

    OdGeEntityType type() const override { return OdGeEntityType::EllipCylinder; }
};

/// base + a c u A + (1 + s u)(a cos v X + b sin v Y), with the cosine c and the sine s of the half angle signed as
/// given. A negative c makes u run against the axis, so that du x dv always opposes the normal c e(v) - s A.
class OdGeEllipCone : public OdGeRuledQuadric {
public:
    OdGeEllipCone(double cosine, double sine, const OdGePoint3d& base, double minorRadius, double majorRadius,
                  const OdGeVector3d& axis, const OdGeVector3d& majorAxis = {}, const OdGeInterval& height = {},
                  const OdGeInterval& vRange = kFullTurn)
        : OdGeRuledQuadric({std::abs(majorRadius), std::abs(minorRadius), std::abs(majorRadius) * cosine, sine}, base,
                           axis, majorAxis, height, vRange),
          cosine_(cosine), sine_(sine)
    {
    }

    OdGeEntityType type() const override { return OdGeEntityType::EllipCone; }
    double cosine() const { return cosine_; }
    double sine() const { return sine_; }
    double uOfApex() const { return -1 / sine_; }

private:
    double cosine_;
    double sine_;
};

class OdGeCone final : public OdGeEllipCone {
public:
    OdGeCone(double cosine, double sine, const OdGePoint3d& base, double baseRadius, const OdGeVector3d& axis,
             const OdGeVector3d& refAxis = {}, const OdGeInterval& height = {}, const OdGeInterval& vRange = kFullTurn)
        : OdGeEllipCone(cosine, sine, base, baseRadius, baseRadius, axis, refAxis, height, vRange)
    {
    }

    OdGeEntityType type() const override { return OdGeEntityType::Cone; }
    double baseRadius() const { return majorRadius(); }
};

} // namespace zkx
