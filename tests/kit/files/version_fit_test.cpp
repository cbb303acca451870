/*
 * Builds content in a database, fits it to an older version and checks what stands in for it. The
 * fit works in the database itself: some entities are changed in place, so references taken before
 * stay useful, while others are replaced and must be looked up in the list that fitTo returns.
 * Names are a separate step, fitNamesToVersion, which the tests for names call directly. Several
 * tests need plane coordinates, in which an entity's points are relative to axes derived from its
 * normal.
 */
#include "kit/db/visit.h"
#include "kit/files/older/version_fit.h"
#include "kit/shapes/derived_geometry.h"
#include "kit/shapes/entity_shapes.h"
#include "tests/kit/base/errors.h"

#include <gmock/gmock.h>

namespace zkx {
namespace {

using enum OdDwgVersion;
using testing::ElementsAre;

// Holds the drawing under test. The entity shapes are installed for the whole program, so the
// destructor takes them out again; it does so before db is destroyed, since members go after the
// destructor's body.
struct VersionFit : testing::Test {
    VersionFit()
    {
        installEntityShapes();
        db.initialize();
    }
    ~VersionFit() override { uninstallEntityShapes(); }

    // Appends first and returns the object in the database, so a test fills in the fields of an
    // entity that already has its place.
    template <class Entity> Entity& add()
    {
        return db.modelSpace().appendEntity(Entity::createObject()).template openObjectChecked<Entity>();
    }

    std::vector<OdDbEntity*> fitTo(OdDwgVersion version)
    {
        // Runs before the fit, so that the fit finds derived geometry complete.
        completeDerivedGeometry(db);
        fitContentToVersion(db, version);
        std::vector<OdDbEntity*> entities;
        for (OdDbEntity& entity : db.modelSpace().entities())
            entities.push_back(&entity);
        // The pointers are taken after the fit and follow the order of model space. They belong to
        // the database, and a further fit may replace what they point to.
        return entities;
    }

