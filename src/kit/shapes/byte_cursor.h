#pragma once

#include "kit/base/error.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace zkx {

/// Reads little-endian values off the front of bytes that outlive it. Raises OdResult::EndOfFile at their end.
class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : rest_(bytes) {}

    std::size_t left() const { return rest_.size(); }
    std::string_view rest() const { return rest_; }

    std::string_view take(std::size_t count)
    {
        require(count, 1);
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T> T read()
    {
        static_assert(std::endian::native == std::endian::little && std::is_trivially_copyable_v<T>);
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    /// Raises unless `count` items of `size` bytes are left.
    void require(std::size_t count, std::size_t size) const
    {
        if (count > rest_.size() / size)
            throwOdError(OdResult::EndOfFile);
    }

private:
    std::string_view rest_;
};

} // namespace zkx
