/*
 * Draws through the OdGiGeometry interface of a GeometryCapture and checks what the capture makes
 * of the calls. The CaptureContext decides the output: built on an ExchangeArchive it yields
 * binary records, built on a database it yields entities in the owner block. The entity tests draw
 * first, then call open() and inspect the document's circles, arcs, polylines, meshes and texts.
 * Traits and model transforms are state of the capture, so they affect the primitives drawn after
 * them.
 */
#include "import/capture/geometry_capture.h"
#include "tests/import/import_fixture.h"

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

using Points = std::vector<OdGePoint3d>;
using FaceList = std::vector<std::int32_t>;

// Eleven calls leave nine records. The text leaves none, and the polygon and the polyline together
// account for a single record of type 6.
TEST(RecordOutput, EachPrimitiveIsOneSizedRecordAsItWasDrawn)
{
    ExchangeArchive archive;
    CaptureContext context(archive);
    GeometryCapture capture(context);
    OdGiGeometry& geometry = capture.geometry();
    const Points points{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};

    geometry.pushModelTransform(OdGeMatrix3d::translation({7, 0, 0}));
    geometry.circle({3, 0, 0}, 1, kZAxis);
    geometry.circleThrough3Points(points[0], points[1], points[2]);
    geometry.circularArc({}, 1, kZAxis, kXAxis, 1);
    geometry.circularArcThrough3Points(points[0], points[1], points[2], OdGiArcType::Chord);
    geometry.polygon(points);
    geometry.text({}, kZAxis, kXAxis, 1, 1, 0, "no record");
    geometry.polyline(points);
    geometry.shell(points, FaceList{3, 0, 1, 2});
    geometry.pushModelTransformByNormal(kZAxis);
    geometry.popModelTransform();

    const Bytes bytes(archive.storedBytes().begin(), archive.storedBytes().end());
    std::vector<std::array<std::uint32_t, 2>> records;
    // A record begins with its own size, header included, followed by its type. The step reads the
    // size just pushed, so the walk ends exactly at the end of the bytes only if the sizes are
    // right.
    for (std::size_t offset = 0; offset < bytes.size(); offset += records.back()[0])
        records.push_back(valueAt<std::array<std::uint32_t, 2>>(bytes, offset));
    EXPECT_EQ(records, (decltype(records){
                           {136, 29}, {64, 2}, {80, 3}, {100, 4}, {84, 5}, {84, 6}, {104, 9}, {136, 30}, {8, 31}}));
    // After the 8-byte header the matrix lies row by row, so its fourth double is the x
    // translation. The circle's centre still reads 3, not 10: records keep coordinates as drawn
    // and leave the transform to its own record.
    EXPECT_EQ(valueAt<double>(bytes, 8 + 3 * 8), 7);
    EXPECT_EQ(valueAt<double>(bytes, 136 + 8), 3);
    // The first four records take 380 bytes; 8 for the header and 72 for three points lead to the
    // arc type of the fifth.
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, 136 + 64 + 80 + 100 + 80), 2U);
}

/// Captures straight into model space.
struct EntityOutputs : ImportTest {
    // Runs inside the initializer of capture, so the owner block is set before the capture is
    // constructed. This needs context to be declared ahead of capture, as members are initialized
    // in order of declaration.
    CaptureContext& intoModelSpace()
    {
        context.setOwnerBlock(database.modelSpace());
        return context;
    }

    CaptureContext context{database};
    GeometryCapture capture{intoModelSpace()};
    OdGiGeometry& geometry = capture.geometry();
};

TEST_F(EntityOutputs, ATrueColourIsAcceptedAndChangesNothing)
{
    OdGiSubEntityTraits& traits = capture.subEntityTraits();
    EXPECT_EQ(traits.color(), 0);
    traits.setColor(3);
    traits.setTrueColor(OdCmColor::fromRgb({255, 128, 0}));
    // Nothing of 255, 128, 0 comes back in the word, and the circle below takes index colour 3.
    EXPECT_EQ(traits.trueColor().word(), 0xC2000000U);
    EXPECT_EQ(traits.color(), 3);
    geometry.circle({}, 1, kZAxis);
    EXPECT_EQ(open().all<DocCircle>().at(0).color, makeIndexColor(3));
}

