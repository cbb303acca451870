#pragma once

#include "kit/ge/curve3d.h"

#include <optional>
#include <vector>

namespace zkx {

/// How the first samples of a curved edge are chosen.
struct EdgeSampling {
    static constexpr std::size_t kFewestSamples = 6;

    /// When present the curve chooses, within this deviation or, for 0, by its own default. Else they are evenly
    /// spaced.
    std::optional<double> deviation;
    std::size_t count = kFewestSamples;
};

/// Ascending parameters that include both ends of `range`. A line gets no others, and a spline more than were asked
/// for where it would wind between them unseen.
std::vector<double> sampleEdgeCurve(const OdGeCurve3d& curve, const OdGeInterval& range, const EdgeSampling& sampling);

} // namespace zkx
