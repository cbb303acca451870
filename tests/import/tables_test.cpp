/*
 * Fills a drawing's tables, opens it through the fixture and checks the tables of the document
 * that results. The tests cover linetypes, layers, text and dimension styles, blocks, and sheets
 * with their viewports. Where a name changes on the way, they also check that the entities or
 * dashes referring to it carry the new one. Flags passed to open() switch part of the renaming
 * off.
 */
#include "tests/import/import_fixture.h"

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

using ImportTables = ImportTest;

// The name is set and the record added by the "as read" calls, which let in the empty and repeated
// names that these tests need. The returned reference outlives the local pointer only because the
// table holds the record.
template <class Record> Record& addNamed(OdDbTableOf<Record>& table, std::string name)
{
    const auto record = Record::createObject();
    record->setNameAsRead(std::move(name));
    table.addAsRead(record);
    return *record;
}

TEST_F(ImportTables, AnEmptyDrawingEndsWithItsLayoutAndItsSeed)
{
    // The seed is taken first because opening uses up handles of its own.
    const std::uint64_t seedBefore = database.handseed().value();
    const auto document = open();
    EXPECT_THAT(document.layers, ElementsAre(Field(&DocLayer::layerName, "0")));
    EXPECT_THAT(document.blocks, IsEmpty());
    EXPECT_EQ(document.header.codePageIndex, 30);
    EXPECT_EQ(document.activeLayout, "Model");
    EXPECT_EQ(document.handleSeed.value(), seedBefore + 3) << "two applications and the temporary layer";
    EXPECT_EQ(document.handleSeed, document.header.handleSeed);
}

TEST_F(ImportTables, TheDrawingsLinetypesJoinTheBuiltInOnes)
{
    // Each linetype gets a line that uses it, so its code can be read from the lines in the order
    // of these calls.
    const auto addLinetype = [&](std::string name, std::size_t dashes) {
        auto& linetype = addNamed(database.linetypes(), std::move(name));
        linetype.setGiLinetype({1, OdArray<OdGiLinetypeDash>(dashes, {.length = 1, .text = std::string(99, 't')})});
        add<OdDbLine>().setLinetype(linetype.objectId());
        return linetype.objectId();
    };
    addLinetype("dashed", 2);
    database.header().celtype = addLinetype("FENCE", 40);
    addLinetype("PLAIN", 0);

    const auto document = open();
    const auto code = [](int value) { return Field(&DocLine::linetypeCode, value); };
    // "dashed" takes the code 102 of an entry that is there already, FENCE gets a new entry with
    // code 124, and PLAIN, having no dashes, becomes code 0. Only one entry is therefore added, as
    // the size of 25 shows.
    EXPECT_THAT(document.all<DocLine>(), ElementsAre(code(102), code(124), code(0)));
    EXPECT_EQ(document.header.currentLinetypeCode, 124);
    ASSERT_THAT(document.header.linetypes.entries(), SizeIs(25));
    EXPECT_EQ(document.header.linetypeName(102), "dashed");
    // FENCE has 40 dashes of 99 characters each; the entry keeps the first 30 dashes and 63
    // characters of each text.
    EXPECT_EQ(document.header.linetypes.entries()[24].dashCount, 30);
    EXPECT_EQ(document.header.linetypes.entries()[24].slots[29].text.view(), std::string(63, 't'));
}

