#include "kit/dxf/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

} // namespace

std::optional<double> parseReal(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    if (text.empty())
        return 0.0;
    if (text.front() == '+')
        text.remove_prefix(1);

    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end && *stop == ',')
        return parseWithDecimalComma(text);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    return std::isfinite(value) ? value : 0.0;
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
    int value = 0;
    const char* const end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc() || value < kLowestCode || value > code::kLast || !std::all_of(stop, end, isBlank))
        return std::nullopt;
    return value;
}

} // namespace zkx::dxf
