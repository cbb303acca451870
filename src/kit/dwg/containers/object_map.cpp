/*
 * Packs object locations into chunks of handle and offset differences, each closed by a checksum,
 * and unpacks them again. Both directions restart the differences from zero in every chunk, so a
 * chunk decodes without those before it. A chunk's size counts the size field and the entries but
 * not the checksum, and a chunk without entries ends the map.
 */
#include "kit/dwg/containers/object_map.h"

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/bit_writer.h"
#include "kit/dwg/bits/checksums.h"

namespace zkx::dwg {
namespace {

constexpr std::size_t kSizeFieldSize = 2;
constexpr std::size_t kMaxChunkSize = 2032;
constexpr std::size_t kMaxEntrySize = 16;

void appendChunk(BitWriter& map, ByteSpan entries)
{
    const std::size_t start = map.data().size();
    map.bigEndianShort(static_cast<std::uint16_t>(kSizeFieldSize + entries.size()));
    map.bytes(entries);
    map.bigEndianShort(crc16(map.data().subspan(start)));
}

} // namespace

void readObjectMap(ByteSpan section, const FaultLog& faults, std::vector<ObjectLocation>& locations)
{
    for (BitReader map(section);;) {
        const std::size_t start = map.position() / 8;
        const std::size_t size = map.bigEndianShort();
        if (size == kSizeFieldSize)
            return;
        BitReader chunk = map;
        // `chunk` keeps the entries alone, while `map` goes on at the checksum behind them.
        map = chunk.splitAt((start + size) * 8);
        const std::uint16_t crc = map.bigEndianShort();
        if (faults.verifiesChecksums() && crc != crc16(section.subspan(start, size)))
            throw OdError(OdResult::DwgCrcMismatch);

        for (ObjectLocation location; chunk.bitsLeft() != 0; locations.push_back(location)) {
            location.handle += chunk.modularChar();
            location.offset += static_cast<std::uint64_t>(chunk.signedModularChar());
        }
    }
}

Bytes encodeObjectMap(std::span<const ObjectLocation> locations, std::uint64_t base)
{
    BitWriter map, entries;
    ObjectLocation previous;
    for (const auto& [handle, offset] : locations) {
        // Room for one more entry is kept before its length is known: after 2014 bytes of entries
        // another still goes in, after 2015 a new chunk starts.
        if (kSizeFieldSize + entries.data().size() + kMaxEntrySize > kMaxChunkSize) {
            appendChunk(map, entries.data());
            entries.clear();
            previous = {};
        }
        entries.modularChar(handle - previous.handle);
        // `previous` already includes `base`, so only a chunk's first entry carries it: with base
        // 1000, offsets 100 and 90 become 1100 and -10.
        entries.signedModularChar(static_cast<std::int64_t>(base + offset - previous.offset));
        previous = {handle, base + offset};
    }
    if (!entries.data().empty())
        appendChunk(map, entries.data());
    appendChunk(map, {});
    return map.take();
}

} // namespace zkx::dwg
