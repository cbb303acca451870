#pragma once

#include <array>
#include <cstdint>

namespace zkx {

/// How finely faces are meshed. A tolerance whose magnitude is at most 1e-10 is not set.
struct TessellationSettings {
    std::uint32_t maxSamplesPerEdge = 10000;
    double chordTolerance = 0;           ///< In model units.
    double angleTolerance = 15;          ///< In degrees.
    std::array<double, 2> reserved{};    ///< Only compared, when a cached mesh is to be used again.
    std::uint16_t nurbsSubdivisions = 2; ///< Grid lines within each knot span.
    /// Samples of a curved edge whose faces need no grid; 0 leaves it to the curve.
    std::uint32_t edgeSegmentCount = 0;

    bool operator==(const TessellationSettings&) const = default;
};

} // namespace zkx
