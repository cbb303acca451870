/*
 * Finds the sections of a file and the pages that belong to them. The usual path goes from the
 * directory to the page map, from there to the section map, and from its entries to the data
 * pages. If that path fails and the fault log lets work go on, the whole file is searched for data
 * page headers, which are then grouped by section number and joined with a section map found by
 * its type word, or named by their first bytes. Page data stays a view into the file, so the
 * file's bytes must outlive the result.
 */
#include "kit/dwg/containers/page_index.h"

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/lz77.h"
#include "kit/dwg/containers/sentinels.h"

#include <map>

namespace zkx::dwg {
namespace {

/// A byte of compressed data yields at most 255.
constexpr std::size_t kMaxExpansion = 256;
// A gap's entry in the page map is followed by four more 32-bit words, which have to be skipped to
// reach the next entry.
constexpr std::size_t kGapLinksBits = 4 * 32;

void requireChecksum(bool matches, const FaultLog& faults)
{
    if (faults.verifiesChecksums() && !matches)
        throw OdError(OdResult::DwgCrcMismatch);
}

Bytes readSystemPage(ByteSpan page, SystemPageType type, const FaultLog& faults)
{
    const auto header = BitReader(page).record<SystemPageHeader>();
    // The stored size is cut to what the file holds. The plain size is then held against it before
    // anything is allocated: 100 stored bytes allow at most 25600 plain ones.
    const ByteSpan stored = clipped(page, sizeof header, header.storedSize);
    if (header.type != type || header.plainSize > stored.size() * kMaxExpansion)
        throw OdError(OdResult::BadDwg, "a map is not where it should be");
    requireChecksum(header.checksum == header.expectedChecksum(stored), faults);
    Bytes plain(header.plainSize);
    decompress(stored, plain);
    return plain;
}

/// The file offsets of the pages, by their numbers.
class PageMap {
public:
    // The map stores sizes only, so offsets are summed up in the order of the entries: pages of
    // 0x120 and 0x80 bytes lie at 0x100 and 0x220, and the next at 0x2A0. If a number occurs
    // twice, the later entry wins.
    explicit PageMap(ByteSpan map)
    {
        std::uint64_t offset = kFirstPageOffset;
        for (BitReader in(map); in.bitsLeft() != 0;) {
            const auto [number, size] = in.record<PageMapEntry>();
            if (number < 0)
                in.skip(kGapLinksBits);
            else
                offsets_.insert_or_assign(number, offset);
            // Gaps take up room in the file too, so their size counts as well.
            offset += size;
        }
    }

