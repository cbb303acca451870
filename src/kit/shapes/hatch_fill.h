#pragma once

#include "kit/db/entities/hatch.h"
#include "kit/ge/hatch_strokes.h"

#include <optional>
#include <vector>

/// What a hatch covers, in the coordinates of its plane.
namespace zkx {

using HatchContour = std::vector<OdGePoint2d>;

/// The rings whose even-odd inside is filled: the loops that the hatch's island style heeds, sampled within
/// `deviation` (0: smoothly).
std::vector<HatchContour> hatchContours(const HatchFields& hatch, double deviation = 0.0);

/// The line families that the hatch's pattern name, scale and angle stand for; none for a solid fill, or a name
/// that `patterns` does not know.
OdHatchPattern scaledPattern(const HatchFields& hatch, const OdHatchPatternManager& patterns);

/// A line or a dash; a dot when both ends are one.
using HatchStroke = OdGeBoundarySegment;

inline constexpr std::size_t kMaxHatchStrokes = 100'000;

/// The lines, dashes and dots of `pattern` inside `contours`. Nothing when they would be more than about `limit`,
/// which is found out at a cost in proportion to `limit`; such a pattern looks like a solid fill.
std::optional<std::vector<HatchStroke>> hatchStrokes(std::span<const HatchContour> contours,
                                                     const OdHatchPattern& pattern,
                                                     std::size_t limit = kMaxHatchStrokes);

} // namespace zkx
