#include "acis/io/streams/text_out.h"

#include "acis/io/exception.h"

#include <algorithm>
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

template <class... Arguments> void AUXStreamOutTextOD::writeNumber(Arguments... arguments)
{
    std::array<char, 32> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, arguments...).ptr;
    *end++ = ' ';
    text_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void AUXStreamOutTextOD::writeParameter(double value)
{
    writeNumber(value, std::chars_format::general, kParameterDigits);
}

void AUXStreamOutTextOD::writeRecordNumber(std::int32_t number)
{
    text_ += '-';
    writeLong(number);
}

void AUXStreamOutTextOD::writeLong(std::int32_t value)
{
    writeNumber(value);
}

void AUXStreamOutTextOD::writeDouble(double value)
{
    if (!std::isfinite(value))
        throwUnexpected("a number is not finite");
    const double magnitude = std::abs(value);
    const bool fitsLong = magnitude * scale_ < 1 && magnitude <= std::numeric_limits<std::int32_t>::max();
    if (fitsLong && value == static_cast<std::int32_t>(value))
        writeLong(static_cast<std::int32_t>(value));
    else
        writeNumber(value, std::chars_format::general, kDoubleDigits);
}

void AUXStreamOutTextOD::writeVector(const OdGeVector3d& vector)
{
    writeDouble(vector.x);
    writeDouble(vector.y);
    writeDouble(vector.z);
}

void AUXStreamOutTextOD::writeString(std::string_view text)
{
    if (version_ >= kFirstVersionWithStringSign)
        text_ += '@';
    writeNumber(text.size());
    writeWord(text);
}

void AUXStreamOutTextOD::writePointer(AUXPointer pointer)
{
    text_ += '$';
    writeLong(pointer.index);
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
    switch (mark) {
    case Mark::SubtypeBegin:
        writeWord("{");
        ++indentLevel_;
        break;
    case Mark::SubtypeEnd:
        writeWord("}");
        --indentLevel_;
        break;
    case Mark::RecordEnd: text_ += "#\r\n"; break;
    }
}

void AUXStreamOutTextOD::newLine()
{
    text_.append("\r\n").append(indentLevel_, '\t');
}

void AUXStreamOutTextOD::writeRawText(std::string_view text)
{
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
    text_.append(word).push_back(' ');
}

} // namespace zkx::ACIS
