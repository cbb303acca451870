/*
 * Checks what the import does to a drawing before it writes it: multiple inserts, multiline texts,
 * dimensions and proxies are replaced by simpler entities, as far as the drawing has room for
 * them. Most tests build a drawing, run the reader and look at three things: the decoded entities,
 * the omissions that the reader reports, and the log of the progress meter. Entities that can't be
 * replaced must not disturb the rest, and the layer that the import adds for its own use must not
 * reach the document.
 */
#include "tests/import/import_fixture.h"

namespace zkx {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Serves as host and as meter at once, and turns the calls into a text such as "of 103: 103; ":
// first the limit, then the steps that were really made.
struct MeterLog : OdDbHostAppServices, OdDbHostAppProgressMeter {
    std::string log;
    int steps = 0;

    OdDbHostAppProgressMeter& progressMeter() override { return *this; }
    void setLimit(std::int32_t limit) override { log += "of " + std::to_string(limit); }
    void meterProgress() override { ++steps; }
    // The count goes back to zero here, so that the next run of the meter starts afresh.
    void stop() override { log += ": " + std::to_string(std::exchange(steps, 0)) + "; "; }
};

// MeterLog is the first base, so the log exists before ImportTest hands this object to the
// database as its services, and it outlives the database too.
struct Preparing : MeterLog, ImportTest {
    Preparing() : ImportTest(this) {}

