#pragma once

#include "kit/dwg/containers/pages.h"
#include "kit/dwg/containers/sections.h"

namespace zkx::dwg {

/// Lays the pages of a 2004 file one after the other, and closes it with the maps that lead to them.
class PageWriter {
public:
    explicit PageWriter(std::size_t expectedSize = 0) { pages_.reserve(expectedSize); }

    /// The pages that are added next belong to this section. Its page count is filled in.
    void beginSection(std::string_view name, SectionDescription description);
    /// `stored` is the data as it is to lie in the file.
    void addPage(ByteSpan stored, std::uint64_t sectionOffset);
    /// Where in the file the data of the next page will lie.
    std::uint32_t nextDataOffset() const;

    /// Writes the whole file. The writer is spent after it.
    void finish(const FileHeader& header, PagedHeader pagedHeader, OdStreamBuf& stream);

private:
    struct Section {
        SectionDescription description;
        std::vector<SectionPageEntry> pages;
    };

    std::int32_t enterPage(std::size_t sizeInFile);
    void addSystemPage(SystemPageType type, ByteSpan plain, std::size_t sizeInFile);
    void addSectionMap();
    PageDirectory addMaps();

    Bytes pages_;
    std::vector<PageMapEntry> pageMap_;
    std::vector<Section> sections_;
};

void writePagedFile(const NewSections& sections, OdStreamBuf& stream);

} // namespace zkx::dwg
