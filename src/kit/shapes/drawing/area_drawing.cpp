/*
 * Draws entities that cover or bound an area: faces, solids, meshes, hatches, images, wipeouts,
 * OLE frames and viewports. A drawEntity overload turns the entity's fields into points and hands
 * primitives to the sink's geometry, with any trait set before the primitive that it is meant to
 * affect. Meshes and the walls of thick solids go through a ShellBuilder, which gathers faces by
 * point index and then draws them over a point list. Images and wipeouts share one outline helper,
 * OLE frames and viewports one rectangle helper.
 */
#include "kit/db/database.h"
#include "kit/db/objects/image_definition.h"
#include "kit/shapes/drawing/entity_drawing.h"
#include "kit/shapes/drawing/shell_builder.h"
#include "kit/shapes/hatch_fill.h"

#include <algorithm>

namespace zkx {
namespace {

void drawQuad(const SolidFields& quad, OdGiWorldDraw& draw)
{
    const auto corner = [&](std::size_t index) { return planeToWorld(quad.corners[index], quad.normal); };
    // The corners are stored in zigzag order, so the last two swap places to run round the
    // outline; taken as 0, 1, 2, 3 they would make a bow tie. When corners 2 and 3 coincide, the
    // first three entries already form the triangle.
    const std::array ring{corner(0), corner(1), corner(3), corner(2)};
    const std::size_t count = quad.corners[2] == quad.corners[3] ? 3 : 4;
    setFillByMode(draw);
    draw.geometry().polygon({ring.data(), count});
    if (quad.thickness == 0.0)
        return;

    // The base ring comes first and the raised ring second, matching the two rows of the grid
    // below: a triangle gives 6 points, a quad 8. The wrapped columns join the last corner to the
    // first.
    std::vector<OdGePoint3d> walls(ring.begin(), ring.begin() + count);
    for (std::size_t i = 0; i < count; ++i)
        walls.push_back(ring[i] + quad.normal.normalOr(kZAxis) * quad.thickness);
    ShellBuilder faces;
    faces.addGrid({.rows = 2, .columns = count, .columnsWrap = true}, walls.size());
    draw.subEntityTraits().setFillType(OdGiFillType::NotFilled);
    faces.draw(draw.geometry(), walls);
}

std::vector<OdGePoint3d> positionsOf(const OdArray<OdDbVertex>& vertices, OdDbVertexType type)
{
    std::vector<OdGePoint3d> points;
    for (const OdDbVertex& vertex : vertices)
        if (vertex.vertexType() == type)
            points.push_back(vertex.position);
    return points;
}

std::size_t countOf(std::int16_t size)
{
    // A negative size becomes 0, since a plain cast would turn -1 into a huge count.
    return static_cast<std::size_t>(std::max<std::int16_t>(size, 0));
}

OdGiContour imageOutline(const RasterImageFields& image, bool clipped)
{
    constexpr double kPixelCenter = 0.5;
    std::vector<OdGePoint2d> ring(image.clipPoints.begin(), image.clipPoints.end());
    // Pixel centres lie on whole numbers, so an image of 640 by 480 runs from -0.5, -0.5 to 639.5,
    // 479.5. A clip boundary of fewer than two points falls back to this full frame as well.
    if (!clipped || ring.size() < 2)
        ring = {{-kPixelCenter, -kPixelCenter}, {image.pixels.x - kPixelCenter, image.pixels.y - kPixelCenter}};
    // Two points are opposite corners of a rectangle. A longer ring loses a last point that
    // repeats its first, because the outline closes by itself.
    if (ring.size() == 2)
        ring = {ring[0], {ring[1].x, ring[0].y}, ring[1], {ring[0].x, ring[1].y}};
    else if (ring.front() == ring.back())
        ring.pop_back();

    OdGiContour outline;
    // Pixel rows count down while vPixel is measured up from the origin: with 480 rows, y = -0.5
    // lands 480 steps along vPixel and y = 479.5 lands at 0.
    for (const OdGePoint2d& pixel : ring)
        outline.push_back(image.origin + image.uPixel * (pixel.x + kPixelCenter) +
                          image.vPixel * (image.pixels.y - pixel.y - kPixelCenter));
    return outline;
}

bool showsWipeoutFrames(const OdDbDatabase* database)
{
    const auto* root = database ? database->getNamedObjectsDictionaryId().openObject<OdDbDictionary>() : nullptr;
    const auto* variables = root ? root->getAt("ACAD_WIPEOUT_VARS").openObject<OdDbWipeoutVariables>() : nullptr;
    // Frames show unless the variables exist and turn them off, so a missing database or
    // dictionary means yes.
    return !variables || variables->fields().frame != 0;
}

/// Whether the lines of some family lie closer together than `finest`, so that the pattern would show as a fill.
bool isDenserThan(const OdHatchPattern& pattern, double finest)
{
    return std::ranges::any_of(pattern, [&](const OdHatchPatternLine& family) {
        // Only the part of the offset across the lines separates them: at angle 0 an offset of 5,
        // 0.1 gives a spacing of 0.1. A spacing of 0 is not counted as dense.
        const double spacing = std::abs(family.offset.dotProduct(OdGeVector2d::fromAngle(family.angle).perpVector()));
        return spacing > 0.0 && spacing < finest;
    });
}

void drawUprightRectangle(const OdGePoint3d& a, const OdGePoint3d& b, OdGiWorldDraw& draw)
{
    // The second corner takes its z from `a` and the fourth from `b`, so two sides stay parallel
    // to the x axis and the figure stays flat even when the heights differ.
    draw.geometry().polygon(std::array{a, OdGePoint3d{b.x, a.y, a.z}, b, OdGePoint3d{a.x, b.y, b.z}});
}

} // namespace

void drawEntity(const OdDbFace& face, OdGiWorldDraw& draw)
{
    // The face list holds a corner count followed by that many point indices. The visibility array
    // follows the same order, one entry for the edge that starts at each corner.
    constexpr std::array<std::int32_t, 5> kOneQuad{4, 0, 1, 2, 3};
    std::array<OdGiVisibility, 4> visibility{};
    for (std::size_t corner = 0; corner < visibility.size(); ++corner)
        visibility[corner] = face.isEdgeVisibleAt(corner) ? OdGiVisibility::Visible : OdGiVisibility::Invisible;
    draw.geometry().shell(face.fields().corners, kOneQuad, {visibility});
}

void drawEntity(const OdDbSolid& solid, OdGiWorldDraw& draw)
{
    drawQuad(solid.fields(), draw);
}

void drawEntity(const OdDbTrace& trace, OdGiWorldDraw& draw)
{
    drawQuad(trace.fields(), draw);
}

void drawEntity(const OdDbPolyFaceMesh& mesh, OdGiWorldDraw& draw)
{
    std::vector<OdGePoint3d> points;
    for (const OdDbVertex& vertex : mesh.vertices())
        points.push_back(vertex.position);
    // Face colours are passed on only if at least one face differs from the mesh. A face without a
    // colour, or with one by block, counts as having the mesh's own.
    const bool isMotley = std::ranges::any_of(mesh.faces(), [&](const OdDbFaceRecord& face) {
        return face.color && *face.color != mesh.color() && !face.color->isByBlock();
    });

    ShellBuilder faces;
    std::vector<ShellBuilder::Corner> corners;
    for (const OdDbFaceRecord& face : mesh.faces()) {
        corners.clear();
        // Corner numbers start at 1, and a negative one hides the edge that starts there: -3 is
        // point 2 with a hidden edge. A 0 wraps to a huge index and is skipped, like a number past
        // the last point.
        for (const int number : face.corners)
            if (const auto vertex = static_cast<std::size_t>(std::abs(number) - 1); vertex < points.size())
                corners.push_back({vertex, number > 0});
        const OdCmColor color = face.color && !face.color->isByBlock() ? *face.color : mesh.color();
        if (corners.size() > 1)
            faces.addFace(corners, isMotley ? std::optional(color.colorIndex()) : std::nullopt);
    }
    faces.draw(draw.geometry(), points);
}

void drawEntity(const OdDbPolygonMesh& mesh, OdGiWorldDraw& draw)
{
    const PolygonMeshFields& fields = mesh.fields();
    ShellBuilder::Grid grid{countOf(fields.mDensity), countOf(fields.nDensity), mesh.isMClosed(), mesh.isNClosed()};
    std::vector<OdGePoint3d> points = positionsOf(fields.vertices, OdDbVertexType::SplineFit);
    // The fitted surface is used only when its points fill the density grid exactly, so 6 by 6
    // needs 36. Otherwise the points and both grid sizes switch together to the M by N mesh.
    if (points.empty() || points.size() != grid.rows * grid.columns) {
        points = mesh.gridThenFitPoints();
        grid.rows = countOf(fields.mSize);
        grid.columns = countOf(fields.nSize);
    }
    ShellBuilder faces;
    faces.addGrid(grid, points.size());
    faces.draw(draw.geometry(), points);
}

void drawEntity(const OdDbHatch& hatch, OdGiWorldDraw& draw)
{
    if (draw.regenAbort())
        return;
    const HatchFields& fields = hatch.fields();
    const std::vector<HatchContour> contours = hatchContours(fields);
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(hatch.normal());
    const auto world = [&](const OdGePoint2d& point) { return toWorld * toPoint3d(point, fields.elevation); };

    // A sink that tells how fine it draws gets a pattern finer than that as the fill that it would look like.
    const double finest = 2 * draw.deviation(OdGiDeviationType::Curve, world({}));
    const bool drawsLines = !fields.isSolidFill && draw.regenType() != OdGiRegenType::ForExtents &&
                            !(finest > 0.0 && isDenserThan(fields.patternLines, finest));
    // When no strokes come back, control falls through to the filled area below.
    if (const auto strokes = drawsLines ? hatchStrokes(contours, fields.patternLines) : std::nullopt) {
        // The strokes already carry the pattern's dashes, and the hatch's own linetype would break
        // them up a second time.
        if (const OdDbDatabase* database = draw.context().database())
            draw.subEntityTraits().setLineType(database->getLinetypeContinuousId().stub());
        for (auto stroke = strokes->begin(); stroke != strokes->end() && !draw.regenAbort(); ++stroke) {
            const std::array ends{world(stroke->start), world(stroke->end)};
            // A stroke of no length is a dot of the pattern and goes out as a single point.
            draw.geometry().polyline({ends.data(), stroke->start == stroke->end ? 1u : 2u});
        }
        return;
    }
    std::vector<OdGiContour> rings(contours.size());
    for (std::size_t i = 0; i < contours.size(); ++i)
        std::ranges::transform(contours[i], std::back_inserter(rings[i]), world);
    if (!rings.empty())
        draw.geometry().filledArea(rings);
}

void drawEntity(const OdDbRasterImage& image, OdGiWorldDraw& draw)
{
    const RasterImageFields& fields = image.fields();
    OdGiContour outline = imageOutline(fields, image.isSetDisplayOpt(RasterImageFields::kClip));
    const auto* definition = fields.definition.openObject<OdDbRasterImageDef>();
    // Without a definition, or with showing turned off, the outline stands for the picture.
    if (!definition || !image.isSetDisplayOpt(RasterImageFields::kShow))
        return draw.geometry().polygon(outline);
    draw.geometry().rasterImage({definition->sourceFileName(), fields.origin, fields.uPixel * fields.pixels.x,
                                 fields.vPixel * fields.pixels.y, std::move(outline),
                                 image.isSetDisplayOpt(RasterImageFields::kTransparent)});
}

void drawEntity(const OdDbWipeout& wipeout, OdGiWorldDraw& draw)
{
    if (showsWipeoutFrames(draw.context().database()))
        draw.geometry().polygon(imageOutline(wipeout.fields(), true));
}

void drawEntity(const OdDbOle2Frame& frame, OdGiWorldDraw& draw)
{
    if (frame.fields().upperLeft != frame.fields().lowerRight)
        drawUprightRectangle(frame.fields().upperLeft, frame.fields().lowerRight, draw);
}

void drawEntity(const OdDbViewport& viewport, OdGiWorldDraw& draw)
{
    const auto* sheet = viewport.ownerId().openObject<OdDbBlockTableRecord>();
    // The first viewport in the block's list stands for the sheet itself and gets no border, nor
    // does one with a valid clip entity.
    const bool isSheet = sheet && !sheet->viewportIds().empty() && sheet->viewportIds().front() == viewport.objectId();
    if (isSheet || (viewport.fields().isNonRectClipOn && viewport.fields().clipEntity.isValid()))
        return;
    const OdGeVector3d half{viewport.width() / 2, viewport.height() / 2, 0.0};
    drawUprightRectangle(viewport.centerPoint() - half, viewport.centerPoint() + half, draw);
}

} // namespace zkx
