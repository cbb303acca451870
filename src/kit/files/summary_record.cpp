/*
 * Moves the summary information between the database and an xrecord of group codes and values in
 * the root dictionary. On reading, each text goes through readItem, which sorts it by its code; on
 * writing, the same table kTexts supplies the codes, so that both directions agree. Reading erases
 * the record, whether or not its texts were taken, and writing builds it whole again.
 */
#include "kit/files/summary_record.h"

#include "kit/db/objects/data_objects.h"

#include <algorithm>

namespace zkx {
namespace {

constexpr std::string_view kCookie = "DWGPROPS COOKIE";
constexpr std::int16_t kCookieCode = 1; // the hyperlink base has it too, further down
constexpr std::int16_t kFirstCustomCode = 300, kCustomSlots = 10;
constexpr std::int16_t kEditingTimeCode = 40, kCreatedCode = 41, kUpdatedCode = 42, kCustomCountCode = 90;

constexpr std::pair<std::int16_t, OdString OdDbSummaryInfo::*> kTexts[] = {
    {2, &OdDbSummaryInfo::title},    {3, &OdDbSummaryInfo::subject},  {4, &OdDbSummaryInfo::author},
    {6, &OdDbSummaryInfo::comments}, {7, &OdDbSummaryInfo::keywords}, {8, &OdDbSummaryInfo::lastSavedBy},
    {9, &OdDbSummaryInfo::revision},
};

void readItem(std::int16_t code, const OdString& text, OdDbSummaryInfo& summary)
{
    for (const auto& [textCode, member] : kTexts)
        if (code == textCode)
            summary.*member = text;
    // Both texts with code 1 arrive here. Without the comparison the cookie would become the
    // hyperlink base.
    if (code == kCookieCode && text != kCookie)
        summary.hyperlinkBase = text;

    // The first "=" parts the name from the value, so "a=b=c" gives "a" and "b=c". A lone "=" is
    // an empty slot.
    const std::size_t equals = text.find('=');
    if (code >= kFirstCustomCode && code < kFirstCustomCode + kCustomSlots && equals != OdString::npos && text != "=")
        summary.custom.push_back({text.substr(0, equals), text.substr(equals + 1)});
}

} // namespace

void takeSummaryRecord(OdDbDatabase& database)
{
    OdDbSummaryInfo& summary = database.summaryInfo();
    if (auto* record = database.rootDictionary().getAt(root_key::kSummary).openObject<OdDbXrecord>()) {
        // A hyperlink base by itself does not count as a summary of the file's own; any other
        // field that is set keeps the record's texts out.
        if (summary == OdDbSummaryInfo{.hyperlinkBase = summary.hyperlinkBase})
            for (const OdResBuf& item : record->fields().items)
                if (const auto* text = std::get_if<OdString>(&item.value))
                    readItem(item.groupCode, *text, summary);
        record->erase();
    }
    if (summary.hyperlinkBase.empty())
        summary.hyperlinkBase = database.header().hyperlinkbase;
}

void putSummaryRecord(OdDbDatabase& database)
{
    const OdDbSummaryInfo& summary = database.summaryInfo();
    if (summary == OdDbSummaryInfo())
        return;

    const auto record = OdDbXrecord::createObject();
    OdArray<OdResBuf>& items = record->fields().items;
    items.push_back({kCookieCode, OdString(kCookie)});
    for (const auto& [code, member] : kTexts)
        items.push_back({code, summary.*member});

    // Each slot is always there. Properties beyond the last repeat its code.
    for (std::size_t i = 0; i < std::max<std::size_t>(summary.custom.size(), kCustomSlots); ++i) {
        // Twelve properties get the codes 300 to 309 and then 309 twice more. readItem appends
        // each, so their order survives.
        const auto code = static_cast<std::int16_t>(kFirstCustomCode + std::min<std::size_t>(i, kCustomSlots - 1));
        items.push_back(
            {code, i < summary.custom.size() ? summary.custom[i].name + '=' + summary.custom[i].value : "="});
    }

    const HeaderVariables& header = database.header();
    // The times come from the header. takeSummaryRecord passes on texts alone, so neither they nor
    // the count are read back.
    items.insert(items.end(), {{kEditingTimeCode, header.tdindwg},
                               {kCreatedCode, header.tdcreate},
                               {kUpdatedCode, header.tdupdate},
                               {kCookieCode, summary.hyperlinkBase},
                               {kCustomCountCode, std::int64_t(summary.custom.size())}});
    database.rootDictionary().setAt(OdString(root_key::kSummary), record);
}

} // namespace zkx
