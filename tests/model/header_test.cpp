/*
 * Pins the fixed layout of the document header and the tables it carries: palette, handles, colour
 * words, linetypes and hatch patterns. The header is stored and read back at absolute offsets,
 * since a field that moves shifts everything behind it. Loading is tried on a stream with extra
 * records and unbounded raw fields. The remaining tests look at the tables on their own, above all
 * at how names, codes and damaged input are mapped.
 */
#include "model/doc_header.h"

#include "platform/code_page.h"
#include "tests/model/streams.h"

namespace zkx {
namespace {

// Where the 256 colours of four bytes begin, 1024 bytes in all.
constexpr std::size_t kPaletteOffset = 23;
constexpr std::size_t kLinetypesOffset = 14'599;

TEST(DocHeader, LiesWhereTheHostLooksForIt)
{
    DocHeader header;
    header.handleSeed = parseHandle("2A5");
    const Bytes bytes = stored(header);

    ASSERT_EQ(bytes.size(), 166'283U);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 15), (Bytes{5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(valueAt<std::uint16_t>(bytes, 1051), 0xFFFF);
    // The seed's eight bytes lie with the highest first, 00 00 00 00 00 00 02 A5; read as a
    // little-endian number they give 0xA502000000000000.
    EXPECT_EQ(valueAt<std::uint64_t>(bytes, 1073), 0xA502'0000'0000'0000);
    // From here come the number of hatch patterns and the first of them: its name in 32 bytes, its
    // count of lines and the size of the packed lines. The 116 bytes are two lines of 42 bytes
    // with two eight-byte dashes each.
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, 1443), 53U);
    EXPECT_EQ(valueAt<FixedText<32>>(bytes, 1447).view(), "ANGLE");
    EXPECT_EQ(valueAt<std::uint16_t>(bytes, 1479), 2);
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, 1481), 116U);
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, kLinetypesOffset), 24U);
    EXPECT_EQ(valueAt<std::int32_t>(bytes, kLinetypesOffset + 4), 4);
    EXPECT_EQ(valueAt<double>(bytes, kLinetypesOffset + 4 + 1032), 1.25);
    EXPECT_EQ(valueAt<double>(bytes, kLinetypesOffset + 4 + 6312), 2.0);
}

TEST(DocHeader, TheCodePageIndexGivesCharacterSetAndCodePage)
{
    // Each case gives the index, then the character set stored at offset 11, then the code page.
    // The code page is not read from the stream's bytes here but from the archive, which the
    // header sets while loading so that later texts are decoded with it.
    const std::array<int, 3> cases[] = {{30, 0, 1252}, {29, 204, 1251}, {200, 163, 1258}, {-1, 1, 0}};
    for (const auto& [index, characterSet, codePage] : cases) {
        DocHeader header;
        header.codePageIndex = static_cast<std::int16_t>(index);
        const Bytes bytes = stored(header);
        ExchangeArchive archive(bytes);
        header.Serialize(archive);
        EXPECT_EQ(valueAt<std::int32_t>(bytes, 11), characterSet);
        EXPECT_EQ(archive.codePage(), codePage);
    }
}

TEST(DocHeader, LoadingPassesOverTheHostsRecordsAndTamesRawFields)
{
    Bytes bytes = stored(DocHeader());
    // Overwrites the first linetype's dash count and both of its 512-byte texts with 'A', leaving
    // no terminator. The count becomes 0x41414141, far more than the dashes there is room for.
    std::fill_n(bytes.begin() + kLinetypesOffset + 4, 4 + 512 + 512, 'A');
    const Bytes after{1, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 9, 9};
    bytes[kPaletteOffset + 1024] = 1;
    // Insertions go from the back of the stream to the front, so the offsets still to be used stay
    // right. The linetypes were overwritten earlier for the same reason.
    bytes.insert(bytes.begin() + kPaletteOffset + 1024 + 4, after.begin(), after.end());
    // The four bytes before the palette count records of 17 bytes each; two are announced and
    // inserted.
    bytes[kPaletteOffset - 4] = 2;
    bytes.insert(bytes.begin() + kPaletteOffset, 2 * 17, 0);

    DocHeader header;
    ExchangeArchive archive(bytes);
    header.Serialize(archive);
    EXPECT_EQ(archive.remaining(), 0U);
    EXPECT_EQ(header.palette.colors, DocPalette().colors);
    // The dash count is held to 30, the room in the record, and the name below to 511 characters,
    // which leaves one place of the 512 for the terminator.
    EXPECT_EQ(header.linetypes.entries()[0].dashes().size(), 30U);
    EXPECT_EQ(header.linetypeName(100), std::string(511, 'A'));
}

TEST(DocPalette, IsTheStandardOne)
{
    // Colours are written with red in the lowest byte, so index 1, red, is 0x0000FF and index 170,
    // blue, is 0xFF0000.
    const std::pair<int, std::uint32_t> cases[] = {{1, 0x0000FF},   {9, 0xC0C0C0},   {10, 0x0000FF}, {11, 0x7F7FFF},
                                                   {20, 0x003FFF},  {21, 0x7F9FFF},  {29, 0x262F4C}, {90, 0x00FF00},
                                                   {170, 0xFF0000}, {249, 0x2F264C}, {251, 0x5B5B5B}};
    for (const auto& [index, color] : cases)
        EXPECT_EQ(DocPalette().colors[index], color) << index;
}

