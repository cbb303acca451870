#pragma once

#include "kit/ge/point.h"

#include <span>
#include <vector>

namespace zkx {

struct Chord {
    OdGePoint2d start, end;
};

/// Joins chords, given in any order and direction, into one path.
///
/// A run begins with the first chord that is left. It grows by the first chord that touches either of its ends
/// within 1e-6, at its front when that chord touches both. When none does, the next run is appended, so a gap is
/// bridged and no chord is lost. Takes linear time for chords that come in order, or that lie along the path;
/// at worst n log n.
std::vector<OdGePoint2d> chainSegments(std::span<const Chord> chords);

} // namespace zkx
