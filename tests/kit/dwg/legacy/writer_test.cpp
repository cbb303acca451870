#include "tests/kit/dwg/drawings.h"
#include "tests/kit/dwg/legacy/legacy_file.h"

#include "kit/base/memory_stream.h"

#include <gtest/gtest.h>

namespace zkx::dwg::legacy::test {
namespace {

using dwg::test::add;
using dwg::test::drawingOfLines;
using dwg::test::entitiesOf;
using dwg::test::newDrawing;
using dwg::test::opened;
using dwg::test::resultOf;
using dwg::test::saved;
using enum OdDwgVersion;

template <class T> T at(ByteSpan file, std::size_t offset)
{
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

/// The offsets of the five table pointers in the head, and of the later ones among the variables.
constexpr std::size_t kPointerOffsets[] = {0x2C, 0x36, 0x40, 0x4A, 0x54, 0x3EF, 0x500, 0x512, 0x522, 0x69F};

struct Layout {
    OdDwgVersion version;
    std::string_view code;
    std::uint16_t variableCount;
    std::uint32_t entitiesStart;
    std::vector<std::uint16_t> recordSizes; ///< by the tables' order
};

class WrittenLayout : public testing::TestWithParam<Layout> {};

/// The frame of the file is as the format gives it for each release, and what is in it reads back.
TEST_P(WrittenLayout, IsTheRelease)
{
    const Layout& layout = GetParam();
    const OdDbDatabasePtr database = drawingOfLines(3);
    const Bytes file = saved(*database, layout.version);

    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(file.data())), layout.code);
    EXPECT_EQ(at<std::uint16_t>(file, 0x11), layout.variableCount);
    EXPECT_EQ(at<std::uint32_t>(file, 0x14), layout.entitiesStart);
    for (std::size_t table = 0; table < layout.recordSizes.size(); ++table)
        EXPECT_EQ(at<std::uint16_t>(file, kPointerOffsets[table]), layout.recordSizes[table]) << "table " << table;
    if (layout.version == R2_6) {
        EXPECT_EQ(at<std::uint16_t>(file, kPointerOffsets[4] + 4), 0x800C);
    }
    if (layout.version == R12) {
        const std::size_t variablesEnd = 0x6BD;
        EXPECT_EQ(at<std::uint16_t>(file, variablesEnd), crcOf({file.data(), variablesEnd}));
        EXPECT_TRUE(std::equal(kEntitiesSentinel.begin(), kEntitiesSentinel.end(), file.begin() + variablesEnd + 2));
    }

