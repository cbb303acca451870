#include "kit/base/handle.h"

#include "platform/ascii.h"

#include <fmt/core.h>

namespace zkx {

OdDbHandle OdDbHandle::fromString(std::string_view text)
{
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            break;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    return OdDbHandle(value);
}

std::string OdDbHandle::toString() const
{
    return fmt::format("{:X}", value_);
}

} // namespace zkx