TEST_F(EntityOutputs, TransformsNestAndPopsNeverGoBelowTheBottom)
{
    const auto drawCircle = [&] { geometry.circle({1, 0, 0}, 1, kZAxis); };
    // Nothing has been pushed yet, so this pop has to leave the bottom transform in place.
    geometry.popModelTransform();
    geometry.pushModelTransform(OdGeMatrix3d::translation({10, 0, 0}));
    // The plane of the reversed normal has its x axis at -x, so the centre goes from 1 to -1 and,
    // moved by 10, to 9. After the pop the translation alone gives 11.
    geometry.pushModelTransformByNormal(-kZAxis);
    drawCircle();
    geometry.popModelTransform();
    drawCircle();
    // Just 18 of the 30 pushes take effect, hence y = 18. With the bottom and the translation
    // still in force that makes twenty transforms; further pushes are ignored.
    for (int i = 0; i < 30; ++i)
        geometry.pushModelTransform(OdGeMatrix3d::translation({0, 1, 0}));
    drawCircle();

    const auto at = [](double x, double y) { return Field(&DocCircle::center, isNear(x, y)); };
    EXPECT_THAT(open().all<DocCircle>(), ElementsAre(at(9, 0), at(11, 0), at(11, 18)));
}

TEST_F(EntityOutputs, AnArcPassesThroughItsThreePointsWhicheverWayTheyRun)
{
    geometry.circularArcThrough3Points({1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, OdGiArcType::Sector);
    geometry.circularArcThrough3Points({0, 1, 0}, {0, 0, 1}, {0, -1, 0});
    // Three points on one straight line define no circle, so this call adds no arc and four calls
    // give three.
    geometry.circularArcThrough3Points({0, 0, 0}, {1, 1, 0}, {2, 2, 0});
    // A negative sweep runs from 90 degrees back to 0. The entity stores it the other way round,
    // from 0 to 90.
    geometry.circularArc({}, 1, kZAxis, kYAxis, -kHalfPi);

    const auto arcs = open().all<DocArc>();
    ASSERT_THAT(arcs, SizeIs(3));
    // Cosines are compared because the same direction may be given as pi or -pi, or as 0 or a full
    // turn.
    EXPECT_NEAR(std::cos(arcs[0].startAngle), -1, 1e-9);
    EXPECT_NEAR(std::cos(arcs[0].endAngle), 1, 1e-9);
    EXPECT_EQ(arcs[0].fill.kind, 1);
    EXPECT_THAT(arcs[1].extrusion, isNear(1, 0, 0));
    EXPECT_EQ(arcs[1].fill.kind, 0);
    EXPECT_NEAR(arcs[2].startAngle, 0, 1e-9);
    EXPECT_NEAR(arcs[2].endAngle, kHalfPi, 1e-9);
}

TEST_F(EntityOutputs, PolylinesKeepTheirPlaceInSpace)
{
    geometry.polyline(Points{{5, 2, 3}, {5, 4, 3}}, &kXAxis);
    // These points don't lie in one plane across the given normal; their own z values must
    // survive.
    geometry.polyline(Points{{0, 0, 0}, {1, 1, 1}}, &kZAxis);
    const OdGiPolyline triangle{
        .vertices = {{{0, 0}}, {{1, 0}}, {{0, 1}}}, .closed = true, .elevation = 2, .constantWidth = 0.5};
    geometry.pline(triangle);
    // Starts at vertex 2 and asks for 99 segments, but just the closing one is left, from (0, 1)
    // to (0, 0). The result is an open polyline at elevation 2. Starting at 3, past the last
    // vertex, draws nothing.
    geometry.pline(triangle, 2, 99);
    geometry.pline(triangle, 3, 1);

    const auto polylines = open().all<DocPolyline>();
    ASSERT_THAT(polylines, SizeIs(4));
    EXPECT_THAT(polylines[0].vertices, ElementsAre(vertexAt(5, 2, 3), vertexAt(5, 4, 3)));
    EXPECT_THAT(polylines[1].vertices.back(), vertexAt(1, 1, 1));
    EXPECT_TRUE(polylines[2].isClosed());
    EXPECT_EQ(polylines[2].lineWidth, 0.5);
    EXPECT_FALSE(polylines[3].isClosed());
    EXPECT_THAT(polylines[3].vertices, ElementsAre(vertexAt(0, 1, 2), vertexAt(0, 0, 2)));
}

TEST_F(EntityOutputs, AShellKeepsItsSoundFacesAndSplitsLargeOnes)
{
    const Points ell{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}};
    const std::array visibility{OdGiVisibility::Invisible};
    capture.subEntityTraits().setColor(5);
    // The first face is kept, its negative count read as 3. The others are dropped: index 6 is
    // beyond the six vertices, -1 is below them, and the last face announces four corners where
    // three remain.
    geometry.shell(ell, FaceList{-3, 0, 1, 2, 3, 0, 1, 6, 3, 0, -1, 2, 4, 0, 1, 2}, {visibility});
    geometry.shell(ell, FaceList{6, 2, 3, 4, 5, 0, 1});

    const auto meshes = open().all<DocPolyface>();
    // Corners are numbered from 1, a minus sign hides the edge that starts there, a triangle
    // repeats its third corner, and the fifth number is the colour.
    EXPECT_THAT(meshes[0].faces, ElementsAre(-1, 2, 3, 3, 5));
    ASSERT_THAT(meshes[1].faces, SizeIs(4 * 5));
    double area = 0;
    int visibleEdges = 0;
    for (auto face = meshes[1].faces.begin(); face != meshes[1].faces.end(); face += 5) {
        const auto corner = [&](int i) { return ell[std::abs(face[i]) - 1]; };
        area += (corner(1) - corner(0)).crossProduct(corner(2) - corner(0)).z / 2;
        visibleEdges += std::count_if(face, face + 3, [](int number) { return number > 0; });
    }
    // The L covers 3 and runs clockwise, hence the sign. Four triangles have twelve sides: six on
    // the outline stay visible, and three cuts, counted from both sides, are hidden.
    EXPECT_EQ(area, -3);
    EXPECT_EQ(visibleEdges, 6);
}

