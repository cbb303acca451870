/*
 * Keeps the entries in a list, in order of entry, and a map from each key to its index in that
 * list. Erased objects keep their entries, so lookups and listings filter them out.
 */
#include "kit/db/objects/dictionary.h"

#include "kit/db/database.h"

#include <algorithm>

namespace zkx {

OdDbObjectId OdDbDictionary::getAt(std::string_view key) const
{
    const auto found = places_.find(key);
    return found != places_.end() && entries_[found->second].id.isValid() ? entries_[found->second].id : OdDbObjectId();
}

OdDbObjectId OdDbDictionary::setAt(OdString key, const OdDbObjectPtr& object)
{
    // Comes first, as the object has no id to store until it is in a database.
    if (!object->database())
        database()->addOdDbObject(object);
    object->setOwnerId(objectId());
    object->addReactor(objectId());

    // A known key keeps its index, and so its place in the order.
    const auto [place, isNew] = places_.try_emplace(key, entries_.size());
    if (isNew)
        entries_.emplace_back();
    Entry& entry = entries_[place->second];
    // Setting the same object again must not erase it.
    if (auto* replaced = entry.id.openObject(); replaced && replaced != object.get())
        replaced->erase();
    entry = {std::move(key), object->objectId()};
    return entry.id;
}

void OdDbDictionary::appendAsRead(OdString key, OdDbObjectId id)
{
    // With "A" and then "a", both entries are listed, but the map keeps leading to the first.
    places_.try_emplace(key, entries_.size());
    entries_.push_back({std::move(key), id});
}

void OdDbDictionary::rename(OdDbObjectId id, OdString key)
{
    const auto entry = std::ranges::find(entries_, id, &Entry::id);
    if (entry == entries_.end())
        throw OdError(OdResult::KeyNotFound, key);
    // getAt passes over erased objects, so their keys count as free.
    if (const OdDbObjectId holder = getAt(key); holder && holder != id)
        throw OdError(OdResult::DuplicateKey, key);
    // Must precede the insertion: if only the case changes, erasing afterwards would remove the
    // new key.
    places_.erase(entry->key);
    places_.insert_or_assign(key, entry - entries_.begin());
    entry->key = std::move(key);
}

OdArray<OdDbDictionary::Entry> OdDbDictionary::entries() const
{
    OdArray<Entry> live;
    std::ranges::copy_if(entries_, std::back_inserter(live), &OdDbObjectId::isValid, &Entry::id);
    return live;
}

OdArray<OdDbDictionary::Entry> OdDbDictionary::sortedEntries() const
{
    OdArray<Entry> live = entries();
    std::stable_sort(live.begin(), live.end(),
                     [](const Entry& a, const Entry& b) { return lessIgnoreCase(a.key, b.key); });
    return live;
}

void OdDbDictionary::clear()
{
    entries_.clear();
    places_.clear();
}

} // namespace zkx
