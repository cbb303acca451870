/*
 * Draws points, lines, arcs, splines, rays and polylines as primitives of the sink's geometry.
 * Thickness and fill are traits, so they are set before the primitive that uses them. Settings
 * such as the fill mode come from the header of the context's database, or from default values
 * when there is none, through two helpers that other drawing code can call too. Polylines with
 * vertex entities pass through a filter that picks which vertices show.
 */
#include "kit/db/database.h"
#include "kit/shapes/curve_sampling.h"
#include "kit/shapes/drawing/entity_drawing.h"

#include <algorithm>

namespace zkx {
namespace {

/// The bits of PDMODE.
constexpr int kFigureMask = 7, kWithCircle = 32, kWithSquare = 64;
// The order gives the values 0 to 4 of the low three bits. Mode 34 is 32 + 2, a plus within a
// circle; the values 5 to 7 have no name here and draw as a dot.
enum class PointFigure { Dot, Nothing, Plus, Cross, Tick };

/// Half the width of a point's figure. PDSIZE is a percentage of the view's height unless it is positive.
double pointRadius(const OdDbDatabase& database)
{
    constexpr double kDefaultPercentage = 5.0;
    const double size = database.header().pdsize;
    if (size > 0.0)
        return size / 2;
    const auto* view = database.getActiveViewportId().openObject<OdDbViewportTableRecord>();
    // In a view 200 high, a size of -10 gives a radius of 10, and 0 takes the default 5 percent
    // for a radius of 5. Without a view the radius is 0.
    return view ? view->height() * (size < 0.0 ? -size : kDefaultPercentage) / 100 / 2 : 0.0;
}

void drawPointFigure(const OdDbPoint& point, int mode, double radius, OdGiGeometry& geometry)
{
    const OdGePoint3d center = point.position();
    // Both axes are as long as the radius, so the strokes below are given in multiples of it.
    const OdGeVector3d x = point.normal().perpVector().rotatedBy(-point.fields().xAxisAngle, point.normal()) * radius;
    const OdGeVector3d y = point.normal().crossProduct(x);
    const auto stroke = [&](const OdGeVector3d& from, const OdGeVector3d& to) {
        geometry.polyline(std::array{center + from, center + to});
    };
    switch (static_cast<PointFigure>(mode & kFigureMask)) {
    case PointFigure::Nothing: break;
    case PointFigure::Plus:
        stroke(x * -2, x * 2);
        stroke(y * -2, y * 2);
        break;
    case PointFigure::Cross:
        // The diagonal x + y is already the square root of 2 times the radius long, so this factor
        // makes each arm twice the radius, the same as the arms of the plus.
        stroke((x + y) * -std::numbers::sqrt2, (x + y) * std::numbers::sqrt2);
        stroke((x - y) * -std::numbers::sqrt2, (x - y) * std::numbers::sqrt2);
        break;
    case PointFigure::Tick: stroke({}, y); break;
    default: geometry.polyline({&center, 1});
    }
    if (mode & kWithCircle)
        geometry.circle(center, radius, point.normal());
    if (mode & kWithSquare)
        geometry.polygon(std::array{center + x + y, center - x + y, center - x - y, center + x - y});
}

/// A spline-fitted polyline shows its fit vertices, not its frame.
template <class Vertex, class Visit> void forEachShownVertex(const OdArray<Vertex>& vertices, Visit visit)
{
    const auto isControl = [](const Vertex& vertex) { return (vertex.flags & OdDbVertex::kSplineControl) != 0; };
    // If every vertex is a control point there is no fit to show, and the frame is drawn rather
    // than nothing.
    const bool onlyFrame = std::ranges::all_of(vertices, isControl);
    for (const Vertex& vertex : vertices)
        if (onlyFrame || !isControl(vertex))
            visit(vertex);
}

void drawPlanar(const OdGiPolyline& polyline, double thickness, OdGiWorldDraw& draw)
{
    draw.subEntityTraits().setThickness(thickness);
    setFillByMode(draw);
    draw.geometry().pline(polyline);
}

} // namespace

const HeaderVariables& headerOf(OdGiWorldDraw& draw)
{
    // The defaults are static because a reference to them is returned.
    static const HeaderVariables kDefaults;
    const OdDbDatabase* database = draw.context().database();
    return database ? database->header() : kDefaults;
}

void setFillByMode(OdGiWorldDraw& draw)
{
    draw.subEntityTraits().setFillType(headerOf(draw).fillmode ? OdGiFillType::Filled : OdGiFillType::NotFilled);
}

void drawEntity(const OdDbLine& line, OdGiWorldDraw& draw)
{
    draw.subEntityTraits().setThickness(line.thickness());
    // The normal matters only as the direction of the thickness, so a flat line goes without one.
    draw.geometry().polyline(std::array{line.startPoint(), line.endPoint()},
                             line.thickness() != 0.0 ? &line.fields().normal : nullptr);
}

void drawEntity(const OdDbPoint& point, OdGiWorldDraw& draw)
{
    const OdDbDatabase* database = draw.context().database();
    // The figure is left out of extents, since its size may depend on the view, and on the layer
    // for definition points. Such a point is still drawn as a dot. `hasFigure` also implies a
    // database, which the next call relies on.
    const bool hasFigure = database && database->header().pdmode > 0 && draw.regenType() != OdGiRegenType::ForExtents &&
                           !equalsIgnoreCase(point.layer(), kDefinitionPointLayer);
    drawPointFigure(point, hasFigure ? database->header().pdmode : 0, hasFigure ? pointRadius(*database) : 0.0,
                    draw.geometry());
    // The thickness shows as a line from the point along its normal.
    if (point.thickness() != 0.0)
        draw.geometry().polyline(std::array{point.position(), point.position() + point.normal() * point.thickness()});
}

void drawEntity(const OdDbCircle& circle, OdGiWorldDraw& draw)
{
    draw.subEntityTraits().setThickness(circle.thickness());
    // The sign of a radius is dropped here and for arcs, so the sink gets no negative one.
    draw.geometry().circle(circle.center(), std::abs(circle.radius()), circle.normal());
}

void drawEntity(const OdDbArc& arc, OdGiWorldDraw& draw)
{
    const OdGeVector3d normal = arc.normal();
    draw.subEntityTraits().setThickness(arc.thickness());
    // The arc is given by its start direction and its sweep. The start angle is measured about the
    // normal from the normal's own perpendicular axis.
    draw.geometry().circularArc(arc.center(), std::abs(arc.radius()), normal,
                                normal.perpVector().rotatedBy(arc.startAngle(), normal),
                                sweepBetween(arc.startAngle(), arc.endAngle()));
}

void drawEntity(const OdDbEllipse& ellipse, OdGiWorldDraw& draw)
{
    draw.geometry().ellipArc(curveOf(ellipse.fields()));
}

void drawEntity(const OdDbSpline& spline, OdGiWorldDraw& draw)
{
    // Fields that make no curve are sampled into points instead, and if that gives none, nothing
    // is drawn.
    if (const auto curve = curveOf(spline.fields()))
        draw.geometry().nurbs(*curve);
    else if (const std::vector<OdGePoint3d> points = sampleSpline(spline.fields()); !points.empty())
        draw.geometry().polyline(points);
}

void drawEntity(const OdDbRay& ray, OdGiWorldDraw& draw)
{
    // The second argument is a point on the ray, not a direction, hence the sum.
    draw.geometry().ray(ray.fields().basePoint, ray.fields().basePoint + ray.fields().direction);
}

void drawEntity(const OdDbXline& xline, OdGiWorldDraw& draw)
{
    draw.geometry().xline(xline.fields().basePoint, xline.fields().basePoint + xline.fields().direction);
}

void drawEntity(const OdDbPolyline& polyline, OdGiWorldDraw& draw)
{
    const PolylineFields& fields = polyline.fields();
    // The constant width goes along with the widths of the single vertices, while the 2D polyline
    // below has only the latter.
    OdGiPolyline shape{{}, fields.closed, polyline.normal(), fields.elevation, fields.constantWidth};
    shape.vertices.reserve(fields.vertices.size());
    for (const PolylineVertex& vertex : fields.vertices)
        shape.vertices.push_back({vertex.point, vertex.bulge, vertex.startWidth, vertex.endWidth});
    drawPlanar(shape, fields.thickness, draw);
}

void drawEntity(const OdDb2dPolyline& polyline, OdGiWorldDraw& draw)
{
    OdGiPolyline shape{{}, polyline.isClosed(), polyline.normal(), polyline.elevation()};
    forEachShownVertex(polyline.vertices(), [&](const OdDb2dVertex& vertex) {
        shape.vertices.push_back({vertex.position.xy(), vertex.bulge, vertex.startWidth, vertex.endWidth});
    });
    drawPlanar(shape, polyline.thickness(), draw);
}

void drawEntity(const OdDb3dPolyline& polyline, OdGiWorldDraw& draw)
{
    std::vector<OdGePoint3d> points;
    forEachShownVertex(polyline.vertices(), [&](const OdDbVertex& vertex) { points.push_back(vertex.position); });
    if (points.empty())
        return;
    // This primitive has no closed flag, so the first point is repeated at the end. The empty
    // check above must come first for front() to be valid.
    if (polyline.isClosed())
        points.push_back(points.front());
    draw.geometry().polyline(points);
}

} // namespace zkx
