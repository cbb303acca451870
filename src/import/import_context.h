#pragma once

#include "import/import_options.h"
#include "import/omissions.h"
#include "kit/db/database.h"
#include "kit/shapes/extents.h"
#include "model/doc_header.h"
#include "platform/exchange_archive.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zkx {

/// What the writers and converters of one import share. It remembers names and linetype codes, so it is made once
/// the drawing is prepared, and asked for codes once the header has its linetypes.
class ImportContext {
public:
    ImportContext(OdDbDatabase& database, const ImportOptions& options, ExchangeArchive& archive,
                  OdDbProgressScope& progress, Omissions& omissions)
        : database_(database), options_(options), archive_(archive), progress_(progress), omissions_(omissions)
    {
    }

    OdDbDatabase& database() const { return database_; }
    ExchangeArchive& archive() const { return archive_; }
    DocHeader& header() { return header_; }
    Omissions& omissions() const { return omissions_; }
    void stepProgress() const { progress_.step(); }

    /// `decodeTextEscapes` with the options of this import.
    std::string decode(std::string_view text) const;

    /// What the document calls a table record: its decoded name or, for an anonymous block, one made of its handle.
    const std::string& nameOf(const OdDbSymbolTableRecord& record);

    /// Sets `name` to that of the `Record` that `id` names. Leaves it when there is none.
    template <class Record> void takeName(std::string& name, OdDbObjectId id)
    {
        if (const Record* record = id.openObject<Record>())
            name = nameOf(*record);
    }

    /// What the block shows, in its own coordinates; nothing when it shows nothing. Each block is measured once.
    const std::optional<Extents>& extentsOf(const OdDbBlockTableRecord& block);

    /// `absent` when `id` names no linetype.
    LinetypeCode linetypeCodeOf(OdDbObjectId id, LinetypeCode absent);

    /// Stores a member of the list that is being written.
    template <class Record> void store(Record&& record)
    {
        record.Serialize(archive_);
        ++recordsInList_;
    }

    /// Stores a counted list of what `storeRecords` passes to `store`. Lists may nest.
    template <class StoreRecords> void storeList(StoreRecords storeRecords)
    {
        const std::size_t recordsInOuterList = std::exchange(recordsInList_, 0);
        archive_.writeCountedList([&] {
            storeRecords();
            return std::exchange(recordsInList_, recordsInOuterList);
        });
    }

private:
    OdDbDatabase& database_;
    ImportOptions options_;
    ExchangeArchive& archive_;
    OdDbProgressScope& progress_;
    Omissions& omissions_;
    DocHeader header_;
    std::unordered_map<OdDbObjectId, std::string> names_;
    std::unordered_map<OdDbObjectId, LinetypeCode> linetypeCodes_;
    std::unordered_map<OdDbObjectId, std::optional<Extents>> blockExtents_;
    std::size_t recordsInList_ = 0;
};

} // namespace zkx
