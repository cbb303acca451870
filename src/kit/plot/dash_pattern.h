#pragma once

#include "kit/plot/clip_box.h"

#include <span>
#include <vector>

namespace zkx::plot {

/// A linetype's pattern, in device units: dashes positive, gaps negative, dots 0.
struct DashPattern {
    std::vector<double> elements;

    /// The sum of the lengths that the elements stand for.
    double length() const;
    /// Whether lines drawn with it are continuous: no gaps, or a pattern too fine to be seen at `resolution`.
    bool isContinuous(double resolution) const;
};

inline constexpr std::size_t kMaxDashesPerChain = 20'000;

/// The dashes and dots of `pattern` along `chain`, the pattern starting anew at its first point. A pattern that would
/// give more than `limit` pieces, or has no length, gives the chain whole, as does a chain of one point or of a length
/// that is not finite.
std::vector<DeviceChain> cutIntoDashes(std::span<const DevicePoint> chain, const DashPattern& pattern,
                                       std::size_t limit = kMaxDashesPerChain);

} // namespace zkx::plot