// A dash refers to its style by name in the document, so it must use the name the style is given
// there, not the empty one it has in the drawing. Slot 0 is a plain dash and names no style.
TEST_F(ImportTables, ADashNamesAShapeFilesStyleAsTheDocumentWillKnowIt)
{
    auto& shapes = addNamed(database.textStyles(), "");
    shapes.fields().isShapeFile = true;
    shapes.setFileName("ltypeshp.shx");
    const auto& lettering = addNamed(database.textStyles(), "Lettering");
    auto& tracks = addNamed(database.linetypes(), "TRACKS");
    tracks.setGiLinetype({0.45, OdArray<OdGiLinetypeDash>(3, {.length = 0.15})});
    tracks.fields().pattern.dashes[1] = {
        .flags = OdGiLinetypeDash::kShape, .shapeNumber = 130, .style = shapes.objectId()};
    tracks.fields().pattern.dashes[2] = {.flags = OdGiLinetypeDash::kText, .text = "T", .style = lettering.objectId()};

    const auto document = open({.flags = 0x0200});
    const DocLinetype& entry = document.header.linetypes.entries().back();
    ASSERT_EQ(entry.name.view(), "TRACKS");
    EXPECT_EQ(entry.slots[0].textStyleName.view(), "");
    EXPECT_EQ(entry.slots[1].textStyleName.view(), "ZK_RECOVER_" + shapes.handle().toString());
    EXPECT_EQ(entry.slots[2].textStyleName.view(), "Lettering");
    // Index 0 is the style that the database held before the test added its own.
    EXPECT_EQ(document.textStyles.at(1).name, entry.slots[1].textStyleName.view()) << "as the style is read back";
}

TEST_F(ImportTables, LayersKeepTheirStateAndLeaveOutThoseOfReferences)
{
    auto& walls = addNamed(database.layers(), "W\\U+00C4nde");
    walls.fields().isOff = walls.fields().isLocked = true;
    walls.setColor(OdCmColor::fromRgb({255, 128, 0}));
    walls.setXData({"ZKEXTRALINETYPE", {integerItem(3)}});
    // The qualified call reaches the fields of the base record; the layer record's own fields()
    // hides them.
    addNamed(database.layers(), "PLAN|DOORS").OdDbSymbolTableRecord::fields().isDependent = true;
    addNamed(database.layers(), "temporaryerasedobject");

    const auto layers = open().layers;
    // The three are "0", the first added layer and the last; the dependent one is dropped.
    ASSERT_THAT(layers, SizeIs(3));
    EXPECT_EQ(layers[1].layerName, "W\xC4nde");
    // Off and locked together give 5, that is the bits 1 and 4.
    EXPECT_EQ(layers[1].stateFlags, 5);
    // The low three bytes are the colour, FF 80 00 for 255, 128, 0.
    EXPECT_EQ(layers[1].color.value, 0xC2FF8000);
    // The code comes from the extended data, as the layer is given no linetype here.
    EXPECT_EQ(layers[1].linetypeCode, 3);
    EXPECT_EQ(layers[2].layerName, "temporaryerasedobject");
}

TEST_F(ImportTables, AFontIsATypefaceOrAShapeFile)
{
    // The "S" in front keeps the style's name from being empty when the file name is.
    for (const char* file : {"txt", "ROMANS.SHX", "isocp.shp", "", "OpenSans-Regular.TTF", "shx"})
        addNamed(database.textStyles(), std::string("S") + file).setFileName(file);
    auto& faced = addNamed(database.textStyles(), "T");
    faced.setFont({.typeface = "Arial", .isBold = true, .isItalic = true});
    faced.setFileName("arial.ttf");
    faced.setBigFontFileName("bigfont");
    addNamed(database.textStyles(), "B").setBigFontFileName("bigfont");

    const auto styles = open().textStyles;
    const auto font = [](const char* name) { return Field(&DocTextStyle::font, name); };
    // ".shx" is added unless the name ends in it with its dot, in either case, so "shx" becomes
    // "shx.shx". An empty name stays empty, except for the last style: its big font needs a main
    // font beside it, and it gets "txt.shx". A typeface outranks the file name.
    EXPECT_THAT(styles, ElementsAre(testing::_, font("txt.shx"), font("ROMANS.SHX"), font("isocp.shp.shx"), font(""),
                                    font("OpenSans-Regular.TTF.shx"), font("shx.shx"), font("Arial"), font("txt.shx")));
    EXPECT_EQ(styles.at(7).fontStyle, 6U);
    EXPECT_EQ(styles.at(7).bigFont, "bigfont") << "a typeface leaves the big font as it is";
    EXPECT_EQ(styles.at(8).bigFont, "bigfont.shx");
}

