/*
 * Reads the symbol tables and their records into the database, and returns the blocks with their
 * links, for their entities to be read later. A first pass gathers the names of layers and
 * registered applications by handle. Then all tables are added, and only after that are they
 * filled one by one, in the order of the class list. A table takes first what its control record
 * names, then any records of its kind that are left over.
 */
#include "kit/dwg/reading/table_reader.h"

#include "kit/db/visit.h"
#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/objects/tables.h"

namespace zkx::dwg {
namespace {

/// Damage is passed over here, and reported when the record itself is read.
void collectNames(ReadContext& context, std::span<const Record> records)
{
    // The reader is used directly rather than through `decode`, so the records are not marked as
    // taken and can be read in full later.
    for (const Record& record : records) {
        const auto kind = kindOfFixedType(record.type);
        if (kind != OdDbKind::RegAppRecord && kind != OdDbKind::LayerRecord)
            continue;
        try {
            Links links;
            FieldReader in(context, record.body, links);
            in.beginRecord();
            transferObjectHead(in, unused(OdDbAttachments()));
            OdString name;
            in.name(name);
            context.names.emplace(record.handle, std::move(name));
        } catch (const OdError&) {
        }
    }
}

// For a single call of `read`, which gives its list of blocks away. The candidates point into the
// record index, whose list must not change meanwhile.
class TableReader {
public:
    explicit TableReader(RecordDecoder& decoder) : decoder_(decoder), database_(decoder.database()) {}

    template <class... Classes> std::vector<PendingBlock> read(OdDbClassList<Classes...>)
    {
        for (Record& record : decoder_.index().all())
            if (record.type >= RecordType::BlockTable && record.type <= RecordType::ViewportEntityRecord)
                candidates_.push_back(&record);
        (addTable<Classes>(), ...);
        (readTable<Classes>(), ...);
        decoder_.context().linetypes.findStandardOnes(database_);
        return std::move(blocks_);
    }

private:
    Record* findControl(OdDbKind recordKind) const
    {
        // The candidates are in order of handles, so of several control records for one table the
        // one with the lowest handle is used.
        const auto found = std::ranges::find(candidates_, tableTypeOf(recordKind), &Record::type);
        return found != candidates_.end() ? *found : nullptr;
    }

    template <class Class> void addTable()
    {
        const Record* control = findControl(Class::kKind);
        database_.addTableAsRead<Class>(OdDbHandle(control ? control->handle : 0));
    }

    // If the control record is missing or damaged, its lists may be empty, and the last loop still
    // brings in the table's records, though by handle and not in their listed order. Records that
    // were already read are taken and skipped there.
    template <class Class> void readTable()
    {
        Links links;
        RecordsApart apart{};
        if (Record* control = findControl(Class::kKind)) {
            decoder_.decode(*control, links, [&](FieldReader& in) {
                RecordDecoder::readObjectHead(in, database_.table<Class>());
                transferTable(in, control->type, apart);
            });
        }
        for (const std::uint64_t handle : apart)
            readRecord<Class>(decoder_.index().find(handle));
        for (const std::uint64_t handle : links.members) {
            const OdDbObjectId id = readRecord<Class>(decoder_.index().find(handle));
            // If the second of three layers can't be read, an erased one fills its place and the
            // third stays third. For linetypes, the list below gets an entry for each member as
            // well, empty where reading failed.
            if (!id && (Class::kKind == OdDbKind::LayerRecord || Class::kKind == OdDbKind::LinetypeRecord))
                keepPlace<Class>();
            if (Class::kKind == OdDbKind::LinetypeRecord)
                decoder_.context().linetypes.listed.push_back(id);
        }
        for (Record* record : candidates_)
            readRecord<Class>(record);
    }

    /// Proxy graphics name layers and linetypes by their places, among which those of erased records count.
    template <class Class> void keepPlace()
    {
        // The record must be in the table before it is erased, since adding it is what gives it a
        // place.
        const auto erased = Class::createObject();
        database_.table<Class>().addAsRead(erased);
        erased->erase();
    }

    // Gives an empty id for a record that is null, taken, of another kind or damaged. The kind is
    // tested because the handles come from lists in the file and may lead anywhere; the cast at
    // the end depends on it.
    template <class Class> OdDbObjectId readRecord(Record* record)
    {
        if (!record || record->isTaken || kindOfFixedType(record->type) != Class::kKind)
            return {};
        Links links;
        const OdDbObjectPtr object = decoder_.readObject(*record, links);
        if (!object)
            return {};
        database_.addAsRead(object, OdDbHandle(record->handle));
        // The links are handed on instead of followed, because entities may refer to tables that
        // have yet to be read.
        if (auto* block = OdDbBlockTableRecord::cast(object.get()))
            blocks_.push_back({block, std::move(links)});
        return database_.table<Class>().addAsRead(static_cast<Class*>(object.get()));
    }

    RecordDecoder& decoder_;
    OdDbDatabase& database_;
    std::vector<Record*> candidates_;
    std::vector<PendingBlock> blocks_;
};

} // namespace

std::vector<PendingBlock> readTables(RecordDecoder& decoder)
{
    // This must come first, so that the names are known before any record is decoded in full.
    collectNames(decoder.context(), decoder.index().all());
    return TableReader(decoder).read(OdDbRecordClasses()); // the blocks lead that list, and dimension styles name them
}

} // namespace zkx::dwg
