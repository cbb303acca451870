/*
 * Decodes the packed values of a drawing: numbers whose length depends on their own bits, handles,
 * bytes and text. Each read moves a bit position that need not lie on a byte boundary, so values
 * must be read in the order in which they are stored. Numbers and handles that break their
 * encoding end in `throwMalformed`.
 */
#include "kit/dwg/bits/bit_reader.h"

#include "kit/base/error.h"

namespace zkx::dwg {

void throwMalformed(std::string_view cause)
{
    throw OdError_DwgObjectImproperlyRead(cause);
}

double BitReader::patchedDouble(double base)
{
    const auto pattern = std::bit_cast<std::uint64_t>(base);
    // Two bits tell how much of `base` is replaced: nothing, the low four bytes, the low six, or
    // all eight.
    switch (bits(2)) {
    case 0: return base;
    case 1: return std::bit_cast<double>((pattern >> 32 << 32) | rawLong());
    case 2: {
        // Read in a statement of its own, because `|` doesn't fix which operand is evaluated
        // first, and these two bytes come before the other four.
        const std::uint64_t middle = rawShort();
        return std::bit_cast<double>((pattern >> 48 << 48) | middle << 32 | rawLong());
    }
    default: return rawDouble();
    }
}

std::uint64_t BitReader::modularChar()
{
    std::uint64_t value = 0;
    // Seven bits a byte, lowest first, and the top bit says that more follow: 0x82 0x24 is 2 + 36
    // * 128 = 4610.
    for (unsigned shift = 0; shift < 64; shift += 7) {
        const std::uint64_t group = byte();
        value |= (group & 0x7F) << shift;
        if (!(group & 0x80))
            return value;
    }
    throwMalformed("a number has too many digits");
}

std::int64_t BitReader::signedModularChar()
{
    std::int64_t value = 0;
    for (unsigned shift = 0; shift < 56; shift += 7) {
        const std::int64_t group = byte();
        // The last byte gives up a bit, 0x40, for the sign: 0x85 0x4B is -(5 + 11 * 128) = -1413.
        // Eight bytes hold at most 55 bits of value, so negating can't overflow.
        if (!(group & 0x80)) {
            value |= (group & 0x3F) << shift;
            return group & 0x40 ? -value : value;
        }
        value |= (group & 0x7F) << shift;
    }
    throwMalformed("a number has too many digits");
}

std::uint32_t BitReader::modularShort()
{
    const std::uint32_t low = rawShort();
    if (!(low & 0x8000))
        return low;
    const std::uint32_t high = rawShort();
    if (high & 0x8000)
        throwMalformed("a number has too many digits");
    // Two groups of 15 bits, the low one first: 0x8001 0x0002 is 1 + 2 * 32768 = 65537.
    return (low & 0x7FFF) | high << 15;
}

Reference BitReader::reference(std::uint64_t base)
{
    // These codes give a handle relative to `base`: with base 0x50, the bytes 0xC1 0x03 mean 0x4D.
    // Other codes are the reference's kind, and the value is the handle itself.
    enum RelativeCode { Next = 6, Previous = 8, Forward = 0xA, Backward = 0xC };
    const unsigned head = byte();
    const unsigned code = head >> 4;
    unsigned length = head & 0xF;
    if (length > 8)
        throwMalformed("a handle is too long");
    std::uint64_t value = 0;
    // Eight bytes are read as one and seven, so `bits` is never asked for more than 56.
    if (length == 8) {
        value = std::uint64_t{byte()} << 56;
        --length;
    }
    if (length != 0)
        value |= bits(length * 8);

    switch (code) {
    case Next: return {ReferenceKind::SoftPointer, base + 1};
    case Previous: return {ReferenceKind::SoftPointer, base - 1};
    case Forward: return {ReferenceKind::SoftPointer, base + value};
    case Backward: return {ReferenceKind::SoftPointer, base - value};
    default: return {static_cast<ReferenceKind>(code), value};
    }
}

void BitReader::read(std::span<std::uint8_t> out)
{
    const std::size_t at = advance(out.size() * 8);
    const std::uint8_t* from = bytes_.data() + at / 8;
    const unsigned shift = at % 8;
    if (shift == 0) {
        std::copy_n(from, out.size(), out.begin());
        return;
    }
    // With a shift of 3, a byte is the low 5 bits of one and the top 3 of the next. The last round
    // reads one byte further, which an unaligned run reaches into anyway.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(from[i] << shift | from[i + 1] >> (8 - shift));
}

Bytes BitReader::bytes(std::size_t count)
{
    Bytes result(checkedCount(count, 8));
    read(result);
    return result;
}

std::string BitReader::text(std::size_t length)
{
    std::string result(checkedCount(length, 8), '\0');
    read({reinterpret_cast<std::uint8_t*>(result.data()), result.size()});
    // The text ends at its first null, though the position has moved past all `length` bytes.
    result.resize(std::strlen(result.c_str()));
    return result;
}

Bytes BitReader::rest()
{
    Bytes result = bytes(bitsLeft() / 8);
    // Fewer than 8 bits are left here, and they go to the top of a last byte: 101 becomes 0xA0.
    if (const auto odd = static_cast<unsigned>(bitsLeft()))
        result.push_back(static_cast<std::uint8_t>(bits(odd) << (8 - odd)));
    return result;
}

std::uint64_t BitReader::lastWordAt(std::size_t offset) const
{
    // At most 8 bytes may follow `offset`. The first becomes the highest and missing ones count as
    // zero: 0x12 0x34 gives 0x1234000000000000.
    std::uint8_t padded[8] = {};
    std::ranges::copy(bytes_.subspan(offset), padded);
    return __builtin_bswap64(load<std::uint64_t>(padded));
}

} // namespace zkx::dwg
