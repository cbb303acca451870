/*
 * Encodes values as DWG bit codes and appends them to a growing byte buffer. The codes go through
 * bits, which keeps the unfinished byte in pending_ and stores a whole word at a time, so the
 * buffer must reach at least eight bytes past the last whole byte written. Runs of bytes are
 * copied directly when the output is byte-aligned, and patchRawLong goes back to fill in a value
 * that becomes known later.
 */
#include "kit/dwg/bits/bit_writer.h"

#include <fmt/core.h>

namespace zkx::dwg {

void throwTooLarge(std::string_view what, std::uint64_t value, std::uint64_t limit)
{
    throw OdError(OdResult::NotRepresentable, fmt::format("{} is {}, and DWG holds at most {}", what, value, limit));
}

Bytes BitWriter::take()
{
    // The size has to be taken before clear resets the counts it is made from.
    buffer_.resize(data().size());
    clear();
    return std::exchange(buffer_, {});
}

void BitWriter::bitShort(std::uint16_t value)
{
    // The two-bit code and the payload go out in one call: 5 becomes 0x105 in 10 bits, that is 01
    // and then 00000101. From 257 on, the code 00 is simply the two zero bits above the swapped
    // value.
    if (value == 0)
        bits(2, 2);
    else if (value == 256)
        bits(3, 2);
    else if (value < 256)
        bits(0x100 | value, 10);
    else
        bits(__builtin_bswap16(value), 18);
}

void BitWriter::bitLong(std::uint32_t value)
{
    if (value == 0)
        bits(2, 2);
    else if (value < 256)
        bits(0x100 | value, 10);
    else
        bits(__builtin_bswap32(value), 34);
}

void BitWriter::bitDouble(double value)
{
    // Compares the bit pattern, not the value, so that -0.0 keeps its sign instead of becoming the
    // code for 0.0.
    if (std::bit_cast<std::uint64_t>(value) == 0) {
        bits(2, 2);
    } else if (value == 1.0) {
        bits(1, 2);
    } else {
        bits(0, 2);
        rawDouble(value);
    }
}

void BitWriter::patchedDouble(double value, double base)
{
    const auto pattern = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t difference = pattern ^ std::bit_cast<std::uint64_t>(base);
    if (difference == 0) {
        bits(0, 2);
    } else if (difference >> 32 == 0) {
        bits(1, 2);
        rawLong(static_cast<std::uint32_t>(pattern));
    } else if (difference >> 48 == 0) {
        // Bytes 4 and 5 go ahead of the low four; the top two are the same as in base and are left
        // out.
        bits(2, 2);
        rawShort(static_cast<std::uint16_t>(pattern >> 32));
        rawLong(static_cast<std::uint32_t>(pattern));
    } else {
        bits(3, 2);
        rawDouble(value);
    }
}

void BitWriter::modularChar(std::uint64_t value)
{
    // Seven bits to a byte, lowest first, with 0x80 on all but the last: 300 becomes AC 02.
    for (; value >= 0x80; value >>= 7)
        bits(0x80 | (value & 0x7F), 8);
    bits(value, 8);
}

void BitWriter::signedModularChar(std::int64_t value)
{
    auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    // The last byte gives up 0x40 to the sign and so has room for six bits only: -100 becomes E4
    // 40.
    for (; magnitude >= 0x40; magnitude >>= 7)
        bits(0x80 | (magnitude & 0x7F), 8);
    bits(magnitude | (value < 0 ? 0x40 : 0), 8);
}

void BitWriter::modularShort(std::size_t value)
{
    for (; value >= 0x8000; value >>= 15)
        rawShort(static_cast<std::uint16_t>(0x8000 | value));
    rawShort(static_cast<std::uint16_t>(value));
}

void BitWriter::reference(Reference reference)
{
    const auto length = static_cast<unsigned>(std::bit_width(reference.handle) + 7) / 8;
    const std::uint64_t head = static_cast<unsigned>(reference.kind) << 4 | length;
    if (length <= 4) {
        bits(head << length * 8 | reference.handle, 8 + length * 8);
        return;
    }
    // With five to eight handle bytes, the whole would exceed the 56 bits that one call takes.
    bits(head, 8);
    bits(reference.handle >> 32, (length - 4) * 8);
    bits(reference.handle & UINT32_MAX, 32);
}

void BitWriter::bytes(ByteSpan bytes)
{
    if (pendingCount_ == 0) {
        makeRoom(bytes.size());
        std::ranges::copy(bytes, buffer_.data() + size_);
        size_ += bytes.size();
        return;
    }
    // rawLong swaps what load has read, so the bytes keep their order while they are shifted into
    // place.
    for (; bytes.size() >= 4; bytes = bytes.subspan(4))
        rawLong(load<std::uint32_t>(bytes.data()));
    for (const std::uint8_t value : bytes)
        byte(value);
}

void BitWriter::zeros(std::size_t byteCount)
{
    for (std::size_t i = 0; i < byteCount; ++i)
        byte(0);
}

void BitWriter::bitRun(ByteSpan bytes, std::size_t count)
{
    count = std::min(count, bytes.size() * 8);
    this->bytes(bytes.first(count / 8));
    // Takes the upper bits of the next byte: 13 bits are one whole byte and then the top five of
    // the second.
    if (const unsigned odd = count % 8)
        bits(bytes[count / 8] >> (8 - odd), odd);
}

void BitWriter::padToByte()
{
    if (pendingCount_ != 0)
        bits(0, 8 - pendingCount_);
}

void BitWriter::patchRawLong(std::size_t position, std::uint32_t value)
{
    // The value may straddle five bytes. It is OR-ed in, so its 32 bits must still be zero, and
    // the fifth byte must exist even when nothing falls into it.
    const std::uint64_t word = std::uint64_t{__builtin_bswap32(value)} << (8 - position % 8);
    for (std::size_t i = 0; i < 5; ++i)
        buffer_[position / 8 + i] |= static_cast<std::uint8_t>(word >> (32 - 8 * i));
}

void BitWriter::makeRoom(std::size_t byteCount)
{
    constexpr std::size_t kSlack = 64;
    if (size_ + byteCount + 8 > buffer_.size())
        buffer_.resize(size_ + byteCount + std::min<std::size_t>(size_, 1 << 16) + kSlack);
}

} // namespace zkx::dwg
