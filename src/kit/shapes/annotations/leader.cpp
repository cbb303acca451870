/*
 * Turns a leader into a path, a hook line beside its text and an arrowhead. The vertices are first
 * flattened into the leader's plane and freed of repeats; all later steps work on that plane path,
 * and the sketch carries the result back to the world. The tip and the end are copied before the
 * path is shortened for the arrowhead, because the hook and the arrow need the original points.
 */
#include "kit/db/entities/curves.h"
#include "kit/shapes/annotations/explode.h"
#include "kit/shapes/dimensions/arrowhead.h"
#include "kit/shapes/dimensions/scaled_style.h"
#include "kit/shapes/spline_fitting.h"

namespace zkx {
namespace {

std::vector<OdGePoint2d> pathOf(const LeaderFields& leader, const OdGeMatrix3d& toPlane)
{
    std::vector<OdGePoint2d> path;
    // Only neighbours are compared: A, A, B becomes A, B, while A, B, A stays whole. No segment of
    // the result has zero length, which the divisions by the first segment's length rely on.
    for (const OdGePoint3d& vertex : leader.vertices)
        if (const OdGePoint2d point = (toPlane * vertex).xy(); path.empty() || !path.back().isEqualTo(point))
            path.push_back(point);
    return path;
}

/// The unit vector from the leader's end towards its text.
OdGeVector2d hookDirection(const LeaderFields& leader, const OdGeMatrix3d& toPlane, const OdGeVector2d& lastSegment)
{
    const OdGeVector2d x = (toPlane * leader.xDirection).xy().normalOr({1.0, 0.0});
    const double lean = lastSegment.normalOr(x).dotProduct(x);
    constexpr double kUpright = 1e-6;
    // A last segment of (-3, 1) leans against an x of (1, 0), so the hook runs along -x. For an
    // upright segment the flag decides, and when set it gives -x.
    return (std::abs(lean) > kUpright ? lean > 0.0 : !leader.isHookAlongX) ? x : -x;
}

void drawSpline(Sketch& sketch, std::span<const OdGePoint2d> path, const OdGeVector2d& start, const OdGeVector2d& end)
{
    SplineFields spline{
        .flags = SplineFields::kPlanar, .startTangent = {start.x, start.y}, .endTangent = {end.x, end.y}};
    for (const OdGePoint2d& point : path)
        spline.fitPoints.push_back(toPoint3d(point));
    fitSpline(spline);
    sketch.add<OdDbSpline>(std::move(spline));
}

} // namespace

void explodeEntity(const OdDbLeader& leader, EntityList& pieces)
{
    const LeaderFields& fields = leader.fields();
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(leader.normal());
    std::vector<OdGePoint2d> path = pathOf(fields, toPlane);
    // The first and last segments read below need two distinct points.
    if (path.size() < 2)
        return;
    const DimensionVariables style = scaledStyle(leader, fields.style, databaseOf(leader));
    // The path keeps only x and y, so the first vertex's height above the plane's origin is put
    // back for all points.
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(leader.normal()) *
                                 OdGeMatrix3d::translation(kZAxis * (toPlane * fields.vertices.front()).z);
    Sketch sketch = Sketch(pieces, leader.properties(), toWorld).withPen(style.dimclrd, style.dimlwd);

    const OdGeVector2d first = path[1] - path[0];
    const OdGePoint2d tip = path.front();
    const OdGePoint2d end = path.back();
    const OdGeVector2d hook = hookDirection(fields, toPlane, end - path.rbegin()[1]);
    const Arrowhead arrow{style.dimldrblk, style.dimasz};
    // An arrowhead longer than the first segment would overrun it, so it is left out.
    const bool showsArrow = fields.hasArrowHead && first.length() >= style.dimasz;

    if (fields.isSplined && path.size() > 2) {
        drawSpline(sketch, path, first,
                   fields.annotationType == OdDbLeaderAnnotation::None ? end - path.rbegin()[1] : hook);
    } else {
        // The line starts at the back of the arrowhead: with a first segment of 10 and a set-back
        // of 2, it starts 2 along and is 8 long.
        if (showsArrow)
            path.front() += first * (arrow.setBack() / first.length());
        sketch.polyline(path);
    }
    // The gap may be negative, and only its size counts: a width of 20 and a gap of -1 give a line
    // of 21.
    if (fields.annotationType == OdDbLeaderAnnotation::MText && style.dimtad != 0 && fields.annotationWidth > 0.0)
        sketch.line(end, end + hook * (fields.annotationWidth + std::abs(style.dimgap)));
    if (showsArrow)
        arrow.draw(sketch, tip, -first / first.length());
}

} // namespace zkx
