/*
 * Turns values into SAT text and passes them straight to the sink, keeping no text of its own.
 * Numbers are formatted in a small local buffer, words and strings are written as they are, and
 * the version decides between older and newer spellings. The only state that changes between calls
 * is the indent level, which the subtype marks move and new lines turn into tabs.
 */
#include "acis/io/streams/text_out.h"

#include "acis/io/exception.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace zkx::ACIS {
namespace {

constexpr int kDoubleDigits = 14;
constexpr int kParameterDigits = 6;

/// A reader that does not know the record takes any "#" outside a marked string for its end.
std::string withoutRecordEnd(std::string_view text)
{
    std::string safe(text);
    std::ranges::replace(safe, '#', '_');
    return safe;
}

} // namespace

/// A sign such as "$", a number as `to_chars` writes it ("%d", or "%.*g" in the C locale), and a space.
template <class... Arguments> void AUXStreamOutTextOD::writeNumber(std::string_view sign, Arguments... arguments)
{
    constexpr std::size_t kLongestSign = 1;
    std::array<char, 40> text;
    char* start = std::ranges::copy(sign.substr(0, kLongestSign), text.data()).out;
    // The last byte of the buffer is held back from `to_chars`, so that the space always has room.
    char* end = std::to_chars(start, text.data() + text.size() - 1, arguments...).ptr;
    *end++ = ' ';
    sink_.write(text.data(), 1, static_cast<std::size_t>(end - text.data()));
}

void AUXStreamOutTextOD::writeParameter(double value)
{
    writeNumber("", value, std::chars_format::general, kParameterDigits);
}

void AUXStreamOutTextOD::writeRecordNumber(std::int32_t number)
{
    sink_.printf("-%d ", number);
}

void AUXStreamOutTextOD::writeLong(std::int32_t value)
{
    writeNumber("", value);
}

void AUXStreamOutTextOD::writeDouble(double value)
{
    if (!std::isfinite(value))
        throwUnexpected("a number is not finite");
    const double magnitude = std::abs(value);
    // The limit test must come before the cast below, because casting a real outside the integer's
    // range is undefined. -2147483648 is just past the limit and is written as a real.
    const bool fitsLong = magnitude * scale_ < 1 && magnitude <= std::numeric_limits<std::int32_t>::max();
    // Negative zero equals 0 and so is written as "0", not "-0".
    if (fitsLong && value == static_cast<std::int32_t>(value))
        writeLong(static_cast<std::int32_t>(value));
    else
        writeNumber("", value, std::chars_format::general, kDoubleDigits);
}

void AUXStreamOutTextOD::writeVector(const OdGeVector3d& vector)
{
    writeDouble(vector.x);
    writeDouble(vector.y);
    writeDouble(vector.z);
}

void AUXStreamOutTextOD::writeString(std::string_view text)
{
    // The length counts bytes and goes ahead of the text: "abc" becomes "@3 abc ", or "3 abc " in
    // versions without the sign.
    writeNumber(version_ >= kFirstVersionWithStringSign ? "@" : "", text.size());
    writeWord(text);
}

void AUXStreamOutTextOD::writePointer(AUXPointer pointer)
{
    writeNumber("$", pointer.index);
}

void AUXStreamOutTextOD::writeLogical(bool value, const LogicalWords& words)
{
    if (version_ < 200)
        writeLong(value ? 1 : 0);
    else
        writeWord(value ? words.trueWord : words.falseWord);
}

void AUXStreamOutTextOD::writeMark(Mark mark)
{
    // Begin and end marks must pair up: the level is unsigned, so an end without a begin would
    // wrap it round to a huge number of tabs. The record's end has no space behind it and leaves
    // the level alone.
    switch (mark) {
    case Mark::SubtypeBegin:
        writeWord("{");
        ++indentLevel_;
        break;
    case Mark::SubtypeEnd:
        writeWord("}");
        --indentLevel_;
        break;
    case Mark::RecordEnd: writeText("#\r\n"); break;
    }
}

void AUXStreamOutTextOD::newLine()
{
    writeText("\r\n");
    for (std::size_t level = 0; level < indentLevel_; ++level)
        sink_.writeByte('\t');
}

void AUXStreamOutTextOD::writeRawText(std::string_view text)
{
    // Raw text carries no length, so "a#b" goes out as "a_b" whatever the version.
    writeWord(withoutRecordEnd(text));
}

void AUXStreamOutTextOD::writeRawString(std::string_view text)
{
    if (version_ >= kFirstVersionWithStringSign)
        writeString(text);
    else
        writeString(withoutRecordEnd(text));
}

void AUXStreamOutTextOD::writeWord(std::string_view word)
{
    writeText(word);
    sink_.writeByte(' ');
}

} // namespace zkx::ACIS
