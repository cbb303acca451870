#pragma once

#include <cstdint>
#include <span>

namespace zkx {

/// DWG and DXF hold SAT text with its printing characters in reverse order. This is its own inverse; it stops at a
/// zero byte.
inline void mirrorCharacters(std::span<std::uint8_t> text)
{
    for (std::uint8_t& value : text) {
        if (value == 0)
            break;
        if (value >= '!' && value <= '~')
            value = static_cast<std::uint8_t>('!' + '~' - value);
    }
}

} // namespace zkx
