/*
 * Builds a database entity for each primitive and appends it to the owner block. The primitive
 * methods set up plain geometry in the coordinates they are given. Figures then pass through
 * `appendFigure` for their fill mark, while meshes and texts go straight to `append`. That last
 * step reads the traits and the top of the transform stack, so both must be set before the
 * primitive is drawn.
 */
#include "import/capture/entity_output.h"

#include "import/capture/shell_meshes.h"
#include "import/kit_values.h"
#include "kit/db/database.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/polylines.h"
#include "kit/db/entities/text.h"
#include "model/matrix.h"
#include "model/xdata_applications.h"

#include <algorithm>

namespace zkx {
namespace {

void markFilled(OdDbEntity& figure)
{
    const OdResBuf noColor{xdata::kInt32, std::int64_t{0}};
    const OdResBuf noLength{xdata::kReal, 0.0};
    const OdResBuf noText{xdata::kString, OdString()};
    // Several items share a group code, so only their order tells them apart. The unused ones are
    // written too, to keep each at its place.
    figure.setXData(
        {OdString(xdata_application::kExtraParameters),
         {{xdata::kInt32, std::int64_t{DocFill::kSolid}}, noColor, noColor, noLength, noText, noText, noLength}});
}

OdSmartPtr<OdDb3dPolyline> make3dPolyline(std::span<const OdGePoint3d> points)
{
    const auto polyline = OdDb3dPolyline::createObject();
    polyline->fields().vertices.reserve(points.size());
    for (const OdGePoint3d& point : points)
        polyline->appendVertex(point);
    return polyline;
}

/// False, with `polyline` half filled, when the points lie at different heights in its plane.
bool takeCoplanarPoints(OdDbPolyline& polyline, std::span<const OdGePoint3d> points)
{
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(polyline.normal());
    // The first point sets the height that the others are held to. With a z axis normal, heights
    // 5, 5, 6 give elevation 5 and fail at the third point, with two vertices already in. No
    // points at all counts as coplanar.
    if (!points.empty())
        polyline.setElevation((toPlane * points.front()).z);
    for (const OdGePoint3d& point : points) {
        const OdGePoint3d inPlane = toPlane * point;
        if (!nearlyEqual(inPlane.z, polyline.elevation(), kCoarseTolerance))
            return false;
        polyline.insertVertex(polyline.vertexCount(), inPlane.xy());
    }
    return true;
}

// The condition for solving a circle in plan, with the z axis as its normal.
bool areLevel(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c)
{
    return nearlyEqual(a.z, b.z, kFineTolerance) && nearlyEqual(a.z, c.z, kFineTolerance);
}

OdGePoint3d toKit(const Point3d& point)
{
    return {point.x, point.y, point.z};
}

} // namespace

void EntityOutput::pushModelTransform(const OdGeMatrix3d& matrix)
{
    // After a push the level is at least 1, so the level below exists. Level 0 is never written
    // and stays as it was made.
    level_ = std::min(level_ + 1, kLevels - 1);
    // The new matrix stands on the right and so acts on a point first, the outer ones after it: a
    // shift by 1 pushed inside a scaling by 2 takes 0 to 1 and then to 2.
    transforms_[level_] = transforms_[level_ - 1] * matrix;
}

void EntityOutput::popModelTransform()
{
    if (level_ > 0)
        --level_;
}

template <class Entity> OdSmartPtr<Entity> EntityOutput::makePlanar(const OdGeVector3d& normal) const
{
    const auto entity = Entity::createObject();
    entity->setNormal(normal);
    entity->setThickness(traits_.thickness());
    return entity;
}

void EntityOutput::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
    const auto figure = makePlanar<OdDbCircle>(normal);
    figure->setCenter(center);
    figure->setRadius(radius);
    appendFigure(figure);
}

void EntityOutput::circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third)
{
    // Points at different heights are left to the base class. Level ones for which no centre is
    // found draw nothing.
    if (!areLevel(first, second, third))
        OdGiGeometry::circleThrough3Points(first, second, third);
    else if (const auto center = circleCenterFrom3Points(toDoc(first), toDoc(second), toDoc(third)))
        circle(toKit(*center), distance2d(*center, toDoc(first)), kZAxis);
}

void EntityOutput::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                               const OdGeVector3d& startVector, double sweep, OdGiArcType type)
{
    const double startAngle = angleInObjectSystem(toDoc(normal.normalOr(kZAxis)), toDoc(startVector));
    // The arc is stored with a positive sweep, so a negative one starts from its far end: start
    // 90°, sweep -30° becomes 60° to 90°.
    appendArc(center, radius, normal, startAngle + std::min(sweep, 0.0), std::abs(sweep), type);
}

