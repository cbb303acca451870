#pragma once

#include "kit/dwg/containers/sections.h"

/// The container of R13, R14 and 2000: sections that lie in the file as they are, found through locators.
namespace zkx::dwg {

/// When recovering, a section that is not where its locator says is searched for by its sentinel.
StoredSections readFlatFile(ByteSpan file, const FaultLog& faults);

void writeFlatFile(const NewSections& sections, OdStreamBuf& stream);

} // namespace zkx::dwg
