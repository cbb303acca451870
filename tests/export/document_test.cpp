/*
 * Exports whole documents to a drawing database and checks entities, colours, tables, layouts and
 * header values, as well as what happens with damaged streams. Most tests fill a DocumentBuilder
 * and look at the drawing through Exported. Those about the format and the progress meter call
 * documentToDatabase on the bytes directly, since they need streams that are cut, patched or
 * written by hand. A recurring subject is the fallback: unknown names, empty names and unusable
 * values each have a replacement that the drawing must contain.
 */
#include "tests/export/exported.h"
#include "tests/model/sample_document.h"
#include "tests/model/streams.h"

#include <cstring>

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Export, EntitiesKeepTheirHandlesAndProperties)
{
    const auto line = with<DocLine>([](auto& l) {
        l.handleText = "2A";
        l.color = {0xC2FF8000};
        l.layerName = "nope";
        l.linetypeCode = 57;
        l.visible = false;
    });
    // Both lines ask for handle 2A. The first gets it, and the second has to take a new one, which
    // the loop below expects above 0x100.
    const Exported drawing({line, line});

    const OdDbEntity& first = drawing.at(0);
    EXPECT_EQ(first.handle(), OdDbHandle(0x2A));
    EXPECT_EQ(first.color().word(), 0xC2FF8000);
    // Neither the layer "nope" nor linetype code 57 exists, so the line falls back to layer 0 and
    // the continuous linetype.
    EXPECT_EQ(first.layer(), "0");
    EXPECT_EQ(first.linetypeId(), drawing->getLinetypeContinuousId());
    EXPECT_FALSE(first.isVisible());
    drawing->forEachObject([&](const OdDbObject& object) {
        EXPECT_TRUE(&object == &first || object.handle() > OdDbHandle(0x100));
        // The seed is the next handle to give out, so it has to lie above every handle in use.
        EXPECT_LT(object.handle(), drawing->handseed());
    });
}

TEST(Export, TheHostsSpecialColourIndicesAreTheReverseOfADrawings)
{
    struct Case {
        std::uint32_t word, drawingWord;
        std::int16_t index; ///< that a drawing's reader without true colours gets
    };
    // In a drawing, index 256 means by layer and 0 by block; the host has them the other way
    // round, so 0xC3000000 becomes by layer and 0xC3000100 by block. An ordinary index such as 5
    // stays. A word without a type byte is a true colour: 0x0000FF00 becomes 0xC200FF00, with 3 as
    // its index.
    const Case cases[] = {
        {0xC3000000, 0xC0000000, 256}, {0xC0123456, 0xC0000000, 256}, {0xC3000100, 0xC1000000, 0},
        {0xC1000000, 0xC1000000, 0},   {0xC3000005, 0xC3000005, 5},   {0x0000FF00, 0xC200FF00, 3},
        {0xC2FF8000, 0xC2FF8000, 30},
    };
    for (const Case& entry : cases) {
        const Exported drawing({with<DocPoint>([&](auto& point) { point.color = {entry.word}; })});
        EXPECT_EQ(drawing.at(0).color().word(), entry.drawingWord);
        EXPECT_EQ(drawing.at(0).color().colorIndex(), entry.index) << std::hex << entry.word;
    }
}

TEST(Export, AnEntityThatCannotBeConvertedLeavesNothingAndIsReported)
{
    const auto flat = with<DocEllipse>([](auto& ellipse) {
        ellipse.handleText = "1F";
        ellipse.majorRadius = 0;
        // The fill must vanish together with the outline; only the line and the arc may remain in
        // the drawing.
        ellipse.fill.kind = DocFill::kSolid;
    });
    const Exported drawing({flat, DocLine(), flat, DocArc()});

    EXPECT_THAT(drawing.kinds(), ElementsAre(OdDbKind::Line, OdDbKind::Arc));
    // The handle asked for by the failed ellipse is not left occupied.
    EXPECT_TRUE(drawing->isHandleFree(OdDbHandle(0x1F)));
    // Equal reasons are merged into one sentence with the total, the first handle and the number
    // of the others.
    EXPECT_EQ(drawing.dropped.describe(), "2 entities were left out: an ellipse needs finite values and a major axis "
                                          "(handle 1F and 1 more)");
}

