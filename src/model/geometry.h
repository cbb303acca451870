#pragma once

#include <cmath>
#include <optional>

/// Points, angles and distances as the host computes them. What these give travels in the stream, so their
/// constants and tolerances are part of the format. Angles are in radians.
namespace zkx {

/// The host's constants are cut short. Exact ones would move results across its tolerances.
inline constexpr double kShortTwoPi = 6.2831853071796;
inline constexpr double kShortPi = 3.1415926535898;
inline constexpr double kShortHalfPi = 1.5707963267949;
inline constexpr double kShortRadiansPerDegree = 0.017453292519943;
inline constexpr double kShortDegreesPerRadian = 57.295779513082195;

/// The host's two usual tolerances: for positions and angles, and for directions and widths.
inline constexpr double kCoarseTolerance = 1e-6;
inline constexpr double kFineTolerance = 1e-8;

struct Point2d {
    double x = 0, y = 0;

    bool operator==(const Point2d&) const = default;
};

/// A point or a vector.
struct Point3d {
    double x = 0, y = 0, z = 0;

    constexpr Point3d operator+(const Point3d& p) const { return {x + p.x, y + p.y, z + p.z}; }
    constexpr Point3d operator-(const Point3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr Point3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Point3d&) const = default;
};

enum class CoordinateAxis { X, Y, Z };

constexpr Point3d unitAxisVector(CoordinateAxis axis)
{
    using enum CoordinateAxis;
    return {axis == X ? 1.0 : 0.0, axis == Y ? 1.0 : 0.0, axis == Z ? 1.0 : 0.0};
}

/// The normal of the world's XY plane.
inline constexpr Point3d kPlanNormal = unitAxisVector(CoordinateAxis::Z);

/// Equal, or strictly closer than `tolerance`. False for NaN.
inline bool nearlyEqual(double a, double b, double tolerance)
{
    return a == b || std::abs(a - b) < std::abs(tolerance);
}

inline bool pointsEqual(const Point3d& a, const Point3d& b, double tolerance)
{
    return nearlyEqual(a.x, b.x, tolerance) && nearlyEqual(a.y, b.y, tolerance) && nearlyEqual(a.z, b.z, tolerance);
}

/// Adds or subtracts one full turn at most. A full turn stays one, and an angle within 1e-6 of 0 becomes 0.
[[nodiscard]] double normalizeAngle(double angle);

/// The normalised direction from one point to the other in the XY plane.
double angle2d(const Point3d& from, const Point3d& to);

Point3d midPoint(const Point3d& a, const Point3d& b);

/// `base` moved in the XY plane.
Point3d polarPoint(const Point3d& base, double angle, double distance);

double distance2d(const Point3d& a, const Point3d& b);
double distance3d(const Point3d& a, const Point3d& b);

/// From the endless line through `a` and `b`; 0 for a point all but on the segment between them.
double distancePointToLine(const Point3d& point, const Point3d& a, const Point3d& b);

/// Where the lines p1-p2 and p3-p4 cross in the XY plane, at the height of `p1`. Nothing when they are parallel,
/// which is judged by an absolute tolerance of 1e-6 on the determinant.
std::optional<Point3d> intersectLines(const Point3d& p1, const Point3d& p2, const Point3d& p3, const Point3d& p4);

/// In the XY plane, at the height of `p0`. Nothing for collinear points.
std::optional<Point3d> circleCenterFrom3Points(const Point3d& p0, const Point3d& p1, const Point3d& p2);

/// A vector of length 0 stays as it is.
[[nodiscard]] Point3d normalizeVector(const Point3d& vector);
bool isUnitVector(const Point3d& vector);
Point3d crossProduct(const Point3d& a, const Point3d& b);

} // namespace zkx
