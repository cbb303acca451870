/*
 * Finds or adds text styles for captured texts, and names what a capture adds. The styles are read
 * from the database once, at the first request, and later additions enter the map here.
 */
#include "import/capture/capture_context.h"

#include "kit/db/database.h"
#include "platform/clock.h"

#include <fmt/core.h>

#include <atomic>
#include <ctime>

namespace zkx {
namespace {

std::string fontKeyOf(const OdGiTextStyle& style)
{
    // The NUL keeps the parts apart: without it "ab" with "c" and "a" with "bc" would share a key.
    return style.typeface + '\0' + style.fontFileName;
}

} // namespace

OdDbObjectId CaptureContext::textStyleFor(const OdGiTextStyle& style)
{
    OdDbTextStyleTable& table = database_->textStyles();
    if (stylesByFont_.empty()) {
        for (const OdDbTextStyleTableRecord& record : table.records())
            stylesByFont_[fontKeyOf(record.getGiTextStyle())] = record.objectId();
    }

    // An unknown font gets a null id here, which the reference lets the new style replace in the
    // map.
    OdDbObjectId& id = stylesByFont_[fontKeyOf(style)];
    if (id.isNull()) {
        OdDbTextStyleTableRecord& record = table.getOrAdd(makeUniqueName(table));
        record.setGiTextStyle(style);
        id = record.objectId();
    }
    return id;
}

std::string makeUniqueName(const OdDbSymbolTable& table)
{
    // The host may bring the blocks of several drawings into one document, so the counter outlives an import.
    static const auto firstUse = static_cast<std::uint32_t>(currentTime());
    static std::atomic<std::uint32_t> counter = 0;

    std::string name;
    do
        name = fmt::format("Proxy_{:X}_{:X}", firstUse, ++counter);
    while (table.has(name));
    return name;
}

} // namespace zkx
