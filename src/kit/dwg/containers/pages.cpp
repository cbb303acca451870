/*
 * Computes the masks and checksums of the container's records. Checksums are taken over a copy
 * whose own checksum field is zero, and over plain records, so masking comes last in writing and
 * unmasking first in reading.
 */
#include "kit/dwg/containers/pages.h"

#include "kit/dwg/bits/checksums.h"

namespace zkx::dwg {

Bytes maskSequence(std::size_t size)
{
    Bytes sequence(size);
    // Each call starts again from the same state, so a shorter sequence is the beginning of a
    // longer one. The first byte is 0x29, from the state 0x29E2C0.
    std::uint32_t state = 1;
    for (std::uint8_t& value : sequence) {
        state = state * 0x343FD + 0x269EC3;
        value = static_cast<std::uint8_t>(state >> 16);
    }
    return sequence;
}

std::uint32_t PageDirectory::expectedCrc() const
{
    PageDirectory blank = *this;
    blank.crc = 0;
    return crc32(bytesOf(blank));
}

PageDirectory PageDirectory::masked() const
{
    Bytes bytes = maskSequence(sizeof *this);
    std::ranges::transform(bytes, bytesOf(*this), bytes.begin(), [](auto a, auto b) { return std::uint8_t(a ^ b); });
    return load<PageDirectory>(bytes.data());
}

std::uint32_t SystemPageHeader::expectedChecksum(ByteSpan stored) const
{
    SystemPageHeader blank = *this;
    blank.checksum = 0;
    return pageChecksum(pageChecksum(0, bytesOf(blank)), stored);
}

std::uint32_t DataPageHeader::expectedHeaderChecksum() const
{
    DataPageHeader blank = *this;
    blank.headerChecksum = 0;
    // The data's checksum is the seed, so it must be set before this is called.
    return pageChecksum(dataChecksum, bytesOf(blank));
}

DataPageHeader DataPageHeader::masked(std::uint64_t fileOffset) const
{
    auto words = std::bit_cast<std::array<std::uint32_t, 8>>(*this);
    // At offset 0x100 each word is XORed with 0x4164526B; doing it twice with the same offset
    // restores the header.
    for (std::uint32_t& word : words)
        word ^= kMask ^ static_cast<std::uint32_t>(fileOffset);
    return std::bit_cast<DataPageHeader>(words);
}

} // namespace zkx::dwg
