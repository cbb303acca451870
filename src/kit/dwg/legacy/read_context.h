#pragma once

#include "kit/db/database.h"
#include "kit/dwg/fault_log.h"
#include "kit/dwg/legacy/file_layout.h"

#include <unordered_map>

/// What the parts of the legacy reader share.
namespace zkx::dwg::legacy {

struct ReadContext {
    ByteSpan file;
    OdDbDatabase& database;
    const FaultLog& faults;
    FileHead head;
    TableIndex tables;      ///< as far as they have been read
    bool isChecked = false; ///< the release has CRCs and sentinels, and they are to be verified

    /// A part of R12 stands between its sentinel and the sentinel's complement; damage there is reported.
    void checkSentinels(std::string_view place, std::size_t start, std::size_t size, const Sentinel& sentinel) const;

    /// Whether the file has records of the table, each of `minimumSize` bytes or more. A table that does not fit in
    /// the file is reported and left out; damaged sentinels are reported, and the table is read as it is.
    bool hasRecords(Table table, std::size_t minimumSize) const;

    const TablePointer& pointer(Table table) const { return head.tables[static_cast<std::size_t>(table)]; }

    std::size_t recordOffset(Table table, std::size_t index) const;

    /// The record at `index` of a table that has records. Raises OdResult::BadDwg for a record that the end of the
    /// file cuts short, and OdResult::DwgCrcMismatch for a wrong CRC when CRCs are checked.
    ByteSpan tableRecord(Table table, std::size_t index) const;

    /// The linetype of that number: null for by layer, the record "ByBlock" for by block.
    OdDbObjectId linetypeOf(std::int16_t index) const;
};

/// How a fault names the record at that file offset.
std::string placeOfRecord(std::size_t offset);

/// Raises OdResult::DwgCrcMismatch unless the last two bytes of `record` are the CRC of those before.
void checkRecordCrc(ByteSpan record);

/// The BLOCK table's records by the file offset of their BLOCK entity.
using BlocksByOffset = std::unordered_map<std::size_t, OdDbBlockTableRecord*>;

/// Reads the records of the entities and blocks sections, following JUMPs into the extras, once all tables are read.
/// A damaged record is reported; recovery leaves it out, or the rest of its section when its length is lost.
void readSections(const ReadContext& context, const BlocksByOffset& blocks);

} // namespace zkx::dwg::legacy
