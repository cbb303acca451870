/*
 * Holds the bit-level codes, checksums and LZ77 coding of DWG to exact bits and bytes. Values are
 * written with BitWriter and compared as text or by length, then read back with BitReader, while
 * other readings start from bytes given by hand. Damaged or short input must throw OdError, except
 * that a copy too long for the output is cut at its end.
 */
#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/bit_writer.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/bits/lz77.h"

#include <gtest/gtest.h>

#include <random>

namespace zkx::dwg {
namespace {

std::string bitsOf(const BitWriter& out)
{
    std::string text;
    // Runs to the bit count rather than the byte count, so the padding of a last, partly filled
    // byte stays out of the text. The highest bit of a byte comes first.
    for (std::size_t i = 0; i < out.bitCount(); ++i)
        text += out.data()[i / 8] >> (7 - i % 8) & 1 ? '1' : '0';
    return text;
}

TEST(BitCodes, EachValueTakesItsShortestForm)
{
    BitWriter out;
    out.bitShort(257);
    out.bitShort(0);
    out.bitShort(256);
    out.bitLong(15);
    out.bitDouble(1.0);
    out.reference({ReferenceKind::HardPointer, 0x5E7});
    // A two-bit prefix picks the form: 257 is 00 and two bytes, low byte first, while 0 and 256
    // are prefixes alone, 10 and 11. 15 fits one byte after 01. The reference is code 5, a count
    // of 2, then the bytes 05 E7.
    EXPECT_EQ(bitsOf(out), "000000000100000001"
                           "10"
                           "11"
                           "0100001111"
                           "01"
                           "010100100000010111100111");

    BitReader in(out.data());
    EXPECT_EQ(in.bitShort(), 257);
    EXPECT_EQ(in.bitShort(), 0);
    EXPECT_EQ(in.bitShort(), 256);
    EXPECT_EQ(in.bitLong(), 15u);
    EXPECT_EQ(in.bitDouble(), 1.0);
    EXPECT_EQ(in.reference().handle, 0x5E7u);
}

TEST(BitCodes, APatchedRealStoresOnlyTheBytesThatDiffer)
{
    constexpr std::uint64_t kBase = 0x4011223344556677;
    // The prefix takes 2 bits. With the low four bytes changed 32 more follow, with the low six
    // 48, and with a change in the top two the whole 64.
    const std::pair<std::uint64_t, std::size_t> cases[] = {
        {kBase, 2}, {0x40112233AABBCCDD, 34}, {0x4011EEFFAABBCCDD, 50}, {0x8000000000000000, 66}};
    for (const auto& [pattern, bitCount] : cases) {
        BitWriter out;
        out.patchedDouble(std::bit_cast<double>(pattern), std::bit_cast<double>(kBase));
        EXPECT_EQ(out.bitCount(), bitCount);
        const double read = BitReader(out.data()).patchedDouble(std::bit_cast<double>(kBase));
        // Compared as bit patterns, since the last case is negative zero, which as a double would
        // also equal plain zero.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), pattern);
    }
}

TEST(BitCodes, ModularNumbersAndHandlesAreReadFromTheirBytes)
{
    const Bytes bytes = {0x82, 0x24, 0x85, 0x4B, 0x31, 0xF4, 0x8D, 0x00, 0x60, 0xC1,
                         0x02, 0x48, 0x3F, 2,    3,    4,    5,    6,    7,    8};
    BitReader in(bytes);
    // Low groups come first and the top bit says that more follow: 0x82 0x24 is 2 + (0x24 << 7) =
    // 4610. In the signed form bit 0x40 of the last byte is the sign, so 0x85 0x4B is -(5 + (11 <<
    // 7)) = -1413. The short form joins 15-bit groups: 0x7431 + (0x8D << 15) = 4650033.
    EXPECT_EQ(in.modularChar(), 4610u);
    EXPECT_EQ(in.signedModularChar(), -1413);
    EXPECT_EQ(in.modularShort(), 4650033u);
    // Relative to 10: code 6 means one more, giving 11, and code 12 subtracts the one byte that
    // follows, 10 - 2 = 8. Code 4 holds the handle itself, here in all eight bytes.
    EXPECT_EQ(in.reference(10).handle, 11u);
    EXPECT_EQ(in.reference(10).handle, 8u);
    EXPECT_EQ(in.reference().handle, 0x3F02030405060708u);
}

TEST(BitCodes, NothingIsReadOrAllocatedPastTheEnd)
{
    const Bytes bytes = {0x00, 0xFF};
    EXPECT_THROW(BitReader(bytes).bitDouble(), OdError);
    EXPECT_THROW(BitReader(bytes).bytes(SIZE_MAX), OdError);
    EXPECT_THROW(BitReader(bytes).splitAt(17), OdError);
    BitReader front(bytes);
    // The split leaves nine bits in front and returns the other seven, all ones, which rest() pads
    // with a zero to 0xFE. The front then has too few bits for a short, though the buffer itself
    // holds sixteen.
    EXPECT_EQ(front.splitAt(9).rest(), Bytes{0xFE});
    EXPECT_THROW(front.rawShort(), OdError);
}

TEST(Checksums, GiveTheirKnownValues)
{
    EXPECT_EQ(crc16(Bytes{0x00, 0x02}), 0x01D0);
    EXPECT_EQ(crc16(asBytes("The quick brown fox")), 0xEF29);
    // Two running sums: the low half is 1 + 2 + 3 = 6, the high half adds up the sums so far, 1 +
    // 3 + 6 = 10.
    EXPECT_EQ(pageChecksum(0, Bytes{1, 2, 3}), 10u << 16 | 6);
}

TEST(Lz77, ExpandsEachFormOfCopy)
{
    // 0x01 announces four literals. 0x5D 0x00 copies four bytes from four back, and its low two
    // bits add one literal, the x. 0x23 copies five bytes from one back, overlapping its own
    // output, which makes six x in all. 0x11 ends the stream.
    const Bytes stream = {0x01, 'a', 'b', 'c', 'd', 0x5D, 0x00, 'x', 0x23, 0x00, 0x00, 0x11, 0x00, 0x00};
    Bytes out(32);
    out.resize(decompress(stream, out));
    EXPECT_EQ(asText(out), "abcdabcdxxxxxx");
}

TEST(Lz77, StaysWithinItsBuffers)
{
    Bytes out(8);
    EXPECT_THROW(decompress(Bytes{0x01, 1, 2, 3, 4, 0x40, 0x01}, out), OdError); // from before the start
    EXPECT_THROW(decompress(Bytes{0x0F, 1, 2}, out), OdError);                   // literals that are not there
    EXPECT_EQ(decompress(Bytes{0x01, 1, 2, 3, 4, 0x20, 0, 0, 0, 9, 0, 0}, out), out.size());
}

TEST(Lz77, CompressesRepeatsAtEveryDistanceWithoutLoss)
{
    std::mt19937 random(1);
    Bytes plain(0x7400);
    std::ranges::generate(plain, [&] { return static_cast<std::uint8_t>(random()); });
    for (std::size_t at = 0x800; at < plain.size() - 400;) {
        // The copy goes forward byte by byte, so a source that reaches into its target repeats
        // itself. A length is at most 303, which the margin of 400 in the loop keeps inside the
        // buffer.
        const std::size_t length = 4 + random() % 300, from = random() % at;
        for (std::size_t i = 0; i < length; ++i)
            plain[at + i] = plain[from + i];
        at += length + random() % 24;
    }
    const Bytes compressed = compress(plain);
    EXPECT_LT(compressed.size(), plain.size() / 2);
    Bytes out(plain.size());
    decompress(compressed, out);
    EXPECT_EQ(out, plain);
    EXPECT_LT(compress(Bytes(0x7400)).size(), 140u);
}

} // namespace
} // namespace zkx::dwg
