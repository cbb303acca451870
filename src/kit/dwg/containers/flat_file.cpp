/*
 * Reads and writes the DWG layout in which the sections lie one after another in the file and a
 * table of locators behind the header gives their offsets. Reading takes the locators and cuts the
 * sections out of the file, searching for sentinels when it is recovering. Writing first lays out
 * the parts in memory to learn their offsets, and then encodes the header and streams it ahead of
 * them.
 */
#include "kit/dwg/containers/flat_file.h"

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/containers/sentinels.h"
#include "kit/dwg/preview.h"

namespace zkx::dwg {
namespace {

// The values are both the numbers stored in the file and the indexes into Locators.
// AuxiliaryHeader must stay the last section, because locatorsOf leaves it out by taking the
// entries before it.
enum LocatorNumber : std::uint8_t { Variables, Classes, ObjectMap, FreeSpace, Template, AuxiliaryHeader, LocatorCount };

struct Locator {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

using Locators = std::array<Locator, LocatorCount>;

// One byte for the number and two raw longs.
constexpr std::size_t kLocatorBits = 9 * 8;

void readLocators(ByteSpan file, const FaultLog& faults, Locators& locators)
{
    BitReader in(file);
    in.skip(FileHeader::kSize * 8);
    for (std::size_t count = in.checkedCount(in.rawLong(), kLocatorBits); count != 0; --count) {
        const std::uint8_t number = in.byte();
        // Braces evaluate from left to right, so the offset is read before the size; the arguments
        // of a function call would not promise that.
        const Locator locator{in.rawLong(), in.rawLong()};
        // Entries with an unknown number are read over. Of several for one section, the first
        // whose size is not 0 wins.
        if (number < LocatorCount && locators[number].size == 0)
            locators[number] = locator;
    }
    // Computed before the stored CRC is read, while the position still marks the end of the bytes
    // that it covers.
    const std::uint16_t crc = crc16(file.first(in.position() / 8));
    faults.checkSum("file header", in.rawShort() == crc);
}

ByteSpan locateBySentinel(ByteSpan file, Locator locator, const Sentinel& sentinel, const FaultLog& faults)
{
    // The view runs to the end of the file; the locator's size plays no part.
    const ByteSpan located = clipped(file, locator.offset);
    if (!faults.isRecovering() || startsWith(located, sentinel))
        return located;
    // An offset past the end gives an empty view, which lacks the sentinel and so leads here as
    // well. When the search fails too, the located bytes are answered as they are.
    const std::size_t found = asText(file).find(asText(sentinel));
    return found == std::string_view::npos ? located : file.subspan(found);
}

std::span<const Locator> locatorsOf(Release release, const Locators& locators)
{
    return std::span(locators).first(release >= Release::R2000 ? LocatorCount : AuxiliaryHeader);
}

Bytes encodeFileHeader(const FileHeader& header, std::span<const Locator> locators)
{
    BitWriter out;
    header.write(out);
    out.rawLong(static_cast<std::uint32_t>(locators.size()));
    for (std::uint8_t number = 0; const Locator& locator : locators) {
        out.byte(number++);
        out.rawLong(locator.offset);
        out.rawLong(locator.size);
    }
    // Covers all that precedes it: with six locators, 21 + 4 + 54 = 79 bytes.
    out.rawShort(crc16(out.data()));
    out.bytes(kFileHeaderEndSentinel);
    return out.take();
}

void writeKeyHandles(BitWriter& out, std::span<const std::uint64_t> handles)
{
    out.bitShort(static_cast<std::uint16_t>(handles.size()));
    for (std::uint8_t index = 0; const std::uint64_t handle : handles) {
        // Handle 0x1F3 has length 2 and is written as 01 F3, the highest byte first; handle 0 has
        // length 0 and no bytes.
        int length = static_cast<int>(std::bit_width(handle) + 7) / 8;
        out.byte(static_cast<std::uint8_t>(length));
        out.byte(index++);
        while (length-- > 0)
            out.byte(static_cast<std::uint8_t>(handle >> 8 * length));
    }
}

Bytes encodeSecondHeader(const NewSections& sections, std::span<const Locator> locators, std::uint32_t offset)
{
    const FileHeader& header = sections.header;
    BitWriter content;
    // The second header states its own position, so the caller must know that before encoding it.
    content.bitLong(offset);
    header.writeIdentity(content);
    content.bitShort(static_cast<std::uint16_t>(header.maintenance << 8 | header.versionNumber));
    content.rawShort(header.codePage);
    content.bitShort(static_cast<std::uint16_t>(locators.size()));
    for (std::uint8_t number = 0; const Locator& locator : locators) {
        content.byte(number++);
        content.bitLong(locator.offset);
        content.bitLong(locator.size);
    }
    writeKeyHandles(content, sections.keyHandles);

    constexpr std::size_t kSizeAndCrcSize = 6;
    const std::size_t spare = header.release >= Release::R14 ? 8 : 0;
    BitWriter out;
    out.bytes(kSecondHeaderSentinel);
    // The size counts itself and the CRC, 4 + 2 bytes, but neither sentinel.
    out.rawLong(static_cast<std::uint32_t>(content.data().size() + kSizeAndCrcSize + spare));
    out.bytes(content.data());
    out.rawShort(crc16(out.data().subspan(kSecondHeaderSentinel.size())));
    out.zeros(spare);
    out.bytes(closing(kSecondHeaderSentinel));
    return out.take();
}

} // namespace

StoredSections readFlatFile(ByteSpan file, const FaultLog& faults)
{
    Locators locators;
    faults.attempt("file header", "Sections searched for", [&] { readLocators(file, faults, locators); });

    StoredSections sections;
    sections.variables = locateBySentinel(file, locators[Variables], kVariablesSentinel, faults);
    sections.classes = locateBySentinel(file, locators[Classes], kClassesSentinel, faults);
    sections.objectMap = clipped(file, locators[ObjectMap].offset);
    sections.objects = file;
    sections.drawingTemplate = clipped(file, locators[Template].offset, locators[Template].size);
    return sections;
}

void writeFlatFile(const NewSections& sections, OdStreamBuf& stream)
{
    FileHeader header = sections.header;
    Locators locators;
    // A view of locators, so the offsets filled in further down show through it when the headers
    // are encoded.
    const std::span<const Locator> used = locatorsOf(header.release, locators);

    std::vector<ByteSpan> parts;
    // The header's length depends on the number of locators and not on their values, so encoding
    // it with empty ones already gives the offset of the first part.
    std::uint32_t end = static_cast<std::uint32_t>(encodeFileHeader(header, used).size());
    const auto place = [&](ByteSpan part) {
        parts.push_back(part);
        // The sum is checked before end moves: from 100, a part of 50 bytes gives {100, 50} and
        // leaves end at 150. A file too large for 32 bits throws here, before the stream has
        // received anything.
        const std::uint32_t offset = std::exchange(end, fitted<std::uint32_t>(end + part.size(), "the file's size"));
        return Locator{offset, end - offset};
    };

    // The order of the calls to place is the order of the parts in the file.
    locators[AuxiliaryHeader] = place(sections.auxiliaryHeader);
    // parts holds only views, so each encoded part needs a named variable that lives until the
    // stream is written; a temporary would be gone by then.
    const Bytes preview = encodePreview(sections.previewBitmap, end);
    header.previewOffset = place(preview).offset;
    locators[Variables] = place(sections.variables);
    locators[Classes] = place(sections.classes);
    const Bytes objectMap = encodeObjectMap(sections.locations, place(sections.objects).offset);
    locators[ObjectMap] = place(objectMap);
    const Bytes secondHeader = encodeSecondHeader(sections, used, end);
    place(secondHeader);
    locators[Template] = place(sections.drawingTemplate);

    // Has the same length as the first encoding, so the offsets handed out since then hold.
    stream.putBytes(encodeFileHeader(header, used));
    for (const ByteSpan part : parts)
        stream.putBytes(part);
}

} // namespace zkx::dwg
