#pragma once

#include <ctime>

namespace zkx {

/// Seconds since 1970. A process whose environment sets SOURCE_DATE_EPOCH, as reproducible builds and tests do, gets
/// that number instead, so that what it writes does not depend on when it ran.
std::time_t currentTime();

} // namespace zkx