TEST(Export, WhatNoEntityStandsForIsLeftOutWithoutANotice)
{
    const auto dimensionOfKind = [](std::uint32_t kind) {
        return with<DocDimension>([&](auto& dimension) { dimension.kindWord = kind; });
    };
    // A polyline without points, dimension kinds 2 and 6 (the latter also with a flag, as 0x86)
    // and a viewport outside a sheet. Unlike the broken ellipse, these do not count as dropped.
    const DocEntities nothing = {DocPolyline(), dimensionOfKind(2), dimensionOfKind(6), dimensionOfKind(0x86),
                                 DocViewport()};
    DocEntities model = nothing;
    model.emplace_back(DocLine());
    DocumentBuilder document(model);
    document.addBlock("B", nothing);
    const Exported drawing(document);

    EXPECT_THAT(drawing.kinds(), ElementsAre(OdDbKind::Line));
    EXPECT_TRUE(drawing->blocks().getAt("B")->entityIds().empty());
    EXPECT_EQ(drawing.dropped.count(), 0U);
}

TEST(Export, EveryCutOfTheStreamFails)
{
    const ByteBuffer stream = sampleDocument();
    // The stream may end without its last handle, as the check after the loop shows; any shorter
    // piece has to throw.
    const std::size_t needed = stream.size() - sizeof(DocHandle);
    // The uneven step samples the sizes to save time: 0, 1, 3, 7, 10, 11, 13, 17 and so on, so
    // that cuts fall at varying places within the fields.
    for (std::size_t size = 0; size < needed; size += 1 + size % 5) {
        OdDbDatabase database;
        ASSERT_THROW(documentToDatabase(database, stream.bytes().first(size)), ArchiveError) << size;
    }
    OdDbDatabase database;
    EXPECT_NO_THROW(documentToDatabase(database, stream.bytes().first(needed)));
}

TEST(Export, ACountBelowZeroIsAnEmptyList)
{
    constexpr std::int32_t kNone = -1;
    // Written by hand because DocumentBuilder takes its counts from real lists and can't produce a
    // negative one.
    ExchangeArchive archive;
    DocHeader header;
    header.handleSeed = parseHandle("FF");
    header.Serialize(archive);
    archive.write(std::int32_t{1});
    // "B" appears only in the list of names, and the list of block contents below is empty. The
    // reference must still find it.
    DocBlockName{"B"}.Serialize(archive);
    for (int list = 0; list < 4; ++list) // layers, text styles, dimension styles, blocks
        archive.write(kNone);
    DocLayout model;
    model.typeCode = DocType::None;
    model.Serialize(archive);
    archive.write(std::int32_t{1});
    Bytes insert = stored(with<DocInsert>([](auto& i) { i.blockName = "B"; }));
    // The count of attributes is the last thing an insert stores, so overwriting its final four
    // bytes changes just that number.
    std::memcpy(insert.data() + insert.size() - sizeof kNone, &kNone, sizeof kNone); // its attributes
    archive.transferArray(insert, insert.size());
    DocLight().Serialize(archive);
    archive.write(kNone); // further lights
    archive.write(kNone); // paper layouts
    archive.write(std::string_view("Model"));

    const auto database = OdDbDatabase::createObject();
    documentToDatabase(*database, archive.storedBytes());
    ASSERT_THAT(database->modelSpace().entityIds(), testing::SizeIs(1));
    // That one reference was read at all shows that the reader was still in step after the
    // negative counts.
    EXPECT_TRUE(database->modelSpace().entityIds()[0].openObjectChecked<OdDbBlockReference>().attributes().empty());
}

// Acts as its own meter and logs the calls in one string: the limit as digits, a dot for each step
// and an exclamation mark for the stop.
struct MeteredServices : OdDbHostAppServices, OdDbHostAppProgressMeter {
    OdDbHostAppProgressMeter& progressMeter() override { return *this; }
    void setLimit(std::int32_t steps) override { calls += std::to_string(steps); }
    void meterProgress() override { calls += '.'; }
    void stop() override { calls += '!'; }
    std::string calls;
};

TEST(Export, TheMeterIsSteppedForEachObjectButNotForBlockNames)
{
    MeteredServices services;
    DocumentBuilder document({DocLine()});
    document.header.objectCount = 7;
    document.addLayer("A");
    document.addBlock("B");

    documentToDatabase(*services.createDatabase(false), document.stream().bytes());
    // The limit 7 is the objectCount of the header, taken as it stands, although only four steps
    // follow.
    EXPECT_EQ(services.calls, "7....!");
}

