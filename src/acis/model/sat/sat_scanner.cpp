/*
 * Moves one pointer through a NUL-terminated text and cuts words, counted strings and numbers from
 * it. Most reads first pass white space through peek, and words and numbers stop before a mark
 * without passing it. A malformed number or length throws through syntaxError, so no caller
 * receives a half-read value.
 */
#include "acis/model/sat/sat_scanner.h"

#include "kit/base/error.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace zkx::sat {
namespace {

constexpr char kMarks[] = "{}#";

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isMark(char c)
{
    return c == '{' || c == '}' || c == '#' || c == SatScanner::kEnd;
}

bool endsWord(char c)
{
    return isSpace(c) || isMark(c);
}

} // namespace

void syntaxError(std::string_view text)
{
    throwOdError(OdResult::FileInternalError, text);
}

// Both pointers look into text_, which must therefore stay declared before them and never be
// changed afterwards.
SatScanner::SatScanner(std::string text)
    : text_(std::move(text)), next_(text_.c_str()), end_(next_ + std::strlen(next_))
{
}

char SatScanner::peek()
{
    while (isSpace(*next_))
        ++next_;
    return *next_;
}

bool SatScanner::accept(char c)
{
    // Refusing kEnd keeps next_ from stepping over the terminator.
    if (peek() != c || c == kEnd)
        return false;
    ++next_;
    return true;
}

bool SatScanner::atMark()
{
    return isMark(peek());
}

char SatScanner::skipToMark()
{
    next_ += std::strcspn(next_, kMarks);
    return *next_;
}

std::string_view SatScanner::nextString()
{
    peek();
    const char* start = next_;
    while (!endsWord(*next_))
        ++next_;
    return {start, next_};
}

std::string_view SatScanner::peekCountedString()
{
    accept('@');
    const int length = readInt();
    // Just one separator is dropped: in "@3  ab" the second blank is the first of the three
    // characters.
    if (isSpace(*next_))
        ++next_;
    if (length < 0 || static_cast<std::size_t>(length) > remaining())
        syntaxError("Bad string length");
    return {next_, next_ + length};
}

std::string_view SatScanner::readCountedString()
{
    const std::string_view text = peekCountedString();
    next_ += text.size();
    return text;
}

std::string_view SatScanner::nextQuotedString()
{
    const std::string_view text = peekCountedString();
    // Checked before next_ moves; a wrong length would otherwise swallow a brace or the end of the
    // record.
    if (std::ranges::any_of(text, isMark))
        syntaxError("Bad string length");
    next_ += text.size();
    return text;
}

const char* SatScanner::numberStart()
{
    // std::from_chars does not accept a leading plus sign.
    return peek() == '+' ? next_ + 1 : next_;
}

void SatScanner::finishNumber(const char* end)
{
    // The number must fill its word: "12abc" fails, and so does "1.5" read as an int.
    if (!end || !endsWord(*end))
        syntaxError("Expected a number");
    next_ = end;
}

int SatScanner::readInt()
{
    int value = 0;
    const auto [end, error] = std::from_chars(numberStart(), end_, value);
    finishNumber(error == std::errc() ? end : nullptr);
    return value;
}

double SatScanner::readDouble()
{
    double value = 0;
    const char* start = numberStart();
    const auto [end, error] = std::from_chars(start, end_, value);
    // A range error leaves value at 0. "1e-400" has a minus after its first character and is taken
    // as that 0, while "1e400" and "-1e400" are errors.
    const bool underflows =
        error == std::errc::result_out_of_range && std::string_view(start, end).find('-', 1) != std::string_view::npos;
    finishNumber((error == std::errc() && std::isfinite(value)) || underflows ? end : nullptr);
    return value;
}

aVector SatScanner::readVector()
{
    // Braces evaluate from left to right, which keeps x, y and z in the order of the text.
    return {readDouble(), readDouble(), readDouble()};
}

void SatScanner::skipDoubles(long long count)
{
    for (; count > 0; --count)
        readDouble();
}

} // namespace zkx::sat
