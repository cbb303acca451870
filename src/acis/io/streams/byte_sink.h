#pragma once

#include <fmt/printf.h>

#include <cstdint>
#include <string>

namespace zkx::ACIS {

/// Where the output streams put the bytes of save data. Numbers go in the machine's byte order, which is
/// little-endian.
class AUXStreamBufODOut {
public:
    virtual ~AUXStreamBufODOut() = default;

    /// `size` × `count` bytes; answers their number.
    virtual std::size_t write(const void* buffer, std::size_t size, std::size_t count) = 0;

    /// Formatted by the rules of C's printf, in no locale; answers the number of characters, which end in no zero.
    template <class... Arguments> std::size_t printf(std::string_view format, const Arguments&... arguments)
    {
        const std::string text = fmt::sprintf(format, arguments...);
        return write(text.data(), 1, text.size());
    }

    std::size_t writeLong(std::int32_t value) { return write(&value, sizeof value, 1); }
    std::size_t writeByte(std::uint8_t value) { return write(&value, sizeof value, 1); }
    std::size_t writeDouble(double value) { return write(&value, sizeof value, 1); }
};

/// Appends to a string, which is to be handed to the kit's stream and must outlive it. The streams may hold it as it
/// is, so that a write costs no more than an append.
class AUXStreamBufODOutImpl final : public AUXStreamBufODOut {
public:
    explicit AUXStreamBufODOutImpl(std::string& data) : data_(data) {}

    std::size_t write(const void* buffer, std::size_t size, std::size_t count) override
    {
        data_.append(static_cast<const char*>(buffer), size * count);
        return size * count;
    }

    // The same as the base's, but bound to this `write` at compile time.
    std::size_t writeLong(std::int32_t value) { return write(&value, sizeof value, 1); }
    std::size_t writeByte(std::uint8_t value)
    {
        data_.push_back(static_cast<char>(value));
        return 1;
    }
    std::size_t writeDouble(double value) { return write(&value, sizeof value, 1); }

private:
    std::string& data_;
};

} // namespace zkx::ACIS
