#include "tools/zkx/opened_drawing.h"

#include "tools/zkx/host_calls.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace zkx::cli {
namespace {

constexpr std::string_view kStandardNames[] = {"Title", "Subject", "Author", "Keywords", "Comments", "HyperlinkBase"};

std::string takeText(std::string_view& block)
{
    const std::string text(block.data());
    block.remove_prefix(text.size() + 1);
    return text;
}

/// Nothing marks the standard items but that they come first, in their order, and are never empty.
void splitSummary(std::string_view block, OpenedDrawing& drawing)
{
    std::vector<SummaryItem> items;
    while (!block.empty())
        items.push_back({takeText(block), takeText(block)});

    auto next = items.begin();
    for (const std::string_view name : kStandardNames) {
        if (next != items.end() && next->name == name && !next->value.empty())
            ++next;
    }
    drawing.standardItems.assign(items.begin(), next);
    drawing.customProperties.assign(next, items.end());
}

} // namespace

OpenedDrawing openDrawing(const DrawingSource& source)
{
    chooseAuditLog(source);
    const std::uint16_t flags = ZKX_OPEN_KEEP_TEXT_ESCAPES | (source.recover ? ZKX_OPEN_RECOVER : 0);
    char* summary = nullptr;
    std::int32_t length = 0;
    std::uint16_t version = 0;
    Block document(zkfopen(source.path.c_str(), 0, flags, nullptr, &summary, &length, &version, nullptr));
    const std::unique_ptr<char, decltype(&std::free)> ownedSummary(summary, std::free);

    OpenedDrawing drawing{std::move(document), version};
    splitSummary({summary, static_cast<std::size_t>(length)}, drawing);
    return drawing;
}

void chooseAuditLog(const DrawingSource& source)
{
    if (!source.logPath.empty())
        setUserValueForThisRun("RecoverOnOpen", std::filesystem::absolute(source.logPath).string().c_str());
}

} // namespace zkx::cli
