#pragma once

#include "kit/dxf/group.h"

#include <optional>
#include <string_view>

namespace zkx::dxf {

/// Reads a real as leniently as other programs write them: blanks around it, a plus sign, a decimal comma, anything
/// after it. An empty text, and a value that is not finite, give 0. Nothing when the text is no number at all.
std::optional<double> parseReal(std::string_view text);

/// As `parseReal`, dropping any fraction.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// Reads a line that holds one whole number in the range of group codes, and nothing else but blanks.
std::optional<int> parseGroupCode(std::string_view line);

/// The whole part of `value`; 0 when that does not fit.
constexpr std::int64_t truncated(double value)
{
    constexpr double kLimit = 9e18;
    return value > -kLimit && value < kLimit ? static_cast<std::int64_t>(value) : 0;
}

} // namespace zkx::dxf
