#pragma once

#include "kit/base/error.h"
#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/bits/reference.h"

#include <limits>
#include <utility>

namespace zkx::dwg {

/// Throws the error that stands for a value that the format cannot hold.
[[noreturn]] void throwTooLarge(std::string_view what, std::uint64_t value, std::uint64_t limit);

/// `value` as the narrower type in which a file stores it. Nothing is ever cut: it throws instead.
template <class Narrow> Narrow fitted(std::uint64_t value, std::string_view what)
{
    if (!std::in_range<Narrow>(value))
        throwTooLarge(what, value, std::numeric_limits<Narrow>::max());
    return static_cast<Narrow>(value);
}

/// Collects DWG's bit codes, each in its shortest form.
class BitWriter {
public:
    std::size_t bitCount() const { return size_ * 8 + pendingCount_; }
    /// What has been written, the last byte padded with zeros. Valid until the next write.
    ByteSpan data() const { return {buffer_.data(), size_ + (pendingCount_ != 0)}; }
    /// As `data`, leaving the writer empty.
    Bytes take();
    void reserve(std::size_t byteCount) { buffer_.reserve(byteCount); }
    void clear() { size_ = pendingCount_ = 0; }

    /// From 1 to 56 bits, the most significant first; `value` has no others.
    void bits(std::uint64_t value, unsigned count)
    {
        if (size_ + 8 > buffer_.size()) [[unlikely]]
            makeRoom(0);
        pending_ = pending_ << count | value;
        const unsigned total = pendingCount_ + count;
        const std::size_t at = size_;
        size_ += total / 8;
        pendingCount_ = total % 8;
        store(buffer_.data() + at, __builtin_bswap64(pending_ << (64 - total)));
    }

    void bit(bool value) { bits(value, 1); }
    void byte(std::uint8_t value) { bits(value, 8); }
    void bigEndianShort(std::uint16_t value) { bits(value, 16); }
    void rawShort(std::uint16_t value) { bits(__builtin_bswap16(value), 16); }
    void rawLong(std::uint32_t value) { bits(__builtin_bswap32(value), 32); }

    void rawLongLong(std::uint64_t value)
    {
        rawLong(static_cast<std::uint32_t>(value));
        rawLong(static_cast<std::uint32_t>(value >> 32));
    }

    void rawDouble(double value) { rawLongLong(std::bit_cast<std::uint64_t>(value)); }

    void bitShort(std::uint16_t value);
    void bitLong(std::uint32_t value);
    void bitDouble(double value);
    /// A real as the bytes in which it differs from `base`.
    void patchedDouble(double value, double base);

    void modularChar(std::uint64_t value);
    void signedModularChar(std::int64_t value);
    void modularShort(std::size_t value);
    void reference(Reference reference);

    void bytes(ByteSpan bytes);
    void zeros(std::size_t byteCount);
    /// The first `count` bits of `bytes`.
    void bitRun(ByteSpan bytes, std::size_t count);
    void padToByte();

    /// Fills in a raw long that was written as 0 at the bit `position`, and that at least a byte has followed.
    void patchRawLong(std::size_t position, std::uint32_t value);

private:
    void makeRoom(std::size_t byteCount);

    Bytes buffer_;
    std::size_t size_ = 0;      // whole bytes written
    std::uint64_t pending_ = 0; // its low bits are those of the unfinished byte
    unsigned pendingCount_ = 0;
};

} // namespace zkx::dwg
