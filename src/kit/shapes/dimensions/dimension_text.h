#pragma once

#include "kit/db/dimension_variables.h"

#include <string>
#include <string_view>

namespace zkx {

enum class MeasurementKind { Length, Radius, Diameter, Angle };

/// What a dimension reads, as the contents of a multiline text: `measurement` (drawing units or radians) scaled,
/// rounded and formatted by `style`, with its prefix, suffix, tolerances or limits, and alternate units.
/// A `userText` that is not empty takes its place, "<>" in it standing for the measurement and "[]" for the
/// alternate units. A single space asks for no text, and gives the empty string.
std::string dimensionText(double measurement, MeasurementKind kind, const DimensionVariables& style,
                          std::string_view userText = {});

} // namespace zkx
