/*
 * Reads and writes the fixed head of a file and answers what follows from its version or its
 * variable count. One set of templates serves both directions, with Io as the reader or the
 * writer, so the order of the fields is stated once. readHead fills the first five table pointers;
 * the others come later, with the variables. resolveAddress relies on the starts of the blocks and
 * the extras that the head gave.
 */
#include "kit/dwg/legacy/file_layout.h"

namespace zkx::dwg::legacy {
namespace {

using enum OdDwgVersion;

struct VariableCount {
    std::uint16_t count;
    std::size_t end;
};

/// The counts that releases wrote, with the offsets at which their variables end.
constexpr VariableCount kVariableCounts[] = {{83, 0x2E5},  {104, 0x36F}, {114, 0x3A1}, {120, 0x3C5}, {122, 0x3D5},
                                             {129, 0x3EF}, {158, 0x512}, {160, 0x51E}, {204, 0x6BB}, {205, 0x6BD}};

constexpr std::uint8_t kHeadMark = 1;
constexpr std::uint16_t kHeadWords[] = {3, 5};
constexpr std::size_t kPointersInHead = 5;

/// The entities are kept as their start and their end.
template <class Io> void entitiesBounds(Io& io, Ref<Io, SectionBounds> part)
{
    // On reading, this value is overwritten by the one from the file. A start of 0x400 and a size
    // of 0x100 are kept as 0x400 and 0x500.
    std::uint32_t end = part.start + part.size;
    io.uint32(part.start);
    io.uint32(end);
    // An end before the start gives size 0, as the unsigned difference would wrap to a huge size.
    if constexpr (Io::kReading)
        part.size = end >= part.start ? end - part.start : 0;
}

/// The blocks and the extras are kept as their start and their size, which carries the part's address bit.
template <class Io> void taggedBounds(Io& io, Ref<Io, SectionBounds> part, std::uint32_t tag)
{
    // Blocks of 0x200 bytes are kept as 0x40000200. The size itself must not use the tag's bit, or
    // reading would drop it.
    std::uint32_t size = part.size | tag;
    io.uint32(part.start);
    io.uint32(size);
    if constexpr (Io::kReading)
        part.size = size & ~tag;
}

/// What follows the code, the mark and the two words that every release writes alike.
template <class Io> void transferHead(Io& io, Ref<Io, FileHead> head)
{
    io.uint16(head.variableCount);
    io.skip(1);
    entitiesBounds(io, head.entities);
    taggedBounds(io, head.blocks, kInBlocks);
    taggedBounds(io, head.extras, kInExtras);
    for (std::size_t table = 0; table < kPointersInHead; ++table)
        transferPointer(io, head.tables[table]);
}

} // namespace

std::optional<std::size_t> variablesEnd(std::uint16_t count)
{
    for (const auto& known : kVariableCounts)
        if (known.count == count)
            return known.end;
    return std::nullopt;
}

std::uint16_t variableCountOf(OdDwgVersion version)
{
    switch (version) {
    case R2_5: return 114;
    case R2_6: return 122;
    case R9: return 129;
    case R10: return 158;
    default: return 205;
    }
}

std::size_t tableCountOf(OdDwgVersion version)
{
    return version >= R12 ? kTableCount : version >= R10 ? 7 : kPointersInHead;
}

std::size_t tableCountOfVariables(std::uint16_t count)
{
    // 158 variables bring the pointers of Ucs and Viewport, 160 that of RegApp, 204 those of
    // DimStyle and ViewportEntity: 5, 7, 8 and then all.
    return count >= 204 ? kTableCount : count >= 160 ? 8 : count >= 158 ? 7 : kPointersInHead;
}

std::optional<OdDwgVersion> legacyVersionOf(ByteSpan file)
{
    if (file.size() < kCodeSize)
        return std::nullopt;
    const std::string_view text = asText(file.first(kCodeSize));
    const std::string_view code = text.substr(0, text.find('\0'));
    const std::optional<OdDwgVersion> version = versionOfHeaderCode(code);
    if (!version || *version >= R13 || text.find_first_not_of('\0', code.size()) != std::string_view::npos)
        return std::nullopt;
    return version;
}

FileHead readHead(ByteSpan file)
{
    FileHead head;
    head.version = legacyVersionOf(file).value_or(R12);
    ByteReader in(file);
    // The mark and the two words are passed over without being compared: 12 + 1 + 4 bytes. The 77
    // bytes of transferHead then lead to 94, which is kVariablesStart.
    in.skip(kCodeSize + sizeof kHeadMark + sizeof kHeadWords);
    transferHead(in, head);
    return head;
}

void writeHead(ByteWriter& out, const FileHead& head)
{
    const std::string_view code = headerCode(head.version);
    out.put(asBytes(code));
    out.skip(kCodeSize - code.size());
    out.put(kHeadMark);
    for (const std::uint16_t word : kHeadWords)
        out.put(word);
    transferHead(out, head);
}

std::optional<std::size_t> resolveAddress(const FileHead& head, std::uint32_t address)
{
    constexpr std::uint32_t kPartBits = kInBlocks | kInExtras;
    const std::uint32_t offset = address & ~kPartBits;
    switch (address & kPartBits) {
    case 0: return offset;
    // With blocks that start at 0x1000, the address 0x40000010 gives 0x1010.
    case kInBlocks: return std::size_t{head.blocks.start} + offset;
    case kInExtras: return std::size_t{head.extras.start} + offset;
    // Both bits set name no part; kNoAddress ends here too.
    default: return std::nullopt;
    }
}

} // namespace zkx::dwg::legacy