    const OdDbDatabasePtr copy = opened(file);
    const auto lines = entitiesOf<OdDbLine>(copy->modelSpace());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]->startPoint(), OdGePoint3d(2, 0.5, 0));
    EXPECT_EQ(lines[2]->endPoint(), OdGePoint3d(2, 7.25, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Legacy, WrittenLayout,
    testing::Values(Layout{R2_5, "AC1002", 114, 0x3A1, {38, 38, 194, 188, 92}},
                    Layout{R2_6, "AC1003", 122, 0x3D5, {38, 38, 194, 188, 92}},
                    Layout{R9, "AC1004", 129, 0x3EF, {37, 37, 194, 187, 91}},
                    Layout{R10, "AC1006", 158, 0x512, {37, 37, 194, 187, 149, 105, 249}},
                    Layout{R12, "AC1009", 205, 0x6CF, {45, 41, 198, 191, 153, 109, 253, 37, 324, 43}}),
    [](const auto& info) { return std::string(info.param.code); });

/// The header keeps PSLTSCALE and TREEDEPTH from R12 only, with zeros in their place before; the UCS icon's word
/// holds both its switches, as the VPORT record's does.
TEST(LegacyWriter, WritesEachHeaderVariableOfItsRelease)
{
    constexpr std::size_t kPsltscale = 0x156, kTreedepth = 0x158, kUcsIcon = 0x50E;
    struct Case {
        OdDwgVersion version;
        std::int16_t psltscale, treedepth;
    };
    for (const Case c : {Case{R9, 0, 0}, Case{R10, 0, 0}, Case{R12, 1, 1234}}) {
        const OdDbDatabasePtr database = drawingOfLines(1);
        database->header().psltscale = true;
        database->header().treedepth = 1234;
        auto& aids = database->getActiveViewportId().openObjectChecked<OdDbViewportTableRecord>().aids();
        aids.isIconOn = true;
        aids.isIconAtOrigin = true;
        const Bytes file = saved(*database, c.version);
        EXPECT_EQ(at<std::int16_t>(file, kPsltscale), c.psltscale) << headerCode(c.version);
        EXPECT_EQ(at<std::int16_t>(file, kTreedepth), c.treedepth) << headerCode(c.version);
        if (c.version >= R10) {
            EXPECT_EQ(at<std::int16_t>(file, kUcsIcon), 3) << headerCode(c.version);
        }
        EXPECT_EQ(opened(file)->header().treedepth, c.version == R12 ? 1234 : HeaderVariables().treedepth);
    }
}

/// Each entity record's CRC covers it up to the CRC, and the records fill the section.
TEST(LegacyWriter, ChecksEveryRecordOfR12)
{
    const OdDbDatabasePtr database = drawingOfLines(4);
    const Bytes file = saved(*database, R12);
    const auto start = at<std::uint32_t>(file, 0x14), end = at<std::uint32_t>(file, 0x18);
    std::size_t records = 0;
    for (std::size_t offset = start; offset < end; ++records) {
        const auto length = at<std::uint16_t>(file, offset + 2);
        ASSERT_GE(length, 6);
        EXPECT_EQ(at<std::uint16_t>(file, offset + length - 2), crcOf({file.data() + offset, length - 2u}));
        offset += length;
    }
    EXPECT_EQ(records, 4u);
}

TEST(LegacyWriter, KeepsTheZOfA3dLineBeforeR10)
{
    const OdDbDatabasePtr database = newDrawing();
    add<OdDbLine>(database->modelSpace()).fields() = {{1, 2, 3}, {4, 5, 6}};
    const Bytes file = saved(*database, R9);
    EXPECT_EQ(file[at<std::uint32_t>(file, 0x14)], 21); // a 3DLINE
    const OdDbDatabasePtr copy = opened(file);
    const OdDbLine& line = dwg::test::first<OdDbLine>(*copy);
    EXPECT_EQ(line.startPoint(), OdGePoint3d(1, 2, 3));
    EXPECT_EQ(line.endPoint(), OdGePoint3d(4, 5, 6));
}

/// Paper space has its own VIEWPORT first, and the VX table leads to it behind a record that stands for none.
TEST(LegacyWriter, PutsPaperSpaceBehindItsViewport)
{
    const OdDbDatabasePtr database = newDrawing();
    auto& sheet = database->getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>();
    add<OdDbLine>(sheet).fields() = {{1, 1, 0}, {2, 2, 0}};
    auto& viewport = add<OdDbViewport>(sheet);
    viewport.setCenterPoint({5, 4, 0});
    viewport.setWidth(10);
    viewport.setHeight(8);
    const Bytes file = saved(*database, R12);

    const auto vx = at<std::uint32_t>(file, 0x69F + 6);
    ASSERT_EQ(at<std::uint16_t>(file, 0x69F + 2), 2u);
    EXPECT_EQ(at<std::uint32_t>(file, vx + 35), 0xFFFFFFFFu);
    const auto address = at<std::uint32_t>(file, vx + 43 + 35);
    EXPECT_EQ(file[address], 24); // a VIEWPORT
    EXPECT_EQ(file[address + 1] & 0x40, 0x40);
    EXPECT_EQ(at<std::int16_t>(file, 0x635), 1);

    const OdDbDatabasePtr copy = opened(file);
    const auto& paper = copy->getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>();
    ASSERT_EQ(entitiesOf<OdDbLine>(paper).size(), 1u);
    EXPECT_EQ(entitiesOf<OdDbLine>(paper)[0]->endPoint(), OdGePoint3d(2, 2, 0));
    ASSERT_EQ(entitiesOf<OdDbViewport>(paper).size(), 1u);
    EXPECT_EQ(entitiesOf<OdDbViewport>(paper)[0]->centerPoint(), OdGePoint3d(5, 4, 0));
    EXPECT_TRUE(entitiesOf<OdDbLine>(copy->modelSpace()).empty());
}

/// Whether a viewport is on is kept in its VX record alone.
TEST(LegacyWriter, KeepsWhichViewportsAreOff)
{
    const OdDbDatabasePtr database = newDrawing();
    auto& sheet = database->getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>();
    for (const bool isOn : {true, false, true, false}) {
        auto& viewport = add<OdDbViewport>(sheet);
        viewport.setWidth(10);
        viewport.setHeight(8);
        viewport.fields().isOn = isOn;
    }
    const OdDbDatabasePtr copy = opened(saved(*database, R12));
    const auto viewports = entitiesOf<OdDbViewport>(copy->getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>());
    std::vector<bool> switches;
    for (const OdDbViewport* viewport : viewports)
        switches.push_back(viewport->fields().isOn);
    EXPECT_EQ(switches, (std::vector<bool>{true, false, true, false}));
}

/// A linetype's comment that is longer than its field is cut at the end of a character of the drawing's code page.
TEST(LegacyWriter, CutsALongLinetypeCommentBetweenCharacters)
{
    struct Case {
        unsigned page;
        std::string comment, kept;
    };
    const std::string ascii(46, 'a');
    const Case cases[] = {
        {932, ascii + "\x82\xA0", ascii},           // a character of two bytes would end past the field
        {932, ascii + "b\x82\xA0", ascii + "b"},    // the field ends between two characters
        {1252, ascii + "\xE9\xE9", ascii + "\xE9"}, // every byte is a character
    };
    for (const Case& c : cases) {
        const OdDbDatabasePtr database = newDrawing();
        database->header().dwgcodepage = static_cast<std::int16_t>(CodePage::fromWindowsNumber(c.page)->index());
        database->linetypes().getOrAdd("LONG").fields().comments = OdString(c.comment);
        const OdDbDatabasePtr copy = opened(saved(*database, R12));
        const auto* linetype = copy->linetypes().getAt("LONG");
        ASSERT_TRUE(linetype) << c.page;
        EXPECT_EQ(std::string_view(linetype->fields().comments), c.kept) << c.page;
    }
}

/// Extended data names layers by their index: a viewport that freezes thousands of layers keeps each of them.
TEST(LegacyWriter, KeepsTheLayersThatAViewportFreezes)
{
    constexpr int kLayerCount = 5000;
    const OdDbDatabasePtr database = newDrawing();
    auto& sheet = database->getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>();
    add<OdDbViewport>(sheet);
    ViewportFields& window = add<OdDbViewport>(sheet).fields();
    for (int layer = 0; layer < kLayerCount; ++layer)
        window.frozenLayers.push_back(database->layers().getOrAdd("L" + std::to_string(layer)).objectId());

    const OdDbDatabasePtr copy = opened(saved(*database, R12));
    const auto viewports = entitiesOf<OdDbViewport>(copy->getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>());
    ASSERT_EQ(viewports.size(), 2u);
    const auto frozen = viewports[1]->getFrozenLayerList();
    ASSERT_EQ(frozen.size(), std::size_t{kLayerCount});
    EXPECT_EQ(symbolName(frozen[0]), "L0");
    EXPECT_EQ(symbolName(frozen[kLayerCount - 1]), "L" + std::to_string(kLayerCount - 1));
}

/// The table holds an anonymous block's stem only, and its place gives the number: each keeps its own where it can.
TEST(LegacyWriter, KeepsTheNumbersOfAnonymousBlocks)
{
    const OdDbDatabasePtr database = newDrawing();
    for (const std::string_view name : {"*D3", "A", "*U0", "B", "C", "*D9"})
        add<OdDbLine>(database->blocks().getOrAdd(name));
    const OdDbDatabasePtr copy = opened(saved(*database, R12));
    for (const std::string_view name : {"*D3", "A", "*U0", "B", "C"})
        EXPECT_TRUE(copy->blocks().has(name)) << name;
    EXPECT_TRUE(copy->blocks().has("*D5")); // the only place left
}

/// A polyline's elevation is that of its record and of each VERTEX, whose widths are written only where they differ
/// from the polyline's.
TEST(LegacyWriter, GivesEachVertexTheElevation)
{
    const OdDbDatabasePtr database = newDrawing();
    auto& polyline = add<OdDb2dPolyline>(database->modelSpace());
    polyline.setElevation(2.5);
    polyline.setDefaultStartWidth(0.5);
    polyline.appendVertex({1, 1});
    polyline.appendVertex({3, 1}).startWidth = 0.75;
    const Bytes file = saved(*database, R9);

    std::size_t offset = at<std::uint32_t>(file, 0x14);
    ASSERT_EQ(file[offset], 19); // POLYLINE
    EXPECT_TRUE(file[offset + 1] & 0x04);
    std::vector<std::uint16_t> options;
    for (offset += at<std::uint16_t>(file, offset + 2); file[offset] == 20;
         offset += at<std::uint16_t>(file, offset + 2)) {
        EXPECT_TRUE(file[offset + 1] & 0x04);
        EXPECT_EQ(at<double>(file, offset + 8), 2.5); // behind type, flags, length, layer and options
        options.push_back(at<std::uint16_t>(file, offset + 6));
    }
    EXPECT_EQ(options, (std::vector<std::uint16_t>{0, 1}));
    EXPECT_EQ(file[offset], 17); // SEQEND

    const OdDbDatabasePtr copy = opened(file);
    const auto& vertices = dwg::test::first<OdDb2dPolyline>(*copy).vertices();
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_EQ(vertices[0].startWidth, 0.5);
    EXPECT_EQ(vertices[1].startWidth, 0.75);
    EXPECT_EQ(vertices[1].position, OdGePoint3d(3, 1, 2.5));
}

/// A value that its field cannot hold fails the save before a byte is written.
TEST(LegacyWriter, RefusesWhatTheReleaseCannotHold)
{
    const auto refusal = [](OdDbDatabase& database, OdDwgVersion version) {
        prepareForWriting(database);
        OdMemoryStream stream;
        const OdResult result = resultOf([&] { write(database, stream, version); });
        EXPECT_EQ(stream.bytes().size(), 0u);
        return result;
    };

    const OdDbDatabasePtr longText = newDrawing();
    add<OdDbText>(longText->modelSpace()).setTextString(OdString(70000, 'x'));
    EXPECT_EQ(refusal(*longText, R12), OdResult::NotRepresentable);

    const OdDbDatabasePtr manyStyles = newDrawing();
    OdDbObjectId last;
    for (int n = 0; n < 300; ++n)
        last = manyStyles->textStyles().getOrAdd("S" + std::to_string(n)).objectId();
    add<OdDbText>(manyStyles->modelSpace()).setTextStyle(last);
    EXPECT_EQ(refusal(*manyStyles, R12), OdResult::NotRepresentable);
}

} // namespace
} // namespace zkx::dwg::legacy::test
