#pragma once

#include "kit/db/object.h"
#include "kit/db/object_range.h"
#include "platform/ascii.h"

#include <unordered_map>

namespace zkx {

struct SymbolFields {
    bool isDependent = false; ///< it comes from an external reference
    bool isResolved = false;
    bool isReferenced = false;
    OdDbObjectId xrefBlock;
};

/// A named member of a symbol table.
class OdDbSymbolTableRecord : public OdDbWithFields<OdDbSymbolTableRecord, OdDbObject, SymbolFields> {
public:
    static constexpr std::string_view kClassName = "OdDbSymbolTableRecord";

    const OdString& getName() const { return name_; }

    /// In a table, raises OdResult::DuplicateKey when another record bears the name, and InvalidSymbolName for none.
    void setName(OdString name);

    /// Takes any name, as a damaged file may hold it.
    void setNameAsRead(OdString name);

    bool isDependent() const { return fields_.isDependent; }
    bool isInTable() const { return isInTable_; }

private:
    friend class OdDbSymbolTable;

    OdString name_;
    bool isInTable_ = false;
};

/// The name of the record that `id` names; `fallback` when it names none.
std::string_view symbolName(OdDbObjectId id, std::string_view fallback = {});

/// Records in the order in which they were added, found by name in any case.
class OdDbSymbolTable : public OdDbClass<OdDbSymbolTable, OdDbObject, OdDbKind::SymbolTable> {
public:
    /// The first record of that name that is not erased; null for none, and for the empty name.
    OdDbObjectId getIdAt(std::string_view name) const;
    bool has(std::string_view name) const { return !getIdAt(name).isNull(); }

    /// With the erased ones.
    const std::vector<OdDbObjectId>& recordIds() const { return ids_; }

    /// `stem` and the least number, from those not yet tried, that makes a free name: "*D1", "*D2".
    OdString freeName(std::string_view stem);

protected:
    OdDbObjectId insert(OdDbSymbolTableRecord& record);
    void requireFreeName(std::string_view name, OdDbObjectId claimant) const;

private:
    friend class OdDbSymbolTableRecord;

    std::vector<OdDbObjectId> ids_;

    /// All that ever bore a name, oldest first; a look-up drops those that are erased or renamed.
    mutable std::unordered_map<OdString, std::vector<OdDbObjectId>, HashIgnoreCase, EqualIgnoreCase> bearers_;
    std::unordered_map<OdString, unsigned> lastNumbers_;
};

/// A symbol table of one class of record.
template <class Record> class OdDbTableOf : public OdDbSymbolTable {
public:
    using RecordType = Record;

    OdDbObjectRange<Record> records() const { return OdDbObjectRange<Record>(recordIds()); }
    Record* getAt(std::string_view name) const { return getIdAt(name).template openObject<Record>(); }

    /// Adds the record to the database too, unless it is there. Refuses a name as `setName` does.
    OdDbObjectId add(const OdSmartPtr<Record>& record)
    {
        requireFreeName(record->getName(), {});
        return insert(*record);
    }

    /// Takes any name: files hold nameless shape styles, viewports of one name, and damage.
    OdDbObjectId addAsRead(const OdSmartPtr<Record>& record) { return insert(*record); }

    /// The record of that name, made with its defaults when there is none.
    Record& getOrAdd(std::string_view name)
    {
        if (Record* found = getAt(name))
            return *found;
        const auto record = Record::createObject();
        record->setName(OdString(name));
        insert(*record);
        return *record;
    }
};

} // namespace zkx
