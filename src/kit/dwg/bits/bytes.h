#pragma once

#include "kit/base/stream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace zkx::dwg {

static_assert(std::endian::native == std::endian::little, "raw values are copied as they lie in memory");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// The part of `size` bytes from `offset` that lies within `bytes`; it may be short or empty.
inline ByteSpan clipped(ByteSpan bytes, std::uint64_t offset, std::uint64_t size = UINT64_MAX)
{
    if (offset >= bytes.size())
        return {};
    return bytes.subspan(offset, std::min<std::uint64_t>(size, bytes.size() - offset));
}

inline bool startsWith(ByteSpan bytes, ByteSpan start)
{
    return asText(bytes).starts_with(asText(start));
}

/// The little-endian value at `at`, which the caller knows to be long enough.
template <class T> T load(const std::uint8_t* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T> void store(std::uint8_t* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

inline void append(Bytes& bytes, ByteSpan more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

constexpr std::size_t roundedUp(std::size_t size, std::size_t step)
{
    return (size + step - 1) / step * step;
}

} // namespace zkx::dwg
