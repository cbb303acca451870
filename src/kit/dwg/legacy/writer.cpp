/*
 * Encodes a database as a drawing for a release before R13, whole in memory, and puts it on the
 * stream only when it is complete. Records name one another by table index and blocks by address,
 * which sets the order: the tables are numbered, then the entities and blocks are encoded, and
 * then the tables, whose records hold addresses that this encoding yields. Once the sizes are
 * known the parts get their offsets, and the header, which holds those offsets, can be written in
 * front of them. The numbering, the file head and the entity writer are shared by these steps.
 */
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/entity_writer.h"
#include "kit/dwg/legacy/header_image.h"
#include "kit/dwg/legacy/legacy_dwg.h"
#include "kit/dwg/legacy/table_records.h"

#include <fmt/core.h>

#include <charconv>

namespace zkx::dwg::legacy {
namespace {

using enum OdDwgVersion;
using Block = OdDbBlockTableRecord;

// Indexes are written as signed 16-bit numbers, so 32767 records take the places 0 to 32766.
constexpr std::size_t kMaxTableRecords = 32767;
constexpr std::size_t kMaxRecordCount = 32767; ///< of the entities and blocks before R10
constexpr std::uint16_t kFirstTableFlagsOfR26 = 0x8008;

/// The ids that the second header gives the tables, in the tables' order.
constexpr std::uint16_t kTableIds[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11};

// Writes one file per object: the numbering appends to `tables_`, so a second `write` would number
// the records twice.
class DrawingWriter {
public:
    DrawingWriter(const OdDbDatabase& database, OdDwgVersion version)
        : database_(database), version_(version), isR12_(version >= R12)
    {
        head_.version = version;
        // Set this early because the place of the entities depends on how many variables the
        // header holds.
        head_.variableCount = variableCountOf(version);
    }

    Bytes write()
    {
        numberTables();
        EntityWriter& records = entities_.emplace(database_, version_, tables_);
        // Addresses among the entities count from the start of the file, which is known already,
        // as the header's size hangs on the version alone.
        Part entities{.fileStart = entitiesStart()};
        records.writeSpaces(entities);
        // The place of the blocks depends on the sizes of the tables, which are not encoded yet,
        // so addresses in this part carry a tag instead of a start.
        Part blocks{.addressTag = kInBlocks};
        records.writeBlocks(blocks);
        std::array<Bytes, kTableCount> tables;
        for (std::size_t table = 0; table < tableCountOf(version_); ++table)
            tables[table] = encodeTable(static_cast<Table>(table), head_.tables[table]);
        layOut(entities.bytes.size(), tables, blocks.bytes.size());
        return assemble(entities.bytes, tables, blocks.bytes);
    }

private:
    std::size_t openingSize() const { return isR12_ ? sizeof(Sentinel) : 0; }
    // A part is closed by a sentinel of the same size as the one that opens it, or by none before
    // R12.
    std::size_t closingSize() const { return openingSize(); }

    // The frame

    std::size_t entitiesStart() const
    {
        // Must agree with what `assemble` puts before the entities: the head and variables, then
        // for R12 their CRC and the opening sentinel. Otherwise the addresses already written into
        // the entities would be off.
        return *variablesEnd(head_.variableCount) + (isR12_ ? kCrcSize + sizeof(Sentinel) : 0);
    }

    /// Places the parts behind the header, each between its sentinels, in the order in which `assemble` writes them.
    void layOut(std::size_t entitiesSize, const std::array<Bytes, kTableCount>& tables, std::size_t blocksSize)
    {
        const std::size_t entitiesAt = entitiesStart();
        head_.entities = {static_cast<std::uint32_t>(entitiesAt), static_cast<std::uint32_t>(entitiesSize)};
        // Before R12 the parts touch: entities at 1000 with 200 bytes put the first table at 1200,
        // and if that has 76 bytes the second lies at 1276.
        std::size_t at = entitiesAt + entitiesSize + closingSize();
        for (std::size_t table = 0; table < tableCountOf(version_); ++table) {
            at += openingSize();
            // An offset leads to the first record, behind the opening sentinel, and an empty table
            // gets one too.
            head_.tables[table].offset = static_cast<std::uint32_t>(at);
            at += tables[table].size() + closingSize();
        }
        at += openingSize();
        head_.blocks = {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(blocksSize)};
        at += blocksSize + closingSize() + openingSize();
        // The extras hold nothing, but their start is still recorded, here and in the second
        // header.
        head_.extras = {static_cast<std::uint32_t>(at), 0};
        // Offsets must stay below the tag that marks addresses in the blocks, or the two could not
        // be told apart. `at` is wider than the 32-bit fields, so the test sees the full sum.
        if (at + closingSize() >= kInBlocks)
            refuse("the drawing is too big for its release");
    }

