/*
 * Writes small font files byte by byte and checks what ShapeFile reads from them, in each of three
 * containers: unifont, shapes and big font. Outlines are judged by their strokes and by where the
 * pen ends. The ShapeFonts fixture then plays the system services and serves one such file, so
 * that measuring text and drawing a shape have to find it by name.
 */
#include "kit/shapes/text/shape_file.h"

#include "kit/base/memory_stream.h"
#include "kit/base/registry.h"
#include "kit/base/system_services.h"
#include "kit/gi/metafile.h"
#include "kit/gi/raster_image.h"
#include "kit/shapes/text/fonts.h"
#include "tests/kit/shapes/drawing_fixture.h"

namespace zkx {
namespace {

using namespace ::testing;
using Bytes = std::vector<int>;

/// A unifont whose capitals are 10 high, with one program for each letter from A on.
std::string unifont(const std::vector<Bytes>& programs)
{
    std::string file = "Test unifont 1.0\r\n\x1A";
    // Low byte first.
    const auto word = [&](std::size_t value) { file += {static_cast<char>(value), static_cast<char>(value >> 8)}; };
    // The length counts the name and its zero besides the program, hence the 2. Record 0 describes
    // the font and is named "f"; any other is named by its own letter.
    const auto record = [&](std::size_t number, const Bytes& bytes) {
        word(number);
        word(bytes.size() + 2);
        file += {static_cast<char>(number == 0 ? 'f' : number), '\0'};
        file.append(bytes.begin(), bytes.end());
    };
    word(programs.size() + 1);
    // 10 above the baseline and 3 below.
    record(0, {10, 3, 0, 0, 0, 0});
    for (std::size_t i = 0; i < programs.size(); ++i)
        record('A' + i, programs[i]);
    return file;
}

TEST(ShapeFile, ProgramsEndWhereTheirCommandsLead)
{
    // In a plain byte the high digit is the length and the low one the direction: 0x24 goes 2 up,
    // 0x31 goes 3 right and 1.5 up, ending at (3, 3.5). Codes 3 and 4 divide and multiply the
    // scale, so 0x40 at half size gives 2 and 0x14 at three times gives 3. Code 5 saves the pen's
    // place and 6 returns to it, which begins a second stroke. Code 14 skips the command after it,
    // a call of the absent "Z" does nothing, and a move cut off by the end of the program is
    // dropped.
    const struct {
        Bytes program;
        OdGePoint2d end;
        std::size_t strokes;
    } cases[] = {
        {{0x24, 0x31, 0}, {3, 3.5}, 1},
        {{2, 8, 5, -2, 1, 9, 1, 0, 0, 1, 0, 0, 0}, {6, -1}, 1},
        {{3, 2, 0x40, 4, 6, 0x14, 0}, {2, 3}, 1},
        {{5, 0x10, 6, 0x14, 0}, {0, 1}, 2},
        {{10, 4, 0x02, 0}, {-4, 4}, 1},
        {{10, 4, 0xC4, 0}, {8, 0}, 1},
        {{12, 6, 0, 127, 0}, {6, 0}, 1},
        {{14, 8, 9, 9, 0x10, 0}, {1, 0}, 1},
        {{7, 0, 'B', 7, 0, 'Z', 0x10, 0}, {1, 2}, 1},
        {{0x10, 8, 1}, {1, 0}, 1},
        // An arc of two octants of radius 0x104, the radius high byte first, then the same with half an octant left
        // off at either end: from 22.5 to 67.5 degrees about a centre 4 away.
        {{11, 0, 0, 1, 4, 0x02, 0}, {-260, 260}, 1},
        {{11, 128, 128, 0, 4, 0x02, 0},
         {-4 * (std::cos(kPi / 8) - std::sin(kPi / 8)), 4 * (std::cos(kPi / 8) - std::sin(kPi / 8))},
         1},
        {{13, 4, 0, 127, 0, 4, 0, 0, 0, 0x10, 0}, {5, 4}, 1},
    };
    for (const auto& c : cases) {
        // The second program, 2 up, is the "B" that one of the cases calls.
        const auto outline = ShapeFile::parse(unifont({c.program, {0x24, 0}}))->outline('A');
        EXPECT_TRUE(outline->end.isEqualTo(c.end, {1e-9})) << PrintToString(c.program);
        EXPECT_EQ(outline->strokes.size(), c.strokes) << PrintToString(c.program);
    }
}

TEST(ShapeFile, SurvivesDamageAndEndlessPrograms)
{
    Bytes callsItself;
    // A limit on depth alone would not do: with 100 calls at each level the work grows a
    // hundredfold per level, so the total must be bounded too.
    for (int i = 0; i < 100; ++i)
        callsItself.insert(callsItself.end(), {0x10, 7, 0, 'A'});
    const std::string bytes = unifont({callsItself, {0x10, 0}});
    // The missing byte belongs to "B", the last record. The font still loads and "A" still has its
    // outline, while "B" has none.
    const auto cut = ShapeFile::parse(std::string_view(bytes).substr(0, bytes.size() - 1));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->above(), 10);
    EXPECT_EQ(cut->numberOf("a"), 'A');
    EXPECT_TRUE(cut->outline('A'));
    EXPECT_FALSE(cut->outline('B'));
    EXPECT_FALSE(ShapeFile::parse("not a font"));
}

MATCHER_P2(IsAt2d, x, y, "")
{
    return arg.isEqualTo(OdGePoint2d{double(x), double(y)}, {1e-9});
}

/// The container of a shapes file around records of a number and the bytes after the name.
std::string shapesFile(const std::vector<std::pair<int, std::string>>& records)
{
    std::string file = "AutoCAD-86 shapes 1.0\r\n\x1A";
    const auto word = [&](std::size_t value) { file += {static_cast<char>(value), static_cast<char>(value >> 8)}; };
    word(0);
    // Takes the highest number from the last record, so the records must be in ascending order and
    // at least one must be given.
    word(records.back().first);
    word(records.size());
    // All numbers and lengths come first, then the bodies in the same order, as no offsets are
    // written.
    for (const auto& [number, record] : records) {
        word(number);
        word(record.size());
    }
    for (const auto& [number, record] : records)
        file += record;
    return file + "EOF";
}

TEST(ShapeFile, AShapesFileIsAFontOrALibraryOfNamedShapes)
{
    // The lengths are given because the bytes contain zeros, at which a string made from the
    // pointer alone would end. Record 0 makes this a font, 12 above and 2 below; the library
    // further down has no such record.
    const auto font = ShapeFile::parse(shapesFile({{0, {"f\0\x0C\x02\0\0", 6}}, {'A', {"\0\x24\x31\0", 4}}}));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->kind(), ShapeFile::Kind::Shapes);
    EXPECT_EQ(font->above(), 12);
    EXPECT_EQ(font->below(), 2);
    EXPECT_TRUE(font->outline('A')->end.isEqualTo({3, 3.5}));

