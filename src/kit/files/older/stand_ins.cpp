/*
 * Builds the simpler entities that replace what an older version cannot hold: polylines, lines,
 * solids, faces, and a block of pieces for a hatch. For an outline, a `pointsAlong` overload turns
 * the entity into a chain of world points, with arcs broken into chords, and `linesThrough` joins
 * them. The results carry little more than geometry; layer, linetype and the like are left to the
 * caller.
 */
#include "kit/files/older/stand_ins.h"

#include "kit/db/database.h"
#include "kit/ge/triangulator.h"
#include "kit/gi/polyline.h"
#include "kit/shapes/curve_sampling.h"
#include "kit/shapes/hatch_fill.h"

#include <algorithm>

namespace zkx {
namespace {

using Points = std::vector<OdGePoint3d>;

template <class Entity, class Fields> OdDbEntityPtr make(Fields fields)
{
    const auto entity = Entity::createObject();
    entity->fields() = std::move(fields);
    return entity;
}

StandIns linesThrough(const Points& points)
{
    // Equal neighbours give no line, so a triangular face stored as a, b, c, c, a yields three.
    // Fewer than two points yield none.
    StandIns lines;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i - 1] != points[i])
            lines.push_back(make<OdDbLine>(LineFields{points[i - 1], points[i]}));
    return lines;
}

StandIns trianglesFilling(std::span<const HatchContour> rings)
{
    std::vector<OdGePoint2d> points;
    std::vector<OdGeContour> contours;
    for (const HatchContour& ring : rings) {
        OdGeContour& contour = contours.emplace_back();
        for (const OdGePoint2d& point : ring) {
            // All rings share one list of points, and a contour holds positions in it: after a
            // ring of four, the next starts at 4. The triangles come back as positions in the same
            // list.
            contour.push_back(static_cast<std::uint32_t>(points.size()));
            points.push_back(point);
        }
    }

    StandIns solids;
    for (const auto& [a, b, c] : triangulate(points, contours))
        solids.push_back(make<OdDbSolid>(
            SolidFields{{toPoint3d(points[a]), toPoint3d(points[b]), toPoint3d(points[c]), toPoint3d(points[c])}}));
    return solids;
}

StandIns piecesOf(const HatchFields& hatch)
{
    const std::vector<HatchContour> contours = hatchContours(hatch);
    const auto strokes = hatch.isSolidFill ? std::nullopt : hatchStrokes(contours, hatch.patternLines);
    // No value, be it for a solid fill or because `hatchStrokes` gave none, means that triangles
    // fill the area. An empty list of strokes is a value and yields no pieces.
    if (!strokes)
        return trianglesFilling(contours);

    StandIns pieces;
    // A stroke without length is a dot of the pattern and becomes a point.
    for (const auto& [start, end] : *strokes)
        pieces.push_back(start == end ? make<OdDbPoint>(PointFields{toPoint3d(start)})
                                      : make<OdDbLine>(LineFields{toPoint3d(start), toPoint3d(end)}));
    return pieces;
}

// `elevation` is measured along `normal`, so it has to go in before the points are turned into the
// world.
Points inWorld(std::span<const OdGePoint2d> points, double elevation, const OdGeVector3d& normal)
{
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
    Points world;
    for (const OdGePoint2d& point : points)
        world.push_back(toWorld * toPoint3d(point, elevation));
    return world;
}

Points arcPoints(const CircleFields& circle, double startAngle, double sweep)
{
    const OdGiBulgeArc arc{circle.center.xy(), circle.radius, startAngle, sweep};
    // `appendChordEnds` adds no start, so the first point is put in here.
    std::vector<OdGePoint2d> points = {arc.center + arc.radialAt(0) * arc.radius};
    arc.appendChordEnds(points);
    return inWorld(points, circle.center.z, circle.normal);
}

/// The vertices that show, the first once more at the end of a closed polyline.
template <class Polyline> auto shownVertices(const Polyline& polyline)
{
    // This is a copy, so the changes below leave the polyline itself alone.
    auto vertices = polyline.vertices();
    std::erase_if(vertices,
                  [](const OdDbVertex& vertex) { return vertex.vertexType() == OdDbVertexType::SplineControl; });
    if (polyline.isClosed() && !vertices.empty())
        vertices.push_back(vertices.front());
    return vertices;
}

