/*
 * Keeps the records of a table findable by name through an index that is corrected late. Adding or
 * renaming a record only appends its id under the new name; `getIdAt` sorts out ids that no longer
 * fit. `setName` and the checked ways of adding call `requireFreeName` first, while the `AsRead`
 * ways skip it.
 */
#include "kit/db/tables/symbol_table.h"

#include "kit/db/database.h"

namespace zkx {

void OdDbSymbolTableRecord::setName(OdString name)
{
    // The check comes before any change, so a refused name leaves the record and the index as they
    // were.
    if (isInTable_)
        ownerId().openObjectChecked<OdDbSymbolTable>().requireFreeName(name, objectId());
    setNameAsRead(std::move(name));
}

void OdDbSymbolTableRecord::setNameAsRead(OdString name)
{
    name_ = std::move(name);
    // The id also stays listed under the old name. Outside a table nothing is listed here, as
    // `insert` does that later.
    if (auto* table = isInTable_ ? ownerId().openObject<OdDbSymbolTable>() : nullptr)
        table->bearers_[name_].push_back(objectId());
}

std::string_view symbolName(OdDbObjectId id, std::string_view fallback)
{
    const auto* record = id.openObject<OdDbSymbolTableRecord>();
    return record ? record->getName() : fallback;
}

OdDbObjectId OdDbSymbolTable::getIdAt(std::string_view name) const
{
    const auto found = name.empty() ? bearers_.end() : bearers_.find(name);
    if (found == bearers_.end())
        return {};
    std::vector<OdDbObjectId>& ids = found->second;
    const auto bearsName = [&](OdDbObjectId id) { return equalsIgnoreCase(symbolName(id), name); };
    // Only the front id is tested, since it is the answer; when it fails, one pass drops all that
    // fail. An id that opens no record yields the empty name, which can't match, as `name` isn't
    // empty here.
    if (!ids.empty() && !bearsName(ids.front()))
        std::erase_if(ids, std::not_fn(bearsName));
    return ids.empty() ? OdDbObjectId() : ids.front();
}

OdString OdDbSymbolTable::freeName(std::string_view stem)
{
    // A reference, so the count outlives the call: after "*D2" the next try is "*D3", even if
    // "*D1" has become free.
    unsigned& number = lastNumbers_[OdString(stem)];
    OdString name;
    do
        name = OdString(stem) + std::to_string(++number);
    while (has(name));
    return name;
}

OdDbObjectId OdDbSymbolTable::insert(OdDbSymbolTableRecord& record)
{
    if (record.isInTable_)
        return record.objectId();
    if (!record.database())
        database()->addOdDbObject(&record);
    record.setOwnerId(objectId());
    record.isInTable_ = true;
    ids_.push_back(record.objectId());
    bearers_[record.getName()].push_back(record.objectId());
    return record.objectId();
}

void OdDbSymbolTable::requireFreeName(std::string_view name, OdDbObjectId claimant) const
{
    if (name.empty())
        throw OdError(OdResult::InvalidSymbolName, "a table record needs a name");
    // A record may claim a name that it bears already, for instance to change its case. A null
    // claimant, as for a new record, is refused by any bearer.
    if (const OdDbObjectId bearer = getIdAt(name); bearer && bearer != claimant)
        throw OdError(OdResult::DuplicateKey, name);
}

} // namespace zkx
