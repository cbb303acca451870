/*
 * Checks and looks up what the legacy reader takes from a file's fixed sections. hasRecords
 * decides whether a table can be read at all, and tableRecord then cuts out one record at a time,
 * so the first must have said yes before the second is called. Both rely on the table pointers in
 * `head`, which the header must have filled.
 */
#include "kit/dwg/legacy/read_context.h"

#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/entity_common.h"
#include "kit/dwg/legacy/table_records.h"

#include <fmt/core.h>

namespace zkx::dwg::legacy {

void ReadContext::checkSentinels(std::string_view place, std::size_t start, std::size_t size,
                                 const Sentinel& sentinel) const
{
    if (!isChecked)
        return;
    // A part that starts too near the front of the file gets an empty span rather than a wrapped
    // subtraction; it equals no sentinel, so it is reported as damaged.
    const ByteSpan before =
        start >= sentinel.size() ? clipped(file, start - sentinel.size(), sentinel.size()) : ByteSpan();
    const Sentinel after = closing(sentinel);
    if (!std::ranges::equal(before, sentinel) || !std::ranges::equal(clipped(file, start + size, after.size()), after))
        faults.report(place, OdError(OdResult::BadDwg, "its sentinels are damaged"), "Read as it is");
}

bool ReadContext::hasRecords(Table table, std::size_t minimumSize) const
{
    // Headers with fewer variables have fewer table pointers, so the table's number is tested
    // before its pointer is used.
    if (static_cast<std::size_t>(table) >= tableCountOfVariables(head.variableCount))
        return false;
    const TablePointer& stored = pointer(table);
    if (stored.count == 0)
        return false;
    const std::size_t size = std::size_t{stored.count} * stored.recordSize;
    // Only the table's size is weighed here, not its offset: a table that starts too late shows up
    // record by record in tableRecord.
    if (size > file.size() || stored.recordSize < minimumSize) {
        faults.report(tableName(table), OdError(OdResult::BadDwg, "the table does not fit in the file"), "Left out");
        return false;
    }
    checkSentinels(tableName(table), stored.offset, size, kTableSentinels[static_cast<std::size_t>(table)]);
    return true;
}

std::size_t ReadContext::recordOffset(Table table, std::size_t index) const
{
    return pointer(table).offset + index * pointer(table).recordSize;
}

ByteSpan ReadContext::tableRecord(Table table, std::size_t index) const
{
    const std::size_t size = pointer(table).recordSize;
    const ByteSpan record = clipped(file, recordOffset(table, index), size);
    if (record.size() < size)
        throw OdError(OdResult::BadDwg, "the record is cut short");
    if (isChecked)
        checkRecordCrc(record);
    return record;
}

OdDbObjectId ReadContext::linetypeOf(std::int16_t index) const
{
    const bool isR12 = head.version >= OdDwgVersion::R12;
    // The special numbers depend on the release: 255 is by block before R12, but an ordinary index
    // in an R12 file.
    if (index == (isR12 ? kLinetypeByLayerR12 : kLinetypeByLayer))
        return {};
    if (index == (isR12 ? kLinetypeByBlockR12 : kLinetypeByBlock))
        return database.linetypes().getOrAdd(OdDbLinetypeTableRecord::kByBlock).objectId();
    return index < 0 ? OdDbObjectId() : tables.idAt(Table::Linetype, static_cast<std::size_t>(index));
}

std::string placeOfRecord(std::size_t offset)
{
    return fmt::format("offset {:#x}", offset);
}

void checkRecordCrc(ByteSpan record)
{
    // The record must have at least kCrcSize bytes, or this subtraction wraps around.
    const ByteSpan covered = record.first(record.size() - kCrcSize);
    if (crc16(covered) != load<std::uint16_t>(record.data() + covered.size()))
        throw OdError(OdResult::DwgCrcMismatch);
}

} // namespace zkx::dwg::legacy
