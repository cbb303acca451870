/*
 * Reads and writes the symbol tables. Writing visits the record classes in one fixed order and
 * puts out a head, the records and an end mark for each table that the release has. When reading,
 * `readTableHead` creates the table that the opening record names, and `enterInTable` files a
 * record in the table of its class once its name is known.
 */
#include "kit/dxf/tables.h"

#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dxf/description.h"
#include "kit/dxf/object_frame.h"
#include "kit/dxf/repertoire.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

/// Calls `visit` for each class of record, in the order in which other programs need their tables.
void forEachRecordClass(auto visit)
{
    // The comma fold runs from left to right, so the order of this list is the order of the calls.
    [&]<class... Records>(OdDbClassList<Records...>) {
        (visit(std::type_identity<Records>()), ...);
    }(OdDbClassList<OdDbViewportTableRecord, OdDbLinetypeTableRecord, OdDbLayerTableRecord, OdDbTextStyleTableRecord,
                    OdDbViewTableRecord, OdDbUCSTableRecord, OdDbRegAppTableRecord, OdDbDimStyleTableRecord,
                    OdDbBlockTableRecord>());
}

/// The tiles of a screen share their name, and so may anonymous blocks.
bool mayShareName(const OdDbSymbolTableRecord& record)
{
    return record.kind() == OdDbKind::ViewportRecord || record.kind() == OdDbKind::BlockRecord;
}

/// Before R13 two linetypes are only names.
bool isListed(const Output& out, const OdDbSymbolTableRecord& record)
{
    if (out.since(R13) || record.kind() != OdDbKind::LinetypeRecord)
        return true;
    return !equalsIgnoreCase(record.getName(), OdDbLinetypeTableRecord::kByLayer) &&
           !equalsIgnoreCase(record.getName(), OdDbLinetypeTableRecord::kByBlock);
}

void writeTable(const Output& out, const OdDbSymbolTable& table, OdDbKind recordKind)
{
    const std::string_view type = namesOf(recordKind).dxfName;
    const OdDbObjectRange<OdDbSymbolTableRecord> records(table.recordIds());
    out.type(record_type::kTable);
    // One name serves twice: it tells here which table this is, and below it is the type of each
    // record.
    out.value(code::kName, type);
    if (out.since(R13))
        writeIdentity(out, table);
    out.marker("AcDbSymbolTable");
    // The count must fit a signed 16-bit number: 40000 records are announced as 32767.
    out.value(70, std::min<std::size_t>(records.count(), INT16_MAX));
    if (recordKind == OdDbKind::DimStyleRecord && out.since(R2000))
        out.marker("AcDbDimStyleTable");
    if (out.since(R13))
        writeExtendedData(out, table.xData());

    for (const OdDbSymbolTableRecord& record : records) {
        if (!isListed(out, record))
            continue;
        writeHead(out, type, record);
        descriptionOf(recordKind).write(out, record);
        if (out.since(R13))
            writeExtendedData(out, record.xData());
    }
    out.type(record_type::kEndOfTable);
}

} // namespace

void readTableHead(Source& source, const Record& record)
{
    const Input groups(source, record.groups);
    const OdString name = groups.symbol(code::kName);
    forEachRecordClass([&]<class Member>(std::type_identity<Member>) {
        // Case does not matter. A name that fits no class matches nothing, and no table is added.
        if (equalsIgnoreCase(name, namesOf(Member::kKind).dxfName))
            readAttachments(source, record,
                            source.database.addTableAsRead<Member>(groups.get<OdDbHandle>(code::kHandle)));
    });
}

void enterInTable(OdDbSymbolTableRecord& record)
{
    // The name must be settled before the lookup below, since the table finds and files the record
    // by it.
    if (record.kind() == OdDbKind::BlockRecord)
        record.setNameAsRead(OdString(standardBlockName(record.getName())));
    visitAs(OdDbRecordClasses(), record, [&]<class Member>(Member& member) {
        OdDbTableOf<Member>& table = record.database()->table<Member>();
        const Member* const namesake = table.getAt(record.getName());
        // Only the very same spelling makes a duplicate: a record whose name differs in case alone
        // is still entered.
        if (namesake && namesake->getName() == record.getName() && !mayShareName(record))
            record.erase();
        else
            table.addAsRead(&member);
    });
}

/// Blocks are as old as the format, but their records have had a table only since R13.
void writeTables(const Output& out, const OdDbDatabase& database)
{
    forEachRecordClass([&]<class Member>(std::type_identity<Member>) {
        // The table of viewports thus appears from R10 and that of dimension styles from R12. For
        // blocks `firstVersionOf` would answer R2_5, hence the exception.
        if (out.since(Member::kKind == OdDbKind::BlockRecord ? R13 : firstVersionOf(Member::kKind)))
            writeTable(out, database.table<Member>(), Member::kKind);
    });
}

} // namespace zkx::dxf
