/*
 * Reads the time, letting a number in the environment take the place of the system clock.
 */
#include "platform/clock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace zkx {

std::time_t currentTime()
{
    if (const char* frozen = std::getenv("SOURCE_DATE_EPOCH")) {
        long long seconds = 0;
        const char* end = frozen + std::strlen(frozen);
        // The whole value must parse: "12x", an empty value or one too large for long long falls
        // through to the clock.
        if (const auto [stop, error] = std::from_chars(frozen, end, seconds); error == std::errc() && stop == end)
            return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

} // namespace zkx
