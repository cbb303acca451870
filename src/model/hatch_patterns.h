#pragma once

#include "model/fixed_text.h"
#include "model/pattern_lines.h"

#include <string_view>
#include <vector>

namespace zkx {

/// An entry of the header's table of named hatch patterns.
struct DocHatchPattern {
    FixedText<32> name;
    PackedPatternLines lines;
};

/// Appends the line that "angle, x, y, dx, dy, dash, ..." defines: the angle in degrees, and the offset along and
/// across the line. A value that is missing or no number is 0; at most 58 dashes are kept.
void parseHatchPatternLines(std::string_view definition, PackedPatternLines& lines);

/// The 53 metric patterns that every header starts with, in the order of the stream.
const std::vector<DocHatchPattern>& builtInHatchPatterns();

} // namespace zkx