    OdDbDatabase db;
};

TEST_F(VersionFit, ALightPolylineBecomesAHeavyOneInItsPlace)
{
    auto& light = add<OdDbPolyline>();
    // The first vertex gives only a bulge, the second its own widths, 1 and 2. The constant width
    // of 3 is meant for vertices without widths.
    light.fields() = {.vertices = {{{0, 0}, 0.5}, {{4, 0}, 0, 1, 2}}, .constantWidth = 3, .closed = true};
    light.setColorIndex(5);
    light.setXData({"APP"});
    add<OdDbLine>();

    const auto entities = fitTo(R13);
    ASSERT_EQ(entities.size(), 2u);
    const auto& heavy = *OdDb2dPolyline::checkedCast(entities[0]);
    EXPECT_TRUE(heavy.isClosed());
    EXPECT_EQ(heavy.colorIndex(), 5);
    EXPECT_TRUE(heavy.xData("APP"));
    EXPECT_EQ(heavy.vertices()[0].bulge, 0.5);
    // The first vertex gets the constant width, and the second keeps its own.
    EXPECT_EQ(heavy.vertices()[0].endWidth, 3);
    EXPECT_EQ(heavy.vertices()[1].endWidth, 2);
}

TEST_F(VersionFit, AnEllipseBecomesAPolylineOnIt)
{
    add<OdDbEllipse>().set({.center = {0, 0, 7}, .majorAxis = {4, 0, 0}, .radiusRatio = 0.5});

    const auto& polyline = *OdDb2dPolyline::checkedCast(fitTo(R12).at(0));
    EXPECT_TRUE(polyline.isClosed());
    EXPECT_EQ(polyline.elevation(), 7);
    // The half axes are 4 and 4 * 0.5 = 2. Divided by them, each vertex must lie on the unit
    // circle.
    for (const OdDb2dVertex& vertex : polyline.vertices())
        EXPECT_NEAR(std::hypot(vertex.position.x / 4, vertex.position.y / 2), 1, 1e-12);
}

TEST_F(VersionFit, ASolidHatchBecomesTrianglesThatSpareItsIsland)
{
    auto& hatch = add<OdDbHatch>();
    hatch.appendLoop(0, OdArray<HatchVertex>{{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}});
    hatch.appendLoop(0, OdArray<HatchVertex>{{{2, 2}}, {{4, 2}}, {{4, 4}}, {{2, 4}}});

    // The triangles are gathered in a block, and a single reference takes the hatch's place.
    const auto& reference = *OdDbBlockReference::checkedCast(fitTo(R12).at(0));
    double area = 0;
    for (OdDbEntity& piece : reference.blockTableRecord().openObjectChecked<OdDbBlockTableRecord>().entities()) {
        const auto& corners = OdDbSolid::checkedCast(&piece)->fields().corners;
        // Half the cross product is the area of the triangle of the first three corners. A solid
        // with four distinct corners would be counted short.
        area += (corners[1] - corners[0]).crossProduct(corners[2] - corners[0]).length() / 2;
    }
    // The square of 10 * 10 less the island of 2 * 2. Triangles that overlapped or covered the
    // island would give more.
    EXPECT_DOUBLE_EQ(area, 96);
}

TEST_F(VersionFit, ImagesAndWipeoutsAreFramedBeforeR14)
{
    const RasterImageFields picture{.origin = {1, 2, 0}, .uPixel = {0.5, 0, 0}, .pixels = {8, 4}};
    add<OdDbRasterImage>().fields() = picture;
    add<OdDbWipeout>().fields() = picture;

    // R14 leaves both as they are, so the next fit starts from the same two entities.
    EXPECT_EQ(fitTo(R14).size(), 2u);
    for (OdDbEntity* frame : fitTo(R13)) {
        const auto& polyline = *OdDb2dPolyline::checkedCast(frame);
        EXPECT_TRUE(polyline.isClosed());
        ASSERT_EQ(polyline.vertices().size(), 4u);
        // The corner opposite the origin: 1 + 8 * 0.5 = 5 and, with a pixel height of 1, 2 + 4 =
        // 6.
        EXPECT_EQ(polyline.vertices()[2].position, OdGePoint3d(5, 6, 0));
    }
}

TEST_F(VersionFit, BeforeR10AMirroredReferenceKeepsItsTransformWithoutANormal)
{
    auto& reference = add<OdDbBlockReference>();
    reference.fields() = {
        .block = db.blocks().getOrAdd("B").objectId(), .position = {1, 2, 3}, .rotation = 0.3, .normal = -kZAxis};
    const OdGePoint3d probe{5, 6, 7};
    // A point is sent through the transform before and after. This leaves open how scales, angle
    // and position share the change, as long as the block lands in the same place.
    const OdGePoint3d before = reference.blockTransform() * probe;

    fitTo(R9);
    EXPECT_EQ(reference.normal(), kZAxis);
    EXPECT_TRUE((reference.blockTransform() * probe).isEqualTo(before));
}

TEST_F(VersionFit, AMeshComesDownToLinesInTheOldestRelease)
{
    auto& mesh = add<OdDbPolyFaceMesh>();
    for (const OdGePoint3d& point : {OdGePoint3d{0, 0}, {1, 0}, {0, 1}})
        mesh.appendVertex(point);
    // Corners count from 1. There are three vertices, so 99 names none and the face has to come
    // out as a triangle.
    mesh.appendFaceRecord().corners = {1, 2, 3, 99};

    const auto entities = fitTo(R2_5);
    ASSERT_EQ(entities.size(), 3u);
    // The third line closes the triangle by going back to the first vertex.
    EXPECT_EQ(OdDbLine::checkedCast(entities[2])->endPoint(), OdGePoint3d());
}

TEST_F(VersionFit, WhatHasNoStandInIsRefused)
{
    add<OdDb3dSolid>();
    EXPECT_EQ(test::errorOf([&] { fitTo(R12); }), OdResult::NotRepresentable);
}

TEST_F(VersionFit, ASheetThatR12LacksIsKeptAsABlock)
{
    // R12 has a single paper space, so the second sheet cannot stay a layout; its circle must turn
    // up in an ordinary block of the same name.
    db.findLayoutNamed("Layout2")->blockTableRecordId().openObjectChecked<OdDbBlockTableRecord>().appendEntity(
        OdDbCircle::createObject());
    fitTo(R12);
    EXPECT_FALSE(db.findLayoutNamed("Layout2"));
    EXPECT_EQ(db.blocks().getAt("Layout2")->entities().count(), 1u);
}

TEST_F(VersionFit, NamesBecomePlainAndStayDistinct)
{
    // These names differ only in their 41st character, beyond the 31 that the version allows.
    const std::string tooLong(40, 'x');
    for (const std::string& name : {std::string("a b"), std::string("A_B"), tooLong + "1", tooLong + "2"})
        db.layers().getOrAdd(name);
    auto& line = add<OdDbLine>();
    // Extended data refers to a layer by name, so the name has to change here together with the
    // layer.
    line.setXData({"ACAD", {{xdata::kLayerName, "a b"}}});
    fitNamesToVersion(db, R14);

    std::vector<std::string> names;
    for (const OdDbLayerTableRecord& layer : db.layers().records())
        names.push_back(layer.getName());
    // The space becomes an underscore, but A_B belongs to a later layer that needs no such change
    // and keeps its name, so the first gets a number. The second long name gives up two letters
    // for its number and stays at 31 characters.
    EXPECT_THAT(names, ElementsAre("0", "A_B_1", "A_B", std::string(31, 'X'), std::string(29, 'X') + "_2"));
    EXPECT_EQ(line.xData("ACAD")->front().getString(), "A_B_1");
}

TEST_F(VersionFit, AnImageOrAWipeoutBeforeR14IsItsFrame)
{
    const RasterImageFields placement{
        .origin = {1, 2, 0}, .uPixel = {0.5, 0, 0}, .vPixel = {0, 0.25, 0}, .pixels = {8, 4}};
    add<OdDbRasterImage>().fields() = placement;
    add<OdDbWipeout>().fields() = placement;

    const auto entities = fitTo(R13);
    ASSERT_EQ(entities.size(), 2u);
    for (OdDbEntity* entity : entities) {
        const auto& frame = *OdDb2dPolyline::checkedCast(entity);
        EXPECT_TRUE(frame.isClosed());
        std::vector<OdGePoint3d> corners;
        for (const OdDb2dVertex& vertex : frame.vertices())
            corners.push_back(vertex.position);
        // The frame runs from the origin along the width of 8 * 0.5 = 4 and then up the height of
        // 4 * 0.25 = 1.
        EXPECT_THAT(corners, ElementsAre(OdGePoint3d{1, 2, 0}, OdGePoint3d{5, 2, 0}, OdGePoint3d{5, 3, 0},
                                         OdGePoint3d{1, 3, 0}));
    }
}

TEST_F(VersionFit, ANonPlanarSplineBecomesA3dPolylineFromEndToEnd)
{
    auto& spline = add<OdDbSpline>();
    spline.setFitData({{0, 0, 0}, {1, 1, 1}, {2, 0, 3}});

    const auto& polyline = *OdDb3dPolyline::checkedCast(fitTo(R12).at(0));
    // More than the two ends are needed, as a single straight line would also pass the checks
    // below.
    ASSERT_GE(polyline.vertices().size(), 3u);
    EXPECT_TRUE(polyline.vertices().front().position.isEqualTo({0, 0, 0}, {1e-9}));
    EXPECT_TRUE(polyline.vertices().back().position.isEqualTo({2, 0, 3}, {1e-9}));
}

TEST_F(VersionFit, BeforeR10AGridMeshIsFacesThatCloseWhereTheMeshDoes)
{
    auto& mesh = add<OdDbPolygonMesh>();
    PolygonMeshFields& fields = mesh.fields();
    // Three rows of two vertices make two faces; being closed in the direction of the rows adds a
    // third from the last row to the first.
    fields.mSize = 3;
    fields.nSize = 2;
    fields.flags = PolygonMeshFields::kClosed;
    // The height grows as the square of the row (0, 1, 4), so a face joined to the wrong row
    // shows.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            fields.vertices.emplace_back().position = {double(column), double(row), double(row * row)};

    const auto entities = fitTo(R9);
    ASSERT_EQ(entities.size(), 3u);
    const auto& closing = OdDbFace::checkedCast(entities[2])->fields().corners;
    // The closing face goes along row 2 and back along row 0, so its corners run round it without
    // crossing.
    EXPECT_THAT(closing,
                ElementsAre(OdGePoint3d{0, 2, 4}, OdGePoint3d{1, 2, 4}, OdGePoint3d{1, 0, 0}, OdGePoint3d{0, 0, 0}));
}

TEST_F(VersionFit, BeforeR10WhatLiesInATiltedPlaneIsDrawnWithLines)
{
    // Divided by 5, the length of (0, 3, 4), to get a unit vector.
    const OdGeVector3d tilted = OdGeVector3d{0, 3, 4} / 5;
    auto& circle = add<OdDbCircle>();
    circle.fields() = {.radius = 2, .normal = tilted};
    // Set after the normal, because the centre is kept in the plane's coordinates while this point
    // is given in the world's.
    circle.setCenter({1, 1, 1});
    auto& spatial = add<OdDb3dPolyline>();
    for (const OdGePoint3d& point : {OdGePoint3d{0, 0, 0}, OdGePoint3d{1, 0, 2}, OdGePoint3d{1, 1, 2}})
        spatial.appendVertex(point);
    spatial.makeClosed();

    const auto entities = fitTo(R9);
    ASSERT_GT(entities.size(), 3u + 8u);
    // The last three lines are the closed polyline's, so the chords of the circle end before them.
    // Adding 3 to the index avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 3 < entities.size(); ++i) {
        const auto& chord = *OdDbLine::checkedCast(entities[i]);
        for (const OdGePoint3d& end : {chord.startPoint(), chord.endPoint()}) {
            EXPECT_NEAR(end.distanceTo({1, 1, 1}), 2, 1e-9);
            // Being at the right distance is not enough: a circle flattened into the plan would
            // pass that, so the ends must also lie in the tilted plane.
            EXPECT_NEAR((end - OdGePoint3d{1, 1, 1}).dotProduct(tilted), 0, 1e-9);
        }
    }
    const auto lineOf = [&](std::size_t i) {
        return OdDbLine::checkedCast(entities[entities.size() - 3 + i])->fields();
    };
    EXPECT_EQ(lineOf(0).end, (OdGePoint3d{1, 0, 2}));
    EXPECT_EQ(lineOf(2).start, (OdGePoint3d{1, 1, 2}));
    // The third line exists only because the polyline is closed; it leads back to the start.
    EXPECT_EQ(lineOf(2).end, (OdGePoint3d{0, 0, 0}));
}

TEST_F(VersionFit, BeforeR10ATextSeenFromBehindBecomesBackwardInThePlan)
{
    auto& text = add<OdDbText>();
    // The position is in the text's own plane. With the normal turned to -z, x and the elevation
    // change sign and y does not, so the text stands at (-1, 2, -3) in the world.
    text.fields() = {.position = {1, 2, 3}, .rotation = 0, .normal = -kZAxis, .text = "a"};

    fitTo(R9);
    EXPECT_EQ(text.normal(), kZAxis);
    EXPECT_TRUE(text.isBackward());
    // Seen from below, the plane's x axis runs along the world's -x; a backward text runs back along it.
    EXPECT_TRUE(text.fields().position.isEqualTo({-1, 2, -3}));
    EXPECT_NEAR(text.fields().rotation, 0, 1e-12);
}

TEST_F(VersionFit, BeforeR10ATiltedArcSolidOrPolylineIsLinesAlongItsOutline)
{
    // In the plane of the normal +x, the plane's x runs along the world's y, its y along z and its elevation along x.
    auto& arc = add<OdDbArc>();
    // The centre has only an elevation, 2, so the arc lies at x = 2 in the world and runs from y =
    // 1 to z = 1.
    arc.fields() = {{.center = {0, 0, 2}, .radius = 1, .normal = kXAxis}, 0, kHalfPi};
    auto& solid = add<OdDbSolid>();
    // A solid's corners are stored crosswise: its outline goes 0, 1, 3, 2.
    solid.fields() = {{{{0, 0, 3}, {1, 0, 3}, {0, 1, 3}, {1, 1, 3}}}, 0, kXAxis};
    auto& polyline = add<OdDb2dPolyline>();
    polyline.setNormal(kXAxis);
    polyline.appendVertex({0, 0}).bulge = 1;
    polyline.appendVertex({2, 0});

    std::vector<LineFields> arcChords, edges, halfCircle;
    for (OdDbEntity* entity : fitTo(R9)) {
        const LineFields& line = OdDbLine::checkedCast(entity)->fields();
        // Each line must stay at one x, which also tells its source: 2 for the arc, 3 for the
        // solid and 0 for the polyline.
        EXPECT_EQ(line.start.x, line.end.x);
        (line.start.x == 2 ? arcChords : line.start.x == 3 ? edges : halfCircle).push_back(line);
    }
    ASSERT_GT(arcChords.size(), 1u);
    EXPECT_TRUE(arcChords.front().start.isEqualTo({2, 1, 0}));
    EXPECT_TRUE(arcChords.back().end.isEqualTo({2, 0, 1}));
    for (const LineFields& chord : arcChords)
        EXPECT_NEAR(OdGeVector2d(chord.end.y, chord.end.z).length(), 1, 1e-9);

    ASSERT_EQ(edges.size(), 4u);
    const OdGePoint3d around[] = {{3, 0, 0}, {3, 1, 0}, {3, 1, 1}, {3, 0, 1}}; // corners 0, 1, 3 and 2
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(edges[i].start.isEqualTo(around[i])) << i;
        // The remainder leads the last edge back to the first corner.
        EXPECT_TRUE(edges[i].end.isEqualTo(around[(i + 1) % 4])) << i;
    }

