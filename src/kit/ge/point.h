#pragma once

#include <cmath>
#include <numbers>

namespace zkx {

struct OdGeMatrix3d;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kTwoPi = 2 * kPi;

constexpr double toRadians(double degrees)
{
    return degrees * (kPi / 180);
}
constexpr double toDegrees(double radians)
{
    return radians * (180 / kPi);
}

/// The same direction as an angle in [0, 2 pi). What is not finite gives 0.
double wrapAngle(double radians);

/// The distances within which two points, and two vectors, count as equal.
struct OdGeTol {
    double equalPoint = 1e-10;
    double equalVector = 1e-10;
};

struct OdGeVector2d {
    double x = 0, y = 0;

    static OdGeVector2d fromAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

    constexpr OdGeVector2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr OdGeVector2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr OdGeVector2d operator-() const { return {-x, -y}; }
    constexpr OdGeVector2d operator*(double s) const { return {x * s, y * s}; }
    constexpr OdGeVector2d operator/(double s) const { return {x / s, y / s}; }
    friend constexpr OdGeVector2d operator*(double s, const OdGeVector2d& v) { return v * s; }
    constexpr OdGeVector2d& operator+=(const OdGeVector2d& v) { return *this = *this + v; }
    constexpr OdGeVector2d& operator*=(double s) { return *this = *this * s; }
    bool operator==(const OdGeVector2d&) const = default;

    constexpr double dotProduct(const OdGeVector2d& v) const { return x * v.x + y * v.y; }
    constexpr double crossProduct(const OdGeVector2d& v) const { return x * v.y - y * v.x; }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    bool isZeroLength(const OdGeTol& tol = {}) const { return length() <= tol.equalVector; }

    /// Turned a quarter turn counter-clockwise.
    constexpr OdGeVector2d perpVector() const { return {-y, x}; }
    OdGeVector2d rotatedBy(double angle) const { return *this * std::cos(angle) + perpVector() * std::sin(angle); }

    /// From the x axis, in [0, 2 pi).
    double angle() const { return wrapAngle(std::atan2(y, x)); }

    /// The unit vector, or `fallback` when there is no direction.
    OdGeVector2d normalOr(const OdGeVector2d& fallback) const;
};

struct OdGePoint2d {
    double x = 0, y = 0;

    constexpr OdGePoint2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr OdGePoint2d operator-(const OdGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr OdGeVector2d operator-(const OdGePoint2d& p) const { return {x - p.x, y - p.y}; }
    constexpr OdGePoint2d& operator+=(const OdGeVector2d& v) { return *this = *this + v; }
    constexpr OdGePoint2d& operator-=(const OdGeVector2d& v) { return *this = *this - v; }
    bool operator==(const OdGePoint2d&) const = default;

    constexpr OdGeVector2d asVector() const { return {x, y}; }
    double distanceTo(const OdGePoint2d& p) const { return (*this - p).length(); }
    bool isEqualTo(const OdGePoint2d& p, const OdGeTol& tol = {}) const { return distanceTo(p) <= tol.equalPoint; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

struct OdGeVector3d {
    double x = 0, y = 0, z = 0;

    constexpr OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr OdGeVector3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr OdGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr OdGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr OdGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    friend constexpr OdGeVector3d operator*(double s, const OdGeVector3d& v) { return v * s; }
    constexpr OdGeVector3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
    constexpr OdGeVector3d& operator-=(const OdGeVector3d& v) { return *this = *this - v; }
    constexpr OdGeVector3d& operator*=(double s) { return *this = *this * s; }
    bool operator==(const OdGeVector3d&) const = default;

    constexpr double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr OdGeVector3d crossProduct(const OdGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    bool isZeroLength(const OdGeTol& tol = {}) const { return length() <= tol.equalVector; }
    bool isEqualTo(const OdGeVector3d& v, const OdGeTol& tol = {}) const { return (*this - v).isZeroLength(tol); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// Whether the unit vectors are equal or opposite. A zero vector is parallel to none.
    bool isParallelTo(const OdGeVector3d& v, const OdGeTol& tol = {}) const;

    /// The unit vector. One of zero length raises OdResult::InvalidInput.
    OdGeVector3d normal(const OdGeTol& tol = {}) const;
    OdGeVector3d& normalize(const OdGeTol& tol = {}) { return *this = normal(tol); }

    /// The unit vector, or `fallback` when the length is 0 or not finite.
    OdGeVector3d normalOr(const OdGeVector3d& fallback) const;

    /// A unit vector at right angles: the x axis that the arbitrary-axis rule gives the plane of this normal.
    OdGeVector3d perpVector() const;

    /// In [0, pi]; and counter-clockwise about `reference`, in [0, 2 pi).
    double angleTo(const OdGeVector3d& v) const { return std::atan2(crossProduct(v).length(), dotProduct(v)); }
    double angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const;

    /// Counter-clockwise about `axis`, which has unit length.
    OdGeVector3d rotatedBy(double angle, const OdGeVector3d& axis) const;
    /// The same for the angle of that cosine and sine.
    OdGeVector3d rotatedBy(double cosine, double sine, const OdGeVector3d& axis) const;
    OdGeVector3d& transformBy(const OdGeMatrix3d& matrix);
    constexpr OdGeVector2d xy() const { return {x, y}; }
};

inline constexpr OdGeVector3d kXAxis{1, 0, 0};
inline constexpr OdGeVector3d kYAxis{0, 1, 0};
inline constexpr OdGeVector3d kZAxis{0, 0, 1};

struct OdGePoint3d {
    double x = 0, y = 0, z = 0;

    constexpr OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr OdGeVector3d operator-(const OdGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr OdGePoint3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
    constexpr OdGePoint3d& operator-=(const OdGeVector3d& v) { return *this = *this - v; }
    bool operator==(const OdGePoint3d&) const = default;

    constexpr OdGeVector3d asVector() const { return {x, y, z}; }
    double distanceTo(const OdGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const OdGePoint3d& p, const OdGeTol& tol = {}) const { return distanceTo(p) <= tol.equalPoint; }
    bool isFinite() const { return asVector().isFinite(); }
    OdGePoint3d& transformBy(const OdGeMatrix3d& matrix);
    constexpr OdGePoint2d xy() const { return {x, y}; }
};

constexpr OdGePoint3d toPoint3d(const OdGePoint2d& p, double z = 0)
{
    return {p.x, p.y, z};
}
constexpr OdGePoint3d toPoint3d(const OdGeVector3d& v)
{
    return {v.x, v.y, v.z};
}

/// The point that lies the fraction `t` of the way from `a` to `b`.
constexpr OdGePoint2d lerp(const OdGePoint2d& a, const OdGePoint2d& b, double t)
{
    return a + (b - a) * t;
}
constexpr OdGePoint3d lerp(const OdGePoint3d& a, const OdGePoint3d& b, double t)
{
    return a + (b - a) * t;
}

} // namespace zkx
