/*
 * Computes the checksums of DWG data: a table-driven 16-bit CRC that takes eight bytes at a time,
 * and thin wrappers over zlib's CRC-32 and Adler-32.
 */
#include "kit/dwg/bits/checksums.h"

#include <zlib.h>

#include <array>

namespace zkx::dwg {
namespace {

constexpr std::uint16_t kCrcSeed = 0xC0C1;
constexpr std::uint16_t kCrcPolynomial = 0xA001;
constexpr std::size_t kStride = 8;

/// Table n holds the effect of a byte that n others follow, so that a stride's look-ups don't wait for each other.
constexpr auto kCrcTables = [] {
    std::array<std::array<std::uint16_t, 256>, kStride> tables{};
    for (unsigned value = 0; value < 256; ++value) {
        unsigned crc = value;
        // crc carries on from one table to the next, so table 0 holds the byte after 8 shifts,
        // table 1 after 16, and so on.
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? kCrcPolynomial : 0);
            table[value] = static_cast<std::uint16_t>(crc);
        }
    }
    return tables;
}();

} // namespace

std::uint16_t crc16(ByteSpan bytes)
{
    std::uint16_t crc = kCrcSeed;
    for (; bytes.size() >= kStride; bytes = bytes.subspan(kStride)) {
        // In a little-endian word the running CRC falls on the first two bytes. Byte 0, with seven
        // others after it, is looked up in table 7.
        const std::uint64_t word = load<std::uint64_t>(bytes.data()) ^ crc;
        crc = 0;
        for (std::size_t i = 0; i < kStride; ++i)
            crc ^= kCrcTables[kStride - 1 - i][word >> 8 * i & 0xFF];
    }
    for (const std::uint8_t value : bytes)
        crc = crc >> 8 ^ kCrcTables[0][(crc ^ value) & 0xFF];
    return crc;
}

std::uint32_t crc32(ByteSpan bytes)
{
    return static_cast<std::uint32_t>(::crc32_z(0, bytes.data(), bytes.size()));
}

std::uint32_t pageChecksum(std::uint32_t seed, ByteSpan bytes)
{
    // zlib answers 1 for a null buffer whatever the seed, so empty input must not reach it.
    return bytes.empty() ? seed : static_cast<std::uint32_t>(::adler32_z(seed, bytes.data(), bytes.size()));
}

} // namespace zkx::dwg
