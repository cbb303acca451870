#pragma once

#include "export/fit/status.h"

#include <cmath>

namespace zkx::fit {

/// A point or a direction.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector3&) const = default;
};

/// The axis about which turns are measured unless another is given.
inline constexpr Vector3 kZAxis{0, 0, 1};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a)
{
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator/(const Vector3& a, double s)
{
    return a * (1 / s);
}
constexpr Vector3& operator+=(Vector3& a, const Vector3& b)
{
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, const Vector3& b)
{
    return a = a - b;
}

constexpr double dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector3 cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The z of the cross product: positive when b lies to the left of a.
constexpr double crossZ(const Vector3& a, const Vector3& b)
{
    return a.x * b.y - a.y * b.x;
}

/// The vector's part in the XY plane, turned left by a right angle.
constexpr Vector3 leftOf(const Vector3& a)
{
    return {-a.y, a.x, 0};
}

constexpr Vector3 inPlane(const Vector3& a)
{
    return {a.x, a.y, 0};
}
constexpr Vector3 averageOf(const Vector3& a, const Vector3& b)
{
    return (a + b) * 0.5;
}
constexpr double triple(const Vector3& a, const Vector3& b, const Vector3& c)
{
    return dot(a, cross(b, c));
}
constexpr double squaredLength(const Vector3& a)
{
    return dot(a, a);
}
inline double length(const Vector3& a)
{
    return std::sqrt(dot(a, a));
}
inline double distance(const Vector3& a, const Vector3& b)
{
    return length(a - b);
}
inline bool isFinite(const Vector3& a)
{
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

/// `ZeroLength`, with the vector unchanged, when it is no longer than `kZero`.
Status normalize(Vector3& vector);

/// Whether each coordinate differs by less than `kZero`.
bool nearlyEqual3(const Vector3& a, const Vector3& b);

/// The turn from a to b about the axis, in [-pi, pi]; `ZeroLength`, with the angle 0, when there is none to speak of.
Result<double> signedAngle(const Vector3& a, const Vector3& b, const Vector3& axis = kZAxis);

/// Whether, seen along z, c lies within twice the tolerance of the line through a and b, or these two coincide.
bool isCollinear(const Vector3& a, const Vector3& b, const Vector3& c, double tolerance);

} // namespace zkx::fit