TEST(DocHandle, IsParsedCountedAndFormatted)
{
    // Whole bytes are written, so an odd number of digits gets a leading zero.
    EXPECT_EQ(formatHandle(parseHandle("2A5")), "02A5");
    EXPECT_EQ(formatHandle(parseHandle("")), "");
    // Of 19 digits the last 16 are kept, as many as fit into eight bytes, and the leading FFF is
    // lost.
    EXPECT_EQ(formatHandle(parseHandle("FFF0100000000000000")), "0100000000000000");

    DocHandle handle = parseHandle("FF");
    // A negative step changes nothing: if it went back to FE, the next step would end at FF and
    // not carry over to 0x100.
    incrementHandle(handle, -1);
    incrementHandle(handle, 1);
    EXPECT_EQ(handle.value(), 0x100U);
}

TEST(ColorWord, NamesItsIndexInTheHostsNumbering)
{
    // Only the low 16 bits of the index fit into the word.
    EXPECT_EQ(makeIndexColor(0x12345).value, 0xC3002345);
    EXPECT_EQ(makeTrueColor(255, 128, 0).value, 0xC2FF8000);
    const std::pair<std::uint32_t, int> cases[] = {
        {0xC3000105, 261}, {0xC2FF0000, 7}, {0xC0000000, 0}, {0xC1123456, 256}};
    for (const auto& [word, index] : cases)
        EXPECT_EQ(colorToIndex({word}), index);
}

TEST(LinetypeTable, TurnsNamesIntoCodesAndBack)
{
    DocLinetypeTable table = DocLinetypeTable::builtIn();
    // Matches the built-in DASHED without regard to case and replaces it in its place; FENCE is
    // new and goes to the end.
    table.put({.name = std::string_view("dashed")});
    table.put({.name = std::string_view("FENCE")});

    // A code in the table is 100 plus the position: the 24 built-in entries take 100 to 123, so
    // the added one gets 124. Unknown names give 0, as Continuous does.
    const std::pair<std::string_view, int> codes[] = {{"bylayer", -1}, {"ByBlock", -2},    {"Continuous", 0}, {"x", 0},
                                                      {"DASHED", 102}, {"PHANTOMX2", 123}, {"fence", 124}};
    for (const auto& [name, code] : codes)
        EXPECT_EQ(table.codeOf(name), code) << name;

    // Small codes such as 1 and 3 lead to entries too, and code 1 shows the replaced spelling.
    // Codes that lead nowhere, like 99 or 125, one past the end, give CONTINUOUS.
    const std::pair<LinetypeCode, std::string_view> names[] = {
        {1, "dashed"}, {3, "DASHDOT"}, {100, "CENTER"}, {99, "CONTINUOUS"}, {-3, "CONTINUOUS"}, {125, "CONTINUOUS"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(table.nameOf(code), name) << code;
    EXPECT_EQ(DocLinetypeTable().nameOf(2), "CONTINUOUS");
}

TEST(HatchPatterns, ANamedPatternIsTurnedAndScaled)
{
    const DocHeader header;
    // 100 bytes are two lines of 42 bytes and two dashes of 8.
    EXPECT_EQ(header.getHatchPattern("ansi33", 1, 0).bytes.size(), 100U);
    EXPECT_EQ(header.getHatchPattern("none such", 1, 0).count, 0);
    EXPECT_EQ(header.getHatchPattern("ANSI31", 0, 0).unpack().at(0).angle, 45 * 0.017453292519943);

    const DocPatternLine line = header.getHatchPattern("ANSI31", 2, 30 * kShortRadiansPerDegree).unpack().at(0);
    // The pattern's own 45 degrees plus 30 give 75 degrees, or 1.308997. The lines are 2 * 3.175 =
    // 6.35 apart at right angles to that, so the offset is (-6.35 sin 75°, 6.35 cos 75°).
    EXPECT_NEAR(line.angle, 1.308997, 1e-6);
    EXPECT_NEAR(line.offset.x, -6.133629, 1e-6);
    EXPECT_NEAR(line.offset.y, 1.643501, 1e-6);
}

TEST(HatchPatterns, LinesKeep58DashesAndATornOneIsLeftAlone)
{
    std::string definition = "0";
    // The line reads 0, 1, 2 up to 69. The first five numbers are the angle, the origin and the
    // offset, so dashes begin at 5 and the 58th, the last one kept, is 62.
    for (int value = 1; value < 70; ++value)
        definition += ", " + std::to_string(value);
    PackedPatternLines lines;
    parseHatchPatternLines(definition, lines);
    // Parsing appends, so there are now two equal lines of 42 + 8 * 58 = 506 bytes. Taking off the
    // last byte tears the second, and the count of 1000 promises far more than there is.
    parseHatchPatternLines(definition, lines);
    lines.bytes.pop_back();
    lines.count = 1000;

    transformPatternLines(lines, 0, 2);
    ASSERT_EQ(lines.unpack().size(), 1U);
    EXPECT_EQ(lines.unpack()[0].dashes.size(), 58U);
    EXPECT_EQ(lines.unpack()[0].dashes.back(), 2 * 62);
    // Eight bytes into the torn line lies its origin's x, still 1; scaling would have made it 2.
    EXPECT_EQ(valueAt<double>(lines.bytes, 42 + 8 * 58 + 8), 1);
}

} // namespace
} // namespace zkx
