#include "kit/base/handle.h"

#include <fmt/core.h>

namespace zkx {

OdDbHandle OdDbHandle::fromString(std::string_view text)
{
    std::uint64_t value = 0;
    for (const char c : text) {
        const int lower = c | 0x20;
        if (c >= '0' && c <= '9')
            value = value << 4 | static_cast<unsigned>(c - '0');
        else if (lower >= 'a' && lower <= 'f')
            value = value << 4 | static_cast<unsigned>(lower - 'a' + 10);
        else
            break;
    }
    return OdDbHandle(value);
}

std::string OdDbHandle::toString() const
{
    return fmt::format("{:X}", value_);
}

} // namespace zkx
