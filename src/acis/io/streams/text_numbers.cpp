/*
 * Reads a number off the front of a text without allocating in the usual case, and reports its
 * length so that the caller can step past it. Both scans first find where `from_chars` may start,
 * then look at the character behind the digits to decide whether the number ended there. Reals
 * that fail this test get a second try on a copy of the token.
 */
#include "acis/io/streams/text_numbers.h"

#include "platform/ascii.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace zkx::ACIS {
namespace {

char characterAt(std::string_view text, std::size_t position)
{
    return position < text.size() ? text[position] : '\0';
}

bool isExponentLetter(char c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

bool isRealCharacter(char c)
{
    return isDecimalDigit(c) || c == '.' || c == '+' || c == '-' || isExponentLetter(c);
}

/// Where `from_chars`, which knows no plus sign, is to start; null when no digit or point follows the sign.
const char* startOfNumber(std::string_view text)
{
    const char sign = characterAt(text, 0);
    const char first = characterAt(text, sign == '+' || sign == '-' ? 1 : 0);
    if (!isDecimalDigit(first) && first != '.')
        return nullptr;
    // Only a plus is stepped over, since `from_chars` reads a minus itself; "+-5" has already been
    // turned down above.
    return text.data() + (sign == '+' ? 1 : 0);
}

/// The rare reals that `from_chars` does not take as they stand: "1.5D3", and those too small for a double.
std::optional<double> convertUnusualReal(std::string token)
{
    std::ranges::replace_if(token, isExponentLetter, 'e');
    const char* last = token.data() + token.size();
    double value = 0;
    const auto [end, error] = std::from_chars(startOfNumber(token), last, value);
    // On underflow `value` stays 0, so "1e-400" reads as 0, while "1e400" has no "e-" and is
    // refused.
    const bool underflows = error == std::errc::result_out_of_range && token.find("e-") != std::string::npos;
    if (end != last || (error != std::errc() && !underflows))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Scanned<std::int32_t>> scanLong(std::string_view text)
{
    const char* start = startOfNumber(text);
    if (!start)
        return std::nullopt;

    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(start, text.data() + text.size(), value);
    // Measured from the text and not from `start`, so a skipped plus counts: "+12 " gives 12 and
    // length 3.
    const auto length = static_cast<std::size_t>(end - text.data());
    const char next = characterAt(text, length);
    if (error != std::errc() || next == '.' || isExponentLetter(next))
        return std::nullopt;
    return Scanned<std::int32_t>{value, length};
}

std::optional<Scanned<double>> scanDouble(std::string_view text)
{
    const char* start = startOfNumber(text);
    if (!start)
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(start, text.data() + text.size(), value);
    const auto length = static_cast<std::size_t>(end - text.data());
    // "1.5D3" stops at the "D" with 1.5 read, so it must not be accepted here; the copy "1.5e3"
    // then gives 1500.
    if (error == std::errc() && !isRealCharacter(characterAt(text, length)))
        return Scanned<double>{value, length};

    const std::string token(text.begin(), std::ranges::find_if_not(text, isRealCharacter));
    if (const std::optional<double> unusual = convertUnusualReal(token))
        return Scanned<double>{*unusual, token.size()};
    return std::nullopt;
}

} // namespace zkx::ACIS