    /// A proxy whose graphics are one circle, drawn in a true colour when one is given.
    OdDbProxyEntity& addProxy(std::optional<std::uint32_t> trueColor = {})
    {
        // The graphics start with their whole size in bytes and the number of records. Each record
        // then gives its own size and its type. A circle takes 8 + 7 * 8 = 64 bytes, so alone it
        // makes 72 with the head, and with the 12 bytes of a colour record 84. A change to the
        // contents needs new sizes.
        ExchangeArchive graphics;
        if (trueColor)
            graphics.write(std::array<std::uint32_t, 5>{84, 2, 12, 22, *trueColor});
        else
            graphics.write(std::array<std::uint32_t, 2>{72, 1});
        graphics.write(std::array<std::uint32_t, 2>{64, 2});
        // The centre (1, 2, 0), the radius 5 and the normal (0, 0, 1).
        graphics.write(std::array<double, 7>{1, 2, 0, 5, 0, 0, 1});
        auto& proxy = add<OdDbProxyEntity>();
        proxy.fields().graphics.assign(graphics.storedBytes().begin(), graphics.storedBytes().end());
        return proxy;
    }
};

// The meter runs once while the drawing is prepared and once while it is written. The second run
// has the object count of the header as its limit and reaches it; the first stops at 300 of 359.
TEST_F(Preparing, TheMeterRunsTwice)
{
    for (int i = 0; i < 97; ++i)
        add<OdDbLine>();
    EXPECT_EQ(open().header.objectCount, 103U);
    EXPECT_EQ(log, "of 359: 300; of 103: 103; ");
}

// Three grids can't be replaced: one without columns, one that is invisible and one that is too
// large. None of them is written, so the count in the header must be the same 103 as for the 97
// lines alone, or the meter would miss its limit.
TEST_F(Preparing, AMultipleInsertThatStaysCountsForNothing)
{
    for (int i = 0; i < 97; ++i)
        add<OdDbLine>();
    add<OdDbMInsertBlock>().fields() = {.columns = 0, .rows = 3};
    auto& hidden = add<OdDbMInsertBlock>();
    hidden.fields() = {.columns = 2, .rows = 2};
    hidden.setVisibility(OdDbVisibility::Invisible);
    add<OdDbMInsertBlock>().fields() = {.columns = 1000, .rows = 1001};

    const auto document = open();
    EXPECT_EQ(document.header.objectCount, 103U) << "as without them";
    EXPECT_THAT(log, testing::EndsWith("of 103: 103; "));
    EXPECT_THAT(document.entities.at("Model"), SizeIs(97));
}

// Each cell becomes an insert of its own, with its own copy of the attribute.
TEST_F(Preparing, AMultipleInsertBecomesItsCells)
{
    auto& grid = add<OdDbMInsertBlock>();
    grid.fields() = {.columns = 3, .rows = 2, .columnSpacing = 10, .rowSpacing = 5};
    grid.setPosition({100, 0, 0});
    grid.setRotation(kHalfPi);
    grid.setLayer(database.layers().getOrAdd("WALLS").objectId());
    grid.appendAttribute(OdDbAttribute::createObject());

    const auto cells = open().all<DocInsert>();
    const auto at = [](double x, double y) { return Field(&DocInsert::position, isNear(x, y)); };
    // The spacings turn with the grid. At 90 degrees a step of 10 between columns goes along Y and
    // a step of 5 between rows along -X. The rows run faster than the columns: (100, 0), (95, 0),
    // then (100, 10).
    ASSERT_THAT(cells, ElementsAre(at(100, 0), at(95, 0), at(100, 10), at(95, 10), at(100, 20), at(95, 20)));
    EXPECT_THAT(cells, Each(Field(&DocInsert::layerName, "WALLS")));
    // The attribute lay at the origin and moves by the offset of its cell, two columns and one
    // row: (-5, 20). It keeps its own layer "0" and does not take that of the grid.
    EXPECT_THAT(cells.back().attributes.at(0).anchor, isNear(-5, 20));
    EXPECT_EQ(cells.back().attributes[0].layerName, "0");
    // The layer added for the import must not be found in the written text either.
    EXPECT_THAT(std::string(archive.close().text()), Not(testing::HasSubstr("TemporaryErasedObject")));
}

// With the normal along X the plane's Y axis is world Z, so the second row lies 5 higher and not 5
// further along Y.
TEST_F(Preparing, TheGridOfAMultipleInsertLiesInItsPlane)
{
    auto& grid = add<OdDbMInsertBlock>();
    grid.fields() = {.columns = 1, .rows = 2, .rowSpacing = 5};
    grid.setNormal(kXAxis);
    EXPECT_THAT(open().all<DocInsert>().at(1).position, isNear(0, 0, 5));
}

// The large grid would make 1000 * 1001 = 1,001,000 inserts. It is refused as a whole, while the
// two cells of the small one and the line after it still arrive, three entities in all.
TEST_F(Preparing, AGridTooLargeForTheDrawingIsLeftOutAloneAndToldOf)
{
    add<OdDbMInsertBlock>().fields() = {.columns = 1000, .rows = 1001};
    auto& small = add<OdDbMInsertBlock>();
    small.fields() = {.columns = 2, .rows = 1};
    add<OdDbLine>();

    DatabaseReader reader(database, {});
    reader.writeDocumentFromDatabase(archive);
    const test::DecodedDocument document(archive.storedBytes());
    EXPECT_THAT(document.entities.at("Model"), SizeIs(3));
    EXPECT_THAT(reader.omissions().summary(), testing::HasSubstr("would add 1001000 entities"));
    // The meter was stopped properly, although an entity was refused on the way.
    EXPECT_THAT(log, testing::EndsWith("; "));
}

/// A drawing read from no file is taken to be as large as its entities make it at the least: 32 bytes each.
TEST_F(Preparing, TheRoomForAGridGrowsWithTheDrawing)
{
    // The same grid of 320 by 320 is refused next to a single line and accepted next to 10,000.
    // The last case has 2^32 cells: counted in 32 bits that would wrap round to 0 and pass as an
    // empty grid.
    const struct {
        int lines;
        std::int32_t columns, rows;
        std::string_view omission;
    } cases[] = {
        {1, 320, 320, "would add 102400 entities"},
        {10'000, 320, 320, ""},
        {1, 65'536, 65'536, "would add 4294967296 entities"},
    };
    for (const auto& [lines, columns, rows, omission] : cases) {
        // Each case needs a new drawing and a new stream, since the entities of an earlier case
        // would add to the room.
        OdDbDatabase drawing(this);
        drawing.initialize();
        const auto grid = OdDbMInsertBlock::createObject();
        grid->fields() = {.columns = columns, .rows = rows};
        drawing.modelSpace().appendEntity(grid);
        for (int n = 0; n < lines; ++n)
            drawing.modelSpace().appendEntity(OdDbLine::createObject());
        ExchangeArchive stream;
        DatabaseReader reader(drawing, {});
        reader.writeDocumentFromDatabase(stream);
        const test::DecodedDocument document(stream.storedBytes());
        // The cast comes before the product, so that it is formed in the wider type.
        const std::size_t cells = omission.empty() ? static_cast<std::size_t>(columns) * rows : 0;
        EXPECT_THAT(document.entities.at("Model"), SizeIs(lines + cells)) << columns << " x " << rows;
        if (omission.empty())
            EXPECT_TRUE(reader.omissions().empty()) << reader.omissions().summary();
        else
            EXPECT_THAT(reader.omissions().summary(), testing::HasSubstr(omission));
    }
}

/// Every cell holds its own copy of each attribute, and a long text costs as much as many entities.
TEST_F(Preparing, TheAttributesOfAGridTakeRoomAsTheirTextsAreLong)
{
    auto& grid = add<OdDbMInsertBlock>();
    grid.fields() = {.columns = 100, .rows = 100};
    const auto attribute = OdDbAttribute::createObject();
    // A cell adds two entities, the insert and its attribute, so 10,000 cells add 20,000. The text
    // of 640 letters raises the weight of a cell to 12 plain entities, which makes 120,000.
    attribute->setTextString(std::string(640, 'x'));
    grid.appendAttribute(attribute);

    DatabaseReader reader(database, {});
    reader.writeDocumentFromDatabase(archive);
    EXPECT_THAT(test::DecodedDocument(archive.storedBytes()).all<DocInsert>(), IsEmpty());
    EXPECT_THAT(reader.omissions().summary(),
                testing::HasSubstr("would add 20000 entities, as large as 120000 plain ones"));
}

/// Dimensions may share one picture, and each copies it whole: a copy of a long polyline is worth many entities.
TEST_F(Preparing, CopiesOfASharedPictureTakeRoomAsTheyAreLarge)
{
    auto& picture = database.blocks().getOrAdd("*D1");
    addTo<OdDbPolyline>(picture).fields().vertices.resize(6'400); // 40 bytes each, so as large as 4,001 lines
    for (int n = 0; n < 100; ++n)
        add<OdDbOrdinateDimension>().fields().block = picture.objectId();

    DatabaseReader reader(database, {});
    reader.writeDocumentFromDatabase(archive);
    const test::DecodedDocument document(archive.storedBytes());
    // One copy would fit easily, but the copies draw on the same room. It is used up after some
    // twenty of the hundred dimensions, and each of the rest is refused on its own, as one entity
    // of the weight 4,001.
    EXPECT_THAT(document.entities.at("Model"), SizeIs(testing::AllOf(testing::Gt(20), testing::Lt(30))));
    EXPECT_THAT(reader.omissions().summary(), testing::HasSubstr("would add 1 entity, as large as 4001 plain ones"));
}

// Replacing fails here in different ways: the grid has no cells, and the shape of the other two
// throws. After the import all three must be on the layer they came from, and the dimension must
// still be written as a dimension.
TEST_F(Preparing, WhatCanNotBeReplacedStaysOnItsLayer)
{
    const OdDbObjectId walls = database.layers().getOrAdd("WALLS").objectId();
    auto& empty = add<OdDbMInsertBlock>();
    empty.fields() = {.columns = 0, .rows = 3};
    auto& failing = add<OdDbXline>();
    auto& dimension = add<OdDbAlignedDimension>();
    const std::array<OdDbEntity*, 3> kept{&empty, &failing, &dimension};
    for (OdDbEntity* entity : kept)
        entity->setLayer(walls);

    // Claims to draw successfully but draws nothing, and throws when it is asked for its parts.
    struct FailingShape final : OdDbEntityShape {
        bool worldDraw(const OdDbEntity&, OdGiWorldDraw&) const override { return true; }
        OdResult explode(const OdDbEntity&, OdArray<OdDbEntityPtr>&) const override
        {
            throw OdError(OdResult::InvalidInput, "cannot");
        }
    };
    const auto shape = OdSmartPtr<FailingShape>::make();
    // The shape is attached to the class itself and not to the one entity, so it holds for all
    // entities of that kind in this process. It is taken off again before the first expectation,
    // or later tests would fail with it.
    for (OdRxClass* kind : {OdDbXline::desc(), OdDbAlignedDimension::desc()})
        kind->addX(OdDbEntityShape::desc(), shape);
    DatabaseReader reader(database, {.optionWord = 0x20000});
    reader.writeDocumentFromDatabase(archive);
    for (OdRxClass* kind : {OdDbXline::desc(), OdDbAlignedDimension::desc()})
        kind->delX(OdDbEntityShape::desc());

    // The entities are looked at in the drawing, not in the document, since the import changes the
    // drawing while it runs.
    for (const OdDbEntity* entity : kept)
        EXPECT_EQ(entity->layerId(), walls);
    EXPECT_THAT(test::DecodedDocument(archive.storedBytes()).all<DocDimension>(), SizeIs(1));
    EXPECT_THAT(reader.omissions().summary(), testing::HasSubstr("XLINE"));
}

// The import adds a layer whose name no layer of the drawing may bear already, whatever the case
// of its letters. If the first choice is taken, the new name is made from the number of the layer
// that bears it, counted from 0 with layer "0" as the first, and goes up while that is taken too.
TEST(TemporaryLayer, IsNamedAfterTheNumberOfTheLayerThatBearsItsName)
{
    installEntityShapes();
    const struct {
        std::vector<std::string> layers;
        std::string temporary;
    } cases[] = {
        {{"WALLS"}, "TemporaryErasedObject"},
        {{"WALLS", "temporaryerasedobject"}, "tempname2"},
        {{"TemporaryErasedObject", "tempname1"}, "tempname2"},
        {{"tempname2", "TEMPORARYERASEDOBJECT"}, "tempname3"},
    };
    // In the third case the name is borne by layer 1, but "tempname1" is taken, so the result is
    // "tempname2". In the fourth it is borne by layer 2 and "tempname2" is taken, which leads to
    // "tempname3".
    for (const auto& [layers, temporary] : cases) {
        OdDbDatabase database;
        database.initialize();
        for (const std::string& name : layers)
            database.layers().getOrAdd(name);
        ExchangeArchive archive;
        DatabaseReader(database, {}).writeDocumentFromDatabase(archive);

        // The import adds its layer after those of the drawing, so it is the last record.
        const auto added = database.layers().recordIds().back().openObject<OdDbLayerTableRecord>();
        EXPECT_EQ(added->getName(), temporary);
        std::vector<std::string> written;
        for (const DocLayer& layer : test::DecodedDocument(archive.storedBytes()).layers)
            written.push_back(layer.layerName);
        // All layers of the drawing are written, even one that bears the name the import would
        // have liked, and the added one is not.
        EXPECT_THAT(written, testing::IsSupersetOf(layers));
        EXPECT_THAT(written, Not(testing::Contains(temporary)));
    }
}

TEST_F(Preparing, AMultilineTextBecomesItsLinesUnlessItIsInvisible)
{
    auto& text = add<OdDbMText>();
    // The escape \U+00C4 becomes the single byte C4, and \P starts a new paragraph, so the text
    // falls into two lines.
    text.fields() = {.height = 2.5, .contents = "A\\U+00C4\\PB"};
    text.setColorIndex(1);
    // The copy is made after the colour was set and before the visibility changes, so the two
    // texts differ in visibility alone. Had the hidden one been split as well, there would be four
    // lines.
    const OdDbEntityPtr hidden = text.clone();
    hidden->setVisibility(OdDbVisibility::Invisible);
    database.modelSpace().appendEntity(hidden);

    const auto lines = open().all<DocText>();
    ASSERT_THAT(lines, ElementsAre(Field(&DocText::text, "A\xC4"), Field(&DocText::text, "B")));
    EXPECT_THAT(lines, Each(Field(&DocText::color, makeIndexColor(1))));
    EXPECT_THAT(lines, Each(Field(&DocText::height, 2.5)));
    EXPECT_LT(lines[1].anchor.y, lines[0].anchor.y);
}

/// Pieces of a few letters each cost the document hundreds of times what their letters cost the drawing.
TEST_F(Preparing, AMultilineTextOfFarMorePiecesThanItsSizeIsWorthIsLeftOutAndToldOf)
{
    // Both texts have about 280,000 letters. The first falls into 70,000 pieces of two letters,
    // the second wraps into far fewer and longer lines, so the number of pieces decides and not
    // the length.
    std::string paragraphs, words;
    for (int n = 0; n < 70'000; ++n)
        paragraphs += "ab\\P";
    while (words.size() < paragraphs.size())
        words += "seven words that wrap at forty letters ";
    auto& crowded = add<OdDbMText>();
    crowded.fields() = {.height = 1, .width = 0, .contents = paragraphs};
    add<OdDbMText>().fields() = {.height = 1, .width = 40, .contents = words};

    DatabaseReader reader(database, {});
    reader.writeDocumentFromDatabase(archive);
    const auto texts = test::DecodedDocument(archive.storedBytes()).all<DocText>();
    EXPECT_THAT(texts, SizeIs(testing::Gt(1000)));
    EXPECT_THAT(texts, Each(Field(&DocText::text, Not("ab"))));
    // The whole summary is compared, which also proves that the second text was not reported.
    EXPECT_EQ(reader.omissions().summary(), "could not convert MTEXT with handle " + crowded.handle().toString() +
                                                " (it would add 70000 entities, more than the drawing has room for)");
}

// These texts make 80,000 lines, more than the 70,000 for which the single text above was refused.
// Each adds to the size of the drawing itself, so the room grows along with the number of lines.
TEST_F(Preparing, ManyShortMultilineTextsBecomeTheirLinesHoweverManyTheyAre)
{
    for (int n = 0; n < 40'000; ++n)
        add<OdDbMText>().fields() = {.height = 1, .contents = "a\\Pb"};

    DatabaseReader reader(database, {});
    reader.writeDocumentFromDatabase(archive);
    EXPECT_THAT(test::DecodedDocument(archive.storedBytes()).all<DocText>(), SizeIs(80'000));
    EXPECT_TRUE(reader.omissions().empty()) << reader.omissions().summary();
}

// The picture holds a line and two dimensions that show the picture again. Each round of exploding
// therefore doubles the dimensions, and without a bound it would not end. The limit of 1,000 lines
// leaves room for about nine rounds: 1 + 2 + 4 and so on up to 256 makes 511.
TEST_F(Preparing, ExplodingEndsEvenWhenAPictureHoldsItsOwnDimensionTwice)
{
    auto& picture = database.blocks().getOrAdd("*D1");
    addTo<OdDbLine>(picture);
    for (OdDbBlockTableRecord* owner : {&picture, &picture, &database.modelSpace()})
        addTo<OdDbAlignedDimension>(*owner).fields().block = picture.objectId();

    EXPECT_THAT(open({.optionWord = 0x20000}).all<DocLine>(),
                SizeIs(testing::AllOf(testing::Gt(0), testing::Lt(1000))));
}

// Each proxy becomes an insert of a block of its own, even if two of them draw the same. What is
// drawn takes the layer and the colour of the proxy unless its graphics set a colour that counts.
TEST_F(Preparing, AProxyBecomesABlockOfWhatItDraws)
{
    auto& proxy = addProxy();
    proxy.setLayer(database.layers().getOrAdd("WALLS").objectId());
    proxy.setColorIndex(3);
    addProxy();
    addProxy(0xC2FF8000).setColorIndex(3);
    addProxy(0xC3000005).setColorIndex(3);

    const auto document = open();
    const auto inserts = document.all<DocInsert>();
    ASSERT_THAT(inserts, SizeIs(4));
    // The name is made of two hexadecimal numbers and has to differ from block to block, since the
    // insert finds its block by name.
    EXPECT_THAT(inserts[0].blockName, testing::MatchesRegex("Proxy_[0-9A-F]+_[0-9A-F]+"));
    EXPECT_NE(inserts[0].blockName, inserts[1].blockName);
    EXPECT_EQ(inserts[0].layerName, "WALLS");

    const DocCircle circle = document.all<DocCircle>(inserts[0].blockName).at(0);
    EXPECT_THAT(circle.center, isNear(1, 2));
    EXPECT_EQ(circle.layerName, "WALLS");
    EXPECT_EQ(circle.color, makeIndexColor(3));
    EXPECT_EQ(document.all<DocCircle>(inserts[2].blockName).at(0).color, makeIndexColor(3))
        << "a true colour set while drawing is not taken";
    EXPECT_EQ(document.all<DocCircle>(inserts[3].blockName).at(0).color, makeIndexColor(5))
        << "an index set through the command of true colours is";
}

// These entities have nothing to draw. They must leave neither an empty insert in the model nor an
// empty block behind.
TEST_F(Preparing, WhatDrawsNothingLeavesNothing)
{
    add<OdDbProxyEntity>();
    add<OdDbXline>();
    add<OdDb3dSolid>();
    const auto document = open();
    EXPECT_THAT(document.entities.at("Model"), IsEmpty());
    EXPECT_THAT(document.blocks, IsEmpty());
}

} // namespace
} // namespace zkx
