#include "kit/dxf/names.h"

#include "kit/db/database.h"
#include "kit/db/objects/mline_style.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

/// What old files call the current dimension style when the variables belong to none.
constexpr std::string_view kNoDimStyle = "*UNNAMED";

template <class Record> Record& addRecord(OdDbTableOf<Record>& table, std::string_view name)
{
    const auto record = Record::createObject();
    record->setNameAsRead(OdString(name));
    table.addAsRead(record);
    return *record;
}

/// Files name the standard arrows without the underscore that their blocks have.
OdDbObjectId findArrow(const OdDbBlockTable& blocks, std::string_view name)
{
    const OdDbObjectId block = blocks.getIdAt(name);
    return block ? block : blocks.getIdAt("_" + OdString(name));
}

OdDbObjectId findMlineStyle(const OdDbDatabase& database, std::string_view name)
{
    const OdDbDictionary* styles = database.findNamedDictionary(root_key::kMlineStyles);
    return styles ? styles->getAt(name) : OdDbObjectId();
}

/// A style that a file uses without defining it has the header's values, as dimensions had before there were styles.
OdDbObjectId addDimStyle(OdDbDatabase& database, std::string_view name)
{
    if (equalsIgnoreCase(name, kNoDimStyle))
        return {};
    OdDbDimStyleTableRecord& style = addRecord(database.dimStyles(), name);
    style.fields() = database.header().dimension;
    return style.objectId();
}

} // namespace

void NameResolver::resolve(Named what, std::string_view name, OdDbObjectId& slot)
{
    if (name.empty())
        return;
    // Looking in a table would add it, before the file has given it its handle.
    const OdDbObjectId found = hasSeenTables_ ? find(what, name) : OdDbObjectId();
    if (found)
        slot = found;
    else
        pending_.push_back({what, OdString(name), &slot});
}

OdDbObjectId NameResolver::supply(Named what, std::string_view name)
{
    if (const OdDbObjectId found = find(what, name); found || name.empty())
        return found;
    switch (what) {
    case Named::Layer: return addRecord(database_.layers(), name).objectId();
    case Named::Linetype: return addRecord(database_.linetypes(), name).objectId();
    case Named::TextStyle: return addRecord(database_.textStyles(), name).objectId();
    case Named::Block: return addRecord(database_.blocks(), standardBlockName(name)).objectId();
    case Named::DimStyle: return addDimStyle(database_, name);
    default: return {};
    }
}

void NameResolver::finish()
{
    for (const Pending& pending : std::exchange(pending_, {}))
        if (pending.slot->isNull())
            *pending.slot = supply(pending.what, pending.name);
}

OdDbObjectId NameResolver::find(Named what, std::string_view name)
{
    if (what != Named::Layer && what != Named::Linetype && what != Named::TextStyle && what != Named::DimStyle)
        return findInTable(what, name);
    std::size_t hash = static_cast<std::size_t>(what);
    for (const char c : name)
        hash = hash * 31 + static_cast<unsigned char>(c);
    Found& found = found_[hash % kFoundCount];
    // A table answers the first record that bears a name, and adds bearers behind it: so a record found once is
    // the answer for as long as it bears that name.
    if (found.what != what || found.name != name || !equalsIgnoreCase(symbolName(found.id), name)) {
        const OdDbObjectId id = findInTable(what, name);
        if (!id)
            return id;
        found = {what, OdString(name), id};
    }
    return found.id;
}

OdDbObjectId NameResolver::findInTable(Named what, std::string_view name) const
{
    switch (what) {
    case Named::Layer: return database_.layers().getIdAt(name);
    case Named::Linetype: return database_.linetypes().getIdAt(name);
    case Named::TextStyle: return database_.textStyles().getIdAt(name);
    case Named::DimStyle: return database_.dimStyles().getIdAt(name);
    case Named::Block:
    case Named::Picture: return database_.blocks().getIdAt(standardBlockName(name));
    case Named::Arrow: return findArrow(database_.blocks(), name);
    case Named::Ucs: return database_.coordinateSystems().getIdAt(name);
    case Named::MlineStyle: return findMlineStyle(database_, name);
    }
    return {};
}

std::string_view standardBlockName(std::string_view name)
{
    for (const std::string_view space : {OdDbBlockTableRecord::kModelSpace, OdDbBlockTableRecord::kPaperSpace})
        if (name.starts_with('$') && equalsIgnoreCase(name.substr(1), space.substr(1)))
            return space;
    return name;
}

std::string_view nameInFile(Named what, OdDbObjectId id)
{
    switch (what) {
    case Named::Layer: return symbolName(id, OdDbLayerTableRecord::kZero);
    case Named::Linetype: return symbolName(id, OdDbLinetypeTableRecord::kByLayer);
    case Named::TextStyle:
    case Named::DimStyle: return symbolName(id, kStandardStyle);
    case Named::MlineStyle: {
        const auto* style = id.openObject<OdDbMlineStyle>();
        return style ? style->fields().name : kStandardStyle;
    }
    default: return symbolName(id);
    }
}

} // namespace zkx::dxf
