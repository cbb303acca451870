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
    const auto word = [&](std::size_t value) { file += {static_cast<char>(value), static_cast<char>(value >> 8)}; };
    const auto record = [&](std::size_t number, const Bytes& bytes) {
        word(number);
        word(bytes.size() + 2);
        file += {static_cast<char>(number == 0 ? 'f' : number), '\0'};
        file.append(bytes.begin(), bytes.end());
    };
    word(programs.size() + 1);
    record(0, {10, 3, 0, 0, 0, 0});
    for (std::size_t i = 0; i < programs.size(); ++i)
        record('A' + i, programs[i]);
    return file;
}

TEST(ShapeFile, ProgramsEndWhereTheirCommandsLead)
{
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
    };
    for (const auto& c : cases) {
        const auto outline = ShapeFile::parse(unifont({c.program, {0x24, 0}}))->outline('A');
        EXPECT_TRUE(outline->end.isEqualTo(c.end, {1e-9})) << PrintToString(c.program);
        EXPECT_EQ(outline->strokes.size(), c.strokes) << PrintToString(c.program);
    }
}

TEST(ShapeFile, SurvivesDamageAndEndlessPrograms)
{
    Bytes callsItself;
    for (int i = 0; i < 100; ++i)
        callsItself.insert(callsItself.end(), {0x10, 7, 0, 'A'});
    const std::string bytes = unifont({callsItself, {0x10, 0}});
    const auto cut = ShapeFile::parse(std::string_view(bytes).substr(0, bytes.size() - 1));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->above(), 10);
    EXPECT_EQ(cut->numberOf("a"), 'A');
    EXPECT_TRUE(cut->outline('A'));
    EXPECT_FALSE(cut->outline('B'));
    EXPECT_FALSE(ShapeFile::parse("not a font"));
}

/// A drawing in the folder "/plans", beside which lies the one file "marks.shx".
class ShapeFonts : public DrawingFixture, private OdDbSystemServices {
protected:
    ShapeFonts()
    {
        odDbInitialize(this);
        database.setFilename("/plans/house.dwg");
    }
    ~ShapeFonts() override { odDbUninitialize(); }

private:
    std::int64_t getFileSize(const std::string& name) override
    {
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

    const std::string file_ = unifont({{0x50, 0x14, 0}});
};

TEST_F(ShapeFonts, MeasureTextAndLeaveTheRestToTheFallBackFace)
{
    const TextMeter meter({.fontFileName = "C:\\Fonts\\MARKS", .textSize = 4, .xScale = 2}, FontContext::of(&database));
    EXPECT_DOUBLE_EQ(meter.width("AA"), 8);
    EXPECT_DOUBLE_EQ(meter.descent(), 1.2);
    EXPECT_NEAR(meter.width("0"), 8 * 0.556 / 0.688, 1e-9);
    // Every digit of an installed text face is more than half as wide as it is high, and less than square.
    EXPECT_THAT(TextMeter({.typeface = "Times New Roman", .bold = true, .textSize = 1}, {}).width("0"),
                AllOf(Gt(0.5), Lt(1)));
}

TEST_F(ShapeFonts, DrawShapesByName)
{
    const auto style = OdDbTextStyleTableRecord::createObject();
    style->fields() = {.fileName = "marks", .isShapeFile = true};
    database.textStyles().addAsRead(style);
    const auto drawn =
        draw(add<OdDbShape>(ShapeFields{.position = {1, 1, 0}, .size = 2, .rotation = kHalfPi, .name = "a"}));
    EXPECT_THAT(drawn.at(0).points, ElementsAre(IsAt(1, 1), IsAt(1, 11), IsAt(-1, 11)));
}

} // namespace
} // namespace zkx
