/*
 * Finds where a B-spline curve meets planes, lines, conics and other curves, and whether it lies
 * in a plane itself. Planes are handled by sampling the signed distance and bisecting each change
 * of sign. Two curves are cut into Bezier pieces whose boxes are compared before the pieces are
 * intersected. A line is clipped to a finite segment and then treated as a curve, and a conic is
 * reduced to a plane or a line problem followed by a filter on the candidates.
 */
#include "acis/model/geom/bezier_curve.h"
#include "acis/model/geom/conic.h"
#include "acis/model/geom/intersection_result.h"
#include "acis/model/geom/line.h"
#include "acis/model/geom/nurbs_curve.h"
#include "acis/model/geom/plane.h"

#include <algorithm>

namespace zkx::sat {
namespace {

constexpr std::size_t kMaxPoints = IntersectionList::kCapacity;

/// A plane through the first and the middle control point, and a third that is well off their line.
c_Plane candidatePlane(std::span<const pPoint> points)
{
    constexpr double kWellOffTheLine = 0.7;
    const aPoint first = points.front().toAffine(), middle = points[points.size() / 2].toAffine();
    const aVector along = (middle - first).unit();

    aPoint third = middle;
    // Starts above any possible cosine, so the first point examined is taken. A point that
    // coincides with the first has no direction and counts as cosine 1, the worst choice.
    double leastCosine = 2;
    for (const pPoint& point : points.subspan(1)) {
        aVector direction = point.toAffine() - first;
        const double cosine = direction.normalize() < generalTolerance ? 1 : std::abs(direction.dot(along));
        if (cosine < leastCosine) {
            leastCosine = cosine;
            third = point.toAffine();
        }
        // A cosine below 0.7 means more than about 45 degrees off the line, enough for a stable
        // normal, so the search need not look for the best point. If all points are collinear the
        // cross product vanishes and any perpendicular serves.
        if (leastCosine < kWellOffTheLine)
            break;
    }
    const aVector normal = along.cross((third - first).unit());
    return {first, normal.length() < generalTolerance ? along.perpendicular() : normal, zeroVector};
}

/// Whether control points lie on both sides. Those on the plane through which the curve passes go into `found`.
bool controlPolygonCrossesPlane(const c_NURBSCurve& curve, const c_Plane& plane, std::vector<aPoint>& found)
{
    bool above = false, below = false;
    for (int i = 0; i < curve.controlPointCount(); ++i) {
        const aPoint point = curve.controlPoints()[i].toAffine();
        const double distance = plane.signedDistance(point);
        if (std::abs(distance) > generalTolerance)
            (distance > 0 ? above : below) = true;
        else if (curve.basis().multiplicityAt(i + 1) >= curve.degree())
            addUniquePoint(point, found, kMaxPoints);
    }
    // With positive weights the curve stays within the convex hull of its control points, so it
    // cannot cross the plane when they all lie on one side.
    return above && below;
}

aPoint pointInRange(const c_NURBSCurve& curve, double t)
{
    return curve.getPointAt(t).value_or(originPoint);
}

/// The crossing within `bracket`, at whose low end the curve has the signed distance `lowSide`.
aPoint bisectOnPlane(const c_NURBSCurve& curve, const c_Plane& plane, ParamRange bracket, double lowSide)
{
    constexpr double kPrecision = 1e-10;
    constexpr int kMaxSteps = 500;
    // The low end keeps the sign of lowSide and the high end the opposite one. With lowSide -1 and
    // a distance of 0.5 at the middle, the product is negative and the high end moves in. The step
    // limit matters for large parameters: near 1e7 neighbouring doubles are almost 2e-9 apart, so
    // the bracket cannot shrink below 1e-10.
    for (int step = 0;; ++step) {
        const double middle = (bracket.low + bracket.high) / 2;
        const aPoint point = pointInRange(curve, middle);
        const double distance = plane.signedDistance(point);
        if (std::abs(distance) < kPrecision || bracket.length() < kPrecision || step == kMaxSteps)
            return point;
        (distance * lowSide <= 0 ? bracket.high : bracket.low) = middle;
    }
}

// A Bezier piece of one span with the box of the control points that shape it, so that distant
// pairs are ruled out cheaply.
struct Piece {
    BoundingBox box;
    c_RatBezierCurve curve;
};

std::vector<Piece> bezierPieces(const c_NURBSCurve& curve)
{
    std::vector<Piece> pieces;
    // Spans are numbered by the knot at which they start: a cubic with 6 control points has spans
    // 3, 4 and 5. Those for which extractBezier() gives nothing, such as the empty spans at
    // repeated knots, are left out.
    for (int span = curve.degree(); span < curve.controlPointCount(); ++span) {
        if (auto bezier = curve.extractBezier(span))
            pieces.push_back({curve.spanControlPointBox(span), std::move(*bezier)});
    }
    return pieces;
}

void addEndsThatLieOn(const c_NURBSCurve& curve, const c_NURBSCurve& other, std::vector<aPoint>& found,
                      std::size_t capacity)
{
    for (const double t : {curve.minParam(), curve.maxParam()}) {
        if (const auto end = curve.getPointAt(t); end && other.contains(*end))
            addUniquePoint(*end, found, capacity);
    }
}

std::vector<aPoint> pointsOn(const c_Curve& curve, std::vector<aPoint> candidates)
{
    std::erase_if(candidates, [&](const aPoint& p) { return !curve.contains(p); });
    return candidates;
}

} // namespace

std::optional<c_Plane> c_NURBSCurve::isPlanar(double tolerance) const
{
    // This must come first, since candidatePlane() reads the first control point.
    if (empty())
        return c_Plane();
    const c_Plane plane = candidatePlane(controlPoints());
    const auto inPlane = [&](const pPoint& p) { return std::abs(plane.signedDistance(p.toAffine())) <= tolerance; };
    // Up to three points always share a plane, so the distances are checked only from four on.
    return controlPointCount() < 4 || std::ranges::all_of(controlPoints(), inPlane) ? std::optional(plane)
                                                                                    : std::nullopt;
}

std::vector<aPoint> c_NURBSCurve::intersectPlane(const c_Plane& plane) const
{
    constexpr int kSamples = 80;
    std::vector<aPoint> found;
    // Even without a crossing, found may hold control points at which the curve touches the plane.
    if (!controlPolygonCrossesPlane(*this, plane, found))
        return found;

    // The zero distance keeps the first sample from counting as a change of sign. It works
    // likewise after an exact hit: distances -1, 0, 2 add the middle sample alone, while -1, 2
    // start a bisection.
    double previous = minParam(), previousDistance = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double t = range().sample(i, kSamples);
        const aPoint point = pointInRange(*this, t);
        const double distance = plane.signedDistance(point);
        if (distance == 0)
            addUniquePoint(point, found, kMaxPoints);
        else if (distance * previousDistance < 0)
            addUniquePoint(bisectOnPlane(*this, plane, {previous, t}, previousDistance), found, kMaxPoints);
        previous = t;
        previousDistance = distance;
    }
    return found;
}

