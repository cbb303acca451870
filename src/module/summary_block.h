#pragma once

#include "kit/db/summary_info.h"

#include <cstdint>
#include <string_view>

/// Summary information as the host sees it: pairs of a name and a value, each text ended by a zero byte.
namespace zkx {

/// Frees `block` and points it at a new one from malloc: the standard items that aren't empty, then every custom
/// property. Answers the length. With nothing to tell, or no memory to tell it in, the block is null.
std::int32_t summaryInfoToBlock(const OdDbSummaryInfo& summary, char*& block);

/// Adds every complete pair of `block` as a custom property, whatever its name.
void blockToCustomSummaryInfo(OdDbSummaryInfo& summary, std::string_view block);

} // namespace zkx
