/*
 * Reads a whole legacy drawing into a database, after picking the reader by the code at the start
 * of the file. The header comes first, because it holds the pointers to the tables; its own
 * references are indexes and names, so they wait in a HeaderImage until the tables are in. Each
 * table record read adds its id to the context's index, through which later records and the header
 * find it. The entity sections come last and use the block addresses gathered on the way.
 */
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/entity_common.h"
#include "kit/dwg/legacy/header_image.h"
#include "kit/dwg/legacy/legacy_dwg.h"
#include "kit/dwg/legacy/read_context.h"
#include "kit/dwg/legacy/release1_reader.h"
#include "kit/dwg/legacy/table_records.h"

#include <fmt/core.h>

namespace zkx::dwg::legacy {
namespace {

using enum OdDwgVersion;
using Block = OdDbBlockTableRecord;

/// The order in which tables are read, so that a record finds the records it names: layers name linetypes, and
/// dimension styles name blocks.
constexpr Table kReadingOrder[] = {Table::Linetype, Table::Block,    Table::Layer,  Table::Style,   Table::View,
                                   Table::Ucs,      Table::Viewport, Table::RegApp, Table::DimStyle};

// One object serves one read: context_, image_ and blocksAt_ are filled in the order that read()
// sets and are not reset.
class DrawingReader {
public:
    DrawingReader(ByteSpan file, OdDbDatabase& database, const FaultLog& faults)
        : context_{.file = file, .database = database, .faults = faults}
    {
    }

    void read()
    {
        context_.head = readHead(context_.file);
        // Verification needs both a release that has CRCs and a log that asks for it. The free
        // function isChecked tells only the first, and readRecord uses it on its own.
        context_.isChecked = isChecked(context_.head.version) && context_.faults.verifiesChecksums();
        readHeader();
        for (const Table table : kReadingOrder)
            readTable(table);
        // Must follow the tables, since the header's indexes are looked up in what they left in
        // context_.tables.
        applyHeader();
        readSections(context_, blocksAt_);
    }

private:
    // The header

    void readHeader()
    {
        // Without a known end for this count of variables, nothing behind them can be placed, so
        // the error is raised directly and recovery stops too.
        const std::optional<std::size_t> end = variablesEnd(context_.head.variableCount);
        if (!end)
            throw OdError(OdResult::BadDwg, fmt::format("the header has {} variables", context_.head.variableCount));
        // The reader is cut off at the end of the variables, or at the end of the file if that
        // comes sooner.
        ByteReader in(context_.file.first(std::min(*end, context_.file.size())));
        in.seek(kVariablesStart);
        // This also fills the table pointers in context_.head, on which hasRecords and tableRecord
        // depend.
        readVariables(in, context_.head, image_);
        if (context_.isChecked)
            checkCrc("header", context_.file.first(*end), clipped(context_.file, *end, kCrcSize));
    }

    void applyHeader()
    {
        HeaderVariables& v = image_.variables;
        // Layer and text style have no value for "none", so the stored word is taken as unsigned:
        // -1 is index 65535, not a null id as in optionalIdAt.
        v.clayer = context_.tables.idAt(Table::Layer, static_cast<std::uint16_t>(image_.layer));
        v.textstyle = context_.tables.idAt(Table::Style, static_cast<std::uint16_t>(image_.textStyle));
        v.celtype = context_.linetypeOf(image_.linetype);
        v.cecolor = OdCmColor::fromIndex(image_.color);
        v.ucsname = optionalIdAt(Table::Ucs, image_.ucs);
        v.pucsname = optionalIdAt(Table::Ucs, image_.paperUcs);
        v.dimstyle = optionalIdAt(Table::DimStyle, image_.dimStyle);
        v.dimension.dimclrd.setColorIndex(image_.dimensionLineColor);
        v.dimension.dimclre.setColorIndex(image_.extensionLineColor);
        v.dimension.dimclrt.setColorIndex(image_.dimensionTextColor);
        v.dimension.dimblk = context_.database.blocks().getIdAt(image_.dimensionArrow);
        v.dimension.dimblk1 = context_.database.blocks().getIdAt(image_.firstArrow);
        v.dimension.dimblk2 = context_.database.blocks().getIdAt(image_.secondArrow);
        // In these releases a count of records stands where PLINEGEN is later, so what was read
        // there is no setting.
        if (context_.head.version < R10)
            v.plinegen = false;
        v.dwgcodepage = image_.codePage;
        // The header is copied whole, so each change to `v` has to come before this line.
        context_.database.header() = v;
        // The seed is the next free handle, so the last one in use is one less: a seed of 0x2F
        // reserves up to 0x2E. The test also keeps a seed of 0 from wrapping around.
        if (image_.handseed > 1)
            context_.database.reserveHandle(OdDbHandle(image_.handseed - 1));

        // Before R10 the header holds the only view of the screen.
        if (context_.head.version < R10) {
            auto& active = context_.database.viewports().getOrAdd(OdDbViewportTableRecord::kActive);
            // The qualified call reaches the fields of the view base class, where the view and its
            // width are.
            auto& f = active.OdDbAbstractViewTableRecord::fields();
            f.view = image_.view;
            // The file gives the ratio instead of the width: an aspect of 1.5 and a height of 10
            // make a width of 15.
            f.width = image_.aspect * image_.view.height;
            active.aids() = image_.aids;
        }
    }