    Bytes assemble(ByteSpan entities, const std::array<Bytes, kTableCount>& tables, ByteSpan blocks) const
    {
        // The parts must come in the order that `layOut` assumed, since nothing here compares the
        // offsets with the bytes written.
        ByteWriter out;
        writeHead(out, head_);
        writeVariables(out, head_, headerImage());
        if (isR12_)
            out.put(crc16(out.bytes()));
        section(out, kEntitiesSentinel, entities);
        for (std::size_t table = 0; table < tableCountOf(version_); ++table)
            section(out, kTableSentinels[table], tables[table]);
        section(out, kBlocksSentinel, blocks);
        section(out, kExtrasSentinel, {});
        if (isR12_)
            writeSecondHead(out);
        return std::move(out.bytes());
    }

    void section(ByteWriter& out, const Sentinel& sentinel, ByteSpan bytes) const
    {
        // Sentinels frame an empty part as well, and `layOut` counts them.
        if (isR12_)
            out.put(sentinel);
        out.put(bytes);
        if (isR12_)
            out.put(closing(sentinel));
    }

    // Numbering the tables

    /// Layer "0", style STANDARD and linetype CONTINUOUS come first, and so do "*ACTIVE" and "ACAD".
    void numberTables()
    {
        numberBlocks();
        number(Table::Layer, database_.layers(), nullptr, database_.getLayerZeroId());
        number(Table::Style, database_.textStyles(), nullptr, database_.getTextStyleStandardId());
        // These two linetypes get no record in the file, so they must not take up an index.
        const OdDbObjectId byLayer = database_.getLinetypeByLayerId(), byBlock = database_.getLinetypeByBlockId();
        number(
            Table::Linetype, database_.linetypes(),
            [&](const OdDbLinetypeTableRecord& linetype) {
                return linetype.objectId() != byLayer && linetype.objectId() != byBlock;
            },
            database_.getLinetypeContinuousId());
        number(Table::View, database_.views(), nullptr, OdDbObjectId());
        // A table that the version lacks stays empty, so a lookup in it gives the caller's value
        // for absent, such as -1 for a UCS.
        if (version_ < R10)
            return;
        number(Table::Ucs, database_.coordinateSystems(), nullptr, OdDbObjectId());
        number(Table::Viewport, database_.viewports(), nullptr, database_.getActiveViewportId());
        if (!isR12_)
            return;
        number(Table::RegApp, database_.regApps(), nullptr, database_.regApps().getIdAt(xdata::kFormatApplication));
        number(Table::DimStyle, database_.dimStyles(), nullptr, OdDbObjectId());
    }

    /// A file names an anonymous block by its place in the table, so each goes where its number says, when that
    /// place is free; the other blocks fill the places between.
    void numberBlocks()
    {
        std::vector<OdDbObjectId> blocks;
        for (const Block& block : database_.blocks().records())
            if (!block.isLayout())
                blocks.push_back(block.objectId());
        // With HOUSE, *D0 and *D7 there are three places. *D0 takes 0; 7 is not below 3, so *D7
        // waits with HOUSE, and these fill 1 and 2 in the order of the database. Of *D2 and *U2
        // the one that comes first gets place 2.
        std::vector<OdDbObjectId> places(blocks.size());
        std::vector<OdDbObjectId> others;
        for (const OdDbObjectId id : blocks) {
            const std::optional<std::size_t> number = anonymousNumber(id.openObjectChecked<Block>());
            if (number && *number < places.size() && places[*number].isNull())
                places[*number] = id;
            else
                others.push_back(id);
        }
        // A block either has its place or is in `others`, so there are as many blocks left as free
        // places and `next` cannot run past the end.
        auto next = others.begin();
        for (OdDbObjectId& place : places)
            if (place.isNull())
                place = *next++;
        for (const OdDbObjectId id : places)
            tables_.add(Table::Block, id);
        if (places.size() > kMaxTableRecords)
            refuse(fmt::format("{} blocks", places.size()));
    }

