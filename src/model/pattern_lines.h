#pragma once

#include "model/geometry.h"

#include <cstdint>
#include <vector>

namespace zkx {

/// One family of parallel lines of a hatch pattern.
struct DocPatternLine {
    double angle = 0;
    Point2d origin;
    Point2d offset;             ///< from one line to the next, already turned by `angle`
    std::vector<double> dashes; ///< positive a dash, negative a gap, 0 a dot
};

/// Pattern lines as the stream holds them: 42 bytes each, then 8 for each dash. Count and bytes travel apart, so
/// loaded ones need not agree.
struct PackedPatternLines {
    std::int16_t count = 0;
    std::vector<std::uint8_t> bytes;

    /// Does nothing once `count` can grow no further; keeps as many dashes as their 16-bit count allows.
    void append(const DocPatternLine& line);

    /// At most `count` lines: those before the first that does not lie wholly within the bytes.
    std::vector<DocPatternLine> unpack() const;
};

/// Turns and scales the lines that `unpack` gives. A scale of 0 is taken as 1.
void transformPatternLines(PackedPatternLines& lines, double rotation, double scale);

} // namespace zkx
