#include "kit/dxf/numbers.h"

#include "platform/ascii.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace zkx::dxf {
namespace {

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::optional<double> parseWithDecimalComma(std::string_view text)
{
    std::string mended(text);
    std::ranges::replace(mended, ',', '.');
    return parseReal(mended);
}

/// A plain decimal of at most 15 digits, read exactly: its digits and its power of ten are both exact doubles, so the
/// one rounding of their quotient is the nearest double, as any reader of decimals finds it. Null for anything else.
std::optional<double> plainDecimal(std::string_view text)
{
    constexpr std::size_t kMostDigits = 15;
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool isNegative = text.starts_with('-');
    std::size_t at = isNegative ? 1 : 0;
    std::uint64_t units = 0;
    std::size_t digits = 0, decimals = 0;
    // Counted only at their end: units overflow only when there are more digits than a plain decimal has.
    const auto takeDigits = [&](std::size_t& count) {
        const std::size_t first = at;
        for (std::uint64_t digit;
             at < text.size() && (digit = static_cast<unsigned char>(text[at]) - std::uint64_t{'0'}) < 10; ++at)
            units = units * 10 + digit;
        count = at - first;
        digits += count;
    };
    std::size_t whole = 0;
    takeDigits(whole);
    if (at < text.size() && text[at] == '.') {
        ++at;
        takeDigits(decimals);
    }
    const bool goesOn = at < text.size() && (text[at] == 'e' || text[at] == 'E' || text[at] == ',');
    if (digits == 0 || digits > kMostDigits || goesOn)
        return std::nullopt;
    const double value = static_cast<double>(units) / kPowersOfTen[decimals];
    return isNegative ? -value : value;
}

/// Any real but a plain decimal, apart so that the usual one needs none of its work.
[[gnu::noinline]] std::optional<double> parseOtherReal(std::string_view text)
{
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end && *stop == ',')
        return parseWithDecimalComma(text);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

std::optional<double> parseReal(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    if (text.empty())
        return 0.0;
    if (text.front() == '+')
        text.remove_prefix(1);
    const std::optional<double> plain = plainDecimal(text);
    return plain ? plain : parseOtherReal(text);
}

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc() && stop == end)
        return value;
    const std::optional<double> real = parseReal(text);
    return real ? std::optional(truncated(*real)) : std::nullopt;
}

std::optional<int> parseGroupCode(std::string_view line)
{
    constexpr int kLowestCode = -5;
    line = withoutLeadingBlanks(line);

    // Nearly every code is a few digits and nothing else.
    constexpr std::size_t kMostDigits = 4;
    if (!line.empty() && line.size() <= kMostDigits && std::ranges::all_of(line, isDecimalDigit)) {
        int value = 0;
        for (const char c : line)
            value = value * 10 + (c - '0');
        return value <= code::kLast ? std::optional(value) : std::nullopt;
    }

    int value = 0;
    const char* const end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc() || value < kLowestCode || value > code::kLast || !std::all_of(stop, end, isBlank))
        return std::nullopt;
    return value;
}

} // namespace zkx::dxf
