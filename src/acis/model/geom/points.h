#pragma once

#include <cmath>
#include <iosfwd>
#include <numbers>
#include <span>
#include <vector>

namespace zkx::sat {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;

/// Lengths below this count as zero.
inline constexpr double generalTolerance = 1e-6;

/// The distance below which two points are one. It starts at 1e-6 and holds for the whole process; reading SAT text
/// sets it. Negative values and NaN are ignored.
double getPointTolerance();
void setPointTolerance(double pointTolerance);

struct aVector {
    double x = 0, y = 0, z = 0;

    /// x, y, z for 0, 1, 2; otherwise 0.
    double component(int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : 0.0; }

    double dot(const aVector& b) const { return x * b.x + y * b.y + z * b.z; }
    aVector cross(const aVector& b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    double squaredLength() const { return dot(*this); }
    double length() const { return std::sqrt(squaredLength()); }

    /// Scales to length 1 and answers the former length. The zero vector stays as it is.
    double normalize();
    /// A normalised copy.
    aVector unit() const;
    /// True for equal and for opposite directions. The zero vector is parallel to nothing.
    bool isParallel(const aVector& b) const;
    /// Some perpendicular vector, not normalised.
    aVector perpendicular() const;

    struct Parts;
    /// Splits `v` along and across this vector, which must be of length 1.
    Parts decompose(const aVector& v) const;

    aVector operator-() const { return {-x, -y, -z}; }
    aVector operator+(const aVector& b) const { return {x + b.x, y + b.y, z + b.z}; }
    aVector operator-(const aVector& b) const { return {x - b.x, y - b.y, z - b.z}; }
    aVector operator*(double s) const { return {x * s, y * s, z * s}; }
    aVector operator/(double s) const { return {x / s, y / s, z / s}; }
    aVector& operator+=(const aVector& b) { return *this = *this + b; }
    friend aVector operator*(double s, const aVector& v) { return v * s; }
};

struct aVector::Parts {
    aVector along, across;
};

struct aPoint {
    double x = 0, y = 0, z = 0;

    /// x, y, z for 0, 1, 2; the weight 1 for -1; otherwise 0.
    double coordinate(int i) const { return i == -1 ? 1.0 : asVector().component(i); }
    aVector asVector() const { return {x, y, z}; }

    double squaredDistanceTo(const aPoint& q) const { return (*this - q).squaredLength(); }
    double distanceTo(const aPoint& q) const { return (*this - q).length(); }
    bool isEqual(const aPoint& q, double tolerance = getPointTolerance()) const { return distanceTo(q) < tolerance; }

    /// The mean of at least one point.
    static aPoint average(std::span<const aPoint> points);

    aVector operator-(const aPoint& q) const { return {x - q.x, y - q.y, z - q.z}; }
    aPoint operator+(const aVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    aPoint operator-(const aVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    aPoint operator+(const aPoint& q) const { return {x + q.x, y + q.y, z + q.z}; }
    aPoint operator/(double s) const { return {x / s, y / s, z / s}; }
    friend aPoint operator*(double s, const aPoint& p) { return {s * p.x, s * p.y, s * p.z}; }
};

/// A weighted point, stored as (x·w, y·w, z·w, w).
struct pPoint {
    double x = 0, y = 0, z = 0, w = 1;

    constexpr pPoint() = default;
    constexpr pPoint(double wx, double wy, double wz, double weight) : x(wx), y(wy), z(wz), w(weight) {}
    constexpr pPoint(const aPoint& p, double weight) : pPoint(p.x * weight, p.y * weight, p.z * weight, weight) {}

    /// The stored x, y, z for 0, 1, 2; the weight for -1; otherwise 0.
    double coordinate(int i) const { return i == -1 ? w : weighted().component(i); }
    aVector weighted() const { return {x, y, z}; }
    aPoint toAffine() const { return {x / w, y / w, z / w}; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }

    pPoint operator+(const pPoint& q) const { return {x + q.x, y + q.y, z + q.z, w + q.w}; }
    pPoint& operator+=(const pPoint& q) { return *this = *this + q; }
    friend pPoint operator*(double s, const pPoint& p) { return {s * p.x, s * p.y, s * p.z, s * p.w}; }
};

inline constexpr aPoint originPoint;
inline constexpr aVector zeroVector;
inline constexpr aVector xAxisVector{1, 0, 0};
inline constexpr aVector yAxisVector{0, 1, 0};
inline constexpr aVector zAxisVector{0, 0, 1};
/// What a sum of weighted points starts from.
inline constexpr pPoint kZeroSum{0, 0, 0, 0};

/// The mean of two points, affine or weighted, that is `a` at t = 0 and `b` at t = 1.
template <class Point> Point interpolate(const Point& a, const Point& b, double t)
{
    return (1 - t) * a + t * b;
}

/// Writes "(x,y,z)".
std::ostream& operator<<(std::ostream& out, const aVector& v);
std::ostream& operator<<(std::ostream& out, const aPoint& p);

/// Appends `p`, unless the list is full or holds an equal point.
void addUniquePoint(const aPoint& p, std::vector<aPoint>& list, std::size_t capacity);

/// The largest offset, and the first unbroken run of points that have it (-1 when there are no points).
struct MaxOffset {
    double offset = 0;
    int first = -1, last = -1;
};
MaxOffset maxOffsetOfPoints(const aPoint& origin, const aVector& direction, std::span<const aPoint> points);

/// Three right-handed orthonormal axes.
struct Frame {
    aVector u = xAxisVector, v = yAxisVector, w = zAxisVector;

    /// cos(angle)·u + sin(angle)·v, each term scaled.
    aVector radial(double angle, double uScale = 1, double vScale = 1) const
    {
        return uScale * std::cos(angle) * u + vScale * std::sin(angle) * v;
    }
    /// The angle of `direction` about w, from u towards v.
    double angleOf(const aVector& direction) const { return std::atan2(direction.dot(v), direction.dot(u)); }
};

/// The frame that keeps the direction of `w` and comes as near to `u` as it can. A zero `w` gives the coordinate axes.
Frame makeOrthonormalFrame(const aVector& u, const aVector& w);

} // namespace zkx::sat
