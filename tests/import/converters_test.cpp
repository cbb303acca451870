/*
 * Checks how single entities of a drawing turn into the document's own records, with one
 * conversion rule or a few related ones to a test. A test fills model space through add, runs the
 * import once and compares the records decoded from the written bytes, so that converter and
 * stream encoding are checked together. Records come back in the order in which their entities
 * were added, which is why the expectations can go by index. Where a test also needs the list of
 * changes made, it keeps a DatabaseReader of its own instead of calling open.
 */
#include "tests/import/import_fixture.h"

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

using Converters = ImportTest;

// The default colour becomes index 0 and by block becomes 256 (0x100), while an ordinary index
// such as 5 keeps its number.
TEST_F(Converters, ColoursChangeTheirNumbering)
{
    for (const OdCmColor color :
         {OdCmColor(), OdCmColor::byBlock(), OdCmColor::fromIndex(5), OdCmColor::fromRgb({255, 128, 0})})
        add<OdDbLine>().setColor(color);
    // The top byte tells the two forms of the word apart: C3 comes before an index, C2 before red,
    // green and blue, so that {255, 128, 0} gives C2 FF 80 00.
    const auto word = [](std::uint32_t value) { return Field(&DocLine::color, ColorWord{value}); };
    EXPECT_THAT(open().all<DocLine>(),
                ElementsAre(word(0xC3000000), word(0xC3000100), word(0xC3000005), word(0xC2FF8000)));
}

TEST_F(Converters, LinetypesBecomeTheirCodesAndNoneIsByLayer)
{
    // A file's entity without a linetype of its own has none here: it draws with its layer's.
    for (const OdDbObjectId linetype : {OdDbObjectId(), database.getLinetypeByLayerId(),
                                        database.getLinetypeByBlockId(), database.getLinetypeContinuousId()})
        add<OdDbLine>().setLinetype(linetype);
    // A missing linetype and by layer share the code -1, and by block is -2. The continuous
    // linetype has the code 0, so zero here is a linetype and not the lack of one.
    const auto code = [](int value) { return Field(&DocLine::linetypeCode, value); };
    EXPECT_THAT(open().all<DocLine>(), ElementsAre(code(-1), code(-1), code(-2), code(0)));
}

TEST_F(Converters, PlanarEntitiesArriveInWorldCoordinates)
{
    // A planar entity keeps its points in the axes that the arbitrary axis rule derives from its
    // normal. For -Z the plane's X is world -X and its Y is world Y, so (10, 5, 2) lands at (-10,
    // 5, -2). For +X the plane's X and Y are world Y and Z, so (2, 3) at elevation 5 becomes (5,
    // 2, 3).
    add<OdDbCircle>().fields() = {.center = {10, 5, 2}, .radius = 1, .normal = -kZAxis};
    add<OdDbPolyline>().fields() = {.vertices = {{{2, 3}}}, .elevation = 5, .normal = kXAxis};
    // The major axis is a world vector already, unlike the circle's centre, and only its angle is
    // measured in the plane. Along world -X the vector (-3, 4) has the components 3 and 4, hence
    // atan2(4, 3). Its length of 5 times the ratio 0.5 gives the minor radius 2.5.
    add<OdDbEllipse>().fields() = {.normal = -kZAxis, .majorAxis = {-3, 4, 0}, .radiusRatio = 0.5};
    // A solid stores its corners row by row, so joining them as stored would draw a bow tie. The
    // last two have to change places for the outline to run around the square.
    add<OdDbSolid>().fields().corners = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

    const auto entities = open().entities.at("Model");
    EXPECT_THAT(std::get<DocCircle>(entities[0]).center, isNear(-10, 5, -2));
    EXPECT_THAT(std::get<DocPolyline>(entities[1]).vertices, ElementsAre(vertexAt(5, 2, 3)));
    EXPECT_NEAR(std::get<DocEllipse>(entities[2]).rotation, std::atan2(4, 3), 1e-12);
    EXPECT_EQ(std::get<DocEllipse>(entities[2]).minorRadius, 2.5);
    EXPECT_THAT(std::get<DocPolyline>(entities[3]).vertices,
                ElementsAre(vertexAt(0, 0), vertexAt(1, 0), vertexAt(1, 1), vertexAt(0, 1)));
    EXPECT_EQ(std::get<DocPolyline>(entities[3]).fill.kind, 65);
}

