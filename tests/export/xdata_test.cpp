/*
 * Exports small documents through Exported and compares the extended data of the resulting drawing
 * with exact lists of items. Properties enter through addProperty on lines, layers and owning
 * records, and come back grouped by application name, each group a sequence of code and value
 * pairs. Each test finishes its input before constructing Exported from it, and from then on just
 * reads. Order matters in the expectations, both of the groups on an object and of the items in a
 * group.
 */
#include "tests/export/exported.h"

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

OdResBuf text(std::string value)
{
    return {1000, std::move(value)};
}

// Takes 64 bits for 1070 and 1071 items alike, so the caller gives the number as the item holds
// it, already narrowed and with its sign.
OdResBuf integer(std::int16_t code, std::int64_t value)
{
    return {code, value};
}

TEST(ExportXData, GroupsStandInAFixedOrder)
{
    const Exported drawing({with<DocLine>([](auto& line) {
        line.hyperlinkAddress = "a.dwg";
        // Without the carriage return 600 characters remain, which are cut into pieces of 255, 255
        // and 90. The first piece holds the x, the line feed and 253 y, and 253 + 255 + 90 gives
        // the 598.
        line.hyperlinkDescription = "x\r\n" + std::string(598, 'y');
        line.lineWidth = 0.5;
        line.linetypeCode = 5;
        // Foo and FOO differ in case alone and share one group under the first spelling. The
        // property named PE_URL meets the hyperlink's own group, where its text doesn't appear.
        for (const char* name : {"Foo", "PE_URL", "ZK_INVISIBLE_NOT_FOR_READ", "FOO"})
            line.addProperty(name, {PropertyKind::Text, name});
    })});

    // The cast makes the number negative, as a signed 32-bit item holds it; without it the helper
    // would receive the positive 3271557120.
    const auto byLayer = integer(1071, static_cast<std::int32_t>(0xC3000000));
    const OdXData expected = {
        {"Foo", {text("Foo"), text("FOO")}},
        {"ZK_INVISIBLE_NOT_FOR_READ", {text("ZK_INVISIBLE_NOT_FOR_READ")}},
        {"PE_URL",
         {text("a.dwg"),
          {1002, "{"},
          text("x\n" + std::string(253, 'y')),
          {1002, "}"},
          text(std::string(255, 'y')),
          text(std::string(90, 'y'))}},
        {"ZKEXTRAPARAM",
         {integer(1071, 0),
          integer(1071, 256),
          integer(1071, 256),
          {1040, 1.0},
          text(""),
          text(""),
          {1040, 0.5},
          {1040, 0.0},
          byLayer,
          byLayer}},
        {"ZKEXTRALINETYPE", {integer(1071, 5)}},
    };
    EXPECT_EQ(drawing.at(0).xData(), expected);
    EXPECT_TRUE(drawing->regApps().has("foo"));
    // A line left at its defaults gets no group at all, not even ZKEXTRAPARAM with default items.
    EXPECT_THAT(Exported({DocLine()}).at(0).xData(), IsEmpty());
}

TEST(ExportXData, AnOwnersPropertiesAreWrittenAfterItsEntities)
{
    const auto lineOf = [](const char* application) {
        return with<DocLine>([&](auto& line) { line.addProperty(application, {PropertyKind::Long, 1}); });
    };
    DocumentBuilder document({lineOf("MODEL_LINE")});
    document.addBlock("B", {lineOf("BLOCK_LINE")}).addProperty("BLOCK", {PropertyKind::Long, 1});
    document.model.owner.addProperty("MODEL", {PropertyKind::Long, 1});
    document.addSheet("S", {lineOf("SHEET_LINE")}).addProperty("SHEET", {PropertyKind::Long, 1});
    const Exported drawing(document);

    std::vector<std::string> added;
    OdDbHandle last;
    for (const OdDbRegAppTableRecord& application : drawing->regApps().records()) {
        // Strictly rising handles tie the order of the records to the order in which they were
        // added, so the names collected here tell when each owner was written.
        EXPECT_LT(last, application.handle()) << application.getName();
        last = application.handle();
        if (const std::string& name = application.getName(); !name.starts_with("ZK") && name != "PE_URL")
            added.push_back(name);
    }
    EXPECT_THAT(added, ElementsAre("ACAD", "BLOCK_LINE", "BLOCK", "MODEL_LINE", "MODEL", "SHEET_LINE", "SHEET"));
    EXPECT_TRUE(drawing->blocks().getAt("B")->xData("BLOCK"));
    EXPECT_TRUE(drawing->findLayoutNamed("Model")->xData("MODEL"));
    EXPECT_TRUE(drawing->findLayoutNamed("S")->xData("SHEET"));
}

