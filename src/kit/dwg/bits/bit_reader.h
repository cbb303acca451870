#pragma once

#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/bits/reference.h"

#include <string>

namespace zkx::dwg {

/// Throws the error that stands for data that cannot be what it should be.
[[noreturn]] void throwMalformed(std::string_view cause);

/// A cursor over DWG's bit codes. Every read past the end throws, as `throwMalformed` does. The bytes outlive it.
class BitReader {
public:
    BitReader() = default;
    explicit BitReader(ByteSpan bytes) : bytes_(bytes), end_(bytes.size() * 8) {}

    /// In bits from the first byte.
    std::size_t position() const { return position_; }
    std::size_t bitsLeft() const { return end_ - position_; }
    void skip(std::size_t bitCount) { advance(bitCount); }

    /// Ends this cursor at the bit `position` and answers one over the bits from there on.
    BitReader splitAt(std::size_t position)
    {
        if (position < position_ || position > end_)
            throwMalformed("a size is out of range");
        BitReader rest = *this;
        rest.position_ = end_ = position;
        return rest;
    }

    /// Answers `count` once it is certain that so many items of at least `bitsEach` can follow.
    std::size_t checkedCount(std::uint64_t count, std::size_t bitsEach) const
    {
        if (count > bitsLeft() / bitsEach)
            throwMalformed("a count exceeds the data");
        return count;
    }

    /// From 1 to 56 bits, the first being the most significant.
    std::uint64_t bits(unsigned count)
    {
        const std::size_t at = advance(count);
        return wordAt(at / 8) << (at % 8) >> (64 - count);
    }

    bool bit() { return bits(1) != 0; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(bits(8)); }
    std::uint16_t bigEndianShort() { return static_cast<std::uint16_t>(bits(16)); }
    std::uint16_t rawShort() { return __builtin_bswap16(bigEndianShort()); }
    std::uint32_t rawLong() { return __builtin_bswap32(static_cast<std::uint32_t>(bits(32))); }

    std::uint64_t rawLongLong()
    {
        const std::uint64_t low = rawLong();
        return low | std::uint64_t{rawLong()} << 32;
    }

    double rawDouble() { return std::bit_cast<double>(rawLongLong()); }

    std::uint16_t bitShort()
    {
        switch (bits(2)) {
        case 0: return rawShort();
        case 1: return byte();
        case 2: return 0;
        default: return 256;
        }
    }

    std::uint32_t bitLong()
    {
        switch (bits(2)) {
        case 0: return rawLong();
        case 1: return byte();
        case 2: return 0;
        default: throwMalformed("an integer has an invalid code");
        }
    }

    double bitDouble()
    {
        switch (bits(2)) {
        case 0: return rawDouble();
        case 1: return 1.0;
        case 2: return 0.0;
        default: throwMalformed("a real has an invalid code");
        }
    }

    /// A real that is stored as the bytes in which it differs from `base`.
    double patchedDouble(double base);

    std::uint64_t modularChar();
    std::int64_t signedModularChar();
    std::uint32_t modularShort();

    /// Relative references count from `base`, and are answered as soft pointers.
    Reference reference(std::uint64_t base = 0);

    void read(std::span<std::uint8_t> out);
    Bytes bytes(std::size_t count);

    /// A structure that is laid out as it is stored.
    template <class Record> Record record()
    {
        std::uint8_t stored[sizeof(Record)];
        read(stored);
        return load<Record>(stored);
    }

    /// `length` bytes, cut at the first zero.
    std::string text(std::size_t length);
    /// The remaining bits, moved up to a byte boundary and padded with zeros.
    Bytes rest();

private:
    std::size_t advance(std::size_t bitCount)
    {
        if (bitCount > bitsLeft())
            throwMalformed("the data ends early");
        position_ += bitCount;
        return position_ - bitCount;
    }

    std::uint64_t wordAt(std::size_t offset) const
    {
        if (offset + 8 > bytes_.size()) [[unlikely]]
            return lastWordAt(offset);
        return __builtin_bswap64(load<std::uint64_t>(bytes_.data() + offset));
    }

    std::uint64_t lastWordAt(std::size_t offset) const;

    ByteSpan bytes_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
};

} // namespace zkx::dwg