    /// 2 of "*D2".
    static std::optional<std::size_t> anonymousNumber(const Block& block)
    {
        // The star and the letter behind it. The rest must be digits to the end: "*D2A", "*D" and
        // a number too big for std::size_t give nothing, while "*D07" gives 7.
        constexpr std::size_t kStemSize = 2;
        const std::string_view name(block.getName());
        if (!block.isAnonymous() || name.size() <= kStemSize)
            return std::nullopt;
        std::size_t number = 0;
        const auto digits = name.substr(kStemSize);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return number;
    }

    template <class Record, class Keep>
    void number(Table table, const OdDbTableOf<Record>& records, Keep keep, OdDbObjectId first)
    {
        if (first.isValid())
            tables_.add(table, first);
        for (const Record& record : records.records()) {
            if (record.objectId() == first)
                continue;
            // A null `keep` cannot be called, so the test must vanish when compiling, not when
            // running.
            if constexpr (!std::is_same_v<Keep, std::nullptr_t>)
                if (!keep(record))
                    continue;
            tables_.add(table, record.objectId());
        }
        if (tables_[table].size() > kMaxTableRecords)
            refuse(fmt::format("{} records in one table", tables_[table].size()));
    }

    // Tables

    Bytes encodeTable(Table table, TablePointer& pointer)
    {
        Bytes bytes;
        std::size_t size = 0;
        // VX has no class in a database, so its records are made from the viewports that the
        // entity writer collected.
        if (table == Table::ViewportEntity) {
            size = viewportEntitySize();
            writeViewportEntities(bytes);
        } else {
            visitTableClass(table, [&]<class Record>(std::type_identity<Record>) {
                // A blank record is encoded just for its size. An empty table thus still states
                // its record size, and the division below never has a zero divisor.
                size = encodeRecord(*Record::createObject(), 0, 0).size();
                for (const OdDbObjectId id : tables_[table]) {
                    const Record& record = id.openObjectChecked<Record>();
                    append(bytes, encodeRecord(record, flagsOf(record), blockAddress(id)));
                }
            });
        }
        pointer.recordSize = static_cast<std::uint16_t>(size);
        // Holds only while the records of a table are equally long, so a field must not vary in
        // size with its value. Before R10 a block's record has 1 + 32 + 4 = 37 bytes, padded to
        // 38, and 76 bytes make 2 records.
        pointer.count = static_cast<std::uint16_t>(bytes.size() / size);
        if (version_ == R2_6)
            pointer.flags = static_cast<std::uint16_t>(kFirstTableFlagsOfR26 + static_cast<int>(table));
        return bytes;
    }

    // Needs the entity writer, and the blocks must have been written, as that is what settles
    // their addresses.
    std::uint32_t blockAddress(OdDbObjectId id) const { return entities_->blockAddress(id); }

    template <class Record> Bytes encodeRecord(const Record& record, std::uint8_t flags, std::uint32_t address)
    {
        ByteWriter out;
        out.put(flags);
        if constexpr (std::is_same_v<Record, Block>)
            out.fixedText(nameInTable(record), kNameSize);
        else
            out.fixedText(record.getName(), kNameSize);
        if (isR12_)
            out.put(std::int16_t{-1});
        // The state is shared with reading and so wants a pointer that is not const; linetypes,
        // for one, ask it for the code page that cuts their comments.
        RecordState state{.version = version_, .tables = tables_, .database = const_cast<OdDbDatabase*>(&database_)};
        // A block's record has addresses where the other tables have fields, so there is no
        // `transferFields` for it.
        if constexpr (std::is_same_v<Record, Block>) {
            out.put(address);
            if (isR12_)
                out.put(kNoAddress);
        } else {
            transferFields(out, state, record);
        }
        // Must come last, since both the padding and the CRC depend on all the bytes before them.
        finishRecord(out);
        return std::move(out.bytes());
    }