TEST(Export, TheMeterIsStoppedOnlyWhenTheWholeDocumentIsRead)
{
    for (const bool isWhole : {true, false}) {
        MeteredServices services;
        ByteBuffer document = sampleDocument();
        // The offset is counted from the end of the stream, so it holds only as long as the sample
        // ends with this viewport and the same trailing fields.
        if (!isWhole) // the type code of the last sheet's viewport
            document.bytes()[document.size() - 9 - stored(DocViewport()).size()] = 6;
        ExchangeArchive archive(document.bytes());
        DocHeader header;
        ExportNotes notes;

        // An entity type that can't be read makes the function return false; it doesn't throw as
        // it does for a stream that is cut short.
        EXPECT_EQ(documentToDatabase(*services.createDatabase(false), archive, header, notes), isWhole);
        // In a complete run the stop is the last call in the log. In the other run it must not
        // occur at all.
        EXPECT_EQ(services.calls.find('!'), isWhole ? services.calls.size() - 1 : std::string::npos) << services.calls;
    }
}

TEST(ExportHeader, CurrentThingsAreFoundByNameOrFallBack)
{
    DocumentBuilder document;
    document.header.currentLayerName = "nope";
    document.header.currentLinetypeCode = 1;
    document.header.currentDimStyleName = "big";
    // Only 1 switches an aid on: the grid is on, while the 2 of the snap counts as off.
    document.header.gridOn = 1;
    document.header.snapOn = 2;
    document.dimStyles = {with<DocDimStyle>([](auto& style) {
        style.name = "BIG";
        style.dimscale = 50;
    })};
    const Exported drawing(document);

    const HeaderVariables& header = drawing->header();
    // "nope" falls back to layer 0, linetype code 1 stands for DASHED, and "big" finds the style
    // "BIG" because case is ignored.
    EXPECT_EQ(symbolName(header.clayer), "0");
    EXPECT_EQ(symbolName(header.celtype), "DASHED");
    EXPECT_EQ(symbolName(header.dimstyle), "BIG");
    // The header also takes over the values of the current style, not just its name.
    EXPECT_EQ(header.dimension.dimscale, 50);
    EXPECT_EQ(header.dwgcodepage, 30);
    const auto& aids = drawing->viewports().getAt("*Active")->aids();
    EXPECT_TRUE(aids.isGridOn);
    EXPECT_FALSE(aids.isSnapOn);
}

TEST(ExportHeader, RegistersTheApplicationsOfItsExtendedDataEvenWithoutAnEntity)
{
    // The document is empty, so these names can't have come from the data of some entity.
    const Exported drawing(DocumentBuilder{});
    for (const char* name : {"ZK_INVISIBLE_NOT_FOR_READ", "ZK_TEMPHATCH", "ZKEXTRALINETYPE", "ZKEXTRAPARAM", "PE_URL",
                             "ACAD", "ZK_UNKNOWN"})
        EXPECT_TRUE(drawing->regApps().has(name)) << name;
}

TEST(ExportTables, RecordsAreUpdatedByNameOrAddedUnderTheirHandles)
{
    DocumentBuilder document;
    document.addLayer("0").color = makeIndexColor(5);
    document.addLayer("Walls").handleText = "2A";
    // Names match without regard to case, so this updates "Walls" instead of adding a layer. With
    // layer 0 that makes two records, and the handle 2A from the first entry stays.
    document.addLayer("WALLS").stateFlags = DocLayer::kFrozen | DocLayer::kLocked;
    // A block without a name is given one made from its handle: ZK_RECOVER_3C.
    document.addBlock("").handleText = "3C";
    DocBlock& external = document.addBlock("site");
    external.isExternalReference = 1;
    external.externalPath = "site.dwg";
    const Exported drawing(document);

    EXPECT_EQ(drawing->layers().records().count(), 2U);
    EXPECT_EQ(drawing->layers().getAt("0")->color().colorIndex(), 5);
    const OdDbLayerTableRecord& walls = *drawing->layers().getAt("walls");
    EXPECT_EQ(walls.handle(), OdDbHandle(0x2A));
    EXPECT_TRUE(walls.isFrozen() && walls.isLocked());
    EXPECT_EQ(drawing->blocks().getIdAt("ZK_RECOVER_3C").handle(), OdDbHandle(0x3C));
    EXPECT_TRUE(drawing->blocks().getAt("site")->isFromExternalReference());
    EXPECT_EQ(drawing->blocks().getAt("site")->pathName(), "site.dwg");
}

