/*
 * Folds a parameter into a range by whole lengths, so 7 in [0, 5] gives 2.
 */
#include "kit/ge/interval.h"

#include <cmath>

namespace zkx {

double OdGeInterval::wrap(double t) const
{
    if (contains(t, 0))
        return t;
    const double wrapped = t - std::floor((t - lower_) / length()) * length();
    // Clamping removes what rounding leaves beyond a bound.
    return std::isfinite(wrapped) ? clamp(wrapped) : lower_;
}

} // namespace zkx
