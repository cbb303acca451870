#include "kit/shapes/text/shape_file.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace zkx