TEST(ExportTables, TextDashesGetTheirStylesWhateverTheirRotation)
{
    DocumentBuilder document;
    DocLinetype gas{.dashCount = 4, .name{"GAS"}, .patternLength = 0.75};
    // Names a style but has no flags, so the dash is a plain one and gets no style.
    gas.slots[0] = {.length = 0.5, .textStyleName{"STANDARD"}};
    // Flags 3 and, in the last slot, 10 both contain the 2 that marks a text. The other bits, 1
    // and 8, must not get in the way of finding the style.
    gas.slots[1] = {.length = -0.25, .flags = 3, .textStyleName{"STANDARD"}, .text{"G"}};
    // Marked as a shape by the 4, but its style doesn't exist, so the entry stays empty.
    gas.slots[2] = {.flags = 4, .textStyleName{"nope"}};
    gas.slots[3] = {.flags = 10, .textStyleName{"STANDARD"}, .text{"G"}}; // as files of release 14 have it
    document.header.linetypes.put(gas);
    const Exported drawing(document);

    const OdDbLinetypeTableRecord& record = *drawing->linetypes().getAt("GAS");
    EXPECT_EQ(record.patternLength(), 0.75);
    EXPECT_EQ(record.getGiLinetype().dashes[1].text, "G");
    EXPECT_FALSE(record.shapeStyleAt(0));
    EXPECT_EQ(record.shapeStyleAt(1), drawing->getTextStyleStandardId());
    EXPECT_FALSE(record.shapeStyleAt(2));
    EXPECT_EQ(record.shapeStyleAt(3), drawing->getTextStyleStandardId());
}

TEST(ExportTables, AStyleMarkedAsAShapeFilesIsOneAndItsShapesFindIt)
{
    DocumentBuilder document;
    DocTextStyle& shapes = document.textStyles.emplace_back();
    // Without a name the style is filed under its handle as ZK_RECOVER_2A, and the linetype below
    // refers to it by that name.
    shapes.name.clear();
    shapes.handleText = "2A";
    shapes.font = "ltypeshp.shx";
    // This property is what makes the style a shape file. It is used up in the export and does not
    // return as extended data.
    shapes.addProperty("zk_shapefile", {PropertyKind::Integer, 1});
    document.textStyles.emplace_back().name = "Lettering";
    // Nameless as well but without the property, to show that a missing name alone doesn't make a
    // shape file.
    DocTextStyle& nameless = document.textStyles.emplace_back();
    nameless.name.clear();
    nameless.handleText = "2B";
    DocLinetype tracks{.dashCount = 2, .name{"TRACKS"}, .patternLength = 0.3};
    tracks.slots[0] = {.length = 0.15};
    tracks.slots[1] = {.length = 0.15, .flags = 4, .shapeNumber = 130, .textStyleName{"ZK_RECOVER_2A"}};
    document.header.linetypes.put(tracks);
    const Exported drawing(document);

    const OdDbTextStyleTableRecord& shapeFile = *drawing->textStyles().getAt("ZK_RECOVER_2A");
    EXPECT_TRUE(shapeFile.fields().isShapeFile);
    EXPECT_EQ(shapeFile.handle(), OdDbHandle(0x2A));
    EXPECT_EQ(drawing->linetypes().getAt("TRACKS")->shapeStyleAt(1), shapeFile.objectId());
    EXPECT_FALSE(shapeFile.xData("ZK_SHAPEFILE"));
    for (const char* named : {"Standard", "Lettering", "ZK_RECOVER_2B"})
        EXPECT_FALSE(drawing->textStyles().getAt(named)->fields().isShapeFile) << named;
}

TEST(ExportTables, AFontFileIsTheDocumentsFontButAFontOfAnotherKindLosesTheShapeExtension)
{
    // The .shx goes only if what remains ends in the extension of another font kind, in upper or
    // lower case: "Sans.OTF.SHX" becomes "Sans.OTF". A plain "txt.shx" stays, and so does
    // "isocp.shp.shx". The last two rows cover a name that is all extension and an empty one.
    const std::pair<const char*, const char*> cases[] = {{"txt.shx", "txt.shx"},
                                                         {"ROMANS.SHX", "ROMANS.SHX"},
                                                         {"arial.ttf.shx", "arial.ttf"},
                                                         {"Sans.OTF.SHX", "Sans.OTF"},
                                                         {"SAS_____.pfb.shx", "SAS_____.pfb"},
                                                         {"isocp.shp.shx", "isocp.shp.shx"},
                                                         {"Arial", "Arial"},
                                                         {".ttf.shx", ".ttf"},
                                                         {"", ""}};
    DocumentBuilder document;
    for (const auto& [font, file] : cases) {
        DocTextStyle& style = document.textStyles.emplace_back();
        // The prefix keeps the style names distinct and gives even the empty font a style that can
        // be looked up by name.
        style.name = std::string("S") + font;
        style.font = style.bigFont = font;
    }
    const Exported drawing(document);
    for (const auto& [font, file] : cases) {
        const OdDbTextStyleTableRecord& record = *drawing->textStyles().getAt(std::string("S") + font);
        EXPECT_EQ(record.fileName(), file) << font;
        EXPECT_EQ(record.bigFontFileName(), file) << font;
        EXPECT_EQ(record.font().typeface, file) << font;
    }
}