    const auto library = ShapeFile::parse(shapesFile({{3, {"BOX\0\x14\x10\x1C\x18\0", 9}}}));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->numberOf("box"), 3);
    const auto box = library->outline(3);
    ASSERT_TRUE(box);
    // Four sides of length 1 make five points, the last on the first.
    EXPECT_THAT(box->strokes, ElementsAre(SizeIs(5)));
    EXPECT_TRUE(box->end.isEqualTo({0, 0}));
}

TEST(ShapeFile, ABigFontRunsAPartScaledIntoItsCellAndSkipsEmptySlots)
{
    // Slots for the description, "A", a character that draws "A" at half size from (2, 3) and then moves on, an
    // empty slot and one that points beyond the file.
    const std::string records[] = {
        {"\0\x14\0\0\x0A\0", 6}, {"\0\x24\x31\0", 4}, {"\0\x07\0\0\x41\x02\x03\x05\x0A\x10\0", 11}};
    std::string file = "AutoCAD-86 bigfont 1.0\r\n\x1A";
    const auto word = [&](std::size_t value) { file += {static_cast<char>(value), static_cast<char>(value >> 8)}; };
    const auto longWord = [&](std::size_t value) {
        word(value & 0xFFFF);
        word(value >> 16);
    };
    word(8);
    word(5);
    word(1);
    word(0x81);
    word(0x9F);
    // Offsets count from the start of the file. Five slots of eight bytes are still to come before
    // the first body, so this must stand after the header and before the first slot.
    std::size_t offset = file.size() + 5 * 8;
    for (const auto& [number, record] : {std::pair{0, records[0]}, {0x41, records[1]}, {0x8140, records[2]}}) {
        word(number);
        word(record.size());
        longWord(offset);
        offset += record.size();
    }
    word(0x8141);
    word(0);
    longWord(0);
    word(0x8142);
    word(4);
    longWord(1'000'000);
    // Same order as the slots above, or their offsets point at the wrong bodies.
    for (const std::string& record : records)
        file += record;

    const auto font = ShapeFile::parse(file);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->kind(), ShapeFile::Kind::BigFont);
    EXPECT_EQ(font->above(), 20);
    const auto character = font->outline(0x8140);
    ASSERT_TRUE(character);
    // The cell is 10 wide and 20 high, the part 5 by 10: half size both ways. Then the pen is back at the origin.
    EXPECT_THAT(character->strokes, ElementsAre(ElementsAre(IsAt2d(2, 3), IsAt2d(2, 4), IsAt2d(3.5, 4.75)),
                                                ElementsAre(IsAt2d(0, 0), IsAt2d(1, 0))));
    EXPECT_TRUE(character->end.isEqualTo({1, 0}));
    EXPECT_FALSE(font->outline(0x8141));
    EXPECT_FALSE(font->outline(0x8142));
}