Points pointsAlong(const OdDb2dPolyline& polyline)
{
    std::vector<OdGePoint2d> points;
    // A bulge belongs to the vertex where its segment starts, so it is used one round later. From
    // (0, 0) with bulge 1 to (2, 0), the half circle around (1, 0) goes in as chords. In a closed
    // polyline, the repeated first vertex brings the last bulge into play.
    double bulge = 0;
    for (const OdDb2dVertex& vertex : shownVertices(polyline)) {
        if (const auto arc =
                points.empty() ? std::nullopt : OdGiBulgeArc::between(points.back(), vertex.position.xy(), bulge))
            arc->appendChordEnds(points);
        else
            points.push_back(vertex.position.xy());
        bulge = vertex.bulge;
    }
    return inWorld(points, polyline.elevation(), polyline.normal());
}

Points pointsAlong(const OdDb3dPolyline& polyline)
{
    Points points;
    for (const OdDbVertex& vertex : shownVertices(polyline))
        points.push_back(vertex.position);
    return points;
}

Points pointsAlong(const OdDbCircle& circle)
{
    return arcPoints(circle.fields(), 0, kTwoPi);
}

Points pointsAlong(const OdDbArc& arc)
{
    return arcPoints(arc.fields(), arc.startAngle(), sweepBetween(arc.startAngle(), arc.endAngle()));
}

Points pointsAlong(const OdDbFace& face)
{
    const auto& [a, b, c, d] = face.fields().corners;
    return {a, b, c, d, a};
}

// The corners are stored in zigzag: for (0, 0), (1, 0), (0, 1), (1, 1), the order 0, 1, 3, 2 goes
// round the square, while 0, 1, 2, 3 would cross it.
template <class Self, OdDbKind Kind> Points pointsAlong(const OdDbQuadClass<Self, Kind>& solid)
{
    return {solid.getPointAt(0), solid.getPointAt(1), solid.getPointAt(3), solid.getPointAt(2), solid.getPointAt(0)};
}

// Catches the kinds without an overload of their own; they end up with no lines.
Points pointsAlong(const OdDbEntity&)
{
    return {};
}

} // namespace

OdDbEntityPtr heavyPolylineOf(const OdDbPolyline& polyline)
{
    const PolylineFields& light = polyline.fields();
    const auto heavy = OdDb2dPolyline::createObject();
    Polyline2dFields& fields = heavy->fields();
    // The constant width serves as the default; each vertex still gets its own pair of widths
    // below.
    fields.defaultStartWidth = fields.defaultEndWidth = polyline.getConstantWidth();
    fields.elevation = light.elevation;
    fields.thickness = light.thickness;
    fields.normal = light.normal;
    setFlag(fields.flags, Polyline2dFields::kClosed, light.closed);
    setFlag(fields.flags, Polyline2dFields::kContinuousLinetype, light.continuousLinetype);

    fields.vertices.reserve(light.vertices.size());
    for (std::size_t i = 0; i < light.vertices.size(); ++i) {
        OdDb2dVertex& vertex = heavy->appendVertex(light.vertices[i].point);
        vertex.bulge = polyline.bulgeAt(i);
        std::tie(vertex.startWidth, vertex.endWidth) = polyline.getWidthsAt(i);
    }
    return heavy;
}

OdDbEntityPtr polylineThrough(std::vector<OdGePoint3d> points, const OdGeVector3d& normal)
{
    constexpr OdGeTol kTolerance{.equalPoint = 1e-8};
    // The five points of an image frame become four vertices and the closed flag. Two equal points
    // alone stay an open polyline.
    const bool isClosed = points.size() > 2 && points.front().isEqualTo(points.back(), kTolerance);
    if (isClosed)
        points.pop_back();

    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
    const double elevation = points.empty() ? 0 : (toPlane * points.front()).z;
    const auto liesInPlane = [&](const OdGePoint3d& point) {
        return std::abs((toPlane * point).z - elevation) <= kTolerance.equalPoint;
    };
    // One point more than 1e-8 off the plane of the first calls for a 3D polyline, which takes the
    // world points as they are. An empty list counts as flat.
    if (!std::ranges::all_of(points, liesInPlane)) {
        const auto spatial = OdDb3dPolyline::createObject();
        for (const OdGePoint3d& point : points)
            spatial->appendVertex(point);
        setFlag(spatial->fields().flags, Polyline3dFields::kClosed, isClosed);
        return spatial;
    }

    const auto flat = OdDb2dPolyline::createObject();
    flat->setNormal(normal);
    flat->setElevation(elevation);
    for (const OdGePoint3d& point : points)
        flat->appendVertex((toPlane * point).xy());
    // The linetype flag lets dashes run on across the vertices; otherwise the pattern would start
    // anew at each short chord.
    flat->fields().flags = Polyline2dFields::kContinuousLinetype | (isClosed ? Polyline2dFields::kClosed : 0);
    return flat;
}