    std::uint64_t offsetOf(std::int32_t number) const
    {
        const auto found = offsets_.find(number);
        if (found == offsets_.end())
            throw OdError(OdResult::BadDwg, "a page is missing");
        return found->second;
    }

private:
    std::map<std::int32_t, std::uint64_t> offsets_;
};

/// `onPage` is given each page's entry, along with its section.
template <class OnPage> std::vector<IndexedSection> readSectionMap(ByteSpan map, OnPage onPage)
{
    BitReader in(map);
    const std::uint32_t count = in.record<SectionMapHeader>().count;
    std::vector<IndexedSection> sections(in.checkedCount(count, sizeof(SectionDescription) * 8));
    for (IndexedSection& section : sections) {
        section.description = in.record<SectionDescription>();
        const auto& name = section.description.name;
        // A name that fills all its 64 characters has no terminator and is taken whole.
        section.name.assign(name.begin(), std::ranges::find(name, '\0'));
        for (std::uint32_t page = 0; page < section.description.pageCount; ++page)
            onPage(section, in.record<SectionPageEntry>());
    }
    return sections;
}

/// `maskOffset` is where the page was written, and `offset` where it lies.
StoredPage pageAt(ByteSpan file, std::uint64_t offset, std::uint64_t maskOffset)
{
    const auto header = BitReader(clipped(file, offset)).record<DataPageHeader>().masked(maskOffset);
    return {header, clipped(file, offset + sizeof header, header.storedSize)};
}

std::vector<IndexedSection> indexByMaps(ByteSpan file, const FaultLog& faults)
{
    // The directory is read at its fixed default place, not where the file's own header says. It
    // is unmasked first, as its checksum covers the plain form.
    const auto directory = BitReader(clipped(file, PagedHeader{}.directoryOffset)).record<PageDirectory>().masked();
    requireChecksum(directory.crc == directory.expectedCrc(), faults);
    const PageMap pageMap(
        readSystemPage(clipped(file, directory.pageMapOffset + kFirstPageOffset), SystemPageType::PageMap, faults));
    const ByteSpan sectionMap = clipped(file, pageMap.offsetOf(static_cast<std::int32_t>(directory.sectionMapPage)));

    // Headers and data of all listed pages together cannot exceed the file. This ends the indexing
    // when a section map lists the same pages over and over.
    std::uint64_t storedInAll = 0;
    const auto addPage = [&](IndexedSection& section, const SectionPageEntry& entry) {
        const std::uint64_t offset = pageMap.offsetOf(entry.number);
        StoredPage page = pageAt(file, offset, offset);
        storedInAll += sizeof page.header + page.data.size();
        if (page.header.type != DataPageHeader::kType || storedInAll > file.size())
            throw OdError(OdResult::BadDwg, "a page is not where it should be");
        requireChecksum(page.header.headerChecksum == page.header.expectedHeaderChecksum(), faults);
        // The section map's offset replaces the header's own. This must come after the checksum
        // test, which covers the offset as stored.
        page.header.sectionOffset = entry.sectionOffset;
        section.pages.push_back(page);
    };
    return readSectionMap(readSystemPage(sectionMap, SystemPageType::SectionMap, faults), addPage);
}

/// By section number. A page's mask can be told from its first word, so pages are found even where bytes before them
/// were added or lost.
std::map<std::uint32_t, std::vector<StoredPage>> scanForPages(ByteSpan file)
{
    std::map<std::uint32_t, std::vector<StoredPage>> pages;
    for (std::size_t at = 0; at + sizeof(DataPageHeader) <= file.size(); ++at) {
        // A header's first word is the type, XORed with the mask and the page's offset, so taking
        // out the two constants leaves the offset: 0x00075650 gives 0x100.
        const std::uint32_t writtenAt = load<std::uint32_t>(&file[at]) ^ DataPageHeader::kType ^ DataPageHeader::kMask;
        // Pages start at multiples of 32, which rules out most positions before the costlier
        // checksum is computed.
        if (writtenAt % kPageAlignment != 0)
            continue;
        const StoredPage page = pageAt(file, at, writtenAt);
        if (page.header.headerChecksum != page.header.expectedHeaderChecksum())
            continue;
        pages[std::uint32_t{page.header.section}].push_back(page);
        at += page.data.size() / 2; // not all of it, for it may have lost bytes
    }
    return pages;
}

std::vector<IndexedSection> scanForSectionMap(ByteSpan file, const FaultLog& faults)
{
    constexpr auto kType = SystemPageType::SectionMap;
    // The word recurs right after the map, at the head of an empty page.
    std::size_t at = asText(file).size();
    for (int tries = 0; tries < 2; ++tries) {
        // The search runs backwards and each try looks only before the last hit. The first
        // normally meets the empty page, whose plain size is 0, and the second the map itself.
        at = asText(file).substr(0, at).rfind(asText(bytesOf(kType)));
        if (at == std::string_view::npos || at + sizeof(SystemPageHeader) > file.size() ||
            load<SystemPageHeader>(&file[at]).plainSize != 0)
            break;
    }
    // The page entries are read but dropped, since the pages come from scanForPages.
    return readSectionMap(readSystemPage(clipped(file, at), kType, faults), [](auto&, const auto&) {});
}

// Decompresses no more than the length of a sentinel from a section's first page, and compares it
// with the known beginnings. An empty name means that the section was not recognised.
std::string_view nameByContent(const StoredPage& first)
{
    Sentinel start{};
    try {
        decompress(first.data, start);
    } catch (const OdError&) {
        return {}; // stored plain, as none of the three is
    }
    if (start == kVariablesSentinel)
        return kVariablesSection;
    if (start == kClassesSentinel)
        return kClassesSection;
    return load<std::uint32_t>(start.data()) == kObjectsMark ? kObjectsSection : std::string_view();
}

std::vector<IndexedSection> indexByScanning(ByteSpan file, const FaultLog& faults)
{
    auto pages = scanForPages(file);
    std::vector<IndexedSection> sections;
    if (faults.attempt("section map", "Sections known by their content",
                       [&] { sections = scanForSectionMap(file, faults); })) {
        // Pages are matched by section number; a section of which none was found gets an empty
        // list.
        for (IndexedSection& section : sections)
            section.pages = std::move(pages[std::uint32_t{section.description.number}]);
        return sections;
    }
    for (auto& [number, found] : pages) {
        // Without a map the size is taken to be a full page beyond the start of the page found
        // last: a last page at 0xE800 gives 0x15C00.
        const SectionDescription description{.size = found.back().header.sectionOffset + kCompressedPageSize};
        // Braces are evaluated from left to right, so the name is read from the first page before
        // the list is moved away.
        sections.push_back({std::string(nameByContent(found.front())), description, std::move(found)});
    }
    return sections;
}

} // namespace

std::vector<IndexedSection> indexPages(ByteSpan file, const FaultLog& faults)
{
    std::vector<IndexedSection> sections;
    // `sections` is assigned only after indexByMaps has returned, so a failure halfway leaves no
    // partial index behind.
    if (!faults.attempt("page maps", "File scanned for pages", [&] { sections = indexByMaps(file, faults); }))
        sections = indexByScanning(file, faults);
    return sections;
}

} // namespace zkx::dwg
