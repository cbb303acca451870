/*
 * Turns counted steps into percentages for the host and holds back those that barely differ from
 * the last one reported.
 */
#include "module/services/progress_meter.h"

#include <algorithm>
#include <limits>

namespace zkx {
namespace {

constexpr double kSmallestGrowth = 0.7;
constexpr double kLargestPercentage = std::numeric_limits<std::int32_t>::max();

} // namespace

void ProgressMeter::meterProgress()
{
    ++count_;
    if (limit_ <= 0)
        return;
    const double now = static_cast<double>(count_) * 100.0 / limit_;
    const double before = static_cast<double>(countAtLastReport_) * 100.0 / limit_;
    // With a limit of 200, step 1 stands at 0.5 and stays silent; step 2 reaches 1.0 and reports
    // 1.
    if (now - before > kSmallestGrowth) {
        countAtLastReport_ = count_;
        host_.reportProgress(static_cast<std::int32_t>(std::min(now, kLargestPercentage)));
    }
}

void ProgressMeter::restart()
{
    count_ = countAtLastReport_ = 0;
    host_.reportProgress(0);
}

} // namespace zkx
