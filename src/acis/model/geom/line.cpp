/*
 * Builds lines that have a usable direction, compares them, and intersects segments by way of the
 * lines through them.
 */
#include "acis/model/geom/line.h"

#include "acis/model/geom/form_intersections.h"

namespace zkx::sat {
namespace {

bool liesBetweenEnds(const aPoint& p, const Segment& segment)
{
    const aVector direction = (segment.end - segment.start).unit();
    // Looks only at the position along the segment, both ends included, so the point must already
    // be on its line.
    return (p - segment.start).dot(direction) >= 0 && (p - segment.end).dot(direction) <= 0;
}

LineForm lineOf(const Segment& segment)
{
    return {segment.start, (segment.end - segment.start).unit()};
}

} // namespace

// A direction that is too short becomes the z axis, so that `unit()` has a length to divide by.
// `unitDirection_` reads `direction_`, which must therefore be declared before it.
c_Line::c_Line(const aPoint& point, const aVector& direction)
    : point_(point), direction_(direction.length() < generalTolerance ? zAxisVector : direction),
      unitDirection_(direction_.unit())
{
}

std::optional<aPoint> c_Line::segmentIntersection(const Segment& a, const Segment& b, double tolerance)
{
    const std::vector<aPoint> points = intersectLines(lineOf(a), lineOf(b), tolerance).records.points();
    // Parallel and overlapping segments yield no point, and so no answer.
    if (points.size() == 1 && liesBetweenEnds(points[0], a) && liesBetweenEnds(points[0], b))
        return points[0];
    return std::nullopt;
}

bool c_Line::sameCurve(const c_Curve& other) const
{
    const auto* line = dynamic_cast<const c_Line*>(&other);
    return line == this || (line && contains(line->point_) && direction_.isParallel(line->direction_));
}

} // namespace zkx::sat
