/*
 * Plane and space geometry on plain points, built in layers: circleCenterFrom3Points uses
 * midPoint, polarPoint, angle2d and intersectLines, and the angles pass through normalizeAngle.
 * Degenerate input is caught by tolerance tests before a division.
 */
#include "model/geometry.h"

namespace zkx {
namespace {

constexpr double kOnSegmentTolerance = 1e-5;

double squaredLength(const Point3d& vector)
{
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}

} // namespace

double normalizeAngle(double angle)
{
    // Strictly greater, so that exactly one full turn survives. An angle of 7 becomes about 0.717,
    // but 13 only drops to about 6.717.
    if (angle > kShortTwoPi)
        angle -= kShortTwoPi;
    if (angle < 0)
        angle += kShortTwoPi;
    return nearlyEqual(angle, 0, kCoarseTolerance) ? 0 : angle;
}

double angle2d(const Point3d& from, const Point3d& to)
{
    return normalizeAngle(std::atan2(to.y - from.y, to.x - from.x));
}

Point3d midPoint(const Point3d& a, const Point3d& b)
{
    return (a + b) * 0.5;
}

Point3d polarPoint(const Point3d& base, double angle, double distance)
{
    return {base.x + std::cos(angle) * distance, base.y + std::sin(angle) * distance, base.z};
}

double distance2d(const Point3d& a, const Point3d& b)
{
    return std::sqrt(squaredLength({a.x - b.x, a.y - b.y, 0}));
}

double distance3d(const Point3d& a, const Point3d& b)
{
    return std::sqrt(squaredLength(a - b));
}

double distancePointToLine(const Point3d& point, const Point3d& a, const Point3d& b)
{
    const double length = distance3d(a, b);
    const double fromA = distance3d(a, point);
    const double fromB = distance3d(b, point);
    // The distances to both ends add up to the length just when the point lies between them.
    if (nearlyEqual(fromB + fromA, length, kOnSegmentTolerance))
        return 0;
    // Without this, coinciding ends would lead to a division by almost 0 below.
    if (nearlyEqual(length, 0, kCoarseTolerance))
        return fromA;

    // Distance from b to the foot of the perpendicular, by the law of cosines. For a (0,0), b
    // (4,0) and point (1,3) it is (16 - 10 + 18) / 8 = 3, and the result is sqrt(18 - 9) = 3.
    const double footFromB = (length * length - fromA * fromA + fromB * fromB) / (length + length);
    // For a point on the line beyond its ends, rounding can make the difference slightly negative;
    // abs keeps the root from giving NaN.
    return std::sqrt(std::abs(fromB * fromB - footFromB * footFromB));
}

std::optional<Point3d> intersectLines(const Point3d& p1, const Point3d& p2, const Point3d& p3, const Point3d& p4)
{
    // Its size is the product of both lengths and the sine of the angle between them, so short
    // segments can count as parallel: two perpendicular ones of length 0.0005 give 2.5e-7.
    const double determinant = (p1.x - p2.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p3.x - p4.x);
    if (nearlyEqual(determinant, 0, kCoarseTolerance))
        return std::nullopt;

    const double c1 = p1.y * p2.x - p2.y * p1.x;
    const double c2 = p3.y * p4.x - p4.y * p3.x;
    return Point3d{(c1 * (p3.x - p4.x) - (p1.x - p2.x) * c2) / determinant,
                   ((p2.y - p1.y) * c2 - c1 * (p4.y - p3.y)) / determinant, p1.z};
}

std::optional<Point3d> circleCenterFrom3Points(const Point3d& p0, const Point3d& p1, const Point3d& p2)
{
    const Point3d first = midPoint(p0, p1);
    const Point3d second = midPoint(p1, p2);
    // Crosses the perpendicular bisectors of two chords. Their second points lie 1 away, so the
    // parallel test depends on the angle alone, not on the chord lengths.
    auto center = intersectLines(first, polarPoint(first, angle2d(p0, p1) + kShortHalfPi, 1), second,
                                 polarPoint(second, angle2d(p1, p2) + kShortHalfPi, 1));
    // intersectLines gave the height of the first chord's midpoint.
    if (center)
        center->z = p0.z;
    return center;
}

Point3d normalizeVector(const Point3d& vector)
{
    const double length = std::sqrt(squaredLength(vector));
    return length == 0 ? vector : Point3d{vector.x / length, vector.y / length, vector.z / length};
}

bool isUnitVector(const Point3d& vector)
{
    // Compares the squared length, so the length itself may be off by about half the tolerance.
    return nearlyEqual(squaredLength(vector), 1, kFineTolerance);
}

Point3d crossProduct(const Point3d& a, const Point3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace zkx