    // The bulge of 1 is a half circle about (0, 1, 0), through z = -1 on its way.
    ASSERT_GT(halfCircle.size(), 1u);
    EXPECT_TRUE(halfCircle.front().start.isEqualTo({0, 0, 0}));
    EXPECT_TRUE(halfCircle.back().end.isEqualTo({0, 2, 0}));
    double lowest = 0;
    for (const LineFields& chord : halfCircle) {
        EXPECT_NEAR(chord.end.distanceTo({0, 1, 0}), 1, 1e-9);
        // A half circle on the wrong side would have the same ends and the same distances, so its
        // lowest point decides.
        lowest = std::min(lowest, chord.end.z);
    }
    EXPECT_LT(lowest, -0.9);
}

TEST_F(VersionFit, EveryTableAndTheMultilineStylesGetPlainNames)
{
    OdDbBlockTableRecord& block = db.blocks().getOrAdd("Door 1");
    db.textStyles().getOrAdd("my style");
    db.linetypes().getOrAdd("dash.dot");
    db.regApps().getOrAdd("my app");
    const auto style = OdDbMlineStyle::createObject();
    style->fields().name = "two walls";
    // The style's name stands both as the dictionary's key and in the style, and the two must
    // change together.
    const OdDbObjectId styleId = db.namedDictionary(root_key::kMlineStyles).setAt("two walls", style);
    auto& line = add<OdDbLine>();
    line.setXData({"my app", {{1000, "kept"}}});

    fitNamesToVersion(db, R12);
    EXPECT_EQ(block.getName(), "DOOR_1");
    EXPECT_TRUE(db.textStyles().getAt("MY_STYLE"));
    EXPECT_TRUE(db.linetypes().getAt("DASH_DOT"));
    EXPECT_TRUE(db.regApps().getAt("MY_APP"));
    // Only the key changes: it still leads to the same object.
    EXPECT_EQ(db.namedDictionary(root_key::kMlineStyles).getAt("TWO_WALLS"), styleId);
    EXPECT_EQ(style->fields().name, "TWO_WALLS");
    // Extended data is found by its application's name, so it has to follow the rename in the
    // table of applications.
    ASSERT_TRUE(line.xData("MY_APP"));
    EXPECT_EQ(line.xData("MY_APP")->front().getString(), "kept");
}

