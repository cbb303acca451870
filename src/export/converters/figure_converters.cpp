/*
 * Makes lines, points, faces, arcs, circles and ellipses, and a hatch for each round figure that
 * is filled. The curve is made first, then the hatch from the same source. The boundary is worked
 * out in the plane of the figure: the centre is brought from world to object coordinates, its z
 * becomes the elevation, and its x and y anchor the edges. One template serves the three round
 * figures, and overloads supply their boundaries.
 */
#include "export/converters/converters.h"
#include "export/converters/fill_hatch.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/faces.h"
#include "model/matrix.h"

namespace zkx {
namespace {

constexpr std::uint32_t kPlainLoop = 0;

/// A curve, closed by the lines from its ends to the centre.
OdArray<HatchEdge> sector(const OdGePoint2d& center, const OdGePoint2d& start, HatchEdge curve, const OdGePoint2d& end)
{
    // The edges run head to tail, from the centre to the start, along the curve and back from its
    // end, so the loop closes.
    return {HatchLineEdge{center, start}, std::move(curve), HatchLineEdge{end, center}};
}

OdArray<HatchEdge> boundaryOf(const DocCircle& circle, const OdGePoint2d& center)
{
    // Two half circles, so that each edge has two distinct ends. With centre (5, 0) and radius 2
    // they meet at (7, 0) and (3, 0).
    return {HatchArcEdge{center, circle.radius, 0, kShortPi}, HatchArcEdge{center, circle.radius, kShortPi, 0}};
}

OdArray<HatchEdge> boundaryOf(const DocArc& arc, const OdGePoint2d& center)
{
    const auto pointAt = [&](double angle) { return center + OdGeVector2d::fromAngle(angle) * arc.radius; };
    return sector(center, pointAt(arc.startAngle), HatchArcEdge{center, arc.radius, arc.startAngle, arc.endAngle},
                  pointAt(arc.endAngle));
}

OdArray<HatchEdge> boundaryOf(const DocEllipse& ellipse, const OdGePoint2d& center)
{
    const HatchEllipseEdge curve{center, OdGeVector2d::fromAngle(ellipse.rotation) * ellipse.majorRadius,
                                 ellipse.minorRadius / ellipse.majorRadius, ellipse.startAngle, ellipse.endAngle};
    // The parameter is not the angle seen from the centre: with radii 4 and 2 and no rotation, a
    // parameter of 45 degrees gives the offset (2.83, 1.41), which lies at about 26.6 degrees.
    const auto pointAt = [&](double param) {
        return center + curve.majorAxis * std::cos(param) +
               curve.majorAxis.perpVector() * (curve.radiusRatio * std::sin(param));
    };
    const OdGePoint2d start = pointAt(curve.startParam);
    const OdGePoint2d end = pointAt(curve.endParam);
    // Ends that meet mean a whole ellipse, which closes itself; only a part of one needs the lines
    // to the centre.
    if (start.isEqualTo(end, {.equalPoint = kCoarseTolerance}))
        return {curve};
    return sector(center, start, curve, end);
}

template <class Figure> void fillRoundFigure(const Figure& source, EntityList& list)
{
    if (!source.fill.isFilled())
        return;
    const OdGePoint3d center = toKit(worldToObject(source.extrusion, source.center));
    OdDbHatch& hatch = buildFillHatch(source, list);
    hatch.setElevation(center.z);
    hatch.appendLoop(kPlainLoop, boundaryOf(source, center.xy()));
}

/// Programs refuse an ellipse whose minor axis is the longer one. The curve stays the same.
void makeMajorAxisTheLonger(DocEllipse& ellipse)
{
    // Equal radii are left alone, and so is a major radius that isn't positive. Radii of 2 and 5
    // become 5 and 2, with the rotation a quarter turn further.
    if (!(ellipse.minorRadius > ellipse.majorRadius && ellipse.majorRadius > 0))
        return;
    std::swap(ellipse.majorRadius, ellipse.minorRadius);
    ellipse.rotation += kHalfPi;
    // Parameters count from the major axis, which has just moved on by a quarter turn, so they go
    // back by as much: 90 to 180 degrees becomes 0 to 90. A whole ellipse is spared, as wrapping
    // would bring both its ends to the same angle.
    if (!nearlyEqual(ellipse.endAngle - ellipse.startAngle, kShortTwoPi, kFineTolerance)) {
        ellipse.startAngle = wrapAngle(ellipse.startAngle - kHalfPi);
        ellipse.endAngle = wrapAngle(ellipse.endAngle - kHalfPi);
    }
}

} // namespace

void convertEntity(const DocLine& source, EntityList& list)
{
    auto& line = list.makeInPlane<OdDbLine>(source);
    line.setStartPoint(toKit(source.start));
    line.setEndPoint(toKit(source.end));
}

void convertEntity(const DocPoint& source, EntityList& list)
{
    list.makeInPlane<OdDbPoint>(source).setPosition(toKit(source.position));
}

void convertEntity(const DocFace& source, EntityList& list)
{
    auto& face = list.make<OdDbFace>(source);
    for (std::size_t corner = 0; corner < source.corners.size(); ++corner) {
        face.setVertexAt(corner, toKit(source.corners[corner]));
        // Bit n hides edge n, counted from 0, so the value 5 hides edges 0 and 2.
        if (source.invisibleEdges >> corner & 1)
            face.makeEdgeInvisibleAt(corner);
    }
}

void convertEntity(const DocArc& source, EntityList& list)
{
    auto& arc = list.makeInPlane<OdDbArc>(source);
    arc.setCenter(toKit(source.center));
    arc.setRadius(source.radius);
    arc.setStartAngle(source.startAngle);
    arc.setEndAngle(source.endAngle);
    fillRoundFigure(source, list);
}

void convertEntity(const DocCircle& source, EntityList& list)
{
    auto& circle = list.makeInPlane<OdDbCircle>(source);
    circle.setCenter(toKit(source.center));
    circle.setRadius(source.radius);
    fillRoundFigure(source, list);
}

void convertEntity(DocEllipse& source, EntityList& list)
{
    // Has to come first, because the axis, the ratio and the hatch all read the fields that it may
    // swap. With a positive major radius the ratio is then at most 1.
    makeMajorAxisTheLonger(source);
    // The rotation is an angle in the plane of the ellipse, so the axis is built there and turned
    // into world coordinates; the centre is in these already.
    const Point3d majorAxis =
        ObjectSystem(source.extrusion).toWorld(polarPoint({}, source.rotation, source.majorRadius));
    list.make<OdDbEllipse>(source).set({.center = toKit(source.center),
                                        .normal = toKitVector(source.extrusion),
                                        .majorAxis = toKitVector(majorAxis),
                                        .radiusRatio = source.minorRadius / source.majorRadius,
                                        .startParam = source.startAngle,
                                        .endParam = source.endAngle});
    fillRoundFigure(source, list);
}

} // namespace zkx
