/*
 * Pins the byte layout of the document's objects and the repairs made when they are stored or
 * loaded. Most tests fill an object, store it to bytes and either read values at computed offsets
 * or load the bytes into a new object and compare. The sizes and offsets build on the common
 * fields that open each entity, so a change there moves nearly all the others. Further tests cover
 * properties, polyline outlines and the refusal of oversized vertex lists.
 */
#include "model/document_walk.h"

#include "tests/model/streams.h"

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::Field;

// Adds up as 4 (type code) + 2 + 8 + 24 + 4 + 1 + 1 (two empty texts) + 8 + 4 (colour) + 2 + 8 + 2
// (layer "0" with its length byte) + 4 (property count) = 72.
constexpr std::size_t kCommonSize = 72; ///< with layer "0" and no other text
constexpr std::size_t kFillSize = 33;

auto vertexAt(double x, double y)
{
    return Field(&DocVertex::point, isNear(x, y));
}

DocPolyline segment()
{
    DocPolyline polyline;
    polyline.extrusion = kPlanNormal;
    polyline.vertices = {{{0, 0}}, {{10, 0}}};
    return polyline;
}

TEST(DocEntity, TheCommonFieldsByteForByte)
{
    // The defaults are mostly zero, so the few fields set here, each with a value of its own, show
    // where they lie.
    DocPoint point;
    point.secondText = "s";
    point.handleText = "2A";
    point.addProperty("P", {PropertyKind::Integer, -2});

    // The type code 17 in four bytes, a 16-bit -1 and the double 1.0, little-endian
    // (0x3FF0000000000000).
    Bytes expected{17, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
    // Appends the given number of zero bytes first and the listed bytes after them.
    const auto then = [&](std::size_t zeros, const Bytes& bytes) {
        expected.insert(expected.end(), zeros, 0);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    };
    then(24, {1, 0, 0, 0, 1, 's', 2, '2', 'A'});
    then(8, {0, 0, 0, 0xC3, 0, 0});
    then(8, {1, '0', 1, 0, 0, 0});
    // The one property: its name behind a four-byte length, the kind word 0x042E (1070), and at
    // the end the value -2 as four bytes.
    then(0, {16, 0, 0, 0, 1, 0, 0, 0, 'P', 0x2E, 4, 0, 0, 4, 0, 0xFE, 0xFF, 0xFF, 0xFF});
    then(24, {});
    EXPECT_EQ(stored(point), expected);
}

TEST(DocObjects, HaveTheHostsSizes)
{
    // The sums keep the fields apart as they lie in the stream, so a mismatch can be traced to one
    // term. Empty texts count as their length byte alone, which is why default objects have fixed
    // sizes. A layout, for instance, takes 10 + 1 + 80 + 12 + 48 + 2159 + 8 = 2318 bytes.
    const std::size_t text = 40 + 1 + 9 + 6 + 8 + 24;
    const std::size_t record = 4 + 1 + 1 + 4;
    const std::size_t printer = 4 + 23 + 32 + 4 + 2048 + 48;
    EXPECT_EQ(stored(DocLine()).size(), kCommonSize + 48);
    EXPECT_EQ(stored(DocCircle()).size(), kCommonSize + 32 + kFillSize);
    EXPECT_EQ(stored(DocArc()).size(), kCommonSize + 48 + kFillSize);
    EXPECT_EQ(stored(DocEllipse()).size(), kCommonSize + 64 + kFillSize);
    EXPECT_EQ(stored(DocFace()).size(), kCommonSize + 2 + 96);
    EXPECT_EQ(stored(DocImage()).size(), kCommonSize + 48 + kFillSize + 1 + 2 + 24 + 4);
    EXPECT_EQ(stored(DocPolyface()).size(), kCommonSize + 8);
    EXPECT_EQ(stored(DocHatch()).size(), kCommonSize + 4 + kFillSize);
    EXPECT_EQ(stored(DocAttribDef()).size(), kCommonSize + text + 4 + 3);
    EXPECT_EQ(stored(DocInsert()).size(), kCommonSize + 5 + 56 + 20 + 4);
    EXPECT_EQ(stored(DocDimension()).size(), kCommonSize + 4 + 8 + 144 + 1 + 9 + 904);
    EXPECT_EQ(stored(DocViewport()).size(), kCommonSize + 40 + 8 + 80 + 1 + 12);
    EXPECT_EQ(stored(DocLayer()).size(), record + 2 + 4 + 2 + 2 + 2);
    EXPECT_EQ(stored(DocTextStyle()).size(), record + 9 + 6 + 16 + 4 + 1 + 2);
    EXPECT_EQ(stored(DocDimStyle()).size(), record + 9 + 14 + 9 + 1 + 9 * 8 + 9 * 2 + 1 + 5 * 4);
    EXPECT_EQ(stored(DocBlock()).size(), record + 2 + 24 + 8 + 1);
    EXPECT_EQ(stored(DocLayout()).size(), record + 1 + 80 + 12 + 48 + printer + 8);
    // One light of 225 bytes and the four-byte count of the others, which is 0 here.
    EXPECT_EQ(stored(DocLightList()).size(), 229U);
}

TEST(DocObjects, KeepTheHostsOddFieldOrders)
{
    const Bytes polyline = stored(segment());
    EXPECT_EQ(valueAt<double>(polyline, kCommonSize + 6 + 11), 1) << "the pattern scale";
    // The count comes directly after the eight-byte scale (11 + 8 = 19), in the middle of the
    // fill's fields instead of before the vertices.
    EXPECT_EQ(valueAt<std::uint16_t>(polyline, kCommonSize + 6 + 19), 2) << "the vertex count";

    DocLayout layout;
    DocViewport viewport;
    // The same three angles are stored in different orders: a layout puts the twist first (3, 1,
    // 2), a viewport puts it last (1, 2, 3). In both they are the last 24 bytes of the 80-byte
    // view, from offset 56.
    layout.view.angles = viewport.view.angles = {.first = 1, .second = 2, .twist = 3};
    EXPECT_THAT(valueAt<Point3d>(stored(layout), 11 + 56), isNear(3, 1, 2));
    EXPECT_THAT(valueAt<Point3d>(stored(viewport), kCommonSize + 48 + 56), isNear(1, 2, 3));
}

TEST(DocObjects, ResetRestoresTheDefaults)
{
    DocImage image;
    image.addProperty("P", {});
    image.width = 3;
    image.clipBoundary.resize(2);
    // Called through the base class, as code that knows only DocObject would do it. The type code
    // must survive, or the object could no longer be stored as what it is.
    static_cast<DocObject&>(image).Reset();
    EXPECT_EQ(stored(image), stored(DocImage()));
    EXPECT_EQ(image.typeCode, DocType::Image);
}

TEST(Loading, RepairsTheCommonFields)
{
    DocLine line;
    // Negative widths and scales come back as their absolute values, while a legal value such as
    // visible = false must pass unchanged.
    line.lineWidth = -0.5;
    line.linetypeScale = -2;
    line.visible = false;
    line.addProperty("", {});
    line = reloaded(line);
    EXPECT_EQ(line.lineWidth, 0.5);
    EXPECT_EQ(line.linetypeScale, 2);
    EXPECT_FALSE(line.visible);
    // The line was stored with its default extrusion, and loading gives it the plan normal.
    EXPECT_EQ(line.extrusion, kPlanNormal);
    EXPECT_EQ(line.properties.at(0).name, "ZK_UNKNOWN");
}

TEST(Loading, RepairsTableRecords)
{
    DocLayer layer;
    // A nameless record is named after its handle: "2A" gives "ZK_RECOVER_2A", so names made up
    // this way differ as long as the handles do.
    layer.layerName = "";
    layer.handleText = "2A";
    layer.color = {0xC0000000};
    // By-layer has no meaning on a layer itself, so it becomes code 0, continuous. In the same way
    // the colour word 0xC0000000 becomes the index colour 7.
    layer.linetypeCode = kByLayerLinetypeCode;
    layer = reloaded(layer);
    EXPECT_EQ(layer.layerName, "ZK_RECOVER_2A");
    EXPECT_EQ(layer.color.value, 0xC3000007);
    EXPECT_EQ(layer.linetypeCode, 0);
    EXPECT_EQ(layer.lineweight, 0);

    DocDimStyle style;
    // Values outside the range fall back to a fixed one, 1 for dimtad and 0 for dimjust; they are
    // not clamped to the nearest limit.
    style.dimtad = 4;
    style.dimjust = 3;
    EXPECT_EQ(reloaded(style).dimtad, 1);
    EXPECT_EQ(reloaded(style).dimjust, 0);
}

TEST(Loading, RepairsFigures)
{
    DocEllipse ellipse;
    // Equal angles mean a full ellipse. Storing already writes the end as 1 + 2π, at the last of
    // the eight doubles (56 = 7 * 8); loading then turns a full turn into 0 to 2π.
    ellipse.startAngle = ellipse.endAngle = 1;
    EXPECT_EQ(valueAt<double>(stored(ellipse), kCommonSize + 56), 1 + kShortTwoPi);
    EXPECT_EQ(reloaded(ellipse).startAngle, 0);
    EXPECT_EQ(reloaded(ellipse).endAngle, kShortTwoPi);

    DocText text;
    // Unlike the line width, a negative height is not made positive but replaced by 1, and this
    // happens when it is stored.
    text.height = -2.5;
    EXPECT_EQ(valueAt<double>(stored(text), kCommonSize + 24), 1);

    DocImage image;
    image.pixelWidth = 5.9;
    EXPECT_EQ(reloaded(image).pixelHeight, 10'000);
}

TEST(Loading, SquaresARotatedDimensionAndKeepsItFromMeasuringZero)
{
    DocDimension dimension;
    // Sets only a flag, so the kind in the word stays 0, the rotated dimension, which is the kind
    // that gets squared.
    dimension.kindWord = DocDimension::kTextMoved;
    dimension.point2 = {10, 0};
    dimension.point6 = {3, 5};
    // The dimension line lies along x here, so point6 keeps its height 5 and takes its x from
    // point2: (3, 5) becomes (10, 5).
    EXPECT_THAT(reloaded(dimension).point6, isNear(10, 5));

    // Both measured points now have x = 10 and the distance along x would be 0, so loading shifts
    // point2 by 1e-5 in each coordinate.
    dimension.point1 = {10, 2};
    EXPECT_THAT(reloaded(dimension).point2, isNear(10.00001, 1e-5, 1e-5));

    dimension.setKind(DocDimension::Kind::Aligned);
    // An aligned dimension keeps its point6. The object still holds (3, 5), since the earlier
    // loads changed only the copies they returned.
    EXPECT_THAT(reloaded(dimension).point6, isNear(3, 5));
}

TEST(Properties, AreFoundByNameAndKindAndNeverOverrun)
{
    DocLine line;
    // Three bytes are too few for a double, so the lookup as a real further down must end in its
    // fallback, 7, and not read past the value.
    line.properties.emplace_back().value = {PropertyKind::Real, "abc"};
    line.addProperty("a", {PropertyKind::Integer, 1});
    line.addProperty("A", {PropertyKind::Integer, 2});
    line.addProperty("A", {PropertyKind::Text, "t"});
    // Names match without regard to case and the first match wins: "A" finds "a" with 1 before "A"
    // with 2. A property of another kind is passed over, so the text lookup under the same name
    // gets as far as "t".
    EXPECT_EQ(line.findIntProperty("A", 0), 1);
    EXPECT_EQ(line.findStringProperty("a", ""), "t");
    EXPECT_EQ(line.findRealProperty("ZK_XPROPERTIES", 7), 7);

    // Longer values are cut, binary ones to 127 bytes and text to 2047. A kind with no counterpart
    // gives an empty result, and a point without bytes gives the origin.
    EXPECT_EQ(xValueToPropertyValue({PropertyKind::Binary, std::string(200, 'x')})->bytes.size(), 127U);
    EXPECT_FALSE(xValueToPropertyValue({PropertyKind{1003}, "0"}));
    EXPECT_EQ(std::get<std::string>(propertyValueToXValue({PropertyKind::Text, std::string(9999, 'x')})->data).size(),
              2047U);
    EXPECT_EQ(std::get<Point3d>(propertyValueToXValue({PropertyKind::Point, ""})->data), Point3d{});
}

TEST(DocPolyline, ATaperedSegmentBecomesItsOutlineOrTakesTheMeanWidth)
{
    DocPolyline wedge = segment();
    wedge.buildWidthOutline(0, 4, 0);
    // The width grows from 0 to 4, so the outline is a triangle: one vertex at the pointed start
    // and two at the far end, half of 4 to either side of the axis.
    EXPECT_THAT(wedge.vertices, ElementsAre(vertexAt(0, 0), vertexAt(10, -2), vertexAt(10, 2)));
    EXPECT_TRUE(wedge.isClosed());
    EXPECT_EQ(wedge.fill.kind, 1);

    DocPolyline even = segment();
    // Here the vertices stay as they are and the line takes the mean width, (1 + 3) / 2 = 2.
    even.buildWidthOutline(1, 3, 1);
    EXPECT_EQ(even.vertices, segment().vertices);
    EXPECT_EQ(even.lineWidth, 2);
}

TEST(DocPolyline, IsPlanarInThePlaneOfItsExtrusion)
{
    DocPolyline polyline = segment();
    EXPECT_TRUE(polyline.isPlanar());
    // With the normal along x, the two vertices lie 10 apart in its direction and so in different
    // planes.
    polyline.extrusion = {1, 0, 0};
    EXPECT_FALSE(polyline.isPlanar());
}

TEST(Storing, RefusesTooManyVerticesBeforeWritingAnything)
{
    DocPolyline polyline;
    DocHatch hatch;
    // 32767, the largest signed 16-bit number, is the last count accepted; the vertex added below
    // makes one too many.
    polyline.vertices.resize(32767);
    EXPECT_EQ(reloaded(polyline).vertices.size(), 32767U);
    polyline.vertices.emplace_back();
    // The oversized boundary comes second, so checking each one just before writing it would leave
    // the first in the stream.
    hatch.boundaries = {{}, {polyline.vertices}};

    ExchangeArchive archive;
    EXPECT_THROW(polyline.Serialize(archive), ArchiveError);
    EXPECT_THROW(hatch.Serialize(archive), ArchiveError);
    // Not even the type code may have been written, as a half-stored object would make the rest of
    // the stream unreadable.
    EXPECT_EQ(archive.position(), 0U);
}

DocNamedPoints namedPoints(std::string name, std::uint32_t value, const Point3d& first, const Point3d& second)
{
    return {std::move(name), value, first, second};
}

TEST(DocViewport, CarriesItsNamedPointsBeforeTheColourWord)
{
    DocViewport viewport;
    viewport.namedPoints.items = {namedPoints("A", 7, {1, 2, 3}, {4, 5, 6}), namedPoints("BC", 9, {}, {-1, 0, 1})};
    viewport.viewColor = makeIndexColor(5);
    const Bytes bytes = stored(viewport);
    // Each record is a length byte with the name, a four-byte value and two points of 24 bytes
    // each: 54 bytes for "A" and 55 for "BC".
    const std::size_t records = (2 + 4 + 48) + (3 + 4 + 48);
    ASSERT_EQ(bytes.size(), stored(DocViewport()).size() + records);
    // From the end backwards come the four-byte colour, the records and their four-byte count,
    // where the list begins.
    const std::size_t list = bytes.size() - 4 - records - 4;
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, list), 2U);
    EXPECT_EQ(bytes[list + 4], 1);
    EXPECT_EQ(bytes[list + 5], 'A');
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, list + 6), 7U);
    EXPECT_THAT(valueAt<Point3d>(bytes, list + 10), isNear(1, 2, 3));
    // The last point ends just before the colour, so it begins 24 + 4 = 28 bytes from the end.
    EXPECT_THAT(valueAt<Point3d>(bytes, bytes.size() - 28), isNear(-1, 0, 1));

    const DocViewport loaded = reloaded(viewport);
    ASSERT_EQ(loaded.namedPoints.items.size(), 2U);
    EXPECT_EQ(loaded.namedPoints.items[1].name, "BC");
    EXPECT_EQ(loaded.namedPoints.items[1].value, 9U);
    EXPECT_THAT(loaded.namedPoints.items[0].second, isNear(4, 5, 6));
    EXPECT_EQ(loaded.viewColor, viewport.viewColor);
}