/// A drawing in the folder "/plans", beside which lies the one file "marks.shx".
class ShapeFonts : public DrawingFixture, private OdDbSystemServices {
protected:
    ShapeFonts()
    {
        // The base class and file_ are complete by now, so a request for the file can already be
        // answered.
        odDbInitialize(this);
        database.setFilename("/plans/house.dwg");
    }
    // Withdraws the services while file_ and the overrides still exist; the drawing in the base
    // class goes later.
    ~ShapeFonts() override { odDbUninitialize(); }

private:
    std::int64_t getFileSize(const std::string& name) override
    {
        // The match is exact, so a caller must come up with the drawing's folder, small letters
        // and the extension. Any other name gets -1, which accessFile takes as absent.
        return name == "/plans/marks.shx" ? std::ssize(file_) : -1;
    }
    OdStreamBufPtr createFile(const std::string&, FileAccess, FileShare) override
    {
        return OdMemoryStream::createObject(asBytes(file_));
    }
    bool accessFile(const std::string& name, FileAccess) override { return getFileSize(name) >= 0; }
    std::int64_t getFileMTime(const std::string&) override { return 0; }
    OdSmartPtr<OdGiRasterImage> loadRasterImage(OdStreamBuf&) override { return {}; }
    OdSmartPtr<OdGiRasterImage> loadRasterImage(const std::string&) override { return {}; }
    OdSmartPtr<OdGiMetafile> createMetafile(OdStreamBuf&) override { return {}; }
    OdSmartPtr<OdOleStorage> openOleStorage(OdStreamBuf&) override { return {}; }
    std::string formatMessage(OdResult) override { return {}; }
    int systemCodePage() const override { return 0; }

    // The one letter "A": 5 to the right, then 1 up.
    const std::string file_ = unifont({{0x50, 0x14, 0}});
};

TEST_F(ShapeFonts, MeasureTextAndLeaveTheRestToTheFallBackFace)
{
    // Neither the folder, the capitals nor the lacking extension may keep the file from being
    // found beside the drawing.
    const TextMeter meter({.fontFileName = "C:\\Fonts\\MARKS", .textSize = 4, .xScale = 2}, FontContext::of(&database));
    // Height 4 over 10 scales by 0.4, so each "A" is 5 * 0.4 * 2 = 4 wide; the descent is 3 * 0.4
    // = 1.2, untouched by xScale.
    EXPECT_DOUBLE_EQ(meter.width("AA"), 8);
    EXPECT_DOUBLE_EQ(meter.descent(), 1.2);
    // The font has no "0", so the width is the fall-back face's, under the same size and xScale.
    EXPECT_NEAR(meter.width("0"), 8 * 0.556 / 0.688, 1e-9);
    // Every digit of an installed text face is more than half as wide as it is high, and less than square.
    EXPECT_THAT(TextMeter({.typeface = "Times New Roman", .bold = true, .textSize = 1}, {}).width("0"),
                AllOf(Gt(0.5), Lt(1)));
}

TEST_F(ShapeFonts, DrawShapesByName)
{
    const auto style = OdDbTextStyleTableRecord::createObject();
    // The shape is given by name alone, so this style must be in the table, marked as a shape
    // file, before anything is drawn.
    style->fields() = {.fileName = "marks", .isShapeFile = true};
    database.textStyles().addAsRead(style);
    const auto drawn =
        draw(add<OdDbShape>(ShapeFields{.position = {1, 1, 0}, .size = 2, .rotation = kHalfPi, .name = "a"}));
    // A shape's size multiplies its units directly, without dividing by the 10 of the capitals:
    // (5, 0) and (5, 1) become (10, 0) and (10, 2), are turned by 90 degrees and moved by (1, 1).
    EXPECT_THAT(drawn.at(0).points, ElementsAre(IsAt(1, 1), IsAt(1, 11), IsAt(-1, 11)));
}

} // namespace
} // namespace zkx