TEST(ExportTables, AFontTakesTheCharacterSetOfTheCodePageAndSurvivesProperties)
{
    // Each pair holds the code page index of the header and the character set that the font must
    // get.
    for (const auto& [codePage, characterSet] : {std::pair(11, 1), {29, 204}, {30, 0}, {44, 163}}) {
        DocumentBuilder document;
        document.header.codePageIndex = static_cast<std::int16_t>(codePage);
        document.textStyles.emplace_back().fontStyle = DocTextStyle::kBold;
        // Properties become extended data of the style; the font has to come through that
        // unchanged.
        document.textStyles.back().addProperty("APP", {PropertyKind::Long, 1});
        EXPECT_THAT(Exported(document)->textStyles().getAt("Standard")->font(),
                    testing::FieldsAre("Arial", true, false, characterSet, 0));
    }
}

TEST(ExportTables, UnusableValuesOfADimensionStyleAreReplaced)
{
    DocumentBuilder document;
    document.textStyles.emplace_back().fixedHeight = 2.5;
    document.dimStyles = {with<DocDimStyle>([](auto& style) {
        // A negative arrow size and a scale of 0 both become 1. A text height of 0 takes the fixed
        // height of the text style, 2.5.
        style.dimasz = -2.5;
        style.dimscale = style.dimtxt = 0;
        style.extensionLinesShown = 0;
    })};
    const Exported drawing(document);

    const DimensionVariables& style = drawing->dimStyles().getAt("Standard")->fields();
    EXPECT_THAT((std::array{style.dimasz, style.dimscale, style.dimtxt}), ElementsAre(1, 1, 2.5));
    // extensionLinesShown is a single value that stands for both lines with the opposite sense: 0
    // sets dimse1 and dimse2.
    EXPECT_TRUE(style.dimse1 && style.dimse2 && style.dimtix && style.dimtofl && style.dimupt);
    EXPECT_FALSE(style.dimblk);
}

std::vector<std::pair<std::string, int>> tabsOf(std::initializer_list<const char*> sheets)
{
    DocumentBuilder document;
    for (const char* name : sheets)
        document.addSheet(name);
    const Exported drawing(document);

    std::vector<std::pair<std::string, int>> tabs;
    // The entries come sorted by name, so the expected lists are alphabetical and the tab order
    // has to be read from the numbers.
    for (const auto& entry : drawing->namedDictionary(root_key::kLayouts).sortedEntries())
        tabs.emplace_back(entry.key, entry.id.openObjectChecked<OdDbLayout>().fields().tabOrder);
    return tabs;
}

TEST(ExportLayouts, SpareDefaultsGoOnlyWhenThereAreMoreThanTwoSheets)
{
    // Three sheets displace both default layouts, Layout1 and Layout2.
    EXPECT_THAT(tabsOf({"A", "B", "C"}), ElementsAre(Pair("A", 1), Pair("B", 2), Pair("C", 3), Pair("Model", 0)));
    // "LAYOUT1" takes the place of the default Layout1. Layout2 remains because there are only two
    // sheets, and it shares tab order 2 with the second sheet.
    EXPECT_THAT(tabsOf({"LAYOUT1", "Sheet"}),
                ElementsAre(Pair("LAYOUT1", 1), Pair("Layout2", 2), Pair("Model", 0), Pair("Sheet", 2)));
    // The first sheet can't be called "model" beside the real one and becomes Layout3 with order
    // 1. The two sheets named A end up as one layout, which has the order of the later one, 3.
    EXPECT_THAT(tabsOf({"model", "A", "A"}), ElementsAre(Pair("A", 3), Pair("Layout3", 1), Pair("Model", 0)));
}