// A segment of changing width is written as a filled outline, and this must depend on segments
// alone, not on whatever widths the vertices happen to carry.
TEST_F(Converters, OnlyTheWidthsOfASegmentMakeAWedge)
{
    // The width grows from 0 to 4 over the segment, so the outline is a triangle with its tip at
    // (0, 0) and its base from (10, -2) to (10, 2), half the width to each side.
    add<OdDbPolyline>().fields().vertices = {{{0, 0}, 0, 0, 4}, {{10, 0}}};
    // The segment itself is 1 wide at both ends. The widths 1 and 3 belong to the last vertex,
    // after which an open polyline has no segment, so they must not turn the polyline into a
    // wedge.
    add<OdDbPolyline>().fields().vertices = {{{0, 0}, 0, 1, 1}, {{10, 0}, 0, 1, 3}};
    const auto polylines = open().all<DocPolyline>();
    EXPECT_THAT(polylines[0].vertices, ElementsAre(vertexAt(0, 0), vertexAt(10, -2), vertexAt(10, 2)));
    EXPECT_THAT(polylines[1].vertices, SizeIs(2));
}

// A fitted polyline holds the points of its frame and those of its curve in one list, and writing
// both would draw a line that jumps between them. The flat one keeps its control points, because
// its curve kind (4 here) lets the document fit the curve again; the spatial one keeps the fitted
// points.
TEST_F(Converters, AFittedPolylineKeepsOneKindOfVertex)
{
    auto& flat = add<OdDb2dPolyline>();
    flat.setPolyType(OdDbPolyType::QuadraticSpline);
    flat.appendVertex({1, 0}, OdDbVertexType::SplineControl);
    flat.appendVertex({2, 0}, OdDbVertexType::SplineFit);
    auto& spatial = add<OdDb3dPolyline>();
    spatial.appendVertex({1, 0});
    spatial.appendVertex({2, 0});
    spatial.fields().vertices[0].setVertexType(OdDbVertexType::SplineControl);
    spatial.fields().vertices[1].setVertexType(OdDbVertexType::SplineFit);

    const auto polylines = open().all<DocPolyline>();
    EXPECT_EQ(static_cast<int>(polylines[0].curveKind), 4);
    EXPECT_THAT(polylines[0].vertices, ElementsAre(vertexAt(1, 0)));
    EXPECT_THAT(polylines[1].vertices, ElementsAre(vertexAt(2, 0)));
}

