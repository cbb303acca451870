#pragma once

#include "zkxfiles/zkxfiles.h"

#include <cstdint>
#include <vector>

namespace zkx::test {

/// What the host's progress callback `recordProgress` was given, in order. Clear it before the call under test.
inline std::vector<std::int32_t> progressReports;

inline void ZKX_CALLBACK recordProgress(std::int32_t percent)
{
    progressReports.push_back(percent);
}

} // namespace zkx::test