    /// Where a block's BLOCK entity lies. Before R2.5 it is counted from the start of the blocks, without the bit
    /// that says so.
    std::uint32_t blockAddress(std::uint32_t stored) const
    {
        return context_.head.version < R2_5 ? stored | kInBlocks : stored;
    }

    OdDbObjectId optionalIdAt(Table table, std::int16_t index) const
    {
        return index < 0 ? OdDbObjectId() : context_.tables.idAt(table, static_cast<std::size_t>(index));
    }

    // Checks

    /// A mismatch ends a plain read; recovery goes on with what it has.
    void checkCrc(std::string_view place, ByteSpan covered, ByteSpan stored) const
    {
        // A CRC cut off by the end of the file counts as a mismatch; the size is tested first
        // because load reads two bytes.
        if (stored.size() < kCrcSize || crc16(covered) != load<std::uint16_t>(stored.data()))
            context_.faults.report(place, OdError(OdResult::DwgCrcMismatch), "Read as it is");
    }

    // Tables

    void readTable(Table table)
    {
        // The flags byte and the name are the least that a record must have, as readRecord reads
        // them outside its tolerance for short records.
        if (!context_.hasRecords(table, kNameSize + 1))
            return;
        visitTableClass(table, [&]<class Record>(std::type_identity<Record>) {
            for (std::size_t index = 0; index < context_.pointer(table).count; ++index) {
                OdDbObjectId id;
                context_.faults.attempt(fmt::format("{} record {}", tableName(table), index), "Left out",
                                        [&] { id = readRecord<Record>(table, index); });
                // A null id is added for an erased or left-out record too. Other records name this
                // one by position, so skipping it would shift every later index: with record 2
                // erased, record 3 must still be found at 3.
                context_.tables.add(table, id);
            }
        });
    }

    template <class Record> OdDbObjectId readRecord(Table table, std::size_t index)
    {
        ByteSpan bytes = context_.tableRecord(table, index);
        // Cut off even when CRCs are not verified; otherwise a short record's CRC would be read as
        // the start of its next field.
        if (isChecked(context_.head.version)) // the CRC is no field, checked or not
            bytes = bytes.first(bytes.size() - kCrcSize);
        ByteReader in(bytes, context_.recordOffset(table, index));
        const auto flags = in.get<std::uint8_t>();
        if (flags & kErasedRecord)
            return {};
        OdString name;
        transferName(in, name);
        if (context_.head.version >= R12)
            in.skip(sizeof(std::int16_t));

        const auto record = Record::createObject();
        setFlags(*record, flags);
        // Judged on the name as stored, before an index is added to it: the flag is noted only if
        // the name itself does not show it by a leading asterisk.
        if constexpr (std::is_same_v<Record, Block>)
            record->fields().isFlaggedAnonymous = (flags & kAnonymous) && !name.starts_with('*');
        RecordState state{.version = context_.head.version, .tables = context_.tables, .database = &context_.database};
        std::optional<std::size_t> blockAt;
        try {
            // Only the address is taken from a BLOCK record. If it is missing, blockAt stays empty
            // and the block gets no entry in blocksAt_.
            if constexpr (std::is_same_v<Record, Block>)
                blockAt = resolveAddress(context_.head, blockAddress(in.get<std::uint32_t>()));
            else
                transferFields(in, state, *record);
        } catch (const OdError&) {
            // A record may be shorter than its release's: the fields that it lacks keep their defaults.
        }
        // A bare anonymous name, an asterisk and one letter, gets the record's index to tell it
        // from others of its kind: "*D" at index 7 becomes "*D7".
        if constexpr (std::is_same_v<Record, Block>)
            if (name.starts_with('*') && name.size() == 2)
                name += std::to_string(index);
        record->setNameAsRead(std::move(name));
        context_.database.table<Record>().addAsRead(record);
        // try_emplace keeps the first block when two records give the same address.
        if constexpr (std::is_same_v<Record, Block>)
            if (blockAt)
                blocksAt_.try_emplace(*blockAt, record.get());
        return record->objectId();
    }

    ReadContext context_;
    HeaderImage image_;
    BlocksByOffset blocksAt_;
};

} // namespace

bool isLegacyDwg(ByteSpan file)
{
    return legacyVersionOf(file).has_value() || isRelease1Dwg(file);
}

void read(ByteSpan file, OdDbDatabase& database, const FaultLog& faults)
{
    // Tested first, since this format has a reader of its own; it is recorded as R2_10.
    if (isRelease1Dwg(file)) {
        database.beginReading();
        database.setOriginalFileVersion(R2_10);
        return readRelease1(file, database, faults);
    }
    // An unknown code is refused before beginReading, so the database has not been touched by
    // then.
    const std::optional<OdDwgVersion> version = legacyVersionOf(file);
    if (!version)
        throw OdError(OdResult::UnknownFileType);
    database.beginReading();
    database.setOriginalFileVersion(*version);
    DrawingReader(file, database, faults).read();
}

} // namespace zkx::dwg::legacy