TEST_F(EntityOutputs, AShellWithMoreVerticesThanAMeshCanNumberBecomesSeveral)
{
    Points vertices;
    FaceList faces;
    for (int i = 0; i < 36'000; ++i) {
        vertices.push_back({static_cast<double>(i), 0, 0});
        if (i % 3 == 0)
            faces.push_back(3);
        faces.push_back(i);
    }
    geometry.shell(vertices, faces);

    const auto meshes = open().all<DocPolyface>();
    ASSERT_THAT(meshes, SizeIs(2));
    EXPECT_EQ(meshes[0].faces.size() + meshes[1].faces.size(), 12'000U * 5);
    // The second number from the end is the last corner of the last face. It counts within its own
    // mesh, so it must lead to the last vertex there.
    EXPECT_EQ(meshes[1].vertices.at(meshes[1].faces.end()[-2] - 1).x, 35'999);
}

TEST_F(EntityOutputs, ATextFindsTheStyleOfItsFontOrGetsANewOne)
{
    database.textStyles().getOrAdd("ROMAN").setFileName("romans.shx");
    // The first style matches romans.shx regardless of case. "Odd" matches nothing and gets a new
    // style, which "odd" then finds again, so the spelling of the first request remains.
    for (const OdGiTextStyle& style :
         {OdGiTextStyle{.fontFileName = "ROMANS.SHX"}, {.typeface = "Odd"}, {.typeface = "odd"}})
        geometry.textWithStyle({}, kZAxis, kYAxis, "text", false, style);

    const auto document = open();
    const auto texts = document.all<DocText>();
    EXPECT_EQ(texts[0].styleName, "ROMAN");
    EXPECT_DOUBLE_EQ(texts[0].rotation, kHalfPi);
    EXPECT_THAT(texts[1].styleName, testing::StartsWith("Proxy_"));
    EXPECT_EQ(texts[2].styleName, texts[1].styleName);
    EXPECT_EQ(document.textStyles.back().font, "Odd");
}

} // namespace
} // namespace zkx