std::vector<aPoint> c_NURBSCurve::intersectCurve(const c_NURBSCurve& other, std::size_t capacity) const
{
    std::vector<aPoint> found;
    addEndsThatLieOn(*this, other, found, capacity);
    addEndsThatLieOn(other, *this, found, capacity);

    const std::vector<Piece> theirs = bezierPieces(other);
    for (const Piece& a : bezierPieces(*this)) {
        for (const Piece& b : theirs) {
            if (found.size() == capacity)
                return found;
            if (!a.box.overlaps(b.box))
                continue;
            // The Bezier result is replaced by the closest point on this curve where there is one,
            // so the answers lie on the whole curve and not just on a piece.
            for (const aPoint& point : a.curve.intersect(b.curve, kMaxPoints))
                addUniquePoint(closestPoint(point).value_or(point), found, capacity);
        }
    }
    return found;
}

std::vector<aPoint> c_NURBSCurve::intersectLine(const c_Line& line) const
{
    // A line has no finite ends, but the curve built from it needs them. The box of the control
    // points bounds the part that can matter.
    const auto inside = boundingBox().clipLine(line.point(), line.unitDirection());
    if (!inside)
        return {};
    auto found = intersectCurve({line.pointAt(inside->low), line.pointAt(inside->high)}, kMaxPoints);
    if (found.size() == kMaxPoints)
        found.clear();
    return found;
}

std::vector<aPoint> c_NURBSCurve::intersectConic(const c_Conic& conic) const
{
    constexpr double kFlatness = 1e-4;
    const c_Plane conicPlane(conic.center(), conic.normal(), conic.xAxis());
    // The flatness allowed grows with the conic: a major radius of 50 accepts control points up to
    // 0.005 off the plane.
    const auto ownPlane = isPlanar(kFlatness * conic.majorRadius());
    if (!ownPlane)
        return pointsOn(conic, intersectPlane(conicPlane));
    if (ownPlane->normal().isParallel(conic.normal()))
        return {};

    // A planar curve can meet the conic only on the line common to both planes. That line is
    // intersected with the conic, and the points which also lie on this curve are kept.
    const c_IntersectionResult planes(*ownPlane, conicPlane);
    const auto commonLine = IntersectionEntry(planes, 0).asLine();
    return commonLine ? pointsOn(*this, c_IntersectionResult(*commonLine, conic).points()) : std::vector<aPoint>();
}

} // namespace zkx::sat
