/*
 * Feeds raw bytes to GroupReader and groups to GroupWriter and compares the results as strings.
 * The two binary samples serve both directions: the reader must understand them and the writer
 * must produce exactly those bytes. Where a fast path could differ from a plain one, the tests
 * compute the expected result separately, with simple searches or the standard library, and try
 * many lengths, positions and random values.
 */
#include "kit/dxf/group_reader.h"
#include "kit/dxf/group_writer.h"
#include "kit/dxf/numbers.h"
#include "tests/kit/dxf/fixtures.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace zkx::dxf {
namespace {

using namespace std::string_literals;

/// Each group as "code=text" or "code=whole number". The file is read from a copy of its own size, so that the
/// sanitizers see any byte read past its end.
std::string groupsOf(std::string_view file, OdDbAuditInfo* recovery = nullptr)
{
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    GroupReader reader(bytes, Faults(recovery));
    std::string list;
    for (Group group; reader.next(group);) {
        const bool isText = valueTypeOf(group.code) == ValueType::Text;
        list +=
            std::to_string(group.code) + "=" + (isText ? std::string(group.raw) : std::to_string(group.integer)) + " ";
    }
    return list;
}

// Runs the caller's groups through a writer on a memory stream. The flush comes before the bytes
// are taken, so that nothing is left behind in the writer.
std::string formatted(const GroupWriter::Format& format, auto putGroups)
{
    OdMemoryStream stream;
    GroupWriter writer(stream, format);
    putGroups(writer);
    writer.flush();
    return std::string(stream.takeBytes().text());
}

const std::string kSignature(kBinarySignature);
// The number 2.0 as eight bytes, lowest first. The s suffix matters: without it the literal would
// end at its first zero byte.
const std::string kTwo = "\0\0\0\0\0\0\0\x40"s;
// Codes take one byte here, 0x28 being 40. Code 1071 does not fit, so 0xFF announces two bytes,
// 0x2F and 0x04, or 0x042F. The last four bytes are -2.
const std::string kNarrow = kSignature + "\0LINE\0\x28"s + kTwo + "\xFF\x2F\x04\xFE\xFF\xFF\xFF";
// The same groups with two bytes for each code, lowest first, and therefore no 0xFF before 1071.
const std::string kWide = kSignature + "\0\0LINE\0\x28\0"s + kTwo + "\x2F\x04\xFE\xFF\xFF\xFF";

TEST(GroupReader, TakesEveryKindOfLineEndAndBothWidthsOfCode)
{
    // The variants cover missing final line ends, a byte order mark, comments of code 999, empty
    // lines where a code is due, doubled carriage returns, and codes padded with blanks, tabs or
    // zeros. All of them must give one and the same list.
    for (const std::string& file :
         {"0\nLINE\n40\n2.0\n1071\n-2\n"s, "  0\r\nLINE\r\n 40\r\n2\r\n1071\r\n   -2"s, "0\rLINE\r40\r2\r1071\r-2\r"s,
          "\xEF\xBB\xBF"
          "999\nnote\n\n0\r\r\nLINE\r\r\n40\n2\n1071\n-2\n\n"s,
          "00000\nLINE\n\t40 \n2\n01071\r\n-2\n"s, "      0\nLINE\n\t 40\r\r\n2\n 1071\r\n-2\n"s, kNarrow, kWide})
        EXPECT_EQ(groupsOf(file), "0=LINE 40=2 1071=-2 ") << file;
}

TEST(GroupReader, NamesThePlaceOfGarbage)
{
    // Lines count from 1, and a bad value is placed on its own line, not on that of its code. The
    // literal holding a zero byte is split because "\07" would be read as a single octal escape.
    // In the binary case the sample is 45 bytes long, and the offset lies just past the two-byte
    // code 0x7000.
    const std::pair<std::string, std::string> cases[] = {{"0\nLINE\nwhat\n8\n0\n", "line 3"},
                                                         {"0\nLINE\n10\nabc\n", "line 4"},
                                                         {"0\nLINE\n8\n0\n0\n1\0"
                                                          "7\n"s,
                                                          "line 6"},
                                                         {kWide + "\x00\x70"s, "offset 47"}};
    for (const auto& [file, place] : cases)
        EXPECT_THAT([&file = file] { groupsOf(file); }, testing::ThrowsMessage<OdError>(testing::HasSubstr(place)));
}

TEST(GroupReader, RecoveryFindsItsStepAgain)
{
    // Shared by the calls below, so the count at the end is the sum of their faults.
    OdDbAuditInfo audit;
    EXPECT_EQ(groupsOf("0\nLINE\nwhat\never\n62\n1\n", &audit), "0=LINE 62=1 ");
    // With its code gone, the value 0 looks like the start of a record of type 62. The reader must
    // drop one line and not two, so that 62 is a code again and 1 its value.
    EXPECT_EQ(groupsOf("0\nLINE\n0\n62\n1\n0\nARC\n", &audit), "0=LINE 62=1 0=ARC ") << "the code of layer 0 is lost";
    // After the bad code the reader has to search on through the junk for two zero bytes that are
    // followed by a plausible record type.
    EXPECT_EQ(groupsOf(kWide + "\x00\x70junk\0\0ARC\0"s, &audit), "0=LINE 40=2 1071=-2 0=ARC ");
    // A binary type that a text file would read as a code, or as two lines, is no record's.
    EXPECT_EQ(groupsOf(kWide + "\0\0"
                               "0\0\x08\0"
                               "0\0\0\0ARC\0"s,
                       &audit),
              "0=LINE 40=2 1071=-2 0=ARC ");
    EXPECT_EQ(groupsOf(kWide + "\0\0"
                               "A\nB\0\0\0ARC\0"s,
                       &audit),
              "0=LINE 40=2 1071=-2 0=ARC ");
    // Nor is a text type that could not be written back as it is, with what follows it up to the next record.
    EXPECT_EQ(groupsOf("0\nLINE\n0\n1\0"
                       "7\n5\n17\n0\nA^B\n62\n1\n0\n \n8\nX\n0\nARC\n"s,
                       &audit),
              "0=LINE 0=ARC ");
    EXPECT_EQ(audit.errorCount(), 8u);
}

TEST(GroupReader, ReadsTheSameGroupsWhereverTheyStand)
{
    // Near the end of the data, groups are read another way than amid it: each case is read both ways.
    const std::string tail = "  0\nEOF\n"s + std::string(16, ' ');
    const std::string cases[] = {"  0\nLINE\n  0\n 62\n  1\n",
                                 "999\nnote\n 62\n2\n",
                                 "        62\n3\n",
                                 " 1071 \n4\n",
                                 "\t1071\r\r\n5\r\r\n",
                                 " 62\n\n",
                                 "00062\n6\n",
                                 "1072\n 62\n7\n",
                                 " 40\n2,5\n 62\n  +9.0\n",
                                 "  1\nA text longer than sixteen bytes\r\n  5\nAF\n",
                                 "  0\nA\tB\n 62\n8\n",
                                 "  0\nEOF\x1A\n"};
    for (const std::string& file : cases) {
        // Separate logs, so that the faults met by both ways of reading can be compared as well as
        // the groups.
        OdDbAuditInfo alone, amid;
        const std::string groups = groupsOf(file, &alone);
        EXPECT_EQ(groupsOf(file + tail, &amid), groups + "0=EOF ") << file;
        EXPECT_EQ(amid.errorCount(), alone.errorCount()) << file;
    }
}

TEST(GroupReader, ReadsAFileCutShortAnywhereUpToWhereItEnds)
{
    const std::string file = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\nTEXT\n  1\nA text longer than sixteen bytes\n"
                             " 10\n12345.6789\n1071\n123456\n   5\n1F\n";
    // Covers the empty file, each possible cut and the whole file, so line ends are also split
    // between their two characters.
    for (std::size_t size = 0; size <= file.size(); ++size) {
        const std::string_view cut = std::string_view(file).substr(0, size);
        // Every line that has begun and follows a whole code line is a value, as far as it goes.
        std::string expected;
        for (std::size_t at = 0; at < cut.size();) {
            const std::size_t codeEnd = cut.find('\n', at);
            // A code line without an end, or with nothing behind it, gives no group: "  0\r\n"
            // yields none, while one more byte, S, yields "0=S".
            if (codeEnd == std::string_view::npos || codeEnd + 1 == cut.size())
                break;
            // If the value has no line end, find returns npos; the length is then huge and substr
            // stops at the end of the cut.
            const std::string_view value = cut.substr(codeEnd + 1, cut.find('\n', codeEnd + 1) - codeEnd - 1);
            expected += std::to_string(*parseGroupCode(trim(cut.substr(at, codeEnd - at)))) + "=" +
                        std::string(value.substr(0, value.find('\r'))) + " ";
            // Steps by the value's full length, including a carriage return that was left out of
            // the expected text, plus its line end.
            at = codeEnd + 1 + value.size() + 1;
        }
        const std::vector<std::uint8_t> bytes(cut.begin(), cut.end());
        GroupReader reader(bytes, Faults(nullptr));
        std::string groups;
        // Compares the raw text for numbers too, because a number cut in the middle is still a
        // value as far as it goes.
        for (Group group; reader.next(group);)
            groups += std::to_string(group.code) + "=" + std::string(group.raw) + " ";
        EXPECT_EQ(groups, expected) << size;
    }
}

TEST(CodeSet, HoldsEveryCodeAddedToIt)
{
    CodeSet entity;
    for (const int groupCode : {5, 330, 100, 8, 10, 20, 30, 11, 21, 31})
        entity.add(groupCode);
    int absent = 0;
    // A set may say yes to a code it was not given, but must not say no to one it was. So each
    // code is tried alone, starting below zero because negative codes exist.
    for (int groupCode = -5; groupCode <= code::kLast; ++groupCode) {
        CodeSet one;
        one.add(groupCode);
        EXPECT_TRUE(one.mayHold(groupCode) && CodeSet::anyCode().mayHold(groupCode)) << groupCode;
        // Counts the codes the set of ten rules out. A set that said yes to everything would pass
        // the loop's other check but fail this one.
        absent += entity.mayHold(groupCode) ? 0 : 1;
    }
    EXPECT_GT(absent, 800) << "a set of ten codes should rule out most others";
}

TEST(Numbers, AreReadAsOtherProgramsWriteThem)
{
    // A comma serves as a decimal point, a trailing unit is ignored, and empty, non-finite or
    // overflowing text gives 0. The last number is 2^53 + 1, which lies halfway between two
    // doubles and rounds to the even one, 2^53.
    const std::pair<std::string_view, double> cases[] = {{"  +1.5 ", 1.5},
                                                         {"1,25", 1.25},
                                                         {"-.5", -0.5},
                                                         {"2.E+0002", 200},
                                                         {"3.5mm", 3.5},
                                                         {"", 0},
                                                         {"nan", 0},
                                                         {"1e999", 0},
                                                         {"0.1", 0.1},
                                                         {"-7.", -7},
                                                         {"9007199254740993", 0x1p53}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseReal(text), value) << text;
    // A sign alone is no number and gives no value, unlike the empty text above, which counts as
    // 0.
    EXPECT_EQ(parseReal("-"), std::nullopt);
    EXPECT_EQ(parseInteger("  7.0"), 7);
    // A value too large for an integer becomes 0 instead of being cut to some other number.
    EXPECT_EQ(parseInteger("1e300"), 0);
}

TEST(Numbers, ReadEveryPlainDecimalAsTheStandardLibraryDoes)
{
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937_64 random(4);
    for (int i = 0; i < 20'000; ++i) {
        // Up to 18 digits go beyond the 15 that a double is sure to keep, so numbers that need
        // careful rounding are included.
        const int length = 1 + static_cast<int>(random() % 18);
        std::string text = random() % 2 ? "-" : "";
        // May equal the length, a place the loop does not reach; the number then has no point at
        // all.
        const int point = static_cast<int>(random() % (length + 1));
        for (int at = 0; at < length; ++at) {
            if (at == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(parseReal(text), expected) << text;
        // The comparison above treats -0.0 and 0.0 as equal, so the sign is checked by itself, for
        // texts such as "-0".
        ASSERT_EQ(std::signbit(*parseReal(text)), std::signbit(expected)) << text;
    }
}

TEST(GroupWriter, WritesBinaryCodesOfEitherWidth)
{
    const auto putGroups = [](GroupWriter& writer) {
        writer.text(0, "LINE");
        writer.real(40, 2);
        writer.integer(1071, -2);
    };
    // The flag selects the width: false gives one-byte codes with the 0xFF escape, true gives two
    // bytes throughout.
    EXPECT_EQ(formatted({{Form::Binary}, false}, putGroups), kNarrow);
    EXPECT_EQ(formatted({{Form::Binary}, true}, putGroups), kWide);
}

TEST(GroupWriter, WritesTextCodesRightAlignedInThreeColumns)
{
    // Codes from 0 to 999 fill three columns and longer ones simply take four. The negative code
    // comes out with two blanks before it.
    const std::string text = formatted({}, [](GroupWriter& w) {
        for (const int groupCode : {0, 9, 10, 99, 100, 1071, 1072, -2})
            w.text(groupCode, "x");
    });
    EXPECT_EQ(text, "  0\nx\n  9\nx\n 10\nx\n 99\nx\n100\nx\n1071\nx\n1072\nx\n  -2\nx\n");
}

TEST(GroupWriter, WritesRealsWithAPointAndNoNeedlessDigit)
{
    // With 4 digits 2/3 is rounded to 0.6667, while with 16 the sum 0.1 + 0.2 still gets the 17
    // digits it needs to read back unchanged. Infinities and NaN are written as 0.0.
    const std::tuple<double, int, std::string> cases[] = {{100000, 16, "100000.0"},
                                                          {0.1, 16, "0.1"},
                                                          {0.1 + 0.2, 16, "0.30000000000000004"},
                                                          {1e20, 16, "1.0e+20"},
                                                          {2.0 / 3, 4, "0.6667"},
                                                          {std::numeric_limits<double>::infinity(), 16, "0.0"},
                                                          {-1234.5678, 16, "-1234.5678"},
                                                          {0.000025, 16, "0.000025"},
                                                          {-std::numeric_limits<double>::infinity(), 4, "0.0"},
                                                          {std::numeric_limits<double>::quiet_NaN(), 16, "0.0"}};
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(formatted({.digits = digits}, [v = value](GroupWriter& w) { w.real(40, v); }), " 40\n" + text + "\n");
}

TEST(GroupWriter, WritesTheShortestDecimalThatReadsBackAsTheStandardLibraryFindsIt)
{
    std::mt19937_64 random(3);
    std::vector<double> values = {-0.0, 1e-5, 0.000001, 999'999'999.999999, 1e9, 1e9 + 0.5, 123456.7890125};
    // Rounds random numbers to between 0 and 8 decimals in ranges up to 1e12, which gives the
    // short decimals typical of drawings; the loop after it adds unrounded ones.
    for (int decimals = 0; decimals <= 8; ++decimals) {
        for (const double range : {1.0, 1e3, 1e6, 1e9, 1e12}) {
            std::uniform_real_distribution<double> anywhere(-range, range);
            for (int i = 0; i < 500; ++i)
                values.push_back(std::round(anywhere(random) * std::pow(10, decimals)) / std::pow(10, decimals));
        }
    }
    for (int i = 0; i < 500; ++i)
        values.push_back(std::uniform_real_distribution<double>(-1e4, 1e4)(random));

    for (const double value : values) {
        // Tiny values are left out of the comparison with fixed notation. Zero stays in, because
        // -0.0 is in the list and must be written with its sign.
        if (value != 0 && std::abs(value) < 1e-5)
            continue;
        char digits[64];
        // Without a precision, to_chars gives the fewest digits that read back as the same double.
        std::string expected(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr);
        // Whole numbers still need a point: 1e9 is expected as 1000000000.0.
        if (expected.find('.') == std::string::npos)
            expected += ".0";
        ASSERT_EQ(formatted({}, [&](GroupWriter& w) { w.real(40, value); }), " 40\n" + expected + "\n");
    }
}

// A control character is written as a caret and the character 0x40 above it, so 0x0A becomes ^J
// and 0x1F becomes ^_. The caret itself becomes a caret and a blank, which keeps it apart from an
// escape.
TEST(GroupWriter, EscapesEachControlAndCaretWhereverItStandsInAText)
{
    // Bytes beside the escaped ones, and those with the high bit set, stand as they are.
    const std::pair<char, std::string> cases[] = {{'^', "^ "},      {'\x1F', "^_"},   {'\x01', "^A"},  {'\n', "^J"},
                                                  {' ', " "},       {'\x5D', "\x5D"}, {'_', "_"},      {'\x7F', "\x7F"},
                                                  {'\xDE', "\xDE"}, {'\x9F', "\x9F"}, {'\xA0', "\xA0"}};
    // Trying each position in texts of 1 to 20 bytes covers a writer that handles several bytes at
    // once: the special byte falls in each place of a block and in the remainder.
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (const auto& [byte, spelt] : cases) {
                std::string text(length, 'a');
                text[at] = byte;
                const std::string expected = std::string(at, 'a') + spelt + std::string(length - at - 1, 'a');
                ASSERT_EQ(formatted({}, [&](GroupWriter& w) { w.text(1, text); }), "  1\n" + expected + "\n")
                    << length << " " << at << " " << int(byte);
            }
        }
    }
}

TEST(TextCoding, EscapesControlCharactersButNotTheHalvesOfDoubleBytes)
{
    const TextCoding western;
    EXPECT_EQ(western.encode("a\nb^c"), "a^Jb^ c");
    // A caret followed by a digit, or standing last, is no escape and stays as it is.
    EXPECT_EQ(western.decode("a^Jb^ c m^2^"), "a\nb^c m^2^");

    // In this code page 0x83 opens a two-byte character, and the caret's value can be its second
    // half. Escaping or decoding it there would destroy the character.
    const TextCoding japanese{.page = *CodePage::fromName("ANSI_932")};
    EXPECT_EQ(japanese.encode("\x83^J"), "\x83^J");
    EXPECT_EQ(japanese.decode("\x83^J"), "\x83^J");
    // Two bytes would end in the middle of the double-byte character, so only the first letter
    // fits.
    EXPECT_EQ(japanese.fittingLength("a\x83^", 2), 1u);
}

} // namespace
} // namespace zkx::dxf
