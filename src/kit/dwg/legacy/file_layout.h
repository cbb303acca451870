#pragma once

#include "kit/db/version.h"
#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/containers/sentinels.h"
#include "kit/dwg/legacy/byte_io.h"
#include "kit/dwg/legacy/table_index.h"

#include <array>
#include <optional>

/// The frame of a file before R13: the head with its section fields and table pointers, the sentinels of R12, and
/// the addresses that records keep of one another.
namespace zkx::dwg::legacy {

inline constexpr std::size_t kCodeSize = 12;

/// Where each part starts and how big it is; the sentinels of R12 are outside.
struct SectionBounds {
    std::uint32_t start = 0;
    std::uint32_t size = 0;
};

/// What a table's pointer says.
struct TablePointer {
    std::uint16_t recordSize = 0;
    std::uint16_t count = 0;
    std::uint16_t flags = 0;
    std::uint32_t offset = 0;
};

template <class Io> void transferPointer(Io& io, Ref<Io, TablePointer> pointer)
{
    io.uint16(pointer.recordSize);
    io.uint16(pointer.count);
    io.uint16(pointer.flags);
    io.uint32(pointer.offset);
}

/// The first bytes of the file, up to the header variables.
struct FileHead {
    OdDwgVersion version = OdDwgVersion::R12;
    std::uint16_t variableCount = 0;
    SectionBounds entities, blocks, extras;
    std::array<TablePointer, kTableCount> tables{}; ///< the last five are kept among the variables
};

/// The offset at which the variables begin, behind the five table pointers.
inline constexpr std::size_t kVariablesStart = 0x5E;

/// Where the variables of a file end: nothing for a count that no release wrote.
std::optional<std::size_t> variablesEnd(std::uint16_t count);

/// The count that a release writes.
std::uint16_t variableCountOf(OdDwgVersion version);

/// The tables that a release writes, and so how many pointers it keeps.
std::size_t tableCountOf(OdDwgVersion version);

/// The tables whose pointers a file of that many variables has: some files of R10 have APPID too.
std::size_t tableCountOfVariables(std::uint16_t count);

/// Whether the release has CRCs, sentinels and a second header.
inline bool isChecked(OdDwgVersion version)
{
    return version >= OdDwgVersion::R12;
}

/// The version of a file before R13; nothing for any other file.
std::optional<OdDwgVersion> legacyVersionOf(ByteSpan file);

/// Reads the head; raises OdResult::BadDwg for one that is cut short.
FileHead readHead(ByteSpan file);

/// The head as it is written, without the CRC that follows the variables.
void writeHead(ByteWriter& out, const FileHead& head);

// The sentinels of R12, which stand before each part; its complement follows it.
inline constexpr Sentinel kEntitiesSentinel = {0xC4, 0x6E, 0x68, 0x54, 0xF8, 0x6E, 0x33, 0x30,
                                               0x63, 0x3E, 0xC1, 0x85, 0x2A, 0xDC, 0x94, 0x01};
inline constexpr Sentinel kBlocksSentinel = {0x72, 0x2B, 0x7D, 0xEC, 0x3E, 0x8C, 0x88, 0x6C,
                                             0x7A, 0x72, 0x0A, 0xFD, 0xC8, 0x6C, 0x84, 0x26};
inline constexpr Sentinel kExtrasSentinel = {0xD5, 0xF9, 0xD3, 0xBB, 0x0A, 0xA9, 0x69, 0xA6,
                                             0xCD, 0x1C, 0x87, 0xC7, 0xEE, 0x80, 0x4B, 0x17};
inline constexpr Sentinel kSecondHeadSentinel = {0x29, 0x8D, 0xD1, 0x49, 0xA9, 0x73, 0x1F, 0xEA,
                                                 0x99, 0xDE, 0x32, 0xF9, 0x4D, 0x0A, 0xE0, 0x19};

/// By the tables' order.
inline constexpr std::array<Sentinel, kTableCount> kTableSentinels = {{
    {0xDB, 0xEF, 0xB3, 0xF0, 0xC7, 0x3E, 0x6D, 0xA6, 0xC9, 0xB6, 0x24, 0x5C, 0x4C, 0x6F, 0x32, 0xCB},
    {0x0E, 0xC4, 0x64, 0x6F, 0xBB, 0x1D, 0xD3, 0x8B, 0x00, 0x49, 0xC2, 0xEF, 0x18, 0xEA, 0x6F, 0xFB},
    {0xE2, 0x3E, 0xC1, 0x82, 0x43, 0x9F, 0x61, 0x77, 0x50, 0xAB, 0xC7, 0x66, 0x96, 0x00, 0x06, 0x18},
    {0xAC, 0x90, 0x1A, 0xCA, 0x1C, 0xBD, 0x95, 0x15, 0x16, 0x16, 0x4C, 0x14, 0xCE, 0x18, 0x88, 0xAF},
    {0xC1, 0x3C, 0xAA, 0x56, 0x68, 0xF4, 0xB4, 0x1E, 0x4B, 0x74, 0xF4, 0x08, 0x42, 0x4D, 0xBF, 0xA5},
    {0x60, 0x4A, 0xFA, 0x3D, 0x84, 0x90, 0xCC, 0x5B, 0xEF, 0xE7, 0xD6, 0xA5, 0x7F, 0x1E, 0x61, 0xCD},
    {0xF6, 0xED, 0x44, 0x61, 0x2A, 0xDC, 0xE4, 0x7B, 0x4E, 0xB9, 0x2B, 0xBB, 0x66, 0x60, 0x63, 0x8D},
    {0xE1, 0x25, 0xC2, 0x50, 0x36, 0x68, 0x6C, 0x0C, 0x3B, 0xD3, 0x5D, 0x56, 0xC1, 0x79, 0x1C, 0x3A},
    {0xB4, 0x18, 0x3E, 0x42, 0xC9, 0x9F, 0xFF, 0xE5, 0xB6, 0xE2, 0xCB, 0xB3, 0x75, 0xC3, 0xC3, 0xB0},
    {0xE0, 0xCA, 0x36, 0x7C, 0xCE, 0xE7, 0x58, 0x6F, 0x2B, 0x7D, 0x74, 0x55, 0x05, 0xF1, 0x44, 0x7F},
}};

/// An address that a record keeps: a file offset among the entities, or one from the start of the blocks or the
/// extras, told apart by the top bits.
inline constexpr std::uint32_t kInBlocks = 0x40000000, kInExtras = 0x80000000, kNoAddress = 0xFFFFFFFF;

/// The file offset of `address`; nothing for one that no part of the file can hold.
std::optional<std::size_t> resolveAddress(const FileHead& head, std::uint32_t address);

} // namespace zkx::dwg::legacy
