/*
 * Finds and replaces one named part in the flat list of items stored under `kFormatApplication`. A
 * replacement joins what lies before the part, the new part and what lies behind it, so the other
 * items keep their order.
 */
#include "kit/db/xdata_section.h"

#include "platform/ascii.h"

namespace zkx {

bool namesXDataSection(const OdResBuf& item, std::string_view name)
{
    const auto* text = std::get_if<OdString>(&item.value);
    return item.groupCode == xdata::kString && text && equalsIgnoreCase(*text, name);
}

XDataSection findXDataSection(std::span<const OdResBuf> items, std::string_view name)
{
    for (std::size_t begin = 0; begin + 1 < items.size(); ++begin) {
        if (!namesXDataSection(items[begin], name) || !items[begin + 1].is(xdata::kBrace, "{"))
            continue;
        std::size_t end = begin + 2;
        // Nested lists are counted: in `name { a { b } c }` the depth goes 1, 2, 1, 0, and `end`
        // becomes 8, behind the last brace.
        for (int depth = 1; depth > 0 && end < items.size(); ++end)
            depth += items[end].is(xdata::kBrace, "{") - items[end].is(xdata::kBrace, "}");
        return {begin, end};
    }
    return {items.size(), items.size()};
}

void replaceXDataSection(OdDbObject& object, std::string_view name, std::span<const OdResBuf> section)
{
    const auto* stored = object.xData(xdata::kFormatApplication);
    const auto old = stored ? std::span(*stored) : std::span<const OdResBuf>();
    const XDataSection place = findXDataSection(old, name);

    OdArray<OdResBuf> items;
    // Without an old part, `place` is the end, so the section is appended. The items are copied
    // before the object is changed, because `old` is only a view of the stored list.
    for (const auto part : {old.first(place.begin), section, old.subspan(place.end)})
        items.insert(items.end(), part.begin(), part.end());
    if (items.empty())
        object.removeXData(xdata::kFormatApplication);
    else
        object.setXData({OdString(xdata::kFormatApplication), std::move(items)});
}

} // namespace zkx
