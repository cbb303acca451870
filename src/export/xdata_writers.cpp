/*
 * Builds the extended data that the drawing's objects carry. writeXProperties translates the
 * document's own properties and gathers those of one name into one group, while the writers for
 * hyperlinks, extra parameters, extra linetypes and markers build a fixed form of items and attach
 * it with appendGroup. Either way the application's name is registered in the database before its
 * group is attached, and document text is cut to the length that one item holds.
 */
#include "export/xdata_writers.h"

#include "export/doc_values.h"
#include "model/xdata_applications.h"

#include <unordered_map>
#include <utility>

namespace zkx {
namespace {

constexpr std::size_t kMaxItemLength = 255;

using Items = OdArray<OdResBuf>;

/// Takes as much off the front of `text` as one item holds.
OdResBuf takeTextItem(std::string_view& text, CodePage page)
{
    // The cut falls between characters of the code page, so that a multibyte one isn't split; an
    // item may then be a little shorter than the limit.
    const std::size_t length = page.wholeCharacters(text, kMaxItemLength).size();
    OdResBuf item = OdResBuf::create(xdata::kString);
    // The exchange leaves the rest in `text` and hands back the old view, from which the item is
    // taken. Of 600 single-byte characters, repeated calls take 255, 255 and 90.
    item.setString(OdString(std::exchange(text, text.substr(length)).substr(0, length)));
    return item;
}

OdResBuf longItem(std::int32_t value)
{
    OdResBuf item = OdResBuf::create(xdata::kInt32);
    item.setInt32(value);
    return item;
}

/// The import leaves out the mark of an added viewport too, but the host may write it.
bool isReservedForWriting(std::string_view name)
{
    return xdata_application::isReserved(name) && !equalsIgnoreCase(name, xdata_application::kAddedViewport);
}

void appendChunks(Items& items, std::string_view bytes)
{
    // The condition stands at the end, so that an empty value still gives one empty chunk.
    do {
        const std::string_view chunk = bytes.substr(0, XValue::kMaxChunkLength);
        appendResBuf(items, xdata::kBinary).setBinaryChunk(OdBinaryData(chunk.begin(), chunk.end()));
        bytes.remove_prefix(chunk.size());
    } while (!bytes.empty());
}

void appendValue(Items& items, const XValue& value, CodePage page)
{
    const auto code = static_cast<std::int16_t>(value.kind);
    // Null unless the value holds a string; Text, Binary and Handle rely on it doing so.
    const auto* bytes = std::get_if<std::string>(&value.data);
    switch (value.kind) {
        using enum PropertyKind;
    case Text: return items.push_back(textItem(*bytes, page));
    case Binary: return appendChunks(items, *bytes);
    case Handle: return appendResBuf(items, code).setHandle(OdDbHandle::fromString(*bytes));
    case Point:
    case Position:
    case Displacement:
    case Direction: return appendResBuf(items, code).setPoint3d(toKit(std::get<Point3d>(value.data)));
    case Real:
    case Distance:
    case Scale: return appendResBuf(items, code).setDouble(std::get<double>(value.data));
    case Integer:
        return appendResBuf(items, code).setInt16(static_cast<std::int16_t>(std::get<std::int32_t>(value.data)));
    case Long: return appendResBuf(items, code).setInt32(std::get<std::int32_t>(value.data));
    }
}

std::string withPlainLineFeeds(std::string_view text)
{
    std::string result;
    // Drops a carriage return only directly before a line feed: "a\r\nb" becomes "a\nb", while a
    // lone one stays.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!text.substr(i).starts_with("\r\n"))
            result += text[i];
    return result;
}

/// Links a group behind the groups that `target` has, of its own name too, and registers the name when the drawing
/// lacks it.
void appendGroup(OdDbObject& target, OdDbDatabase& database, std::string_view application, Items items)
{
    database.newRegApp(application);
    target.attachments().edit().xData.push_back({.application = OdString(application), .items = std::move(items)});
}

} // namespace

OdResBuf textItem(std::string_view text, CodePage page)
{
    // Advances only this function's own view, so what doesn't fit in one item is left out.
    return takeTextItem(text, page);
}

OdResBuf& appendResBuf(OdArray<OdResBuf>& items, std::int16_t groupCode)
{
    items.push_back(OdResBuf::create(groupCode));
    return items.back();
}

void writeXProperties(const DocNamedObject& source, OdDbObject& target, OdDbDatabase& database)
{
    if (source.properties.empty())
        return;

    OdXData& groups = target.attachments().edit().xData;
    std::unordered_map<std::string_view, std::size_t, HashIgnoreCase, EqualIgnoreCase> places;
    for (const DocXProperty& property : source.properties) {
        if (isReservedForWriting(property.name))
            continue;
        // Keeps positions rather than pointers, since adding a group may move the others. If the
        // target has two groups already, the names A, B and a give A place 2 and B place 3, and a
        // joins A. The two earlier groups are not joined, whatever their names.
        const auto [place, isNew] = places.try_emplace(property.name, groups.size());
        if (isNew) {
            database.newRegApp(property.name);
            groups.push_back({.application = property.name});
        }
        // A value without a counterpart adds no item, but its group and application are there by
        // now.
        if (const std::optional<XValue> value = propertyValueToXValue(property.value))
            appendValue(groups[place->second].items, *value, database.codePage());
    }
}

void writeUrlXData(const DocEntity& source, OdDbObject& target, OdDbDatabase& database)
{
    if (source.hyperlinkAddress.empty() && source.hyperlinkDescription.empty())
        return;

    const CodePage page = database.codePage();
    const std::string description = withPlainLineFeeds(source.hyperlinkDescription);
    std::string_view rest = description;
    // Only the first part of the description stands between the braces; the loop below adds the
    // others behind them. `rest` is a view into `description`, which has to outlive it.
    Items items = {
        textItem(source.hyperlinkAddress, page), {xdata::kBrace, "{"}, takeTextItem(rest, page), {xdata::kBrace, "}"}};
    while (!rest.empty())
        items.push_back(takeTextItem(rest, page));
    appendGroup(target, database, xdata_application::kHyperlink, std::move(items));
}

void writeExtraParamXData(const DocEntity& source, OdDbObject& target, OdDbDatabase& database)
{
    const DocFill& fill = source.fill;
    if (fill.kind == DocFill::kNone && source.secondText.empty() && source.lineWidth == 0)
        return;

    const CodePage page = database.codePage();
    // The items bear no labels, so their order is what tells them apart and has to stay as it is.
    // The colours appear twice: as indices near the front, and as whole colour words at the end,
    // where the cast to a signed number keeps the bits.
    appendGroup(target, database, xdata_application::kExtraParameters,
                {longItem(fill.kind),
                 longItem(colorWordToCmColor(fill.color).colorIndex()),
                 longItem(colorWordToCmColor(fill.secondColor).colorIndex()),
                 {xdata::kReal, fill.patternScale},
                 textItem(fill.patternName, page),
                 textItem(source.secondText, page),
                 {xdata::kReal, source.lineWidth},
                 {xdata::kReal, fill.patternAngle},
                 longItem(static_cast<std::int32_t>(fill.color.value)),
                 longItem(static_cast<std::int32_t>(fill.secondColor.value))});
}

void writeExtraLinetypeXData(const DocEntity& source, OdDbObject& target, OdDbDatabase& database)
{
    constexpr LinetypeCode kLastHostLinetypeCode = 5;
    // The upper end is included: code 5 is written, while 6 leaves the target without a group.
    if (source.linetypeCode > kContinuousLinetypeCode && source.linetypeCode <= kLastHostLinetypeCode)
        appendGroup(target, database, xdata_application::kExtraLinetype, {longItem(source.linetypeCode)});
}

void addMarkerXData(std::string_view application, OdDbObject& target, OdDbDatabase& database)
{
    // The group's one item repeats the name of the application.
    appendGroup(target, database, application, {{xdata::kString, OdString(application)}});
}

} // namespace zkx