    void finishRecord(ByteWriter& out) const
    {
        // Records up to R2.6 are padded to an even size. No record gets both this and a CRC, which
        // starts with R12.
        if (version_ <= R2_6 && out.bytes().size() % 2 != 0)
            out.put(std::uint8_t{0});
        if (isR12_)
            out.put(crc16(out.bytes()));
    }

    std::size_t viewportEntitySize() const
    {
        ByteWriter out;
        // The values do not matter here, because the name takes its full width whatever it holds.
        viewportEntity(out, 0, {}, kNoAddress);
        return out.bytes().size();
    }

    void viewportEntity(ByteWriter& out, std::uint8_t flags, const OdString& name, std::uint32_t address) const
    {
        // This order is what the section reader relies on when it takes the address at byte 35.
        out.put(flags);
        out.fixedText(name, kNameSize);
        out.put(std::int16_t{-1});
        out.put(address);
        out.put(std::int16_t{0});
        finishRecord(out);
    }

    /// Paper space's viewports, behind a record that stands for none.
    void writeViewportEntities(Bytes& bytes) const
    {
        const std::vector<SheetViewport>& sheetViewports = entities_->sheetViewports();
        // Without viewports not even the leading record is written, and the count is 0.
        if (sheetViewports.empty())
            return;
        const auto record = [&](std::uint8_t flags, const OdString& name, std::uint32_t address) {
            ByteWriter out; // each record's CRC covers that record alone
            viewportEntity(out, flags, name, address);
            append(bytes, out.bytes());
        };
        // Takes index 0, so that the names agree with the indexes: the first viewport is "1" and
        // lies at index 1.
        record(kReferenced, {}, kNoAddress);
        for (std::size_t at = 0; at < sheetViewports.size(); ++at) {
            const auto& [viewport, address] = sheetViewports[at];
            const std::uint8_t on = viewport->fields().isOn ? kViewportOn : 0;
            record(kReferenced | on, OdString(std::to_string(at + 1)), address);
        }
    }

    // The header

    HeaderImage headerImage() const
    {
        HeaderImage image;
        HeaderVariables& v = image.variables;
        // A copy: the changes made to `v` below reach the file but not the database.
        v = database_.header();
        v.menu = menuName(v.menu);
        const std::size_t recordCount = entities_->recordCount();
        // Before R10 a count that does not fit is refused; from R10 on it is only capped, so 40000
        // records are given as 32767.
        if (version_ < R10 && recordCount > kMaxRecordCount)
            refuse(
                fmt::format("{} records, of which {} can hold {}", recordCount, headerCode(version_), kMaxRecordCount));
        image.recordCount = static_cast<std::int16_t>(std::min(recordCount, kMaxRecordCount));
        // A current layer or style that is not found becomes index 0, where `numberTables` puts
        // layer "0" and STANDARD. For a UCS or dimension style 0 would name a real record, so -1
        // stands for none.
        image.layer = tables_.shortIndexOf(Table::Layer, v.clayer, 0);
        image.textStyle = tables_.shortIndexOf(Table::Style, v.textstyle, 0);
        image.linetype = linetypeIndex(database_, tables_, version_, v.celtype);
        // A negative index becomes 0, and one above kByLayer becomes kByLayer.
        image.color = std::clamp<std::int16_t>(v.cecolor.colorIndex(), 0, OdCmColor::kByLayer);
        image.ucs = tables_.shortIndexOf(Table::Ucs, v.ucsname, -1);
        image.paperUcs = tables_.shortIndexOf(Table::Ucs, v.pucsname, -1);
        image.dimStyle = tables_.shortIndexOf(Table::DimStyle, v.dimstyle, -1);
        image.dimensionLineColor = v.dimension.dimclrd.colorIndex();
        image.extensionLineColor = v.dimension.dimclre.colorIndex();
        image.dimensionTextColor = v.dimension.dimclrt.colorIndex();
        image.dimensionArrow = OdString(symbolName(v.dimension.dimblk));
        image.firstArrow = OdString(symbolName(v.dimension.dimblk1));
        image.secondArrow = OdString(symbolName(v.dimension.dimblk2));
        // Without an active viewport the view, aspect and aids keep the image's defaults.
        if (const auto* active = database_.getActiveViewportId().openObject<OdDbViewportTableRecord>()) {
            const auto& f = active->OdDbAbstractViewTableRecord::fields();
            image.view = f.view;
            // A width of 20 and a height of 10 give 2; a height of 0 gives 1 rather than a
            // division by zero.
            image.aspect = f.view.height != 0 ? f.width / f.view.height : 1.0;
            image.aids = active->aids();
        }
        if (version_ >= R10) {
            image.handling = 1;
            image.handseed = database_.handseed().value();
        }
        image.codePage = v.dwgcodepage;
        image.hasPaperViewport = !entities_->sheetViewports().empty();
        // Has to follow the copy of the header, which would bring back the database's own value.
        if (!isR12_)
            v.tilemode = true;
        return image;
    }