void EntityOutput::circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle,
                                             const OdGePoint3d& end, OdGiArcType type)
{
    if (!areLevel(start, middle, end))
        return OdGiGeometry::circularArcThrough3Points(start, middle, end, type);
    const auto center = circleCenterFrom3Points(toDoc(start), toDoc(middle), toDoc(end));
    if (!center)
        return;

    double from = angle2d(*center, toDoc(start));
    double to = angle2d(*center, toDoc(end));
    // A negative z means that the points turn clockwise, while the arc is kept counterclockwise.
    // From 90° through 45° to 0° becomes 0° to 90°.
    if ((middle - start).crossProduct(end - middle).z < 0)
        std::swap(from, to);
    // A start beyond π goes back a full turn, and the end follows because it is the start plus the
    // sweep: 270° to 300° becomes -90° to -60°.
    const double startAngle = from > kPi ? from - kTwoPi : from;
    appendArc(toKit(*center), distance2d(*center, toDoc(middle)), kZAxis, startAngle, to - from, type);
}

void EntityOutput::appendArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal, double startAngle,
                             double sweep, OdGiArcType type)
{
    const auto arc = makePlanar<OdDbArc>(normal);
    arc->setCenter(center);
    arc->setRadius(radius);
    arc->setStartAngle(startAngle);
    arc->setEndAngle(startAngle + sweep);
    // These types are marked whatever the fill trait says. The entity is still an arc, without the
    // straight edges of the shape.
    if (type == OdGiArcType::Sector || type == OdGiArcType::Chord)
        markFilled(*arc);
    appendFigure(arc);
}

void EntityOutput::polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal)
{
    if (normal) {
        const auto flat = makePlanar<OdDbPolyline>(*normal);
        // A failed attempt is simply dropped, as it is in no block yet, and the 3D polyline starts
        // again from all points. That one takes no thickness.
        if (takeCoplanarPoints(*flat, points))
            return appendFigure(flat);
    }
    appendFigure(make3dPolyline(points));
}

void EntityOutput::polygon(std::span<const OdGePoint3d> points)
{
    const auto figure = make3dPolyline(points);
    figure->makeClosed();
    appendFigure(figure);
}

void EntityOutput::pline(const OdGiPolyline& polyline, std::size_t first, std::size_t segmentCount)
{
    const std::size_t vertexCount = polyline.numVerts();
    // Also stops an empty polyline, for which the count minus one below would wrap around.
    if (first >= vertexCount)
        return;
    const bool isWhole = first == 0 && (segmentCount == 0 || segmentCount >= polyline.numSegments());
    // `last` is inclusive and may run past the final vertex. With 4 vertices and 4 segments,
    // closed, two segments from vertex 2 give 2 to 4, and the modulo below turns 4 into vertex 0.
    // A zero count runs to the last vertex.
    const std::size_t last =
        isWhole || segmentCount == 0 ? vertexCount - 1 : first + std::min(segmentCount, polyline.numSegments() - first);

    const auto figure = makePlanar<OdDbPolyline>(polyline.normal);
    figure->setElevation(polyline.elevation);
    figure->setConstantWidth(polyline.constantWidth);
    // A part stays open even when it includes the closing segment, which its repeated first vertex
    // then draws.
    figure->setClosed(isWhole && polyline.closed);
    for (std::size_t index = first; index <= last; ++index) {
        const OdGiPolyline::Vertex& vertex = polyline.vertices[index % vertexCount];
        figure->insertVertex(index - first, vertex.point, vertex.bulge, vertex.startWidth, vertex.endWidth);
    }
    appendFigure(figure);
}

void EntityOutput::shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList,
                         const OdGiEdgeData& edges, const OdGiFaceData&)
{
    // One shell may give several meshes. They get no fill mark, and the face data is not used.
    for (const auto& mesh : shellToMeshes(vertices, faceList, edges))
        append(mesh);
}

void EntityOutput::text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                        double height, double, double, std::string_view text)
{
    appendText(position, normal, direction, text, height, context_.database()->header().textstyle);
}

void EntityOutput::textWithStyle(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                                 std::string_view text, bool, const OdGiTextStyle& style)
{
    appendText(position, normal, direction, text, style.textSize, context_.textStyleFor(style));
}

void EntityOutput::appendText(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                              std::string_view text, double height, OdDbObjectId style)
{
    const auto entity = makePlanar<OdDbText>(normal);
    entity->setPosition(position);
    // Measured against the normal that the entity holds, so it has to follow `makePlanar`.
    entity->setRotation(angleInObjectSystem(toDoc(entity->normal()), toDoc(direction)));
    entity->setTextString(OdString(upToTerminator(text)));
    entity->setHeight(height);
    entity->setTextStyle(style);
    append(entity);
}

void EntityOutput::appendFigure(const OdDbEntityPtr& figure)
{
    if (traits_.fillType() == OdGiFillType::Filled)
        markFilled(*figure);
    append(figure);
}

void EntityOutput::append(const OdDbEntityPtr& entity)
{
    entity->setLayer(OdDbObjectId(traits_.layer()));
    entity->setLinetype(OdDbObjectId(traits_.lineType()));
    entity->setColorIndex(traits_.color());
    entity->setLinetypeScale(traits_.lineTypeScale());
    entity->setLineWeight(traits_.lineWeight());
    // The one place where the transform is applied, to finished geometry. A primitive method that
    // transformed its own points would have it count twice.
    if (!transforms_[level_].isIdentity())
        entity->transformBy(transforms_[level_]);
    context_.ownerBlock()->appendEntity(entity);
}

} // namespace zkx
