#pragma once

#include "kit/dwg/containers/pages.h"
#include "kit/dwg/fault_log.h"

#include <string>

namespace zkx::dwg {

/// A data page of a 2004 file.
struct StoredPage {
    DataPageHeader header;
    /// Shorter than the header says where the file is cut off.
    ByteSpan data;
};

/// A named section of a 2004 file, with the pages that were found of it.
struct IndexedSection {
    std::string name;
    SectionDescription description;
    std::vector<StoredPage> pages;
};

/// The sections of `file` according to its two maps. When recovering from damage to those or to a page's header, the
/// file is scanned for pages instead; without a section map, the sections that matter are known by how they start.
std::vector<IndexedSection> indexPages(ByteSpan file, const FaultLog& faults);

} // namespace zkx::dwg