TEST_F(ImportTables, ADimensionStyleIsFoldedIntoTheHostsSettings)
{
    DimensionVariables& variables = addNamed(database.dimStyles(), "ISO").fields();
    variables.dimscale = 0;
    variables.dimasz = -0.18;
    variables.dimse1 = true;
    variables.dimblk = addNamed(database.blocks(), "_DOT").objectId();
    variables.dimblk1 = addNamed(database.blocks(), "_ARCHTICK").objectId();

    const auto styles = open().dimStyles;
    // The front style was in the database before and names no arrow block, so it shows the
    // default.
    EXPECT_EQ(styles.front().arrowBlockName, "ZKDIM_DEFAULT");
    // dimblk1 wins over dimblk when both are set.
    EXPECT_EQ(styles.back().arrowBlockName, "_ARCHTICK");
    // A scale of 0 comes out as 1, and the negative arrow size set above also ends as 1.
    EXPECT_EQ(styles.back().dimscale, 1);
    EXPECT_EQ(styles.back().dimasz, 1);
    EXPECT_EQ(styles.back().extensionLinesShown, 1);
    EXPECT_EQ(styles.back().dimclrd.value, 0xC3000100);
}

// The number in a recovered name runs on from one table to the next: the layer gets 1 and the text
// style 2. The shape file between them takes no number, because its name is formed in another way.
// The line refers to the second layer by id and so must show the new name.
TEST_F(ImportTables, EmptyAndSharedNamesAreRecoveredAndReferencesFollow)
{
    addNamed(database.layers(), "Wall");
    const auto& twin = addNamed(database.layers(), "WALL");
    auto& shapes = addNamed(database.textStyles(), "");
    shapes.fields().isShapeFile = true;
    const auto& nameless = addNamed(database.textStyles(), "");
    add<OdDbLine>().setLayer(twin.objectId());

    const auto document = open();
    EXPECT_EQ(document.all<DocLine>().at(0).layerName, "zk_recov_1_" + twin.handle().toString() + "_WALL");
    EXPECT_EQ(document.textStyles.at(1).name, "ZK_RECOVER_" + shapes.handle().toString()) << "a shape file has no name";
    EXPECT_EQ(document.textStyles.at(2).name, "zk_recov_2_" + nameless.handle().toString() + "_");
}

TEST_F(ImportTables, AnotherFlagAloneLeavesNamesAsTheyAre)
{
    addNamed(database.layers(), "Wall");
    addNamed(database.layers(), "WALL");
    EXPECT_EQ(open({.flags = 0x0200}).layers.back().layerName, "WALL");
}

TEST_F(ImportTables, BlocksAreListedTwiceWithoutThePicturesOfDimensions)
{
    auto& door = addNamed(database.blocks(), "DOOR");
    addTo<OdDbAttributeDefinition>(door);
    addTo<OdDbLine>(door).erase();
    auto& anonymous = addNamed(database.blocks(), "*U1");
    addNamed(database.blocks(), "PLAN").fields() = {.pathName = "plan.dwg", .isXref = true};
    // The dimension's reference is what makes "*D1" a picture; the block is in neither list of the
    // document.
    add<OdDbAlignedDimension>().fields().block = addNamed(database.blocks(), "*D1").objectId();
    // This reference names no block, and its insert shows "none" in place of a name.
    addTo<OdDbBlockReference>(anonymous);
    addTo<OdDbBlockReference>(door).setBlockTableRecord(anonymous.objectId());

    const auto document = open();
    const std::string anonymousName = "ZK_ANONYM_" + anonymous.handle().toString();
    const auto named = [](const std::string& name) { return Field(&DocBlockName::name, name); };
    EXPECT_THAT(document.blockNames, ElementsAre(named("DOOR"), named(anonymousName), named("PLAN")));
    ASSERT_THAT(document.blocks, SizeIs(3));
    EXPECT_EQ(document.blocks[0].hasAttributeDefinitions, 1U);
    EXPECT_EQ(document.blocks[2].externalPath, "plan.dwg");
    // The insert is at index 1, right behind the attribute definition, because the erased line
    // between them is not written.
    EXPECT_EQ(std::get<DocInsert>(document.entities.at("DOOR").at(1)).blockName, anonymousName);
    EXPECT_EQ(document.all<DocInsert>(anonymousName).at(0).blockName, "none");
}

