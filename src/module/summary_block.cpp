/*
 * Flattens summary information into one block of zero-ended texts, and reads such a block back.
 * Writing gathers the texts in a string first, so that a single allocation of the final size is
 * enough.
 */
#include "module/summary_block.h"

#include "platform/ascii.h"

#include <cstdlib>
#include <utility>

namespace zkx {
namespace {

// The order here is the order in the block.
constexpr std::pair<std::string_view, OdString OdDbSummaryInfo::*> kStandardItems[] = {
    {"Title", &OdDbSummaryInfo::title},       {"Subject", &OdDbSummaryInfo::subject},
    {"Author", &OdDbSummaryInfo::author},     {"Keywords", &OdDbSummaryInfo::keywords},
    {"Comments", &OdDbSummaryInfo::comments}, {"HyperlinkBase", &OdDbSummaryInfo::hyperlinkBase},
};

/// A zero byte inside a text would shift every later pair.
void appendSummaryItem(std::string& texts, std::string_view name, std::string_view value)
{
    texts.append(upToTerminator(name)).push_back('\0');
    texts.append(upToTerminator(value)).push_back('\0');
}

} // namespace

std::int32_t summaryInfoToBlock(const OdDbSummaryInfo& summary, char*& block)
{
    std::string texts;
    for (const auto& [name, member] : kStandardItems) {
        if (!upToTerminator(summary.*member).empty())
            appendSummaryItem(texts, name, summary.*member);
    }
    for (const auto& [name, value] : summary.custom)
        appendSummaryItem(texts, name, value);

    // The length is answered in signed 32 bits, so longer texts count as nothing to tell.
    const bool fits = !texts.empty() && std::in_range<std::int32_t>(texts.size());
    // The old block must come from malloc or be null.
    std::free(std::exchange(block, fits ? static_cast<char*>(std::malloc(texts.size())) : nullptr));
    return block ? static_cast<std::int32_t>(texts.copy(block, texts.size())) : 0;
}

void blockToCustomSummaryInfo(OdDbSummaryInfo& summary, std::string_view block)
{
    for (;;) {
        const std::size_t nameEnd = block.find('\0');
        // A name without an end leaves valueEnd at npos too. For the bytes A 0 1 0 B 0 the ends
        // are 1 and 3; then B has no value and the loop stops.
        const std::size_t valueEnd = nameEnd == block.npos ? nameEnd : block.find('\0', nameEnd + 1);
        if (valueEnd == block.npos)
            return;
        summary.custom.push_back({OdString(block.data()), OdString(block.data() + nameEnd + 1)});
        block.remove_prefix(valueEnd + 1);
    }
}

} // namespace zkx
