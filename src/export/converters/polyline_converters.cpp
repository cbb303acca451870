/*
 * Turns a document's polylines and rectangles into drawing entities, with a hatch beside each
 * filled one. A polyline becomes a spline, a spline-fit 2d polyline, a light polyline or a 3d one,
 * by its curve kind, its vertex count and whether it is planar. Vertices pass through an outline,
 * which holds them in the plane of the figure together with one elevation, and the same outline
 * later serves as the loop of the fill. The figure's own entity is made before its hatch, because
 * the first entity of the list takes the handle of the source.
 */
#include "export/converters/converters.h"
#include "export/converters/fill_hatch.h"
#include "export/fit/polyline_fit.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/polylines.h"
#include "model/matrix.h"

namespace zkx {
namespace {

/// A chain of vertices in the plane of its figure.
struct Outline {
    OdArray<HatchVertex> vertices;
    double elevation = 0;
};

Outline outlineOf(const DocPolyline& source)
{
    // The document's points are in world coordinates; the plane that belongs to the extrusion
    // turns them into x and y within the figure and a z above it.
    const ObjectSystem plane(source.extrusion);
    Outline outline;
    outline.vertices.reserve(source.vertices.size());
    for (const DocVertex& vertex : source.vertices) {
        const OdGePoint3d point = toKit(plane.toObject(vertex.point));
        outline.vertices.push_back({point.xy(), vertex.bulge});
        // Each vertex overwrites the elevation, so the last one decides. In a planar chain all
        // agree; in a chain with heights 0, 0 and 5 the outline lies at 5.
        outline.elevation = point.z;
    }
    return outline;
}

// Serves figures whose edges are straight whatever bulges their vertices carry: the 3d polyline,
// and the curve that could not be fitted.
Outline straightOutlineOf(const DocPolyline& source)
{
    Outline outline = outlineOf(source);
    for (HatchVertex& vertex : outline.vertices)
        vertex.bulge = 0;
    return outline;
}

/// Samples of the smooth curve; the vertices themselves when no curve can be made of them.
Outline fittedOutlineOf(const DocPolyline& source)
{
    const ObjectSystem plane(source.extrusion);
    // The frame goes to the fit in plane coordinates, so the samples come back in the same plane
    // and need no further transformation, only their x, y and the common elevation.
    std::vector<fit::Vector3> frame;
    frame.reserve(source.vertices.size());
    for (const DocVertex& vertex : source.vertices) {
        const Point3d point = plane.toObject(vertex.point);
        frame.push_back({point.x, point.y, point.z});
    }

    const fit::FittedOutline fitted =
        fit::fitPolylineCurve(static_cast<std::int32_t>(source.curveKind), source.isClosed(), frame);
    if (fitted.points.empty())
        return straightOutlineOf(source);

    Outline outline{.elevation = fitted.elevation};
    outline.vertices.reserve(fitted.points.size());
    // The samples get no bulge of their own: the curve is drawn as short straight steps from one
    // to the next.
    for (const fit::Vector3& point : fitted.points)
        outline.vertices.push_back({{point.x, point.y}});
    return outline;
}

// Makes a loop end where it starts. The outline must have at least one vertex, as the first and
// the last are read without a check; the empty polyline is turned away before any caller gets
// here.
Outline withFirstPointRepeated(Outline outline)
{
    OdArray<HatchVertex>& vertices = outline.vertices;
    // A triangle of three points becomes four, while a chain whose ends already meet within the
    // tolerance stays as it is and gets no edge of almost no length.
    if (!vertices.back().point.isEqualTo(vertices.front().point, {.equalPoint = kCoarseTolerance}))
        vertices.push_back({vertices.front().point, vertices.back().bulge});
    return outline;
}

// The boundary must be in the plane of the figure, as only its x, y and single elevation reach the
// hatch. It is taken by value so that its vertices can be moved into the loop.
void fill(const DocEntity& figure, Outline boundary, EntityList& list)
{
    OdDbHatch& hatch = buildFillHatch(figure, list);
    hatch.setElevation(boundary.elevation);
    hatch.appendLoop(HatchLoop::kPolyline, std::move(boundary.vertices));
}

void makeLightPolyline(const DocEntity& source, Outline outline, bool isClosed, EntityList& list)
{
    auto& polyline = list.makeInPlane<OdDbPolyline>(source);
    polyline.setConstantWidth(source.lineWidth);
    polyline.setClosed(isClosed);
    polyline.setElevation(outline.elevation);
    polyline.fields().vertices.reserve(outline.vertices.size());
    // The entity gets the vertices just as they are and closes by its flag alone. The repeated
    // first point is for the hatch only; in the entity it would be an additional vertex.
    for (const HatchVertex& vertex : outline.vertices)
        polyline.fields().vertices.push_back({vertex.point, vertex.bulge});
    // The outline is moved away here, so this has to stay the last use of it. An open polyline is
    // filled too, its loop closed by a straight or bulged edge back to the start.
    if (source.fill.isFilled())
        fill(source, withFirstPointRepeated(std::move(outline)), list);
}

void make3dPolyline(const DocPolyline& source, EntityList& list)
{
    auto& polyline = list.make<OdDb3dPolyline>(source);
    polyline.fields().vertices.reserve(source.vertices.size());
    // These vertices stay in world coordinates, unlike those of the flat polylines, since each may
    // have a height of its own. Only the fill is flattened into one plane.
    for (const DocVertex& vertex : source.vertices)
        polyline.appendVertex(toKit(vertex.point));
    if (source.isClosed())
        polyline.makeClosed();
    if (source.fill.isFilled())
        fill(source, withFirstPointRepeated(straightOutlineOf(source)), list);
}

void makeSpline(const DocPolyline& source, EntityList& list)
{
    OdArray<OdGePoint3d> points;
    for (const DocVertex& vertex : source.vertices)
        points.push_back(toKit(vertex.point));
    // Closing is done by a point, not by a flag: three distinct fit points of a closed curve give
    // four, the last equal to the first. A curve whose ends meet already gets no second copy.
    if (source.isClosed() && !points.back().isEqualTo(points.front()))
        points.push_back(points.front());

    list.make<OdDbSpline>(source).setFitData(std::move(points));
    // The spline itself keeps the fit points in world coordinates, but a hatch loop needs flat
    // vertices, so the fill takes the samples of the fitted curve.
    if (source.fill.isFilled())
        fill(source, fittedOutlineOf(source), list);
}

/// The frame's vertices come first, then the samples that other programs draw. A fitted curve, which has no type of
/// its own, is a cubic one: a simple polyline would show its frame and its samples as one chain, and open so again.
void makeSplineFitPolyline(const DocPolyline& source, EntityList& list)
{
    // Fitted first, since the polyline takes its elevation from the curve and its vertices from
    // the same samples that later bound the fill.
    Outline curve = fittedOutlineOf(source);
    auto& polyline = list.makeInPlane<OdDb2dPolyline>(source);
    polyline.setDefaultStartWidth(source.lineWidth);
    polyline.setDefaultEndWidth(source.lineWidth);
    polyline.setElevation(curve.elevation);
    polyline.setPolyType(source.curveKind == DocPolyline::CurveKind::QuadraticSpline ? OdDbPolyType::QuadraticSpline
                                                                                     : OdDbPolyType::CubicSpline);
    if (source.isClosed())
        polyline.makeClosed();

    polyline.fields().vertices.reserve(source.vertices.size() + curve.vertices.size());
    // The loop keeps the temporary outline alive because it names a member of it directly; a
    // function that returned a reference into the outline would leave the loop with a dangling
    // one. The vertex type tells the frame from the samples: four vertices and twenty samples give
    // 24 vertices, four of them control points.
    for (const HatchVertex& vertex : outlineOf(source).vertices)
        polyline.appendVertex(vertex.point, OdDbVertexType::SplineControl);
    for (const HatchVertex& vertex : curve.vertices)
        polyline.appendVertex(vertex.point, OdDbVertexType::SplineFit);
    if (source.fill.isFilled())
        fill(source, std::move(curve), list);
}

} // namespace

void convertEntity(const DocPolyline& source, EntityList& list)
{
    constexpr std::size_t kLeastCurveVertices = 3;

    // Without vertices nothing is made, and the caller then answers null without counting a
    // dropped entity. The functions below rely on this when they read the first and last vertex.
    if (source.vertices.empty())
        return;

    // A curve kind with fewer than three vertices counts as no curve: with two, it goes on to the
    // light or the 3d polyline and is drawn as those draw it.
    const bool isCurve =
        static_cast<std::int32_t>(source.curveKind) > 0 && source.vertices.size() >= kLeastCurveVertices;
    // The curve kinds are tested before planarity, so a curve never becomes a light or a 3d
    // polyline once it has enough vertices.
    if (isCurve && source.curveKind == DocPolyline::CurveKind::ThroughFitPoints)
        makeSpline(source, list);
    else if (isCurve)
        makeSplineFitPolyline(source, list);
    else if (source.isPlanar())
        makeLightPolyline(source, outlineOf(source), source.isClosed(), list);
    else
        make3dPolyline(source, list);
}

/// The corners run from the corner point along the rotation, then up from it, whatever the size: a rectangle of no
/// height still has four corners, and its fill a loop of five points.
void convertEntity(const DocRect& source, EntityList& list)
{
    const double up = source.rotation + kShortHalfPi;
    // The corner moves into the object plane before the others are derived, so that the rotation
    // is measured in that plane. With corner (1, 2), rotation 0, width 4 and height 3, the corners
    // are about (1, 2), (5, 2), (5, 5) and (1, 5).
    const Point3d first = worldToObject(source.extrusion, source.corner);
    const Point3d second = polarPoint(first, source.rotation, source.width);
    const Point3d corners[] = {first, second, polarPoint(second, up, source.height),
                               polarPoint(first, up, source.height)};

    auto& polyline = list.makeInPlane<OdDbPolyline>(source);
    for (std::size_t i = 0; i < std::size(corners); ++i)
        polyline.insertVertex(i, toKit(corners[i]).xy());
    polyline.setClosed(true);
    polyline.setElevation(first.z);
    // A width of zero or less is not passed on, and the polyline keeps the one it was made with.
    if (source.lineWidth > 0)
        polyline.setConstantWidth(source.lineWidth);
    if (source.fill.isFilled()) {
        Outline loop{.elevation = polyline.elevation()};
        for (const Point3d& corner : {corners[0], corners[1], corners[2], corners[3], corners[0]})
            loop.vertices.push_back({toKit(corner).xy()});
        fill(source, std::move(loop), list);
    }
}

} // namespace zkx
