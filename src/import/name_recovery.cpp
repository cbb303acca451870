/*
 * Gives unusable names in four tables a replacement, changing the records themselves. For each
 * table the records are gathered first, then empty names are filled, then duplicates are split.
 * One NameRecovery serves all tables, so its number keeps rising from one to the next.
 */
#include "import/name_recovery.h"

#include "platform/ascii.h"

#include <fmt/core.h>

#include <span>
#include <vector>

namespace zkx {
namespace {

// Each record is compared with each other one, so 50 records already take about 2500 comparisons.
constexpr std::size_t kMaxRecordsForDuplicateRepair = 50;

using Records = std::span<OdDbSymbolTableRecord* const>;

/// The style of a shape file has no name in any drawing, and needs none: the document names it after its handle.
bool isShapeFileStyle(const OdDbSymbolTableRecord& record)
{
    const auto* style = OdDbTextStyleTableRecord::cast(&record);
    return style && style->fields().isShapeFile;
}

class NameRecovery {
public:
    explicit NameRecovery(const Selection& selection) : selection_(selection) {}

    template <class Record> void repair(OdDbTableOf<Record>& table)
    {
        std::vector<OdDbSymbolTableRecord*> records;
        for (Record& record : table.records()) {
            const auto* block = OdDbBlockTableRecord::cast(&record);
            // Blocks that the selection does not list keep their names and cause no other block to
            // be renamed.
            if (!block || selection_.isListedBlock(*block))
                records.push_back(&record);
        }
        repairEmptyNames(records, table);
        if (records.size() <= kMaxRecordsForDuplicateRepair)
            repairDuplicateNames(records, table);
    }

private:
    void repairEmptyNames(Records records, const OdDbSymbolTable& table)
    {
        for (OdDbSymbolTableRecord* record : records) {
            if (record->getName().empty() && !isShapeFileStyle(*record))
                rename(*record, table);
        }
    }

    void repairDuplicateNames(Records records, const OdDbSymbolTable& table)
    {
        // The earliest record keeps its name, as later ones are renamed before their turn as
        // keeper. Of Wall and WALL, the second becomes something like zk_recov_1_2F_WALL.
        for (const OdDbSymbolTableRecord* keeper : records) {
            for (OdDbSymbolTableRecord* other : records) {
                if (other != keeper && !other->getName().empty() &&
                    equalsIgnoreCase(other->getName(), keeper->getName()))
                    rename(*other, table);
            }
        }
    }

    void rename(OdDbSymbolTableRecord& record, const OdDbSymbolTable& table)
    {
        std::string name = fmt::format("zk_recov_{}_{}_{}", ++counter_, record.handle().toString(), record.getName());
        // If the new name is taken as well, the record keeps its old one; the number is used up
        // all the same.
        if (!table.has(name))
            record.setName(std::move(name));
    }

    const Selection& selection_;
    int counter_ = 0;
};

} // namespace

void recoverNames(OdDbDatabase& database, const Selection& selection)
{
    NameRecovery recovery(selection);
    recovery.repair(database.layers());
    recovery.repair(database.textStyles());
    recovery.repair(database.dimStyles());
    recovery.repair(database.blocks());
}

} // namespace zkx
