/*
 * Picks the way to intersect two curves by their types, and gives access to the outcome entry by
 * entry. Two curves that are not splines go through their record forms; a spline is replaced by a
 * circle where it is one, and otherwise searched numerically. All ways end in the same kind of
 * result, which `IntersectionEntry` then reads through a pointer into its list.
 */
#include "acis/model/geom/intersection_result.h"

#include "acis/model/geom/circle.h"
#include "acis/model/geom/diagnostics.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/geom/plane.h"

namespace zkx::sat {
namespace {

FormIntersection resultOf(const std::vector<aPoint>& points)
{
    // An empty list must become `none`, because `found` without records would read as a
    // coincidence.
    FormIntersection result{points.empty() ? Meeting::none : Meeting::found};
    for (const aPoint& p : points)
        result.records.addIntersectionPoint(p);
    return result;
}

/// The circle that stood in for a curve may reach beyond it.
FormIntersection keepPointsOn(const c_NURBSCurve& curve, const FormIntersection& result)
{
    // A coincidence has no points to test, so it leaves here as `none`.
    return result.where([&](const aPoint& p) { return curve.contains(p); });
}

FormIntersection intersectExactly(const c_Curve& a, const c_Curve& b)
{
    return intersectRecordCurves(a.makeOldStyleEntity(), b.makeOldStyleEntity());
}

FormIntersection intersectNURBS(const c_NURBSCurve& a, const c_NURBSCurve& b)
{
    constexpr std::size_t kTakenForOverlap = 15;
    const std::vector<aPoint> points = a.intersectCurve(b, kTakenForOverlap);
    // Up to 14 points are kept, which also stays below the capacity of the list; a fifteenth
    // discards them all.
    return points.size() < kTakenForOverlap ? resultOf(points) : FormIntersection();
}

FormIntersection intersectSplines(const c_NURBSCurve& a, const c_NURBSCurve& b)
{
    const auto circleA = c_Circle::fromCurve(a), circleB = c_Circle::fromCurve(b);
    // Both splines were replaced by full circles, so a point has to pass both tests: it may be on
    // one arc and in the gap of the other.
    if (circleA && circleB)
        return keepPointsOn(b, keepPointsOn(a, intersectExactly(*circleA, *circleB)));
    // Only `a` was replaced by its circle here, so only `a` needs the test.
    if (circleA)
        return keepPointsOn(a, resultOf(b.intersectConic(*circleA)));
    if (circleB)
        return keepPointsOn(b, resultOf(a.intersectConic(*circleB)));
    return intersectNURBS(a, b);
}

FormIntersection intersectSplineWith(const c_NURBSCurve& spline, const c_Curve& other)
{
    if (const auto* line = dynamic_cast<const c_Line*>(&other))
        return resultOf(spline.intersectLine(*line));
    if (const auto* circle = dynamic_cast<const c_Circle*>(&other))
        return resultOf(spline.intersectConic(*circle));
    if (const auto* ellipse = dynamic_cast<const c_Ellipse*>(&other))
        return intersectNURBS(spline, c_NURBSEllipse(*ellipse, 0, kTwoPi, KnotMode::angles));
    report("**** ERROR: Bad type in c_IntersectionResult::(curve,curve)");
    return {};
}

FormIntersection intersectCurves(const c_Curve& a, const c_Curve& b)
{
    const auto *splineA = dynamic_cast<const c_NURBSCurve*>(&a), *splineB = dynamic_cast<const c_NURBSCurve*>(&b);
    if (splineA && splineB)
        return intersectSplines(*splineA, *splineB);
    if (splineA)
        return intersectSplineWith(*splineA, b);
    // Swapping the arguments is harmless, since the result does not record which curve came first.
    if (splineB)
        return intersectSplineWith(*splineB, a);
    return intersectExactly(a, b);
}

} // namespace

c_IntersectionResult::c_IntersectionResult(const c_Curve& a, const c_Curve& b) : result_(intersectCurves(a, b)) {}

c_IntersectionResult::c_IntersectionResult(const c_Plane& a, const c_Plane& b)
    : result_(intersectPlanes({a.origin(), a.normal()}, {b.origin(), b.normal()}))
{
}

IntersectionEntry::IntersectionEntry(const c_IntersectionResult& result, int index)
{
    if (result.status() != c_IntersectionResult::Status::found)
        return;
    // For a coincidence every index, even a negative one, reads as `whole`, because no record is
    // ever attached.
    whole_ = result.records().empty();
    if (index >= 0 && index < result.records().size())
        record_ = &result.records()[index];
}

IntersectionEntry::Kind IntersectionEntry::kind() const
{
    if (!record_)
        return whole_ ? Kind::whole : Kind::none;
    // A record holds a point or a line, so `curve` means a line here, and `asLine` can rely on
    // that.
    return std::holds_alternative<aPoint>(record_->place) ? Kind::point : Kind::curve;
}

std::optional<aPoint> IntersectionEntry::asPoint() const
{
    return kind() == Kind::point ? std::optional(std::get<aPoint>(record_->place)) : std::nullopt;
}

std::optional<c_Line> IntersectionEntry::asLine() const
{
    if (kind() != Kind::curve)
        return std::nullopt;
    const auto& [point, direction] = std::get<LineForm>(record_->place);
    return c_Line(point, direction);
}

} // namespace zkx::sat
