/*
 * Assembles small DWG files of releases before R13 in memory. The put functions append raw values,
 * the record functions frame them with lengths and checksums, and legacyFile lays the finished
 * parts out behind a head that holds their addresses. For a release that is not checked, the
 * caller must build entity records with withCrc false, as legacyFile copies them unchanged.
 */
#pragma once

#include "kit/dwg/bits/bytes.h"

#include <array>
#include <cstring>
#include <string_view>
#include <vector>

/// Builds files of the releases before R13 byte by byte, from the format's tables alone, so that the reader is
/// held to them rather than to the writer.
namespace zkx::dwg::legacy::test {

/// The check of R12, computed bit by bit.
inline std::uint16_t crcOf(ByteSpan bytes)
{
    // The start value is also the result for no bytes at all. Bits leave at the low end: for a
    // first byte of 0, 0xC0C1 is odd, so the first step gives 0x6060 ^ 0xA001 = 0xC061.
    std::uint16_t crc = 0xC0C1;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 1 ? crc >> 1 ^ 0xA001 : crc >> 1);
    }
    return crc;
}

// Copies the value as it lies in memory, so the argument's type sets the width: a plain int takes
// four bytes, which is why callers cast to 16 bits. The byte order is the machine's, and the
// format needs low byte first.
inline void put(Bytes& bytes, const auto& value)
{
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

inline void putPoint(Bytes& bytes, std::initializer_list<double> coordinates)
{
    // Only the doubles are written, with no count, so two coordinates take 16 bytes and three take
    // 24.
    for (const double coordinate : coordinates)
        put(bytes, coordinate);
}

inline void putText(Bytes& bytes, std::string_view text)
{
    // The length has 16 bits, so the text must stay below 65,536 characters. No terminator
    // follows.
    put(bytes, static_cast<std::uint16_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

/// An entity record: type, flags, length, layer and options, then `rest`, and in R12 the CRC.
inline Bytes entityRecord(std::uint8_t type, std::uint8_t flags, std::uint16_t layer, std::uint16_t options,
                          const Bytes& rest, bool withCrc = true)
{
    Bytes record{type, flags, 0, 0};
    put(record, layer);
    put(record, options);
    record.insert(record.end(), rest.begin(), rest.end());
    // The length covers the whole record, CRC included: 8 bytes of head, 32 of rest and 2 of CRC
    // give 42. It must be filled in before the CRC is computed, because the CRC covers it.
    const auto length = static_cast<std::uint16_t>(record.size() + (withCrc ? 2 : 0));
    std::memcpy(record.data() + 2, &length, sizeof length);
    if (withCrc)
        put(record, crcOf(record));
    return record;
}

inline Bytes jumpRecord(std::uint32_t address)
{
    // A jump has no layer or options: four bytes of head, four of address and two of CRC make the
    // length of 10.
    Bytes record{18, 0, 10, 0};
    put(record, address);
    put(record, crcOf(record));
    return record;
}

using Sentinel = std::array<std::uint8_t, 16>;
constexpr Sentinel kEntitiesSentinel = {0xC4, 0x6E, 0x68, 0x54, 0xF8, 0x6E, 0x33, 0x30,
                                        0x63, 0x3E, 0xC1, 0x85, 0x2A, 0xDC, 0x94, 0x01};
constexpr Sentinel kBlocksSentinel = {0x72, 0x2B, 0x7D, 0xEC, 0x3E, 0x8C, 0x88, 0x6C,
                                      0x7A, 0x72, 0x0A, 0xFD, 0xC8, 0x6C, 0x84, 0x26};
constexpr Sentinel kLayerSentinel = {0x0E, 0xC4, 0x64, 0x6F, 0xBB, 0x1D, 0xD3, 0x8B,
                                     0x00, 0x49, 0xC2, 0xEF, 0x18, 0xEA, 0x6F, 0xFB};
constexpr Sentinel kExtrasSentinel = {0xD5, 0xF9, 0xD3, 0xBB, 0x0A, 0xA9, 0x69, 0xA6,
                                      0xCD, 0x1C, 0x87, 0xC7, 0xEE, 0x80, 0x4B, 0x17};

// The closing sentinel is the opening one with all bits flipped, 0xC4 becoming 0x3B. The two add
// 32 bytes around a part, which the addresses in legacyFile allow for.
inline void putPart(Bytes& file, const Sentinel& sentinel, const Bytes& part)
{
    file.insert(file.end(), sentinel.begin(), sentinel.end());
    file.insert(file.end(), part.begin(), part.end());
    for (const std::uint8_t byte : sentinel)
        file.push_back(static_cast<std::uint8_t>(~byte));
}

/// A LAYER record of R12: flags, name, the -1 of R12, colour, linetype, CRC. Other releases have other layouts.
inline Bytes layerRecord(std::string_view name, std::int16_t color)
{
    Bytes record{0};
    record.insert(record.end(), name.begin(), name.end());
    // Pads the name with zeros to 32 bytes and cuts a longer one, so a record always has 41 bytes.
    record.resize(1 + 32, 0);
    put(record, std::int16_t{-1});
    put(record, color);
    put(record, std::int16_t{0});
    put(record, crcOf(record));
    return record;
}

/// What the head of a release's file says before its variables.
struct Release {
    std::string_view code;
    std::uint8_t variableCount;
    // The offset just past the variables, and so the size of the head before any checksum.
    std::uint32_t variablesEnd;
    bool isChecked; ///< CRCs and sentinels
};

inline constexpr Release kR25{"AC1002", 104, 0x36F, false};
inline constexpr Release kR26{"AC1003", 122, 0x3D5, false};
inline constexpr Release kR12{"AC1009", 205, 0x6BD, true};

/// A drawing of empty tables, whose sections hold `entities`, `extras` and `blocks`. The
/// variables are all zero, which names layer 0 as current and so on.
inline Bytes legacyFile(const Release& release, const Bytes& entities, const Bytes& extras = {},
                        const Bytes& blocks = {}, const std::vector<Bytes>& layers = {})
{
    // Zero where there are no sentinels, so the sums below serve both layouts.
    const std::uint32_t sentinelSize = release.isChecked ? 16 : 0;
    Bytes file(release.variablesEnd, 0);
    std::memcpy(file.data(), release.code.data(), release.code.size());
    file[0x0C] = 1;
    file[0x0D] = 3;
    file[0x0F] = 5;
    file[0x11] = release.variableCount;
    const auto field = [&](std::size_t at, std::uint32_t value) { std::memcpy(file.data() + at, &value, 4); };
    // Addresses point at the first record, past the opening sentinel. In R12 the entities start at
    // 1725 + 2 + 16 = 1743. With 100 bytes of them and no layers or blocks they end at 1843, the
    // blocks start at 1875 and the extras at 1907, each step of 32 being one closing and one
    // opening sentinel.
    const std::uint32_t entitiesStart = release.variablesEnd + (release.isChecked ? 2 : 0) + sentinelSize;
    const auto entitiesEnd = entitiesStart + static_cast<std::uint32_t>(entities.size());
    const auto layersStart = entitiesEnd + 2 * sentinelSize;
    std::size_t layersSize = 0;
    for (const Bytes& layer : layers)
        layersSize += layer.size();
    const auto blocksStart =
        layersStart + static_cast<std::uint32_t>(layersSize) + (layers.empty() ? 0 : 2 * sentinelSize);
    const auto extrasStart = blocksStart + static_cast<std::uint32_t>(blocks.size()) + 2 * sentinelSize;
    if (!layers.empty()) {
        // The table has one record size for all, taken from the first layer, so the layers must be
        // equally long.
        const auto size = static_cast<std::uint16_t>(layers.front().size());
        const auto count = static_cast<std::uint16_t>(layers.size());
        std::memcpy(file.data() + 0x36, &size, 2);
        std::memcpy(file.data() + 0x38, &count, 2);
        field(0x3C, layersStart);
    }
    field(0x14, entitiesStart);
    field(0x18, entitiesEnd);
    field(0x1C, blocksStart);
    // The size shares its four bytes with a high bit, so the part must stay smaller than that bit.
    field(0x20, 0x40000000 + static_cast<std::uint32_t>(blocks.size()));
    field(0x24, extrasStart);
    field(0x28, 0x80000000 + static_cast<std::uint32_t>(extras.size()));
    // The parts must follow in the order in which the addresses were added up: entities, layers,
    // blocks, extras.
    if (!release.isChecked) {
        file.insert(file.end(), entities.begin(), entities.end());
        for (const Bytes& layer : layers)
            file.insert(file.end(), layer.begin(), layer.end());
        file.insert(file.end(), blocks.begin(), blocks.end());
        file.insert(file.end(), extras.begin(), extras.end());
        return file;
    }
    // The CRC covers the head, so it can only come after the last field is set. Its two bytes are
    // already counted in entitiesStart.
    put(file, crcOf(file));
    putPart(file, kEntitiesSentinel, entities);
    // Without layers not even the sentinels are written, matching the zero in blocksStart.
    if (!layers.empty()) {
        Bytes records;
        for (const Bytes& layer : layers)
            records.insert(records.end(), layer.begin(), layer.end());
        putPart(file, kLayerSentinel, records);
    }
    putPart(file, kBlocksSentinel, blocks);
    putPart(file, kExtrasSentinel, extras);
    return file;
}

} // namespace zkx::dwg::legacy::test