TEST(ExportLayouts, TheNamedLayoutIsCurrentOrElseTheModel)
{
    DocumentBuilder document;
    document.addSheet("A");
    document.addSheet("B");
    // The name is matched without regard to case; an empty or unknown one selects the model.
    for (const auto& [named, current] : {std::pair("a", "A"), {"", "Model"}, {"nope", "Model"}}) {
        document.activeLayout = named;
        EXPECT_EQ(Exported(document)->findActiveLayout(), current);
    }
}

TEST(ExportLayouts, ASheetGetsItsPlotSettingsAndAMarkedViewport)
{
    DocumentBuilder document;
    // Set on the model but effective for the whole drawing: the sheet below gets acad.stb as its
    // style sheet.
    document.model.owner.addProperty(printer_property::kColorDependentStyles, {PropertyKind::Integer, 0});
    // An empty plot window can't be plotted, so the model falls back to Extents, while the sheet
    // keeps its window and the type Window.
    document.model.owner.printerSettings.windowMax = {};
    DocLayout& sheet = document.addSheet("A");
    sheet.addProperty(printer_property::kOrientation, {PropertyKind::Integer, 2});
    sheet.addProperty(printer_property::kPaperWidth, {PropertyKind::Real, 420.0});
    sheet.view = {.mode = DocView::Mode::Shaded, .center = {3, 4}, .height = 20, .angles = {.twist = 90}};
    const Exported drawing(document);

    const OdDbLayout& layout = *drawing->findLayoutNamed("A");
    // Only the width was given; the 297 comes from the default height.
    EXPECT_THAT(layout.getPlotPaperSize(), isAt(420, 297));
    EXPECT_EQ(layout.plotRotation(), 1);
    EXPECT_EQ(layout.getCurrentStyleSheet(), "acad.stb");
    EXPECT_EQ(layout.plotType(), OdDbPlotType::Window);
    EXPECT_EQ(drawing->findLayoutNamed("Model")->plotType(), OdDbPlotType::Extents);

    const auto& viewport = layout.overallViewportId().openObjectChecked<OdDbViewport>();
    EXPECT_TRUE(viewport.xData("ZK_INVISIBLE_NOT_FOR_READ"));
    EXPECT_THAT(viewport.centerPoint(), isAt(3, 4, 0));
    // The view has a height of 20 and no width, and the viewport comes out 20 wide.
    EXPECT_EQ(viewport.width(), 20);
    // The twist runs the other way round in a drawing: 90 degrees become 360 - 90 = 270, or 1.5
    // pi.
    EXPECT_NEAR(viewport.twistAngle(), 1.5 * kPi, 1e-9);
    EXPECT_EQ(viewport.renderMode(), OdDbRenderMode::FlatShaded);
}

TEST(ExportLayouts, AViewportLivesOnASheetWithTheLayersAndTheClipThatExist)
{
    const auto window = with<DocViewport>([](auto& viewport) {
        // "nope" is skipped, and the two spellings of Walls are one layer, which may be listed
        // only once.
        viewport.frozenLayers = {"nope", "walls", "WALLS"};
        viewport.clipEntityHandle = "2A";
    });
    DocumentBuilder document({window});
    document.addLayer("Walls");
    document.addBlock("B", {window});
    // The circle follows the viewport that it clips, so its handle can be resolved only after the
    // sheet's entities have been read.
    document.addSheet("A", {window, with<DocCircle>([](auto& circle) { circle.handleText = "2A"; })});
    document.addSheet("B", {window});
    const Exported drawing(document);

    // The viewports in the model and in block B are left out as well, without being reported.
    EXPECT_EQ(drawing.dropped.count(), 0U);
    const auto windowOn = [&](const char* sheet) {
        // Index 0 is the overall viewport that each sheet receives, so the window from the
        // document comes second.
        return drawing.at<OdDbViewport>(1, drawing->findLayoutNamed(sheet)->blockTableRecordId()).fields();
    };
    EXPECT_THAT(windowOn("A").frozenLayers, ElementsAre(drawing->layers().getIdAt("Walls")));
    EXPECT_EQ(windowOn("A").clipEntity.handle(), OdDbHandle(0x2A));
    // Handle 2A belongs to the circle on sheet A. Sheet B has no such entity, so its clipping is
    // off.
    EXPECT_FALSE(windowOn("B").isNonRectClipOn);
}

} // namespace
} // namespace zkx