TEST_F(VersionFit, R12KeepsTwelveDashesOfALinetypeAndTheLengthOfThoseKept)
{
    OdGiLinetype& pattern = db.linetypes().getOrAdd("MANY").fields().pattern;
    // Dashes of 1, 3, 5 up to 13 take turns with gaps of 0.5, which are negative.
    for (int i = 0; i < 14; ++i)
        pattern.dashes.push_back({.length = i % 2 == 0 ? 1.0 + i : -0.5});
    pattern.patternLength = 7 * 0.5 + (1 + 3 + 5 + 7 + 9 + 11 + 13);

    fitTo(R12);
    EXPECT_EQ(pattern.dashes.size(), 12u);
    // The length sums dashes and gaps without their signs. Losing the last dash of 13 and its gap
    // takes it from 52.5 to 39.
    EXPECT_DOUBLE_EQ(pattern.patternLength, 6 * 0.5 + (1 + 3 + 5 + 7 + 9 + 11));
}

TEST_F(VersionFit, BeforeR10ATiltedLineOrPointLosesItsNormalAndADimensionIsExploded)
{
    const OdGeVector3d tilted = OdGeVector3d{0, 3, 4} / 5;
    auto& line = add<OdDbLine>();
    line.fields() = {{1, 2, 3}, {4, 5, 6}, 2, tilted};
    auto& point = add<OdDbPoint>();
    point.fields() = {{1, 2, 3}, 0, tilted};
    auto& dimension = add<OdDbAlignedDimension>();
    dimension.setNormal(tilted);
    dimension.setXLine1Point({0, 0, 0});
    // This point lies in the tilted plane: 4 * 3 - 3 * 4 = 0.
    dimension.setXLine2Point({0, 4, -3});
    dimension.setDimLinePoint({2, 4, -3});

    const auto entities = fitTo(R9);
    EXPECT_EQ(line.normal(), kZAxis);
    // A line's ends are in world coordinates, so dropping the normal does not move them.
    EXPECT_EQ(line.endPoint(), (OdGePoint3d{4, 5, 6}));
    EXPECT_EQ(point.normal(), kZAxis);
    ASSERT_GT(entities.size(), 3u);
    // The line and the point hold the first two places, and what follows are the pieces of the
    // dimension.
    for (std::size_t i = 2; i < entities.size(); ++i)
        EXPECT_FALSE(OdDbDimension::cast(entities[i])) << entities[i]->isA()->name();
}

TEST_F(VersionFit, BeforeR10AReferenceInATiltedPlaneIsRefused)
{
    auto& reference = add<OdDbBlockReference>();
    reference.fields() = {.block = db.blocks().getOrAdd("B").objectId(), .normal = OdGeVector3d{0, 3, 4} / 5};
    // A reference that is only turned over can be mirrored in the plan, but a tilted one has no
    // equal there. The fit throws and does not flatten it.
    EXPECT_EQ(test::errorOf([&] { fitTo(R9); }), OdResult::NotRepresentable);
}

} // namespace
} // namespace zkx
