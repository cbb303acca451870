/*
 * Maps between points and parameters on planes, tori and ruled quadrics. paramOf runs the
 * surface's own project and checks the result; the axial surfaces first bring the point into a
 * local frame whose z is their axis, where the parameters follow from plane geometry.
 */
#include "kit/ge/surface.h"

#include <limits>

namespace zkx {
namespace {

bool isFullTurn(const OdGeInterval& angles)
{
    return std::abs(angles.length() - kTwoPi) <= OdGeTol().equalPoint;
}

} // namespace

OdGePoint2d OdGeSurface::paramOf(const OdGePoint3d& point) const
{
    const OdGePoint2d uv = project(point);
    // A first parameter of minus infinity marks a failed projection, so callers can tell it from a
    // real one.
    return uv.isFinite() && point.isFinite() ? uv : OdGePoint2d{-std::numeric_limits<double>::infinity(), 0};
}

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal)
    : OdGePlane(origin, normal.perpVector(), normal.normal().crossProduct(normal.perpVector()))
{
}

void OdGePlane::setEnvelope(const OdGeInterval& u, const OdGeInterval& v)
{
    uRange_ = u;
    vRange_ = v;
}

OdGePoint2d OdGePlane::project(const OdGePoint3d& point) const
{
    // Solves offset = u * uAxis + v * vAxis by cross products, so the axes need be neither unit
    // nor perpendicular; the part along the normal drops out. With axes (2, 0, 0) and (0, 1, 0),
    // the offset (3, 5, 7) gives u = 6 / 4 = 1.5.
    const OdGeVector3d offset = point - origin_, across = uAxis_.crossProduct(vAxis_);
    return {offset.crossProduct(vAxis_).dotProduct(across) / across.lengthSqrd(),
            uAxis_.crossProduct(offset).dotProduct(across) / across.lengthSqrd()};
}

OdGeAxialSurface::OdGeAxialSurface(const OdGePoint3d& origin, const OdGeVector3d& axis, const OdGeVector3d& refAxis,
                                   const OdGeInterval& uRange, const OdGeInterval& vRange)
    : origin_(origin), axis_(axis.normal())
{
    // Removes the part of refAxis along the axis, so that the frame is orthonormal. A reference
    // parallel to the axis leaves nothing, and a perpendicular is chosen instead.
    const OdGeVector3d across = refAxis - axis_ * refAxis.dotProduct(axis_);
    xAxis_ = across.isZeroLength() ? axis_.perpVector() : across.normalOr(kXAxis);
    yAxis_ = axis_.crossProduct(xAxis_);
    uRange_ = uRange;
    vRange_ = vRange;
    closedInV_ = isFullTurn(vRange);
}

OdGeVector3d OdGeAxialSurface::toLocal(const OdGePoint3d& point) const
{
    const OdGeVector3d offset = point - origin_;
    return {offset.dotProduct(xAxis_), offset.dotProduct(yAxis_), offset.dotProduct(axis_)};
}

OdGeTorus::OdGeTorus(double majorRadius, double minorRadius, const OdGePoint3d& origin, const OdGeVector3d& axis,
                     const OdGeVector3d& refAxis, const OdGeInterval& uRange, const OdGeInterval& vRange)
    : OdGeAxialSurface(origin, axis, refAxis, uRange, vRange), majorRadius_(majorRadius), minorRadius_(minorRadius)
{
    // A full turn that starts on the axis also ends there, so its ends are poles and not a seam.
    closedInU_ = isFullTurn(uRange) && !meetsAxisAt(uRange.lowerBound());
}

bool OdGeTorus::meetsAxisAt(double u) const
{
    const double tube = std::abs(minorRadius_);
    // The tolerance scales with the tube. Radii 3 and 5 meet the axis where cos(u) = -0.6.
    return std::abs(majorRadius_ + tube * std::cos(u)) <= OdGeTol().equalPoint * tube;
}

OdGePoint3d OdGeTorus::evalPoint(const OdGePoint2d& uv) const
{
    const double tube = std::abs(minorRadius_), radius = majorRadius_ + tube * std::cos(uv.x);
    return toWorld(radius * std::cos(uv.y), radius * std::sin(uv.y), tube * std::sin(uv.x));
}

OdGePoint2d OdGeTorus::project(const OdGePoint3d& point) const
{
    const OdGeVector3d local = toLocal(point);
    return {std::atan2(local.z, local.xy().length() - majorRadius_), std::atan2(local.y, local.x)};
}

OdGeRuledQuadric::OdGeRuledQuadric(const Shape& shape, const OdGePoint3d& origin, const OdGeVector3d& axis,
                                   const OdGeVector3d& refAxis, const OdGeInterval& height, const OdGeInterval& vRange)
    : OdGeAxialSurface(origin, axis, refAxis, {}, vRange), shape_(shape)
{
    setHeight(height);
}

void OdGeRuledQuadric::setHeight(const OdGeInterval& height)
{
    // A negative shape_.h swaps the ends: heights 0 to 6 with -2 become u from -3 to 0, hence the
    // min and max.
    const double from = height.lowerBound() / shape_.h, to = height.upperBound() / shape_.h;
    uRange_ = height.isBounded() ? OdGeInterval(std::min(from, to), std::max(from, to)) : OdGeInterval();
}

OdGePoint3d OdGeRuledQuadric::evalPoint(const OdGePoint2d& uv) const
{
    const double scale = 1 + shape_.s * uv.x;
    return toWorld(scale * shape_.a * std::cos(uv.y), scale * shape_.b * std::sin(uv.y), shape_.h * uv.x);
}

OdGePoint2d OdGeRuledQuadric::project(const OdGePoint3d& point) const
{
    const OdGeVector3d local = toLocal(point);
    // Stretching y by a / b turns the elliptic section into a circle, so one angle and one radius
    // describe it.
    const OdGeVector2d rounded{local.x, local.y * (shape_.a / shape_.b)};
    // In the plane of radius and height the ruling starts at (a, 0) and runs along (a * s, h); u
    // is the foot on that line. With a = 2, s = -0.5 and h = 4, radius 1 at height 4 gives 17 / 17
    // = 1.
    const OdGeVector2d ruling{shape_.a * shape_.s, shape_.h}, fromBase{rounded.length() - shape_.a, local.z};
    return {fromBase.dotProduct(ruling) / ruling.lengthSqrd(), std::atan2(rounded.y, rounded.x)};
}

} // namespace zkx
