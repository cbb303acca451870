/*
 * Pins down how numbers, words and characters are taken from bytes in text and binary mode, and
 * how a sink lays them out. Text scans return the count of characters taken, or 0 for a refusal;
 * binary reads return the size of the value and throw past the end. A source keeps its position
 * between calls, so the order of the reads within a test matters.
 */
#include "acis/io/streams/byte_sink.h"
#include "acis/io/streams/byte_source.h"
#include "kit/base/error.h"

#include <gmock/gmock.h>

#include <limits>

namespace zkx::ACIS {
namespace {

using Mode = AUXStreamBufODIn::Mode;

template <class Number> struct Scan {
    std::string_view text;
    std::size_t taken;
    Number value;
};

// Leading white space counts as taken: four such characters and "-7" make 6, and the "x" after
// them does no harm. A point or an exponent letter after the digits refuses the whole number, as
// does a value beyond 32 bits.
TEST(ByteSource, ScansAnIntegerOnlyWhereNoRealGoesOn)
{
    const Scan<std::int32_t> cases[] = {
        {"12 ", 2, 12}, {" \t\r\n-7x", 6, -7}, {"+3", 2, 3}, {"2147483647", 10, 2147483647},
        {"1.5", 0, 0},  {"3e2", 0, 0},         {"4D", 0, 0}, {"-", 0, 0},
        {"x1", 0, 0},   {"99999999999", 0, 0}, {"", 0, 0},
    };
    for (const auto& [text, taken, value] : cases) {
        AUXStreamBufODInImpl source(text, Mode::Text);
        std::int32_t scanned = 0;
        EXPECT_EQ(source.readLongText(scanned), taken) << text;
        EXPECT_EQ(scanned, value) << text;
    }
    // What was read up to the point stays read.
    for (const auto& [text, rest] : {std::pair("12 ", " "), std::pair("1.5", "5")}) {
        AUXStreamBufODInImpl source(text, Mode::Text);
        std::int32_t scanned = 0;
        source.readLong(scanned);
        // A refusal doesn't put the position back: of "1.5" the point is consumed as well, and "5"
        // is left.
        EXPECT_EQ(source.rest(), rest);
    }
}

TEST(ByteSource, ScansARealWithinTheLimitsOfItsPointAndExponent)
{
    // Too small a value is taken as 0, but too large a one is refused: "1e-999" gives 6
    // characters, "1e999" none. "D" and "d" serve as exponent letters too.
    const Scan<double> cases[] = {
        {"-1.5e-3", 7, -0.0015}, {".5", 2, 0.5}, {"+2.", 3, 2},   {"1.5D2", 5, 150}, {"7d-1 ", 4, 0.7},
        {"1e-999", 6, 0},        {"1..5", 0, 0}, {"1e5-3", 0, 0}, {"1e+5+", 0, 0},   {"1.5e3.2", 0, 0},
        {"1e2e3", 0, 0},         {"1-2", 0, 0},  {"1e999", 0, 0}, {"e5", 0, 0},      {"-x", 0, 0},
    };
    for (const auto& [text, taken, value] : cases) {
        AUXStreamBufODInImpl source(text, Mode::Text);
        double scanned = 0;
        EXPECT_EQ(source.readDoubleText(scanned), taken) << text;
        EXPECT_DOUBLE_EQ(scanned, value) << text;
    }
}

TEST(ByteSource, ReadsWordsAndCharactersOfTextOnly)
{
    // White space before a word isn't counted, and one character after it is consumed: the blank
    // after "word", the "\r" after "next".
    AUXStreamBufODInImpl source("\t\r\n word next\r\nline", Mode::Text);
    std::string_view word;
    EXPECT_EQ(source.readWord(word), 4u);
    EXPECT_EQ(word, "word");
    EXPECT_EQ(source.rest(), "next\r\nline");
    // A word that ends its line ends at the line break.
    EXPECT_EQ(source.readWord(word), 4u);
    EXPECT_EQ(source.rest(), "\nline");
    EXPECT_EQ(source.readWord(word), 4u);
    EXPECT_EQ(source.readWord(word), 0u);
    EXPECT_EQ(word, "");

    char character = 'q';
    EXPECT_EQ(source.readChar(character), 0u);
    EXPECT_EQ(character, 'q');

    // setMode returns the mode that held before. In binary mode the text scans take nothing and
    // leave the position at 0.
    EXPECT_EQ(source.setMode(Mode::Binary), Mode::Text);
    source.seek(0, SeekOrigin::Start);
    EXPECT_EQ(source.readWord(word), 0u);
    std::int32_t integer = 0;
    EXPECT_EQ(source.readLongText(integer), 0u);
    EXPECT_EQ(source.tell(), 0u);
}

TEST(ByteSource, ReadsBinaryNumbersLittleEndianAndAbnormalRealsAsZero)
{
    constexpr double kAbnormal[] = {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN(), 1.5};
    // Low byte first, these are 0x80000001, or -2147483648 + 1.
    std::string bytes("\x01\x00\x00\x80", 4);
    for (const double value : kAbnormal)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);

    AUXStreamBufODInImpl source(bytes);
    std::int32_t integer = 0;
    EXPECT_EQ(source.readLong(integer), 4u);
    EXPECT_EQ(integer, -2147483647);
    for (const double expected : {0.0, 0.0, 0.0, 1.5}) {
        double value = -1;
        EXPECT_EQ(source.readDouble(value), 8u);
        EXPECT_EQ(value, expected);
    }
    // All 36 bytes, 4 and four times 8, are read by now.
    EXPECT_THROW(source.readLongBinary(integer), OdError);

    source.seek(0, SeekOrigin::Start);
    source.setMode(Mode::Text);
    EXPECT_EQ(source.readLongBinary(integer), 0u);
    EXPECT_EQ(source.tell(), 0u);
    EXPECT_THROW(source.seek(1, SeekOrigin::End), OdError);
}

TEST(ByteSink, WritesNumbersInTheMachinesOrderAndTextByPrintfsRules)
{
    std::string data;
    AUXStreamBufODOutImpl sink(data);
    EXPECT_EQ(sink.writeLong(0x01020304), 4u);
    EXPECT_EQ(sink.writeByte(7), 1u);
    EXPECT_EQ(sink.writeDouble(-2.0), 8u);
    // -2.0 is 0xC000000000000000, so its one byte that isn't zero comes last. The explicit length
    // of 13 keeps the zeros, at the first of which a plain literal would end.
    EXPECT_EQ(data, std::string("\x04\x03\x02\x01\x07\0\0\0\0\0\0\0\xC0", 13));

    data.clear();
    EXPECT_EQ(sink.printf("%d %s %.14lg|", -5, "ab", 0.1), 10u);
    EXPECT_EQ(data, "-5 ab 0.1|");
}

} // namespace
} // namespace zkx::ACIS
