/*
 * Intersects planes, lines and circles in closed form, and sends pairs of curve forms to the
 * solver that fits them. The harder cases are reduced to simpler ones: two circles in different
 * planes become the common line of those planes against the first circle, with the points then
 * tested on the second. A result that is found but has no records stands for one form lying in the
 * other, so the solvers must keep that apart from finding nothing. The formulas take the
 * directions and normals to be of unit length.
 */
#include "acis/model/geom/form_intersections.h"

#include "acis/model/geom/conic_intersections.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// Where a line that is not parallel to the plane meets it.
aPoint piercingPoint(const LineForm& line, const PlaneForm& plane)
{
    // Divides by the slope of the line against the normal, so callers rule out a parallel line
    // first.
    return line.pointAt((plane.point - line.point).dot(plane.normal) / line.direction.dot(plane.normal));
}

FormIntersection chordEnds(const aPoint& middle, const aVector& halfChord)
{
    return FormIntersection::crossingAt({middle + halfChord, middle - halfChord});
}

FormIntersection intersectCoplanarLines(const LineForm& a, const LineForm& b, double tolerance)
{
    const aVector across = a.direction.cross(b.direction), apart = b.point - a.point;
    // For unit directions this is the squared sine of the angle, so a tolerance of 1e-6 takes
    // lines up to about 0.001 radians apart for parallel. The crossing is measured along `a`: from
    // the origin along x, against a line through (3, 4, 0) along y, the quotient is 3 and the
    // point (3, 0, 0).
    if (across.squaredLength() >= tolerance)
        return FormIntersection::crossingAt({a.pointAt(apart.cross(b.direction).dot(across) / across.squaredLength())});
    // Parallel lines coincide if the step between their points is nil or runs along them. The
    // length is tested first, since a step of almost no length has no direction to compare.
    if (apart.length() < kFormTolerance || alongEachOther(apart.unit(), b.direction, tolerance))
        return FormIntersection::whole();
    return {Meeting::parallelLines};
}

FormIntersection intersectLineCircleInPlane(const LineForm& line, const CircleForm& circle)
{
    constexpr double kTouching = 2e-6;
    const auto [along, across] = line.direction.decompose(circle.center - line.point);
    const double squaredHalfChord = circle.radius * circle.radius - across.squaredLength();
    // The limit applies to a squared length. At radius 1 it takes in lines whose distance from the
    // centre is within about 1e-6 of the radius; at larger radii the band is narrower.
    if (std::abs(squaredHalfChord) < kTouching)
        return FormIntersection::touchingAt(line.point + along);
    if (squaredHalfChord < 0)
        return {};
    return chordEnds(line.point + along, std::sqrt(squaredHalfChord) * line.direction);
}

FormIntersection intersectCoplanarCircles(const CircleForm& first, const CircleForm& second)
{
    const double r1 = first.radius, r2 = second.radius, sum = r1 + r2, difference = std::abs(r1 - r2);
    aVector towards = second.center - first.center;
    const double distance = towards.normalize();
    // Must come before the other cases: with the centres together, `towards` has no usable
    // direction.
    if (distance < kFormTolerance && difference < kFormTolerance)
        return FormIntersection::whole();
    // Measuring from the centre of the larger circle serves touching from outside and from inside.
    // With radii 1 and 3 and centres 2 apart, going back 3 from the second centre lands 1 behind
    // the first, which is on both circles.
    if (std::abs(distance - sum) < kFormTolerance || std::abs(distance - difference) < kFormTolerance)
        return FormIntersection::touchingAt(r1 > r2 ? first.center + r1 * towards : second.center - r2 * towards);
    if (distance > sum)
        return {};
    if (distance < difference)
        return {r1 <= r2 ? Meeting::firstCircleInside : Meeting::secondCircleInside};

    // Signed distance from the first centre to the common chord; it is negative when the chord
    // lies behind that centre. Radii 13 and 15 with centres 14 apart give (169 + 196 - 225) / 28 =
    // 5, and half a chord of 12. Rounding near a touch could make the difference of squares
    // negative, hence the clamp before the root.
    const double toChord = (r1 * r1 + distance * distance - r2 * r2) / (2 * distance);
    const double halfChord = std::sqrt(std::max(r1 * r1 - toChord * toChord, 0.0));
    return chordEnds(first.center + toChord * towards, halfChord * first.axes.w.cross(towards).unit());
}

/// The pairs that can be intersected, the simpler form first.
struct CurvePairs {
    using Line = const LineForm&;
    using Circle = const CircleForm&;

    FormIntersection operator()(Line a, Line b) const { return intersectLines(a, b); }
    FormIntersection operator()(Line a, Circle b) const { return intersectLineCircle(a, b); }
    FormIntersection operator()(Line a, const EllipseForm& b) const { return intersectLineEllipse(a, b); }
    FormIntersection operator()(Line a, const ParabolaForm& b) const { return intersectLineParabola(a, b); }
    FormIntersection operator()(Line a, const HyperbolaForm& b) const { return intersectLineHyperbola(a, b); }
    FormIntersection operator()(Circle a, Circle b) const { return intersectCircles(a, b); }
    FormIntersection operator()(Circle a, const EllipseForm& b) const { return intersectCircleEllipse(a, b); }
    FormIntersection operator()(Circle a, const ParabolaForm& b) const { return intersectCircleParabola(a, b); }
    FormIntersection operator()(Circle a, const HyperbolaForm& b) const { return intersectCircleHyperbola(a, b); }
    // Overload resolution prefers the exact pairs above, so this takes what is left, such as two
    // ellipses. It would also take a circle followed by a line without complaint, which is why the
    // caller must order the pair.
    FormIntersection operator()(const auto& /*a*/, const auto& /*b*/) const { return {}; }
};

} // namespace