TEST(ExportXData, ARecordWrittenTwiceKeepsThePropertiesOfBothAndTheLinetypeOfTheLater)
{
    DocumentBuilder document;
    DocLayer& first = document.addLayer("0");
    first.addProperty("A", {PropertyKind::Long, 1});
    first.linetypeCode = 2;
    DocLayer& second = document.addLayer("0");
    second.addProperty("B", {PropertyKind::Long, 2});
    second.linetypeCode = 3;

    // The groups of both layers are merged, but linetype code 2 gives way to 3 instead of standing
    // beside it.
    EXPECT_THAT(Exported(document)->layers().getAt("0")->xData(),
                ElementsAre(FieldsAre("A", ElementsAre(integer(1071, 1))),
                            FieldsAre("B", ElementsAre(integer(1071, 2))),
                            FieldsAre("ZKEXTRALINETYPE", ElementsAre(integer(1071, 3)))));
}

TEST(ExportXData, ValuesAreBroughtWithinWhatItemsHold)
{
    DocLine line;
    // Too large for 16 bits: the low half, 0xFFFF, is kept and reads as -1.
    line.addProperty("A", {PropertyKind::Integer, 0x1FFFF});
    line.addProperty("A", {PropertyKind::Handle, "2a"});
    line.addProperty("A", {PropertyKind::Direction, Point3d{1, 2, 3}});
    // The copy keeps the first property's application, so the binary value joins group A. Its 130
    // bytes become items of 127 and 3.
    line.properties.push_back(line.properties.front());
    line.properties.back().value = {PropertyKind::Binary, std::string(130, '\7')};
    line.properties.emplace_back().value.kind = PropertyKind{1003};

    EXPECT_THAT(Exported({line}).at(0).xData(),
                ElementsAre(FieldsAre("A", ElementsAre(integer(1070, -1), OdResBuf{1005, OdDbHandle(0x2A)},
                                                       OdResBuf{1013, OdGePoint3d{1, 2, 3}},
                                                       OdResBuf{1004, OdBinaryData(127, 7)},
                                                       OdResBuf{1004, OdBinaryData(3, 7)})),
                            FieldsAre("ZK_XPROPERTIES", IsEmpty())));
}

TEST(ExportXData, TextsAreCutBetweenCharacters)
{
    constexpr std::int16_t kWestern = 30, kJapanese = 38;
    const std::string leadBytes(300, '\x88');
    // In the Japanese code page 0x88 opens a two-byte character. A cut at 255 would split the
    // 128th pair, so 254 bytes stay; a leading "a" shifts the pairs and 1 + 127 * 2 = 255 fits.
    // The rest of the text is dropped, not continued in a second item.
    const std::tuple<std::int16_t, std::string, std::size_t> cases[] = {
        {kWestern, leadBytes, 255}, {kJapanese, leadBytes, 254}, {kJapanese, "a" + leadBytes, 255}};
    for (const auto& [codePage, value, length] : cases) {
        DocLine line;
        line.addProperty("A", {PropertyKind::Text, value});
        DocumentBuilder document({line});
        document.header.codePageIndex = codePage;
        EXPECT_THAT(*Exported(document).at(0).xData("A"), ElementsAre(text(value.substr(0, length))));
    }
}

} // namespace
} // namespace zkx