// The document's polylines hold a limited number of vertices. A polyline must not lose any, so it
// goes on in a second one, while a spline, which is only sampled, may drop some points.
TEST_F(Converters, ALongPolylineIsSplitAndALongSplineThinned)
{
    auto& polyline = add<OdDbPolyline>();
    auto& spline = add<OdDbSpline>();
    // Closing adds a segment from the last vertex back to the first, so 40,000 vertices make
    // 40,000 segments.
    polyline.setClosed(true);
    for (double x = 0; x < 40'000; ++x) {
        polyline.fields().vertices.push_back({{x, 0}});
        spline.fields().fitPoints.push_back({x, 0, 0});
    }

    const auto polylines = open().all<DocPolyline>();
    ASSERT_THAT(polylines, SizeIs(3));
    // A piece with n vertices has n - 1 segments. The sum proves that no segment was lost or
    // doubled at the cut, given that the pieces share the vertex there.
    EXPECT_EQ(polylines[0].vertices.size() - 1 + polylines[1].vertices.size() - 1, 40'000U);
    EXPECT_EQ(polylines[0].vertices.back(), polylines[1].vertices.front());
    // The closing segment is written out as a vertex at the start point. Neither piece may be
    // marked as closed, since each would then gain a chord back to its own beginning.
    EXPECT_THAT(polylines[1].vertices.back(), vertexAt(0, 0));
    EXPECT_FALSE(polylines[0].isClosed());
    // A handle stands for one entity, so the second piece has none instead of repeating that of
    // the first.
    EXPECT_EQ(polylines[1].handleText, "");
    // Thinning keeps the end of the curve: the last of the 32,767 points is still the last fit
    // point, at x = 39,999.
    EXPECT_THAT(polylines[2].vertices, SizeIs(32767));
    EXPECT_THAT(polylines[2].vertices.back(), vertexAt(39'999, 0));
}

// A text has two points, and its justification decides which of them is the anchor. The modes 0
// and 0, 3 (aligned) and 5 (fit) use the position; the other cases use the alignment point.
TEST_F(Converters, JustificationChoosesTheAnchorAndTheHostsCodes)
{
    // Each row holds the two modes of the drawing, the x of the point expected as anchor, and the
    // two codes of the document. The last row has modes outside the known range: they must still
    // give valid codes, here 0 and 8.
    const struct {
        int horizontal, vertical, anchorX, horizontalCode, verticalCode;
    } cases[] = {{0, 0, 1, 0, 24},  {2, 3, 2, 2, 0},   {3, 0, 1, 103, 24},
                 {4, 0, 2, 6, 100}, {5, 1, 1, 105, 8}, {9, 9, 2, 0, 8}};
    for (const auto& c : cases) {
        // The two points differ in x alone, 1 against 2, so that anchor.x tells which of them was
        // taken.
        add<OdDbText>().fields() = {.position = {1, 0},
                                    .alignmentPoint = {2, 0},
                                    .horizontalMode = OdDbTextHorzMode(c.horizontal),
                                    .verticalMode = OdDbTextVertMode(c.vertical)};
    }
    const auto texts = open().all<DocText>();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(texts[i].anchor.x, cases[i].anchorX) << i;
        EXPECT_EQ(static_cast<int>(texts[i].horizontal), cases[i].horizontalCode) << i;
        EXPECT_EQ(static_cast<int>(texts[i].vertical), cases[i].verticalCode) << i;
    }
}

// The mark of a constant definition is a property of the document, and a drawing that was saved
// from such a document brings it along as extended data. The converter has to add the mark to the
// first definition without giving the second a duplicate.
TEST_F(Converters, AConstantDefinitionIsMarkedOnceEvenAfterSaving)
{
    add<OdDbAttributeDefinition>().setConstant(true);
    auto& saved = add<OdDbAttributeDefinition>();
    saved.setConstant(true);
    saved.setXData({"ATRIB_CONST", {integerItem(1, xdata::kInt16)}});
    for (const DocAttribDef& definition : open().all<DocAttribDef>())
        EXPECT_THAT(definition.properties, ElementsAre(Field(&DocXProperty::name, "ATRIB_CONST")));
}

// Extended data falls into three groups here: names that are passed over, names that fill fields
// of the entity, and foreign names whose items become properties.
TEST_F(Converters, ForeignDataBecomesPropertiesAndTheModulesOwnDoesNot)
{
    auto& circle = add<OdDbCircle>();
    circle.setXData({"ZK_HANDLE", {textItem("x")}});
    circle.setXData({"zk_invisible_not_for_read", {textItem("x")}});
    // Of these five items three arrive. The brace and the empty binary item give nothing, the text
    // of 3,000 letters is cut to 2,047, and the handle 0x2A becomes the text "2A". The 16-bit item
    // is read as signed, so 0xFFFE is -2.
    circle.setXData({"OTHER",
                     {textItem("{", xdata::kBrace),
                      textItem(std::string(3000, 't')),
                      integerItem(0xFFFE, xdata::kInt16),
                      {xdata::kBinary, OdBinaryData()},
                      {xdata::kHandle, OdDbHandle(0x2A)}}});
    circle.setXData({"PE_URL",
                     {textItem("a.html"), textItem("{", xdata::kBrace), textItem("A"), textItem("{", xdata::kBrace),
                      textItem("B")}});
    // The items are told apart by their place and type. The 3 is the index of the fill colour,
    // hence 0xC3000003 below, and "note" becomes the second text.
    circle.setXData({"ZKEXTRAPARAM",
                     {integerItem(12), integerItem(3), integerItem(4), realItem(2), textItem("ANSI31"),
                      textItem("note"), realItem(0.5), realItem(kPi / 6)}});

    const DocCircle result = open().all<DocCircle>().at(0);
    // Just the three items of OTHER may show up. A larger number would mean that one of the other
    // names had leaked into the properties.
    ASSERT_THAT(result.properties, SizeIs(3));
    EXPECT_THAT(result.findStringProperty("OTHER", ""), SizeIs(2047));
    EXPECT_EQ(result.findIntProperty("OTHER", 0), -2);
    EXPECT_EQ(result.properties[2].value.bytes, "2A");
    EXPECT_EQ(result.hyperlinkAddress + result.hyperlinkDescription + result.secondText, "a.htmlABnote");
    EXPECT_EQ(result.fill.color.value, 0xC3000003);
    // ANSI31 is drawn at 45 degrees, and the pattern's own angle of 30 degrees is added to it: 75
    // degrees, or 1.308997 radians.
    EXPECT_NEAR(result.fill.patternLines.unpack().at(0).angle, 1.308997, 1e-6);
}

// Overrides are stored as pairs of a code and its value. The document keeps the values together
// with a mask that has a bit for each field that was really given, so a field left at 0 can be
// told from one set to 0.
TEST_F(Converters, DimensionOverridesFillTheHostsBlock)
{
    const auto code = [](int value) { return integerItem(value, xdata::kInt16); };
    // The block has to exist before the import, because the override refers to it by handle and
    // the document wants its name.
    const OdDbHandle arrow = database.blocks().getOrAdd("_DOT").handle();
    // The value after 76 is itself 40. Reading in pairs keeps it from being taken for the code 40
    // again, which would shift all that follows. The text after 41 and the integer after 140 do
    // not fit their fields, so they set neither a value nor a bit.
    add<OdDbAlignedDimension>().setXData({"ACAD",
                                          {textItem("DSTYLE"),
                                           textItem("{", xdata::kBrace),
                                           code(40),
                                           realItem(2.5),
                                           code(76),
                                           code(40),
                                           code(77),
                                           code(1),
                                           code(75),
                                           code(1),
                                           code(41),
                                           textItem("wrong type"),
                                           code(140),
                                           code(3),
                                           code(342),
                                           {xdata::kHandle, arrow},
                                           textItem("}", xdata::kBrace)}});

    const DocDimOverrides overrides = open().all<DocDimension>().at(0).overrides;
    EXPECT_EQ(overrides.mask, 0x100821U) << "an item of another type than its field's is passed over";
    EXPECT_EQ(overrides.dimscale, 2.5);
    EXPECT_EQ(overrides.dimtxt, 0);
    // Codes 75 and 76 each suppress one extension line. Both are nonzero here, so no line is left
    // to show.
    EXPECT_EQ(overrides.extensionLinesShown, 0);
    EXPECT_EQ(overrides.dimblk.view(), "_DOT");
}

// The reader of overrides has to be lenient: the name is in small letters, there are no braces,
// and a stray text stands between two pairs. That text is skipped alone, and the pair after it is
// still read.
TEST_F(Converters, DimensionOverridesOfOtherProgramsArriveToo)
{
    const auto code = [](int value) { return integerItem(value, xdata::kInt16); };
    add<OdDbAlignedDimension>().setXData(
        {"ACAD", {textItem("dstyle"), code(40), realItem(2.5), textItem("by hand"), code(77), code(1)}});

    const DocDimOverrides overrides = open().all<DocDimension>().at(0).overrides;
    // The mask holds one bit for the scale (40) and one for the text position (77), and nothing
    // for the stray item.
    EXPECT_EQ(overrides.mask, 0x21U);
    EXPECT_EQ(overrides.dimscale, 2.5);
    EXPECT_EQ(overrides.dimtad, 1);
}

// Two crossing lines form four sectors, and the point on the arc chooses the one that is measured.
// The document wants a point on each side of that sector, at the distance of the arc from the
// crossing.
TEST_F(Converters, ATwoLineAngleBecomesTheSectorThatHoldsItsArcInAnyPlane)
{
    // The lines are the X and Y axes, and the arc passes through (1, -1), so the sector lies
    // between -Y and +X although the first line is given by a point on +Y. The radius is the
    // square root of 2.
    add<OdDb2LineAngularDimension>().fields() = {.point10 = {0, 5, 0}, .point14 = {5, 0, 0}, .point16 = {1, -1, 0}};
    // The arc point is given in the plane of the dimension, the others in world coordinates. With
    // the normal along X, (1, 1, 0) means the world point (0, 1, 1), so the sector lies between +Y
    // and +Z.
    add<OdDb2LineAngularDimension>().fields() = {
        .normal = kXAxis, .point10 = {0, 0, 5}, .point14 = {0, 5, 0}, .point16 = {1, 1, 0}, .isTextPlacedByUser = true};

    const auto dimensions = open().all<DocDimension>();
    const double radius = std::sqrt(2);
    EXPECT_THAT(dimensions[0].point3, isNear(0, -radius));
    EXPECT_THAT(dimensions[0].point4, isNear(radius, 0));
    EXPECT_EQ(dimensions[1].kindWord, 133U);
    EXPECT_THAT(dimensions[1].point3, isNear(0, radius, 0));
    EXPECT_THAT(dimensions[1].point4, isNear(0, 0, radius));
}

// A face takes five numbers in the flat list: four corners, counted from 1, and a colour.
TEST_F(Converters, AGridGetsTheFacesThatItsClosureAndItsVerticesAllow)
{
    const auto addGrid = [&](std::int16_t rows, std::int16_t columns, std::uint16_t flags) {
        PolygonMeshFields& fields = add<OdDbPolygonMesh>().fields();
        fields.mSize = rows;
        fields.nSize = columns;
        fields.flags = flags;
        // Twelve vertices fit a grid of 3 by 4. The third grid claims 32,767 by 32,767 with the
        // same twelve, so its faces would point at vertices that do not exist, and it must get
        // none.
        fields.vertices.resize(12);
    };
    addGrid(3, 4, 0);
    addGrid(3, 4, PolygonMeshFields::kClosed | PolygonMeshFields::kNClosed);
    addGrid(32767, 32767, 0);

    const auto meshes = open().all<DocPolyface>();
    // An open grid has (3 - 1) * (4 - 1) = 6 faces. Closed both ways it has 3 * 4 = 12, since the
    // last row and column join the first.
    ASSERT_THAT(meshes[0].faces, SizeIs(6 * 5));
    EXPECT_THAT(std::span(meshes[0].faces).first(5), ElementsAre(1, 2, 6, 5, 256));
    ASSERT_THAT(meshes[1].faces, SizeIs(12 * 5));
    // The last face wraps both ways: from vertex 12, the end of the last row, to 9 at its
    // beginning, then to 1 and 4 in the first row.
    EXPECT_THAT(std::span(meshes[1].faces).last(5), ElementsAre(12, 9, 1, 4, 256));
    EXPECT_THAT(meshes[2].faces, SizeIs(0));
}

// A corner of 0 means that there is none, but the document's face always has four. The third
// corner is repeated with its sign, so -3 stays -3, and the flag that the sign carries is not
// lost.
TEST_F(Converters, ATriangleOfAPolyfaceRepeatsItsThirdCorner)
{
    OdDbFaceRecord& face = add<OdDbPolyFaceMesh>().appendFaceRecord();
    face.corners = {-1, 2, -3, 0};
    face.color = OdCmColor::byBlock();
    EXPECT_THAT(open().all<DocPolyface>().at(0).faces, ElementsAre(-1, 2, -3, -3, 256));
}

// The pixel vectors may disagree with the shape of the image. Its height is 100 * 0.05 = 5, and
// the width follows from the pixel counts as 5 * 200 / 100 = 10, not from the 7 in the U vector,
// which gives the direction alone.
TEST_F(Converters, AnImageKeepsTheAspectOfItsPixels)
{
    // The image refers to its definition by the id that the database gives it, so the definition
    // must be added before that id can be stored.
    const auto definition = OdDbRasterImageDef::createObject();
    definition->fields() = {.sourceFileName = "a.png", .pixels = {200, 100}};
    add<OdDbRasterImage>().fields() = {.uPixel = {0, 7, 0},
                                       .vPixel = {-0.05, 0, 0},
                                       .pixels = {200, 100},
                                       .displayOptions = 14,
                                       .clipPoints = {{10, 20}, {110, 220}},
                                       .definition = database.addOdDbObject(definition)};

    const DocImage image = open().all<DocImage>().at(0);
    EXPECT_DOUBLE_EQ(image.width, 10);
    EXPECT_DOUBLE_EQ(image.rotation, kHalfPi);
    EXPECT_EQ(image.displayFlags, 13);
    EXPECT_EQ(image.fileName, "a.png");
    // Two clip points are opposite corners of a rectangle. The document gets the outline instead:
    // four corners and the first one again to close it.
    EXPECT_THAT(image.clipBoundary,
                ElementsAre(isNear(10, 20), isNear(110, 20), isNear(110, 220), isNear(10, 220), isNear(10, 20)));
}

// A scale of 0 squashes a block. Along an axis in which the block has no extent that changes
// nothing in its shape, so 1 may take its place; along any other axis the 0 has to stay.
TEST_F(Converters, AScaleOfZeroBecomesOneAlongAnAxisAlongWhichTheBlockIsFlat)
{
    OdDbBlockTableRecord& flat = database.blocks().getOrAdd("FLAT");
    // All of this lies at Z = 2. Flat means without extent along an axis, not lying at 0.
    addTo<OdDbLine>(flat).fields() = {{0, 0, 2}, {4, 1, 2}};
    addTo<OdDbCircle>(flat).fields() = {.center = {1, 1, 2}, .radius = 1};
    OdDbBlockTableRecord& deep = database.blocks().getOrAdd("DEEP");
    // The line runs from 0 to 1 in both Y and Z, so X is the one axis in which this block is flat.
    addTo<OdDbLine>(deep).fields() = {{0, 0, 0}, {0, 1, 1}};
    struct Case {
        OdDbBlockTableRecord& block;
        OdGeVector3d scale;
        Point3d expected;
    };
    const Case cases[] = {
        {flat, {2, 3, 0}, {2, 3, 1}},  // the Z of a 2D block
        {flat, {0, 1, 1}, {0, 1, 1}},  // it is not flat along X
        {deep, {0, 1, 0}, {1, 1, 0}},  // a vertical line is flat along X only
        {flat, {-2, 1, 1}, {-2, 1, 1}} // a mirrored reference is left as it is
    };
    for (const Case& each : cases) {
        auto& reference = add<OdDbBlockReference>();
        reference.setBlockTableRecord(each.block.objectId());
        reference.fields().scale = each.scale;
    }

    // The reader is kept in a variable, because its omissions are asked for after the import; open
    // would have dropped it.
    DatabaseReader reader(database, {});
    reader.writeDocumentFromDatabase(archive);
    const auto inserts = test::DecodedDocument(archive.storedBytes()).all<DocInsert>();
    ASSERT_THAT(inserts, SizeIs(std::size(cases)));
    for (std::size_t i = 0; i < inserts.size(); ++i)
        EXPECT_EQ(inserts[i].scale, cases[i].expected) << i;
    // Two of the four references are changed, the first and the third. The summary spells out the
    // first and counts the other as "1 more".
    EXPECT_THAT(reader.omissions().summary(),
                testing::HasSubstr("changed INSERT with handle " +
                                   database.modelSpace().entityIds()[0].handle().toString() +
                                   " (its scale of 0 along Z, where its block is flat, is made 1) and 1 more"));
}

} // namespace
} // namespace zkx
