#pragma once

#include "kit/ge/point.h"

#include <optional>

namespace zkx {

/// An affine transform of column vectors, by rows, with the translation in the fourth column: `(a * b) * p` applies
/// `b` first. It starts as the identity.
struct OdGeMatrix3d {
    double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Takes the origin and the three unit vectors to those given.
    static OdGeMatrix3d fromAxes(const OdGePoint3d& origin, const OdGeVector3d& x, const OdGeVector3d& y,
                                 const OdGeVector3d& z);
    static OdGeMatrix3d translation(const OdGeVector3d& offset)
    {
        return fromAxes(toPoint3d(offset), kXAxis, kYAxis, kZAxis);
    }
    static OdGeMatrix3d scaling(double x, double y, double z)
    {
        return fromAxes({}, kXAxis * x, kYAxis * y, kZAxis * z);
    }

    /// Counter-clockwise about an axis through the origin.
    static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis = kZAxis);

    /// Between the world and the object coordinates that the arbitrary-axis rule gives the plane of `normal`.
    static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
    static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);

    void setToTranslation(const OdGeVector3d& offset) { *this = translation(offset); }
    void setToWorldToPlane(const OdGeVector3d& normal) { *this = worldToPlane(normal); }

    OdGeVector3d xAxis() const { return column(0); }
    OdGeVector3d yAxis() const { return column(1); }
    OdGeVector3d zAxis() const { return column(2); }
    OdGePoint3d origin() const { return toPoint3d(column(3)); }

    /// Negative when it mirrors.
    double det() const { return xAxis().crossProduct(yAxis()).dotProduct(zAxis()); }

    /// The length of the longest axis.
    double scale() const;

    /// Nothing when it is singular or not finite.
    std::optional<OdGeMatrix3d> inverse() const;
    bool isIdentity() const { return *this == OdGeMatrix3d(); }

    OdGeVector3d operator*(const OdGeVector3d& v) const { return xAxis() * v.x + yAxis() * v.y + zAxis() * v.z; }
    OdGePoint3d operator*(const OdGePoint3d& p) const { return toPoint3d(*this * p.asVector() + column(3)); }
    OdGeMatrix3d operator*(const OdGeMatrix3d& m) const
    {
        return fromAxes(*this * m.origin(), *this * m.xAxis(), *this * m.yAxis(), *this * m.zAxis());
    }
    bool operator==(const OdGeMatrix3d&) const = default;

private:
    OdGeVector3d column(int c) const { return {entry[0][c], entry[1][c], entry[2][c]}; }
};

/// One point between the object coordinates of the plane of `normal` and the world; free for the normal (0, 0, 1).
inline OdGePoint3d planeToWorld(const OdGePoint3d& point, const OdGeVector3d& normal)
{
    return normal == kZAxis ? point : OdGeMatrix3d::planeToWorld(normal) * point;
}

inline OdGePoint3d worldToPlane(const OdGePoint3d& point, const OdGeVector3d& normal)
{
    return normal == kZAxis ? point : OdGeMatrix3d::worldToPlane(normal) * point;
}

} // namespace zkx
