/*
 * Holds the vector operations that need more than one expression: directions with a fallback or an
 * error for zero length, angles, and rotations. The others build on normalOr and wrapAngle.
 */
#include "kit/ge/point.h"

#include "kit/base/error.h"
#include "kit/ge/matrix.h"

namespace zkx {

double wrapAngle(double radians)
{
    // fmod keeps the sign of its argument, so -pi / 2 stays negative and becomes 3 pi / 2 below.
    double wrapped = std::fmod(radians, kTwoPi);
    if (wrapped < 0)
        wrapped += kTwoPi;
    // A tiny negative angle plus 2 pi can round to 2 pi itself, and NaN fails the comparison; both
    // give 0.
    return wrapped < kTwoPi ? wrapped : 0;
}

OdGeVector2d OdGeVector2d::normalOr(const OdGeVector2d& fallback) const
{
    const double size = length();
    return size > 0 && std::isfinite(size) ? *this / size : fallback;
}

bool OdGeVector3d::isParallelTo(const OdGeVector3d& v, const OdGeTol& tol) const
{
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    const OdGeVector3d a = *this / length();
    const OdGeVector3d b = v / v.length();
    return a.isEqualTo(b, tol) || a.isEqualTo(-b, tol);
}

OdGeVector3d OdGeVector3d::normal(const OdGeTol& tol) const
{
    const double size = length();
    // The negated comparison also catches NaN, and the test for 0 still holds under a zero
    // tolerance.
    if (!(size >= tol.equalVector) || size == 0)
        throw OdError(OdResult::InvalidInput, "a vector of no length has no direction");
    return *this / size;
}

OdGeVector3d OdGeVector3d::normalOr(const OdGeVector3d& fallback) const
{
    if (lengthSqrd() == 1.0) // as it is: a division by the root of 1 changes nothing
        return *this;
    const double size = length();
    return size > 0 && std::isfinite(size) ? *this / size : fallback;
}

OdGeVector3d OdGeVector3d::perpVector() const
{
    constexpr double kNearPole = 1.0 / 64;
    const OdGeVector3d unit = normalOr(kZAxis);
    // Near the z axis the product with z would be almost zero, so y takes its place.
    const bool isNearPole = std::abs(unit.x) < kNearPole && std::abs(unit.y) < kNearPole;
    return (isNearPole ? kYAxis : kZAxis).crossProduct(unit).normalOr(kXAxis);
}

double OdGeVector3d::angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const
{
    const double angle = angleTo(v);
    // From x to -y about z the plain angle is pi / 2 but the cross product points down, giving 3
    // pi / 2.
    return crossProduct(v).dotProduct(reference) < 0 ? wrapAngle(-angle) : angle;
}

OdGeVector3d OdGeVector3d::rotatedBy(double angle, const OdGeVector3d& axis) const
{
    return rotatedBy(std::cos(angle), std::sin(angle), axis);
}

OdGeVector3d OdGeVector3d::rotatedBy(double cosine, double sine, const OdGeVector3d& axis) const
{
    // The part along the axis stays put; only the remainder turns.
    const OdGeVector3d along = axis * dotProduct(axis);
    return along + (*this - along) * cosine + axis.crossProduct(*this) * sine;
}

OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& matrix)
{
    return *this = matrix * *this;
}

} // namespace zkx
