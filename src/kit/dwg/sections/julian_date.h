#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zkx::dwg {

/// A date or a duration as files store it.
struct JulianDate {
    static constexpr double kMillisecondsPerDay = 86'400'000;

    std::int32_t day = 0;
    std::int32_t millisecond = 0;

    /// What is out of range gives day 0.
    static JulianDate fromDays(double days)
    {
        if (!(days >= 0 && days < INT32_MAX))
            return {};
        const double whole = std::floor(days);
        const double rest = std::min(std::round((days - whole) * kMillisecondsPerDay), kMillisecondsPerDay - 1);
        return {static_cast<std::int32_t>(whole), static_cast<std::int32_t>(rest)};
    }

    double days() const { return day + millisecond / kMillisecondsPerDay; }
};

} // namespace zkx::dwg
