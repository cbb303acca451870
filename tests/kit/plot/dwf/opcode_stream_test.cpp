/*
 * Pins down the byte forms that OpcodeStream gives to counts, strings, reals and points. The
 * stream collects bytes and also remembers a current point, from which steps are measured, so the
 * last test depends on the order of its calls.
 */
#include "kit/plot/dwf/opcode_stream.h"

#include <gtest/gtest.h>

#include "kit/base/error.h"

namespace zkx::plot::dwf {
namespace {

using namespace std::string_literals;

TEST(DwfOpcodeStream, WritesCountsInOneByteOrAZeroAndTheExcessOver256)
{
    // For 257 the excess is 1, written 01 00; for 65791 it is 65535, the most that two bytes hold.
    // A count of 0 cannot be written, since a zero byte announces the longer form.
    const std::pair<std::size_t, std::string> cases[] = {
        {1, "\x01"s}, {255, "\xFF"s}, {256, "\x00\x00\x00"s}, {257, "\x00\x01\x00"s}, {65'791, "\x00\xFF\xFF"s},
    };
    for (const auto& [count, bytes] : cases) {
        OpcodeStream stream;
        stream.count(count);
        EXPECT_EQ(stream.bytes(), bytes) << count;
    }
    for (const std::size_t impossible : {std::size_t{0}, std::size_t{65'792}}) {
        OpcodeStream stream;
        EXPECT_THROW(stream.count(impossible), OdError) << impossible;
    }
}

TEST(DwfOpcodeStream, QuotesPlainTextAndSpellsAnythingElseInUtf16)
{
    struct Case {
        std::string text;
        std::string inText;
        std::string afterBinary;
    };
    // Text spells each UTF-16 unit as four hex digits, high byte first. Binary gives the number of
    // units, not of characters or bytes, and then each unit low byte first.
    const Case cases[] = {
        {"Door 3", "'Door 3'", "'Door 3'"},
        {"", "''", "''"},
        {"it's C:\\x", "'it\\'s C:\\\\x'", "'it\\'s C:\\\\x'"},
        // Brackets and double quotes could end the opcode for a reader that only counts them.
        {"a)", "\"00610029\"", "{\x02\x00\x00\x00\x61\x00\x29\x00}"s},
        {"\"", "\"0022\"", "{\x01\x00\x00\x00\x22\x00}"s},
        {"a\nb", "\"0061000A0062\"", "{\x03\x00\x00\x00\x61\x00\x0A\x00\x62\x00}"s},
        {"\xC3\xA9", "\"00E9\"", "{\x01\x00\x00\x00\xE9\x00}"s},
        {"\xF0\x9D\x84\x9E", "\"D834DD1E\"", "{\x02\x00\x00\x00\x34\xD8\x1E\xDD}"s}, // beyond the BMP: a pair
    };
    for (const Case& c : cases) {
        OpcodeStream text;
        text.textString(c.text);
        EXPECT_EQ(text.bytes(), c.inText) << c.text;
        OpcodeStream binary;
        binary.binaryString(c.text);
        EXPECT_EQ(binary.bytes(), c.afterBinary) << c.text;
    }
}

TEST(DwfOpcodeStream, WritesRealsWithoutAnExponent)
{
    const std::pair<double, std::string> cases[] = {
        {1310.72, "1310.72"}, {1e20, "100000000000000000000"}, {2.5e-7, "0.00000025"}, {-3, "-3"}};
    for (const auto& [value, text] : cases) {
        OpcodeStream stream;
        stream.real(value);
        EXPECT_EQ(stream.bytes(), text) << value;
    }
}

TEST(DwfOpcodeStream, StepsFromTheCurrentPointWhichEachPointBecomes)
{
    OpcodeStream stream;
    const StreamPoint first[] = {{10, 20}, {5, 40}};
    ASSERT_TRUE(stream.fitsShortSteps(first));
    stream.shortSteps(first);
    // The second point is 5 to the left and 20 up from the first: FB FF is -5.
    EXPECT_EQ(stream.bytes(), "\x0A\x00\x14\x00\xFB\xFF\x14\x00"s);

    // Measured from 5,40, where the steps above ended; 32768 is one more than a signed 16-bit step
    // holds.
    const StreamPoint far[] = {{5 + 32'768, 40}};
    EXPECT_FALSE(stream.fitsShortSteps(far));
    const StreamPoint nearEnough[] = {{5 + 32'767, 40 - 32'768}};
    EXPECT_TRUE(stream.fitsShortSteps(nearEnough));

    // Clearing the bytes leaves the current point alone, so the next step still counts from 5,40.
    stream.bytes().clear();
    stream.longSteps(far);
    EXPECT_EQ(stream.bytes(), "\x00\x80\x00\x00\x00\x00\x00\x00"s);
    EXPECT_EQ(stream.current(), far[0]);

    stream.bytes().clear();
    stream.moveTo({1, 2});
    // A move writes the point itself, not the step to it.
    EXPECT_EQ(stream.bytes(), "O\x01\x00\x00\x00\x02\x00\x00\x00"s);
    EXPECT_EQ(stream.current(), (StreamPoint{1, 2}));
}

} // namespace
} // namespace zkx::plot::dwf
