#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zkx::ACIS {

/// A number at the start of a text, and how many characters it takes.
template <class Number> struct Scanned {
    Number value;
    std::size_t length;
};

/// Nothing when the text starts with no integer of 32 bits, or when its digits go on as a real.
std::optional<Scanned<std::int32_t>> scanLong(std::string_view text);

/// Nothing when the text starts with no finite real. The exponent's letter may be "D" too.
std::optional<Scanned<double>> scanDouble(std::string_view text);

} // namespace zkx::ACIS