FormIntersection FormIntersection::touchingAt(const aPoint& p)
{
    FormIntersection result{Meeting::found};
    result.records.addIntersectionPoint(p, true);
    return result;
}

FormIntersection FormIntersection::crossingAt(std::initializer_list<aPoint> points)
{
    FormIntersection result{Meeting::found};
    for (const aPoint& p : points)
        result.records.addIntersectionPoint(p);
    return result;
}

FormIntersection intersectPlanes(const PlaneForm& first, const PlaneForm& second)
{
    // Tested before parallelism, since coinciding planes are parallel as well.
    if (planesCoincide(first, second))
        return FormIntersection::whole();
    if (alongEachOther(first.normal, second.normal))
        return {Meeting::parallelPlanes};
    const aVector direction = first.normal.cross(second.normal).unit();
    FormIntersection result{Meeting::found};
    // The helper line runs inside the first plane, square to the common line, so the point where
    // it pierces the second plane is on both. For z = 0 and x = 2 it leaves the origin along -x
    // and reaches (2, 0, 0) at parameter -2.
    result.records.addIntersectionLine(
        {piercingPoint({first.point, first.normal.cross(direction)}, second), direction});
    return result;
}

FormIntersection intersectLinePlane(const LineForm& line, const PlaneForm& plane)
{
    if (std::abs(line.direction.dot(plane.normal)) >= fineTolerance)
        return FormIntersection::crossingAt({piercingPoint(line, plane)});
    // A parallel line either lies in the plane, which is `found` without records, or misses it
    // altogether.
    return {std::abs((plane.point - line.point).dot(plane.normal)) < kFormTolerance ? Meeting::found
                                                                                    : Meeting::lineOffPlane};
}

FormIntersection intersectCirclePlane(const CircleForm& circle, const PlaneForm& plane)
{
    const aVector& normal = circle.axes.w;
    if (alongEachOther(normal, plane.normal))
        return {pointOnPlane(circle.center, plane) ? Meeting::found : Meeting::circleOffPlane};

    const aVector along = normal.cross(plane.normal).unit();
    // The helper line starts at the centre, in the plane of the circle and square to the common
    // line of the two planes. It therefore hits the point of that line nearest the centre, and its
    // distance decides between a miss, a touch and a chord.
    const aPoint nearest = piercingPoint({circle.center, normal.cross(along)}, plane);
    const double distance = nearest.distanceTo(circle.center);
    if (std::abs(distance - circle.radius) < kFormTolerance)
        return FormIntersection::touchingAt(nearest);
    if (distance > circle.radius)
        return {};
    return chordEnds(nearest, std::sqrt(circle.radius * circle.radius - distance * distance) * along);
}

FormIntersection intersectLines(const LineForm& a, const LineForm& b, double tolerance)
{
    const aVector across = a.direction.cross(b.direction);
    // Lines are skew when `b` starts off the plane that holds `a` and both directions. Nearly
    // parallel directions span no such plane, so they skip this test and are sorted out as
    // coplanar lines.
    const bool skew = across.length() > kFormTolerance && !pointOnPlane(b.point, {a.point, across}, tolerance);
    return skew ? FormIntersection() : intersectCoplanarLines(a, b, tolerance);
}

FormIntersection intersectLineCircle(const LineForm& line, const CircleForm& circle)
{
    constexpr double kInPlane = 1e-5;
    // A line that crosses the plane has one candidate point, which counts only if it is on the
    // circle. The same limit serves below as a distance, to tell a line in the plane from one
    // beside it.
    if (std::abs(line.direction.dot(circle.axes.w)) >= kInPlane)
        return intersectLinePlane(line, circle.plane()).where([&](const aPoint& p) {
            return pointOnCircle(p, circle);
        });
    if (std::abs((line.point - circle.center).dot(circle.axes.w)) < kInPlane)
        return intersectLineCircleInPlane(line, circle);
    return {};
}

FormIntersection intersectCircles(const CircleForm& first, const CircleForm& second)
{
    if (alongEachOther(first.axes.w, second.axes.w))
        return pointOnPlane(second.center, first.plane()) ? intersectCoplanarCircles(first, second)
                                                          : FormIntersection();
    // Reading record 0 as a line relies on the parallel case having been dealt with above, by the
    // same test that `intersectPlanes` applies to the normals.
    const auto commonLine = std::get<LineForm>(intersectPlanes(first.plane(), second.plane()).records[0].place);
    return intersectLineCircle(commonLine, first).where([&](const aPoint& p) { return pointOnCircle(p, second); });
}

FormIntersection intersectRecordCurves(const OldStyleEntity& a, const OldStyleEntity& b)
{
    // Puts the form that stands earlier in the variant first, as `CurvePairs` expects; the order
    // of the alternatives therefore matters.
    return a.index() <= b.index() ? std::visit(CurvePairs{}, a, b) : std::visit(CurvePairs{}, b, a);
}

} // namespace zkx::sat
