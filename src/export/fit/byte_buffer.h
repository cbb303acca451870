#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace zkx::fit {

using ByteBuffer = std::vector<std::byte>;

/// Appends a number, or a point's three, as they lie in memory.
template <class T>
    requires std::is_trivially_copyable_v<T>
void writeTo(ByteBuffer& buffer, const T& value)
{
    for (const std::byte byte : std::bit_cast<std::array<std::byte, sizeof(T)>>(value))
        buffer.push_back(byte);
}

} // namespace zkx::fit