TEST(DocLayout, WritesNoNamedPointsAndReadsPastThoseItIsGiven)
{
    DocLayout layout;
    layout.name = "Sheet";
    layout.viewColor = makeIndexColor(3);
    Bytes bytes = stored(layout);
    // The last eight bytes are the count of named points, 0, and the colour word.
    ASSERT_EQ(valueAt<std::uint32_t>(bytes, bytes.size() - 8), 0U);

    // The same layout as a stream that holds two named points.
    const Bytes colour(bytes.end() - 4, bytes.end());
    // Drops the empty count and the colour; the colour has been copied first and returns behind
    // the inserted records.
    bytes.resize(bytes.size() - 8);
    const Bytes points{2, 0, 0, 0, 1, 'P', 4, 0, 0, 0};
    bytes.insert(bytes.end(), points.begin(), points.end());
    // Filler for the two points of a record. The loader has to pass over it by length alone, and
    // names of one and two letters make a fixed record size fail.
    bytes.insert(bytes.end(), 48, 0x11);
    bytes.insert(bytes.end(), {2, 'Q', 'R', 0, 0, 0, 0});
    bytes.insert(bytes.end(), 48, 0x22);
    bytes.insert(bytes.end(), colour.begin(), colour.end());

    ExchangeArchive archive(bytes);
    // Serialize expects the type code to have been read already, as it is the reader's means of
    // choosing the object to create.
    archive.skip(4);
    DocLayout loaded;
    loaded.Serialize(archive);
    EXPECT_EQ(archive.remaining(), 0U);
    EXPECT_EQ(loaded.name, "Sheet");
    EXPECT_EQ(loaded.viewColor, layout.viewColor);
    // Storing the loaded layout gives the same bytes as before, with a count of 0, so the points
    // were read past and not kept.
    EXPECT_EQ(stored(loaded), stored(layout));
}

} // namespace
} // namespace zkx