    /// A menu's path that does not fit is written as the name of its file, which is looked for where menus are.
    static OdString menuName(const OdString& menu)
    {
        constexpr std::size_t kMaxMenuSize = 58;
        const std::string_view path(menu);
        // A path of 58 characters is kept whole; at 59 only the part behind the last slash or
        // backslash remains. A longer name without a folder passes as it is.
        if (path.size() <= kMaxMenuSize)
            return menu;
        const std::size_t folderEnd = path.find_last_of("\\/");
        return OdString(folderEnd == std::string_view::npos ? path : path.substr(folderEnd + 1));
    }

    void writeSecondHead(ByteWriter& out) const
    {
        // `kSize` counts from the mark to the CRC: 4 bytes of mark and size, 16 of offsets, 2 for
        // the number, 8 for the handle seed, 2 for the table count, 10 tables of 10 bytes, 4 for
        // the sentinel's offset and 2 of CRC make 138. A field added here changes it.
        constexpr std::uint16_t kMark = 16, kSize = 138, kTables = 10;
        // Taken before the sentinel is put, because the header ends with the offset of its own
        // sentinel.
        const std::size_t sentinelAt = out.bytes().size();
        out.put(kSecondHeadSentinel);
        // A writer of its own keeps the sentinel and the rest of the file out of the CRC.
        ByteWriter second;
        second.put(kMark);
        second.put(kSize);
        second.put(head_.entities.start);
        second.put(head_.entities.start + head_.entities.size);
        second.put(head_.blocks.start);
        second.put(head_.extras.start);
        second.put(std::int16_t{1});
        second.bigEndian(database_.handseed().value(), sizeof(std::uint64_t));
        second.put(kTables);
        // Runs over the full ten tables, as `kTables` promises; this header is written for R12
        // only.
        for (std::size_t table = 0; table < kTableCount; ++table) {
            const TablePointer& pointer = head_.tables[table];
            second.put(kTableIds[table]);
            second.put(pointer.recordSize);
            second.put(pointer.count);
            second.put(pointer.offset);
        }
        second.uint32(sentinelAt);
        second.put(crc16(second.bytes()));
        out.put(second.bytes());
        out.put(closing(kSecondHeadSentinel));
    }

    const OdDbDatabase& database_;
    OdDwgVersion version_;
    bool isR12_;
    // Filled in stages: version and variable count first, then the tables' sizes, then the
    // offsets. It is complete only after `layOut`.
    FileHead head_;
    TableIndex tables_;
    // Empty until the tables are numbered, since the entity writer is given their indexes. The
    // methods that use it do not test for that.
    std::optional<EntityWriter> entities_;
};

} // namespace

void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version)
{
    const Bytes file = DrawingWriter(database, version).write();
    stream.putBytes(file);
}

} // namespace zkx::dwg::legacy