OdDbEntityPtr hatchPictureOf(const OdDbHatch& hatch, OdDbDatabase& database)
{
    OdDbBlockTableRecord& block = database.blocks().getOrAdd(database.blocks().freeName("*X"));
    // On layer 0 and with colour and line weight by block, the pieces look like the reference,
    // which the caller gives the hatch's properties. The continuous linetype keeps strokes from
    // being broken up a second time.
    const OdDbEntityProperties byBlock = {.layer = database.getLayerZeroId(),
                                          .linetype = database.getLinetypeContinuousId(),
                                          .color = OdCmColor::byBlock(),
                                          .lineWeight = kLineWeightByBlock};
    for (const OdDbEntityPtr& piece : piecesOf(hatch.fields())) {
        piece->properties() = byBlock;
        block.appendEntity(piece);
    }
    return make<OdDbBlockReference>(BlockReferenceFields{
        .block = block.objectId(), .position = {0, 0, hatch.elevation()}, .normal = hatch.normal()});
}

OdDbEntityPtr frameOf(const RasterImageFields& image)
{
    const OdGeVector3d u = image.uPixel * image.pixels.x;
    const OdGeVector3d v = image.vPixel * image.pixels.y;
    // If the sides span no area, their product has no direction, and +Z is used.
    return polylineThrough({image.origin, image.origin + u, image.origin + u + v, image.origin + v, image.origin},
                           u.crossProduct(v).normalOr(kZAxis));
}

StandIns facesOf(const OdDbPolyFaceMesh& mesh)
{
    StandIns faces;
    for (const OdDbFaceRecord& record : mesh.faces()) {
        FaceFields face;
        std::size_t count = 0;
        for (const int number : record.corners) {
            // Vertex numbers count from 1, 0 marks an unused corner, and a minus sign hides the
            // edge that starts there. Numbers past the last vertex are passed over, and a record
            // with no usable corner gives no face.
            if (number == 0 || std::cmp_greater(std::abs(number), mesh.vertices().size()))
                continue;
            // Fills this corner and all after it, so a short record repeats its last vertex. The
            // numbers 1, -2, 3, 0 give the vertices 1, 2, 3, 3; -2 sets the bits 1 to 3, then 3
            // clears 2 and 3, and only the second edge stays hidden.
            std::fill(face.corners.begin() + count, face.corners.end(), mesh.vertices()[std::abs(number) - 1].position);

            // Where a corner is repeated, the edge that closes the face is the one that starts at the last of them.
            for (std::size_t corner = count; corner < face.corners.size(); ++corner)
                setFlag(face.invisibleEdges, 1u << corner, number < 0);
            ++count;
        }
        if (count == 0)
            continue;
        faces.push_back(make<OdDbFace>(face));
        // A colour set here outlasts `dressedAs`, unless it is by layer.
        faces.back()->setColor(record.color.value_or(OdCmColor()));
    }
    return faces;
}

StandIns facesOf(const OdDbPolygonMesh& mesh)
{
    const OdArray<OdGePoint3d> grid = mesh.gridThenFitPoints();
    const int rows = mesh.mSize();
    const int columns = mesh.nSize();
    StandIns faces;
    if (rows < 2 || columns < 2 || std::cmp_greater(rows * columns, grid.size()))
        return faces;

    // The remainders lead a closed direction back to its start: with four rows, row 4 is row 0
    // again.
    const auto at = [&](int row, int column) { return grid[row % rows * columns + column % columns]; };
    // The negation counts as 1 for an open direction, which has one strip fewer: 4 by 3 points
    // give 6 faces when open both ways, and 8 when closed in M.
    for (int row = 0; row < rows - !mesh.isMClosed(); ++row)
        for (int column = 0; column < columns - !mesh.isNClosed(); ++column)
            faces.push_back(make<OdDbFace>(
                FaceFields{{at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column)}}));
    return faces;
}

StandIns outlineOf(const OdDbEntity& entity)
{
    Points points;
    // The visitor supplies the concrete type. Passing `entity` itself would pick the overload for
    // any entity, which has no points.
    visitEntity(entity, [&](const auto& concrete) { points = pointsAlong(concrete); });
    return linesThrough(points);
}

} // namespace zkx
