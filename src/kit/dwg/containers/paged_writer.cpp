/*
 * Builds a file in memory as a run of pages and writes it out with a head in front and a directory
 * copy behind. Each section is opened with beginSection and then filled by addPage, which pads,
 * checksums and masks a page and enters it in the page map. finish then adds the section map, the
 * page map and the directory, in that order, because each of them records where the one before it
 * lies. Page numbers and offsets follow from the order of the calls, so pages must be entered in
 * the order in which their bytes are appended.
 */
#include "kit/dwg/containers/paged_writer.h"

#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/bits/lz77.h"
#include "kit/dwg/preview.h"

namespace zkx::dwg {
namespace {

constexpr std::size_t kSmallPageStep = 0x80;
constexpr std::size_t kPreviewPageStep = 0x400;

// These numbers go into the section map and into every data page's header, where a scan uses them
// to bring pages and sections together.
enum SectionNumber : std::uint32_t {
    Variables = 1,
    AuxiliaryHeader,
    Classes,
    ObjectMap,
    Template,
    FreeSpace,
    Objects,
    RevisionHistory,
    SummaryInfo,
    PreviewPicture,
    ApplicationInfo,
    FileDependencies,
};

/// Enough for a system page, however badly it compresses. The page map needs its own size before it is compressed.
std::size_t systemPageRoom(std::size_t plainSize)
{
    // For 100 plain bytes this gives 264, rounded up to 288. The constant part also has to hold
    // the two 20-byte headers that addSystemPage writes.
    return roundedUp(2 * plainSize + 2 * kPageAlignment, kPageAlignment);
}

/// Answers the file offset of the data.
std::uint32_t addPlainSection(PageWriter& writer, std::string_view name, SectionNumber number, Bytes data,
                              std::size_t pageStep, Encryption encryption = Encryption::None)
{
    // The description keeps the true size while the page takes the padded one: 300 bytes with a
    // step of 0x80 are stored as 384. Empty data still gets a page.
    const std::size_t size = data.size();
    data.resize(roundedUp(size, pageStep));
    writer.beginSection(name, {.size = size,
                               .pageSize = fitted<std::uint32_t>(data.size(), "the size of a section"),
                               .storage = Storage::Plain,
                               .number = number,
                               .encryption = encryption});
    // Has to be asked before addPage, which moves the position on.
    const std::uint32_t offset = writer.nextDataOffset();
    writer.addPage(data, 0);
    return offset;
}

void addCompressedSection(PageWriter& writer, std::string_view name, SectionNumber number, ByteSpan data)
{
    writer.beginSection(name, {.size = data.size(), .number = number});
    Bytes page;
    // 60000 bytes make pages at 0, 29696 and 59392. The last holds 608 bytes and is filled with
    // zeros to the full page size before it is compressed. Empty data makes a section without
    // pages.
    for (std::size_t offset = 0; offset < data.size(); offset += kCompressedPageSize) {
        page.clear();
        append(page, clipped(data, offset, kCompressedPageSize));
        page.resize(kCompressedPageSize);
        writer.addPage(compress(page), offset);
    }
}

} // namespace

void PageWriter::beginSection(std::string_view name, SectionDescription description)
{
    // At most 63 characters are copied, so the zeroed array keeps its terminator.
    name.copy(description.name.data(), description.name.size() - 1);
    sections_.push_back({description});
}

void PageWriter::addPage(ByteSpan stored, std::uint64_t sectionOffset)
{
    // Needs a section that was begun before; the page goes to the latest one.
    Section& section = sections_.back();
    DataPageHeader header{.section = section.description.number,
                          .storedSize = static_cast<std::uint32_t>(stored.size()),
                          .sectionOffset = sectionOffset,
                          .dataChecksum = pageChecksum(0, stored)};
    const std::size_t paddedSize = roundedUp(stored.size(), kPageAlignment);
    // 100 stored bytes are padded to 128, so the page takes 160 with its header, while
    // `storedSize` stays 100.
    header.sizeInFile = static_cast<std::uint32_t>(sizeof header + paddedSize);
    // Comes after all other fields are set, as the checksum covers them.
    header.headerChecksum = header.expectedHeaderChecksum();
    section.pages.push_back({enterPage(header.sizeInFile), header.storedSize, sectionOffset});
    ++section.description.pageCount;

    // The mask depends on the offset of the header itself, so it is taken before anything of this
    // page is appended.
    append(pages_, bytesOf(header.masked(kFirstPageOffset + pages_.size())));
    append(pages_, stored);
    append(pages_, maskSequence(paddedSize - stored.size()));
}

std::uint32_t PageWriter::nextDataOffset() const
{
    // `pages_` begins behind the file's head, and a page's data behind its header: the first data
    // lies at 0x120.
    return fitted<std::uint32_t>(kFirstPageOffset + pages_.size() + sizeof(DataPageHeader), "the file's size");
}

std::int32_t PageWriter::enterPage(std::size_t sizeInFile)
{
    // Numbers count from 1 without holes, so the latest number equals the count of entries. A
    // reader sums the sizes to find the pages, so each must match the bytes appended.
    pageMap_.push_back({static_cast<std::int32_t>(pageMap_.size() + 1), static_cast<std::uint32_t>(sizeInFile)});
    return pageMap_.back().number;
}

void PageWriter::addSystemPage(SystemPageType type, ByteSpan plain, std::size_t sizeInFile)
{
    // The page's size is fixed beforehand by the caller, and the rest of it is padded up to here.
    // What is stored must therefore fit into `sizeInFile`.
    const std::size_t end = pages_.size() + sizeInFile;
    const Bytes stored = compress(plain);
    SystemPageHeader header{type, static_cast<std::uint32_t>(plain.size()), static_cast<std::uint32_t>(stored.size())};
    header.checksum = header.expectedChecksum(stored);
    append(pages_, bytesOf(header));
    append(pages_, stored);
    // An empty header of the same type follows the data; the backward search in scanForSectionMap
    // steps over it.
    append(pages_, bytesOf(SystemPageHeader{type}));
    append(pages_, maskSequence(end - pages_.size()));
}

void PageWriter::addSectionMap()
{
    std::ranges::sort(sections_, std::greater(), [](const Section& section) { return section.description.number; });
    // One more than the sections, for the blank description that comes first.
    const auto count = static_cast<std::uint32_t>(sections_.size() + 1);
    Bytes map;
    append(map, bytesOf(SectionMapHeader{.count = count, .countAgain = count}));
    append(map, bytesOf(SectionDescription{}));
    for (const Section& section : sections_) {
        append(map, bytesOf(section.description));
        for (const SectionPageEntry& page : section.pages)
            append(map, bytesOf(page));
    }
    // The map's own page is entered only in the page map, since it belongs to no section.
    enterPage(systemPageRoom(map.size()));
    addSystemPage(SystemPageType::SectionMap, map, pageMap_.back().size);
}

PageDirectory PageWriter::addMaps()
{
    PageDirectory directory;
    addSectionMap();
    directory.sectionMapPage = static_cast<std::uint32_t>(pageMap_.size());

    directory.pageMapOffset = pages_.size();
    // The page map lists itself, so its entry is counted and made before the map is built. With 10
    // pages so far, 11 entries of 8 bytes get a page of 256.
    enterPage(systemPageRoom((pageMap_.size() + 1) * sizeof(PageMapEntry)));
    Bytes map;
    for (const PageMapEntry& entry : pageMap_)
        append(map, bytesOf(entry));
    addSystemPage(SystemPageType::PageMap, map, pageMap_.back().size);

    const auto last = static_cast<std::uint32_t>(pageMap_.size());
    directory.pageMapPage = directory.lastPage = directory.highestPage = directory.pageCount = last;
    directory.lastPageEnd = pages_.size();
    // Counts from the start of the file, unlike `lastPageEnd`, and is where finish puts the second
    // copy.
    directory.copyOffset = kFirstPageOffset + pages_.size();
    // Must stay last, for it covers all the fields above.
    directory.crc = directory.expectedCrc();
    return directory;
}

void PageWriter::finish(const FileHeader& header, PagedHeader pagedHeader, OdStreamBuf& stream)
{
    // Has to run before `pages_` is written, as it appends the two maps to it.
    const PageDirectory directory = addMaps().masked();
    pagedHeader.versionNumber = header.versionNumber;
    pagedHeader.maintenance = header.maintenance;

    BitWriter head;
    header.write(head);
    head.bytes(bytesOf(pagedHeader));
    head.zeros(pagedHeader.directoryOffset - head.data().size());
    head.bytes(bytesOf(directory));
    // Fills the head up to 0x100 with the sequence's bytes from the current position on, not from
    // its start. The pages' offsets rely on this exact length.
    head.bytes(clipped(maskSequence(kFirstPageOffset), head.data().size()));

    stream.putBytes(head.data());
    stream.putBytes(pages_);
    stream.putBytes(bytesOf(directory));
}

void writePagedFile(const NewSections& sections, OdStreamBuf& stream)
{
    PageWriter writer(sections.objects.size() * 5 / 4);
    FileHeader header = sections.header;
    PagedHeader pagedHeader;
    pagedHeader.summaryInfoOffset =
        addPlainSection(writer, kSummaryInfoSection, SummaryInfo, sections.summaryInfo, kSmallPageStep);
    // The preview is encoded for the offset at which its data will lie, so no page may be added
    // between the encoding and its own.
    header.previewOffset =
        addPlainSection(writer, "AcDb:Preview", PreviewPicture,
                        encodePreview(sections.previewBitmap, writer.nextDataOffset()), kPreviewPageStep);
    pagedHeader.applicationInfoOffset =
        addPlainSection(writer, "AcDb:AppInfo", ApplicationInfo, sections.applicationInfo, kSmallPageStep);
    addPlainSection(writer, "AcDb:FileDepList", FileDependencies, sections.fileDependencies, kSmallPageStep,
                    Encryption::Exempt);
    addCompressedSection(writer, "AcDb:RevHistory", RevisionHistory, sections.revisionHistory);
    addCompressedSection(writer, kObjectsSection, Objects, sections.objects);
    addCompressedSection(writer, "AcDb:ObjFreeSpace", FreeSpace, sections.freeSpace);
    addCompressedSection(writer, kTemplateSection, Template, sections.drawingTemplate);
    addCompressedSection(writer, kObjectMapSection, ObjectMap, encodeObjectMap(sections.locations, 0));
    addCompressedSection(writer, kClassesSection, Classes, sections.classes);
    addCompressedSection(writer, "AcDb:AuxHeader", AuxiliaryHeader, sections.auxiliaryHeader);
    addCompressedSection(writer, kVariablesSection, Variables, sections.variables);
    writer.finish(header, pagedHeader, stream);
}

} // namespace zkx::dwg
