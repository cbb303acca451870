/*
 * Builds small documents in memory, exports each one through Exported and reads the entities back
 * by their place in model space. Order is therefore part of what is checked: a filled figure is
 * written as its outline and then its hatch, so the hatch of the first filled figure stands at 1
 * and that of the second at 3. Figures seen from below appear in the plane of their extrusion,
 * where x and the height change sign. The helpers above the tests make input figures or match
 * vertices and edges.
 */
#include "tests/export/exported.h"

#include <array>
#include <cstring>

namespace zkx {
namespace {

using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;
using testing::VariantWith;
using Kind = DocPolyline::CurveKind;

// Works on its own copy, so one figure can be filled in several ways. Without a second argument
// the figure keeps its defaults, as in filled<DocCircle>(3).
template <class Figure> Figure filled(std::int16_t kind, Figure figure = {})
{
    figure.fill.kind = kind;
    return figure;
}

DocPolyline polyline(Kind kind, bool closed, std::vector<DocVertex> vertices)
{
    DocPolyline result;
    result.curveKind = kind;
    result.setClosed(closed);
    result.vertices = std::move(vertices);
    return result;
}

// A 4 by 4 square at height 2. The bulge of 0.5 belongs to the edge that leaves (4, 0), so a bulge
// moved to a neighbouring vertex or a lost height shows in the results.
const std::vector<DocVertex> kSquare = {{{0, 0, 2}}, {{4, 0, 2}, 0.5}, {{4, 4, 2}}, {{0, 4, 2}}};

auto isVertex(double x, double y, double bulge = 0)
{
    return FieldsAre(isAt(x, y), bulge);
}

// Direction counts: the same segment run the other way does not match.
auto isLine(double x1, double y1, double x2, double y2)
{
    return VariantWith<HatchLineEdge>(FieldsAre(isAt(x1, y1), isAt(x2, y2)));
}

TEST(ExportFigures, AFilledCircleIsFollowedByAMarkedHatchInItsPlane)
{
    const Exported drawing({with<DocCircle>([](auto& circle) {
        circle.center = {3, 4, 5};
        circle.radius = 2;
        // Neither of unit length nor pointing up. For a downward normal the x axis of the plane is
        // (-1, 0, 0) and y stays, so (3, 4, 5) becomes (-3, 4, -5) there.
        circle.extrusion = {0, 0, -3};
        circle.fill = {.kind = 0x41, .color = makeIndexColor(3)};
    })});

    EXPECT_THAT(drawing.at<OdDbCircle>(0).fields().center, isAt(-3, 4, -5));
    const auto& hatch = drawing.at<OdDbHatch>(1);
    // The mark tells a hatch made from a fill from one that was a figure of the document, which
    // carries none.
    EXPECT_EQ(hatch.xData().back().application, "ZK_TEMPHATCH");
    EXPECT_EQ(hatch.patternName(), "SOLID");
    EXPECT_EQ(hatch.colorIndex(), 3);
    EXPECT_EQ(hatch.elevation(), -5);
    // The full circle comes as two arcs in one loop. Both match the same pattern because their
    // third and fourth members are left open.
    const auto half = VariantWith<HatchArcEdge>(FieldsAre(isAt(-3, 4), 2, _, _, true));
    EXPECT_THAT(hatch.loops()[0].edges, ElementsAre(half, half));
}

TEST(ExportFigures, OpenCurvesAreFilledAsSectors)
{
    const auto arc = with<DocArc>([](auto& a) {
        a.radius = 1;
        a.endAngle = kHalfPi;
    });
    const auto ellipse = with<DocEllipse>([](auto& e) {
        e.center = {10, 0, 0};
        e.extrusion = kFromBelow;
        e.majorRadius = 2;
        e.endAngle = kHalfPi;
    });
    const Exported drawing({filled(1, arc), filled(1, ellipse), filled<DocEllipse>(1)});

    // The sector runs from the centre to the start of the arc, along it and back from its end (0,
    // 1) to the centre, which closes the loop.
    EXPECT_THAT(drawing.at<OdDbHatch>(1).loops()[0].edges, ElementsAre(isLine(0, 0, 1, 0), _, isLine(0, 1, 0, 0)));
    // The ellipse itself is given in world coordinates: its x axis is turned round, so it starts
    // at 10 - 2 = 8. Its hatch lies in the mirrored plane, where the same point has x = -8.
    EXPECT_THAT(drawing.at<OdDbEllipse>(2).getStartPoint(), isAt(8, 0, 0));
    EXPECT_THAT(drawing.at<OdDbHatch>(3).loops()[0].edges,
                ElementsAre(isLine(-10, 0, -8, 0), _, isLine(-10, 0.5, -10, 0)));
    // With its default angles the ellipse is closed, so its one edge needs no lines to the centre.
    EXPECT_THAT(drawing.at<OdDbHatch>(5).loops()[0].edges, SizeIs(1));
}

TEST(ExportFigures, TheLongerAxisOfAnEllipseBecomesItsMajorOne)
{
    const Exported drawing({with<DocEllipse>([](auto& ellipse) {
        ellipse.minorRadius = 4;
        ellipse.endAngle = kHalfPi;
    })});

    const auto& ellipse = drawing.at<OdDbEllipse>(0);
    // The radii are 1 and 4, so the ratio is 1 / 4. Exchanging the axes alone would move the sweep
    // by a quarter turn; the angles have to shift with them to keep the ends at (1, 0) and (0, 4).
    EXPECT_EQ(ellipse.fields().radiusRatio, 0.25);
    EXPECT_THAT(ellipse.getStartPoint(), isAt(1, 0, 0));
    EXPECT_THAT(ellipse.getEndPoint(), isAt(0, 4, 0));
}

TEST(ExportFills, LineHatchesTakeTheirSpacingFromTheViewOrTheFill)
{
    auto own = filled<DocCircle>(DocFill::kUserLines);
    own.fill.patternScale = 2.5;
    own.fill.patternAngle = 0.5;
    DocumentBuilder document({filled<DocCircle>(3), filled<DocCircle>(5), own, filled<DocCircle>(0x440)});
    // Must be set before Exported is made, since its constructor takes a copy of the document and
    // exports it at once. This height gives the spacing of 2 expected below; the third circle
    // brings 2.5 of its own.
    document.model.owner.view.height = 192;
    const Exported drawing(document);

    const auto linesAt = [&](std::size_t place) {
        const auto& hatch = drawing.at<OdDbHatch>(place);
        return std::tuple(hatch.patternName(), hatch.patternScale(), hatch.patternAngle(), hatch.patternDouble());
    };
    EXPECT_THAT(linesAt(1), FieldsAre("_USER", 2, 0, true));
    EXPECT_THAT(linesAt(3), FieldsAre("_USER", 2, DoubleNear(0.75 * kPi, 1e-9), false));
    EXPECT_THAT(linesAt(5), FieldsAre("_USER", 2.5, 0.5, false));
    // Three circles with a hatch each and a fourth whose fill makes none: 3 x 2 + 1 = 7.
    EXPECT_THAT(drawing.kinds(), SizeIs(7));
}

DocRect patterned(std::string name)
{
    DocRect rect;
    // The pattern line below is given as drawn, with this scale of 2 and this quarter turn already
    // in it, so the export has to take both out again for the definition.
    rect.fill = {.kind = DocFill::kNamedPattern, .patternName = name, .patternScale = 2, .patternAngle = kHalfPi};
    rect.fill.patternLines.append({.angle = kPi, .origin = {0, 2}, .offset = {0, -4}, .dashes = {2, -1}});
    return rect;
}

TEST(ExportFills, EachNamedPatternGetsAFreeNameAndADefinitionAtScaleOne)
{
    // Twelve rectangles: NET1 first, then eleven times NET. Their hatches stand at the odd places
    // 1 to 23.
    DocEntities figures(11, patterned("NET"));
    figures.insert(figures.begin(), patterned("NET1"));
    const Exported drawing(figures);

    // A number is added even to a name that is still free, so NET1 becomes NET11. The NET figures
    // then count up from NET1 to NET10, find NET11 taken, and the last gets NET12.
    EXPECT_EQ(drawing.at<OdDbHatch>(1).patternName(), "NET11");
    EXPECT_EQ(drawing.at<OdDbHatch>(3).patternName(), "NET1");
    EXPECT_EQ(drawing.at<OdDbHatch>(23).patternName(), "NET12");
    // The angle is pi - pi / 2. The origin (0, 2) turned back by a quarter is (2, 0), halved (1,
    // 0). The offset is measured along and across the line: (0, -4) lies 4 to the left of a line
    // that runs towards -x, so it becomes (0, 4), halved (0, 2). The dashes 2 and -1 are halved
    // too.
    EXPECT_THAT(*drawing->appServices().patternManager().loadPattern("NET1"),
                ElementsAre(FieldsAre(kHalfPi, isAt(1, 0), isAt(0, 2), ElementsAre(1, -0.5))));
}

TEST(ExportFills, APatternThatIsCutShortLeavesTheHatchSolid)
{
    DocRect rect = patterned("NET");
    // Claims two lines where the bytes hold one. The outline is still written at 0 and the hatch
    // still follows it.
    rect.fill.patternLines.count = 2;
    EXPECT_EQ(Exported({rect}).at<OdDbHatch>(1).patternName(), "SOLID");
}

TEST(ExportFills, ADashCountOfZeroOrLessIsALineWithoutDashes)
{
    constexpr std::size_t kDashCountAt = 40;
    for (const std::int16_t count : {0, -1, -32768}) {
        DocRect rect = patterned("NET");
        // Drops the line that patterned() added, so that the next one starts at byte 0 and the
        // offset above applies to it.
        rect.fill.patternLines = {};
        rect.fill.patternLines.append({.angle = kHalfPi, .dashes = {}});
        // append() takes the count from the list of dashes, so a negative one has to be written
        // over the bytes. They need not be aligned for a 16-bit number, hence the copy.
        std::memcpy(rect.fill.patternLines.bytes.data() + kDashCountAt, &count, sizeof count);
        // A line after the changed one shows that reading goes on at the right byte: a count of -1
        // used as a length would shift it. Its dash of 2 becomes 1 at scale one.
        rect.fill.patternLines.append({.angle = kHalfPi, .dashes = {2}});
        const Exported drawing({rect});

        EXPECT_EQ(drawing.at<OdDbHatch>(1).patternName(), "NET1") << count;
        EXPECT_THAT(*drawing->appServices().patternManager().loadPattern("NET1"),
                    ElementsAre(FieldsAre(0, _, _, SizeIs(0)), FieldsAre(0, _, _, ElementsAre(1))))
            << count;
    }
}

TEST(ExportFills, AHatchKeepsOneOfEqualPointsWithTheBulgeThatLeavesThem)
{
    const Exported drawing({with<DocHatch>([](auto& hatch) {
        hatch.extrusion = kFromBelow;
        // One boundary with a repeated first point and one without points; the empty one leaves no
        // loop.
        hatch.boundaries = {{{{{1, 0, 7}}, {{1, 0, 7}, 1}, {{3, 0, 7}}}, 16}, {}};
    })});

    const auto& hatch = drawing.at<OdDbHatch>(0);
    ASSERT_THAT(hatch.loops(), SizeIs(1));
    // The 16 given with the boundary stays, and the export adds 2.
    EXPECT_EQ(hatch.loops()[0].type, 18U);
    // A bulge shapes the segment that leaves its vertex. Between the two equal points nothing is
    // drawn, so the 0 of the first is dropped and the 1 of the second, which leads on to the
    // third, is kept.
    EXPECT_THAT(hatch.loops()[0].vertices, ElementsAre(isVertex(-1, 0, 1), isVertex(-3, 0)));
    EXPECT_EQ(hatch.elevation(), -7);
    EXPECT_FALSE(hatch.xData("ZK_TEMPHATCH"));
}

TEST(ExportPolylines, TheEntityDependsOnKindCountAndPlane)
{
    // The second vertex of rising is higher than the first, so no single elevation fits both.
    const std::vector<DocVertex> two = {{{0, 0}}, {{1, 1}}}, rising = {{{0, 0}}, {{1, 1, 1}}};
    const Exported drawing(
        {polyline(Kind::Segments, true, kSquare), polyline(Kind::ThroughFitPoints, false, two),
         polyline(Kind::CubicSpline, false, rising), polyline(Kind::ThroughFitPoints, false, kSquare),
         polyline(Kind::FittedCurve, false, kSquare), polyline(Kind::QuadraticSpline, false, kSquare)});

    using enum OdDbKind;
    // In the order of the input: two points are too few for a spline and give a plain polyline,
    // the rising one needs three dimensions, and four fit points make a spline. The last two keep
    // their frame in a 2D polyline.
    EXPECT_THAT(drawing.kinds(), ElementsAre(Polyline, Polyline, Polyline3d, Spline, Polyline2d, Polyline2d));
    // A fitted curve has no type of its own here and is written as a cubic spline.
    EXPECT_EQ(drawing.at<OdDb2dPolyline>(4).polyType(), OdDbPolyType::CubicSpline);
    EXPECT_EQ(drawing.at<OdDb2dPolyline>(5).polyType(), OdDbPolyType::QuadraticSpline);
}

TEST(ExportPolylines, FillsRepeatTheFirstPointOfTheirOutline)
{
    auto square = filled(1, polyline(Kind::Segments, true, kSquare));
    square.lineWidth = 2.5;
    const auto rect = with<DocRect>([](auto& r) {
        r.rotation = kHalfPi;
        r.width = 4;
        r.height = 2;
    });
    const Exported drawing({square, filled(1, rect)});

    EXPECT_EQ(drawing.at<OdDbPolyline>(0).getConstantWidth(), 2.5);
    EXPECT_THAT(drawing.at<OdDbPolyline>(0).getPointAt(2), isAt(4, 4, 2));
    // The polyline says by a flag that it is closed; the hatch loop returns to (0, 0) explicitly
    // and so has five vertices.
    EXPECT_THAT(drawing.at<OdDbHatch>(1).loops()[0].vertices,
                ElementsAre(isVertex(0, 0), isVertex(4, 0, 0.5), isVertex(4, 4), isVertex(0, 4), isVertex(0, 0)));
    EXPECT_TRUE(drawing.at<OdDbPolyline>(2).isClosed());
    // A quarter turn about the corner sends the width of 4 up to (0, 4) and the height of 2 left
    // to (-2, 0).
    EXPECT_THAT(drawing.at<OdDbHatch>(3).loops()[0].vertices,
                ElementsAre(isVertex(0, 0), isVertex(0, 4), isVertex(-2, 4), isVertex(-2, 0), isVertex(0, 0)));
}

TEST(ExportRectangles, KeepFourCornersWhateverTheirSizeAndTheirFillFivePoints)
{
    struct Case {
        double width, height, lineWidth;
        std::array<std::pair<double, double>, 4> corners;
        double constantWidth;
    };
    // Corners run along the width first and are not sorted or merged: a width of -4 goes left and
    // turns the order round, and a height of 0 gives pairs of equal points that all remain.
    const Case cases[] = {
        {4, 2, 0, {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}, 0},
        {4, 0, 0.5, {{{0, 0}, {4, 0}, {4, 0}, {0, 0}}}, 0.5},
        {-4, 2, 0, {{{0, 0}, {-4, 0}, {-4, 2}, {0, 2}}}, 0},
        {0, 0, 0, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, 0},
    };
    for (const Case& c : cases) {
        const auto rect = with<DocRect>([&](auto& r) {
            r.corner = {0, 0, 3};
            r.width = c.width;
            r.height = c.height;
            r.lineWidth = c.lineWidth;
        });
        const Exported drawing({filled(1, rect)});
        const auto& polyline = drawing.at<OdDbPolyline>(0);
        const auto corner = [&](int i) { return isVertex(c.corners[i].first, c.corners[i].second); };
        // Without bulges or widths of their own.
        const auto plain = [&](int i) { return FieldsAre(isAt(c.corners[i].first, c.corners[i].second), 0, 0, 0); };
        EXPECT_THAT(polyline.fields().vertices, ElementsAre(plain(0), plain(1), plain(2), plain(3)))
            << c.width << " x " << c.height;
        EXPECT_TRUE(polyline.isClosed());
        EXPECT_EQ(polyline.elevation(), 3);
        EXPECT_EQ(polyline.fields().constantWidth, c.constantWidth) << c.lineWidth;
        const auto& hatch = drawing.at<OdDbHatch>(1);
        EXPECT_EQ(hatch.elevation(), 3);
        // Equal corners stay in the fill too, unlike the repeated points of a document's own
        // hatch.
        EXPECT_THAT(hatch.loops()[0].vertices, ElementsAre(corner(0), corner(1), corner(2), corner(3), corner(0)))
            << c.width << " x " << c.height;
    }
}

TEST(ExportPolylines, AClosedSplineReturnsToItsFirstPoint)
{
    const Exported drawing({polyline(Kind::ThroughFitPoints, true, kSquare)});
    // The four vertices and the first one again, at their height of 2.
    EXPECT_THAT(drawing.at<OdDbSpline>(0).fields().fitPoints, ElementsAre(isAt(0, 0, 2), _, _, _, isAt(0, 0, 2)));
}

TEST(ExportPolylines, AFrameIsFollowedByItsSamplesOrWithoutAnyByItself)
{
    std::vector<DocVertex> tooLong;
    for (int i = 0; i < 2000; ++i)
        tooLong.push_back({{double(i), double(i % 2)}});
    const Exported drawing({filled(1, polyline(Kind::CubicSpline, true, kSquare)),
                            filled(1, polyline(Kind::CubicSpline, false, tooLong))});

    const auto& smooth = drawing.at<OdDb2dPolyline>(0);
    // The 4 frame vertices come first, then 15 samples for each of the 4 sides and the closing
    // point: 65 in all. Index 3 is thus the last of the frame and index 4 the first sample.
    ASSERT_THAT(smooth.vertices(), SizeIs(4 + 15 * 4 + 1));
    EXPECT_EQ(smooth.vertices()[3].vertexType(), OdDbVertexType::SplineControl);
    EXPECT_EQ(smooth.vertices()[4].vertexType(), OdDbVertexType::SplineFit);
    EXPECT_EQ(smooth.elevation(), 2);
    // The hatch follows the samples alone, without the frame.
    EXPECT_THAT(drawing.at<OdDbHatch>(1).loops()[0].vertices, SizeIs(15 * 4 + 1));
    // No samples are made for 2000 vertices, so the frame is followed by its own points, 2000 +
    // 2000, and the hatch takes those 2000.
    EXPECT_THAT(drawing.at<OdDb2dPolyline>(2).vertices(), SizeIs(4000));
    EXPECT_THAT(drawing.at<OdDbHatch>(3).loops()[0].vertices, SizeIs(2000));
}

TEST(ExportMeshes, FacesThatAreIncompleteOrNameNoVertexAreLeftOut)
{
    const Exported drawing({with<DocPolyface>([](auto& mesh) {
        mesh.color = makeIndexColor(3);
        mesh.vertices.resize(4);
        // Groups of five, four corners counted from 1 and a colour. The second names vertex 5 of
        // 4, the fourth has no corners and the last three numbers are no full group, so these are
        // left out.
        mesh.faces = {1, 2, -3, 4, -7, 1, 2, 5, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 1, 4, 3, 2, 2, 256, 1, 2, 3};
    })});

    std::vector<std::pair<std::array<std::int16_t, 4>, int>> faces;
    for (const OdDbFaceRecord& face : drawing.at<OdDbPolyFaceMesh>(0).faces())
        faces.emplace_back(face.corners, face.color.value().colorIndex());
    // The sign of corner -3 is kept, while colour -7 becomes 7. A colour of 0 comes out as 256,
    // and 256 as the mesh's own 3.
    EXPECT_EQ(faces, (decltype(faces){{{1, 2, -3, 4}, 7}, {{1, 2, 3, 0}, 256}, {{4, 3, 2, 2}, 3}}));
}

TEST(ExportMeshes, AMeshBeyondSixteenBitsBecomesSeveralWithTheSameFaces)
{
    // Corners are signed 16-bit numbers, which end at 32767, so one mesh cannot name all of these
    // vertices.
    constexpr std::int32_t kVertices = 40000;
    DocPolyface strip;
    for (std::int32_t number = 1; number <= kVertices; ++number) {
        strip.vertices.push_back({double(number)});
        if (number > 2)
            strip.faces.insert(strip.faces.end(), {number - 2, number - 1, -number, 0, 0});
    }
    const Exported drawing({strip});

    ASSERT_THAT(drawing.kinds(), SizeIs(2));
    // The third corner of the first face is vertex 3, which the first ++last reaches.
    double last = 2;
    for (const std::size_t place : {0, 1}) {
        const auto& mesh = drawing.at<OdDbPolyFaceMesh>(place);
        // Each mesh numbers its vertices anew, so faces are compared by position. The third corner
        // is negative and counts from 1, hence the negation and the - 1. Any face lost, doubled or
        // out of order breaks the count.
        for (const OdDbFaceRecord& face : mesh.faces())
            ASSERT_EQ(mesh.vertices()[-face.corners[2] - 1].position.x, ++last);
    }
    EXPECT_EQ(last, kVertices);
}

TEST(ExportImages, OnlyImagesOfOneFileShareADefinition)
{
    // A key ends in the last three characters of the file name, even without a dot: noext gives
    // noext_ext. The same name in another folder gets a number, and the dot in the folder v1.2
    // does not count as an extension.
    const std::pair<std::string, std::string> cases[] = {
        {"a\\plan.tif", "plan_tif"}, {"b/plan.tif", "plan_tif1"}, {"a\\plan.tif", "plan_tif"},
        {"noext", "noext_ext"},      {"a.bmp", "a.bmp_bmp"},      {"v1.2/map", "map_map"},
    };
    DocEntities images;
    for (const auto& entry : cases)
        images.push_back(with<DocImage>([&](auto& image) { image.fileName = entry.first; }));
    const Exported drawing(images);

    for (std::size_t i = 0; i < images.size(); ++i) {
        const OdDbObjectId definition = drawing.at<OdDbRasterImage>(i).imageDefId();
        // The first and third image look up the same key, so equal ids here prove that they share
        // one definition.
        EXPECT_EQ(definition, drawing->namedDictionary(root_key::kImages).getAt(cases[i].second));
        EXPECT_EQ(definition.openObjectChecked<OdDbRasterImageDef>().sourceFileName(), cases[i].first);
    }
}

TEST(ExportImages, AnImageWithoutClipPointsIsShownWhole)
{
    const Exported drawing({with<DocImage>([](auto& image) {
        image.rotation = kHalfPi;
        image.width = 2;
        image.pixelWidth = image.pixelHeight = 0.02;
    })});

    const auto& image = drawing.at<OdDbRasterImage>(0);
    // The quarter turn sends the width of 2 along +y and the height along -x.
    EXPECT_THAT(image.getOrientation(), FieldsAre(_, isAt(0, 2, 0), isAt(-1, 0, 0)));
    // Whole numbers are pixel centres, so 200 pixels reach from -0.5 to 199.5.
    EXPECT_THAT(image.clipBoundary(), ElementsAre(isAt(-0.5, -0.5), isAt(199.5, 199.5)));
}

} // namespace
} // namespace zkx
