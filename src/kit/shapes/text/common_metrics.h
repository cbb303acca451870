#pragma once

#include <optional>

/// The metrics that Arial and the fall-back face share, for the characters that most drawings keep to. They spare
/// those drawings the loading of the machine's fonts, which takes longer than converting them. In capital heights.
namespace zkx {

/// Nothing for a character outside printable ASCII and the signs of the %% codes.
std::optional<double> commonAdvance(char32_t character);
/// How far descenders reach below the baseline.
double commonDescent();

} // namespace zkx