TEST_F(ImportTables, SheetsGoByNameAndTakeTheirViewFromTheirFirstViewport)
{
    database.createLayout("B");
    OdDbLayout& sheet = database.createLayout("A");
    auto& block = sheet.blockTableRecordId().openObjectChecked<OdDbBlockTableRecord>();
    // The first viewport serves as the view of the sheet itself and is not listed among the
    // viewports.
    addTo<OdDbViewport>(block).fields().view = {.center = {10, 20}, .height = 8, .twist = kHalfPi};
    auto& window = addTo<OdDbViewport>(block);
    window.setViewDirection({1, 1, 1});
    // The null id at the end must be skipped, not written as a layer without a name.
    window.fields().frozenLayers = {addNamed(database.layers(), "\\U+00C4").objectId(), {}};
    addTo<OdDbViewport>(block).setXData({"ZK_INVISIBLE_NOT_FOR_READ", {}});
    sheet.setPlotType(OdDbPlotType::Display);
    sheet.setPlotRotation(1);
    sheet.setXData({"ZK_EX_PRINTER_ORIENT", {integerItem(1, xdata::kInt16)}});

    const auto document = open();
    EXPECT_EQ(document.layouts[0].view.angles, ViewAngles{});
    EXPECT_EQ(document.layouts[0].view.mode, DocView::Mode::Plan);
    // B was created first, yet it comes last, after Model and A.
    EXPECT_EQ(document.layouts[2].name, "B");

    const DocLayout& layout = document.layouts[1];
    EXPECT_NEAR(layout.view.angles.twist, 270, 1e-9);
    // Half the view height of 8 is taken from the centre on both axes: 10 - 4 and 20 - 4.
    EXPECT_EQ(layout.printerSettings.windowMin, (Point2d{6, 16}));
    EXPECT_EQ(layout.printerSettings.scaleDenominator, 0.03937007874015748);
    EXPECT_THAT(layout.properties, SizeIs(12));
    EXPECT_EQ(layout.findIntProperty("ZK_EX_PRINTER_ORIENT", 0), 2);

    const auto viewports = document.all<DocViewport>("A");
    // Of three viewports one remains: the first became the sheet's view and the marked one is left
    // out.
    ASSERT_THAT(viewports, SizeIs(1));
    // The direction (1, 1, 1) lies about 54.74 degrees from the z axis and is rounded to 55, so
    // exact comparison works.
    EXPECT_EQ(viewports[0].view.angles, (ViewAngles{55, 0, 135}));
    EXPECT_EQ(viewports[0].view.mode, DocView::Mode::Turned);
    EXPECT_THAT(viewports[0].frozenLayers, ElementsAre("\xC4"));
}

TEST_F(ImportTables, APlanViewsTwistTurnsTheOtherWayFromAWholeTurnUnwrapped)
{
    const struct {
        // The angle is 360 less the twist in degrees and is not brought back into one turn: -90
        // gives 450, and 450 gives -90. A twist of 0 is the exception and stays 0 instead of
        // becoming 360.
        double twist, degrees;
    } cases[] = {{0, 0}, {kHalfPi, 270}, {-kHalfPi, 450}, {5 * kHalfPi, -90}, {kTwoPi, 0}, {kPi, 180}};
    OdDbLayout& sheet = database.createLayout("A");
    auto& block = sheet.blockTableRecordId().openObjectChecked<OdDbBlockTableRecord>();
    // This one is used up as the sheet's own view, so that the viewports listed match the cases
    // one to one.
    addTo<OdDbViewport>(block);
    for (const auto& entry : cases)
        addTo<OdDbViewport>(block).fields().view.twist = entry.twist;

    const auto viewports = open().all<DocViewport>("A");
    ASSERT_THAT(viewports, SizeIs(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const DocView& view = viewports[i].view;
        EXPECT_NEAR(view.angles.twist, cases[i].degrees, 1e-9) << cases[i].twist;
        EXPECT_EQ(view.mode, cases[i].degrees == 0 ? DocView::Mode::Plan : DocView::Mode::Turned) << cases[i].twist;
    }
}

} // namespace
} // namespace zkx
