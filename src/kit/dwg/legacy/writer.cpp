#include "kit/db/visit.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/entity_common.h"
#include "kit/dwg/legacy/extended_data.h"
#include "kit/dwg/legacy/header_image.h"
#include "kit/dwg/legacy/legacy_dwg.h"
#include "kit/dwg/legacy/table_records.h"

#include <fmt/core.h>

#include <charconv>

namespace zkx::dwg::legacy {
namespace {

using enum OdDwgVersion;
using Block = OdDbBlockTableRecord;

constexpr std::size_t kMaxRecordSize = 0xFFFF;
constexpr std::size_t kMaxTableRecords = 32767;
constexpr std::size_t kMaxRecordCount = 32767; ///< of the entities and blocks before R10
constexpr std::uint16_t kFirstTableFlagsOfR26 = 0x8008;
constexpr std::uint8_t kAnonymous = 1, kHasAttributes = 2, kExternal = 4;
constexpr std::uint8_t kViewportOn = 1;

/// The ids that the second header gives the tables, in the tables' order.
constexpr std::uint16_t kTableIds[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11};

[[noreturn]] void refuse(std::string what)
{
    throw OdError(OdResult::NotRepresentable, std::move(what));
}

/// Records of one part of the file, and the address that the next one will have.
struct Part {
    Bytes bytes;
    std::size_t fileStart = 0;    ///< for the entities, whose addresses are file offsets
    std::uint32_t addressTag = 0; ///< kInBlocks for the blocks

    std::uint32_t nextAddress() const
    {
        const std::size_t offset = fileStart + bytes.size();
        if (offset >= kInBlocks)
            refuse("the drawing is too big for its release");
        return addressTag | static_cast<std::uint32_t>(offset);
    }
};

class DrawingWriter {
public:
    DrawingWriter(const OdDbDatabase& database, OdDwgVersion version)
        : database_(database), version_(version), isR12_(version >= R12)
    {
        head_.version = version;
        head_.variableCount = variableCountOf(version);
    }

    Bytes write()
    {
        numberTables();
        const std::size_t variablesEnd = *legacy::variablesEnd(head_.variableCount);
        const std::size_t entitiesStart = variablesEnd + (isR12_ ? kCrcSize + sizeof(Sentinel) : 0);

        Part entities{.fileStart = entitiesStart};
        writeSpaces(entities);
        Part blocks{.addressTag = kInBlocks};
        writeBlocks(blocks);

        // Lay out the parts behind the header.
        head_.entities = {static_cast<std::uint32_t>(entitiesStart), static_cast<std::uint32_t>(entities.bytes.size())};
        std::size_t at = entitiesStart + entities.bytes.size() + closingSize();
        std::array<Bytes, kTableCount> tables;
        for (std::size_t table = 0; table < tableCountOf(version_); ++table) {
            tables[table] = encodeTable(static_cast<Table>(table), head_.tables[table]);
            at += openingSize();
            head_.tables[table].offset = static_cast<std::uint32_t>(at);
            at += tables[table].size() + closingSize();
        }
        at += openingSize();
        head_.blocks = {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(blocks.bytes.size())};
        at += blocks.bytes.size() + closingSize() + openingSize();
        head_.extras = {static_cast<std::uint32_t>(at), 0};
        if (at + closingSize() >= kInBlocks)
            refuse("the drawing is too big for its release");

        ByteWriter out;
        writeHead(out, head_);
        writeVariables(out, head_, headerImage());
        if (isR12_)
            out.put(crc16(out.bytes()));
        section(out, kEntitiesSentinel, entities.bytes);
        for (std::size_t table = 0; table < tableCountOf(version_); ++table)
            section(out, kTableSentinels[table], tables[table]);
        section(out, kBlocksSentinel, blocks.bytes);
        section(out, kExtrasSentinel, {});
        if (isR12_)
            writeSecondHead(out);
        return std::move(out.bytes());
    }

private:
    std::size_t openingSize() const { return isR12_ ? sizeof(Sentinel) : 0; }
    std::size_t closingSize() const { return openingSize(); }

    void section(ByteWriter& out, const Sentinel& sentinel, ByteSpan bytes) const
    {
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
        const OdDbObjectId byLayer = database_.getLinetypeByLayerId(), byBlock = database_.getLinetypeByBlockId();
        number(
            Table::Linetype, database_.linetypes(),
            [&](const OdDbLinetypeTableRecord& linetype) {
                return linetype.objectId() != byLayer && linetype.objectId() != byBlock;
            },
            database_.getLinetypeContinuousId());
        number(Table::View, database_.views(), nullptr, OdDbObjectId());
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
        std::vector<OdDbObjectId> places(blocks.size());
        std::vector<OdDbObjectId> others;
        for (const OdDbObjectId id : blocks) {
            const std::optional<std::size_t> number = anonymousNumber(id.openObjectChecked<Block>());
            if (number && *number < places.size() && places[*number].isNull())
                places[*number] = id;
            else
                others.push_back(id);
        }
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
        if (table == Table::ViewportEntity) {
            size = viewportEntitySize();
            writeViewportEntities(bytes);
        } else {
            visitTableClass(table, [&]<class Record>(std::type_identity<Record>) {
                size = encodeRecord(*Record::createObject(), 0, 0).size();
                for (const OdDbObjectId id : tables_[table]) {
                    const Record& record = id.openObjectChecked<Record>();
                    append(bytes, encodeRecord(record, flagsOf(record), blockAddress(id)));
                }
            });
        }
        pointer.recordSize = static_cast<std::uint16_t>(size);
        pointer.count = static_cast<std::uint16_t>(bytes.size() / size);
        if (version_ == R2_6)
            pointer.flags = static_cast<std::uint16_t>(kFirstTableFlagsOfR26 + static_cast<int>(table));
        return bytes;
    }

    template <class Record> std::uint8_t flagsOf(const Record& record) const
    {
        const auto& symbol = record.OdDbSymbolTableRecord::fields();
        std::uint8_t flags = ownFlags(record);
        flags |= (symbol.isDependent ? kDependent : 0) | (symbol.isResolved ? kResolved : 0) |
                 (symbol.isReferenced ? kReferenced : 0);
        if constexpr (std::is_same_v<Record, Block>) {
            flags |= (record.isAnonymous() ? kAnonymous : 0) | (record.hasAttributeDefinitions() ? kHasAttributes : 0) |
                     (record.isFromExternalReference() ? kExternal : 0);
        }
        return static_cast<std::uint8_t>(flags);
    }

    std::uint32_t blockAddress(OdDbObjectId id) const
    {
        const auto found = blockAddresses_.find(id);
        return found == blockAddresses_.end() ? 0 : found->second;
    }

    /// The name that a table holds: an anonymous block's is its star and letter.
    template <class Record> static OdString nameInTable(const Record& record)
    {
        if constexpr (std::is_same_v<Record, Block>)
            if (record.isAnonymous())
                return OdString(std::string_view(record.getName()).substr(0, 2));
        return record.getName();
    }

    template <class Record> Bytes encodeRecord(const Record& record, std::uint8_t flags, std::uint32_t address)
    {
        ByteWriter out;
        out.put(flags);
        out.fixedText(nameInTable(record), kNameSize);
        if (isR12_)
            out.put(std::int16_t{-1});
        RecordState state{.version = version_, .tables = tables_, .database = const_cast<OdDbDatabase*>(&database_)};
        if constexpr (std::is_same_v<Record, Block>) {
            out.put(address);
            if (isR12_)
                out.put(kNoAddress);
        } else {
            transferFields(out, state, record);
        }
        finishRecord(out);
        return std::move(out.bytes());
    }

    void finishRecord(ByteWriter& out) const
    {
        if (version_ <= R2_6 && out.bytes().size() % 2 != 0)
            out.put(std::uint8_t{0});
        if (isR12_)
            out.put(crc16(out.bytes()));
    }

    std::size_t viewportEntitySize() const
    {
        ByteWriter out;
        viewportEntity(out, 0, {}, kNoAddress);
        return out.bytes().size();
    }

    void viewportEntity(ByteWriter& out, std::uint8_t flags, const OdString& name, std::uint32_t address) const
    {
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
        if (sheetViewports_.empty())
            return;
        ByteWriter out;
        viewportEntity(out, kReferenced, {}, kNoAddress);
        for (std::size_t at = 0; at < sheetViewports_.size(); ++at) {
            const auto& [viewport, address] = sheetViewports_[at];
            const std::uint8_t on = viewport->fields().isOn ? kViewportOn : 0;
            viewportEntity(out, kReferenced | on, OdString(std::to_string(at + 1)), address);
        }
        append(bytes, out.bytes());
    }

    // The header

    HeaderImage headerImage() const
    {
        HeaderImage image;
        HeaderVariables& v = image.variables;
        v = database_.header();
        v.menu = menuName(v.menu);
        if (version_ < R10 && recordCount_ > kMaxRecordCount)
            refuse(fmt::format("{} records, of which {} can hold {}", recordCount_, headerCode(version_),
                               kMaxRecordCount));
        image.recordCount = static_cast<std::int16_t>(std::min(recordCount_, kMaxRecordCount));
        image.layer = indexOr(Table::Layer, v.clayer, 0);
        image.textStyle = indexOr(Table::Style, v.textstyle, 0);
        image.linetype = linetypeIndex(v.celtype);
        image.color = std::clamp<std::int16_t>(v.cecolor.colorIndex(), 0, OdCmColor::kByLayer);
        image.ucs = indexOr(Table::Ucs, v.ucsname, -1);
        image.paperUcs = indexOr(Table::Ucs, v.pucsname, -1);
        image.dimStyle = indexOr(Table::DimStyle, v.dimstyle, -1);
        image.dimensionLineColor = v.dimension.dimclrd.colorIndex();
        image.extensionLineColor = v.dimension.dimclre.colorIndex();
        image.dimensionTextColor = v.dimension.dimclrt.colorIndex();
        image.dimensionArrow = OdString(symbolName(v.dimension.dimblk));
        image.firstArrow = OdString(symbolName(v.dimension.dimblk1));
        image.secondArrow = OdString(symbolName(v.dimension.dimblk2));
        if (const auto* active = database_.getActiveViewportId().openObject<OdDbViewportTableRecord>()) {
            const auto& f = active->OdDbAbstractViewTableRecord::fields();
            image.view = f.view;
            image.aspect = f.view.height != 0 ? f.width / f.view.height : 1.0;
            image.aids = active->aids();
        }
        if (version_ >= R10) {
            image.handling = 1;
            image.handseed = database_.handseed().value();
        }
        image.codePage = v.dwgcodepage;
        image.hasPaperViewport = !sheetViewports_.empty();
        if (!isR12_)
            v.tilemode = true;
        return image;
    }

    /// A menu's path that does not fit is written as the name of its file, which is looked for where menus are.
    static OdString menuName(const OdString& menu)
    {
        constexpr std::size_t kMaxMenuSize = 58;
        const std::string_view path(menu);
        if (path.size() <= kMaxMenuSize)
            return menu;
        const std::size_t folderEnd = path.find_last_of("\\/");
        return OdString(folderEnd == std::string_view::npos ? path : path.substr(folderEnd + 1));
    }

    std::int16_t indexOr(Table table, OdDbObjectId id, std::int16_t absent) const
    {
        return static_cast<std::int16_t>(tables_.indexOf(table, id, absent));
    }

    std::int16_t linetypeIndex(OdDbObjectId id) const
    {
        if (id.isNull() || id == database_.getLinetypeByLayerId())
            return isR12_ ? kLinetypeByLayerR12 : kLinetypeByLayer;
        if (id == database_.getLinetypeByBlockId())
            return isR12_ ? kLinetypeByBlockR12 : kLinetypeByBlock;
        return indexOr(Table::Linetype, id, isR12_ ? kLinetypeByLayerR12 : kLinetypeByLayer);
    }

    void writeSecondHead(ByteWriter& out) const
    {
        constexpr std::uint16_t kMark = 16, kSize = 138, kTables = 10;
        const std::size_t sentinelAt = out.bytes().size();
        out.put(kSecondHeadSentinel);
        ByteWriter second;
        second.put(kMark);
        second.put(kSize);
        second.put(head_.entities.start);
        second.put(head_.entities.start + head_.entities.size);
        second.put(head_.blocks.start);
        second.put(head_.extras.start);
        second.put(std::int16_t{1});
        const std::uint64_t seed = database_.handseed().value();
        for (int shift = 56; shift >= 0; shift -= 8)
            second.put(static_cast<std::uint8_t>(seed >> shift));
        second.put(kTables);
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

    // Entities

    void writeSpaces(Part& part)
    {
        for (const OdDbEntity& entity : database_.modelSpace().entities())
            writeEntity(part, entity, false);
        if (!isR12_)
            return;
        const Block* sheet = database_.getPaperSpaceId().openObject<Block>();
        if (!sheet)
            return;
        const OdDbEntity* own = nullptr;
        if (!sheet->viewportIds().empty())
            own = sheet->viewportIds().front().openObject<OdDbEntity>();
        if (own)
            writeEntity(part, *own, true);
        for (const OdDbEntity& entity : sheet->entities())
            if (&entity != own)
                writeEntity(part, entity, true);
    }

    void writeBlocks(Part& part)
    {
        for (const OdDbObjectId id : tables_[Table::Block]) {
            const Block& block = id.openObjectChecked<Block>();
            blockAddresses_[id] = part.nextAddress();
            writeBlockBegin(part, block);
            for (const OdDbEntity& entity : block.entities())
                writeEntity(part, entity, false);
            record(part, RecordType::EndBlock, subCommon(block.fields().end, nullptr, false), [](auto&, auto&) {});
        }
    }

    void writeBlockBegin(Part& part, const Block& block)
    {
        constexpr unsigned kHasPath = 2, kHasName = 4;
        const OdString name = nameInTable(block);
        record(part, RecordType::Block, subCommon(block.fields().begin, nullptr, false), [&](auto& io, auto& state) {
            OdGePoint3d origin = block.origin();
            planar(io, state, origin);
            if (option(io, state, kHasPath, block.isFromExternalReference() && !block.pathName().empty()))
                io.text(block.pathName());
            if (option(io, state, kHasName, isR12_))
                io.text(name);
        });
    }

    CommonPart commonOf(const OdDbEntity& entity, bool isPaper) const
    {
        CommonPart common;
        common.layer = static_cast<std::uint16_t>(indexOr(Table::Layer, entity.layerId(), 0));
        setColor(common, entity.colorIndex());
        const std::int16_t linetype = linetypeIndex(entity.linetypeId());
        if (linetype != (isR12_ ? kLinetypeByLayerR12 : kLinetypeByLayer)) {
            if (!isR12_ && linetype > kLinetypeByBlock)
                refuse(fmt::format("linetype number {} in a file of {}", linetype, headerCode(version_)));
            common.flags |= kHasLinetype;
            common.linetype = linetype;
        }
        if (version_ >= R10 && !entity.handle().isNull()) {
            common.flags |= kHasHandle;
            common.handle = entity.handle();
        }
        if (isR12_ && !entity.xData().empty())
            setExtendedData(common, entity.xData());
        if (isR12_ && isPaper) {
            common.flags |= kHasExtraFlags;
            common.extraFlags |= kInPaperSpace;
        }
        return common;
    }

    /// A vertex, a face, an end of sequence or of block: the owner's properties where it has none of its own.
    CommonPart subCommon(const OdDbSubEntity& part, const OdDbEntity* owner, bool isPaper) const
    {
        CommonPart common = owner ? commonOf(*owner, isPaper) : CommonPart();
        common.flags &= static_cast<std::uint8_t>(~kHasHandle);
        common.extraFlags &= static_cast<std::uint8_t>(~kHasExtendedData);
        common.extendedData.clear();
        if (!(common.extraFlags))
            common.flags &= static_cast<std::uint8_t>(~kHasExtraFlags);
        if (part.layer)
            common.layer = static_cast<std::uint16_t>(indexOr(Table::Layer, part.layer, 0));
        if (part.color) {
            common.flags &= static_cast<std::uint8_t>(~kHasColor);
            setColor(common, part.color->colorIndex());
        }
        if (version_ >= R10 && !part.handle.isNull()) {
            common.flags |= kHasHandle;
            common.handle = part.handle;
        }
        if (isR12_ && !part.xData->empty())
            setExtendedData(common, part.xData.get());
        return common;
    }

    static void setColor(CommonPart& common, std::int16_t index)
    {
        if (index < 0 || index > std::numeric_limits<std::uint8_t>::max())
            return; // by layer
        common.flags |= kHasColor;
        common.color = static_cast<std::uint8_t>(index);
    }

    void setExtendedData(CommonPart& common, const OdXData& data) const
    {
        common.extendedData = writeExtendedData(data, tables_);
        common.flags |= kHasExtraFlags;
        common.extraFlags |= kHasExtendedData;
    }

    /// Encodes the fields first, since the common part in front of them tells which are there.
    template <class Fields>
    std::uint32_t record(Part& part, RecordType type, CommonPart common, Fields fields, bool isFlat = false)
    {
        const std::uint32_t address = part.nextAddress();
        ByteWriter body;
        RecordState state{.version = version_,
                          .tables = tables_,
                          .database = const_cast<OdDbDatabase*>(&database_),
                          .isFlat = isFlat};
        fields(body, state);
        common.type = type;
        common.options = state.options;
        if (isFlatByFlag(type, version_)) {
            if (isFlat)
                common.flags |= kHasElevation;
        } else if (state.hasElevation && state.elevation != 0) {
            common.flags |= kHasElevation;
            common.elevation = state.elevation;
        }
        if (state.thickness != 0) {
            common.flags |= kHasThickness;
            common.thickness = state.thickness;
        }
        ByteWriter out;
        writeCommonPart(out, version_, common);
        out.put(body.bytes());
        const std::size_t size = out.bytes().size() + (isR12_ ? kCrcSize : 0);
        if (size > kMaxRecordSize)
            refuse(fmt::format("a record of {} bytes", size));
        store(out.bytes().data() + 2, static_cast<std::uint16_t>(size));
        if (isR12_)
            out.put(crc16(out.bytes()));
        append(part.bytes, out.bytes());
        ++recordCount_;
        return address;
    }

    void writeEntity(Part& part, const OdDbEntity& entity, bool isPaper)
    {
        CommonPart common = commonOf(entity, isPaper);
        const auto plain = [&](RecordType type, auto transferOwn, bool isFlat = false) {
            record(part, type, common, transferOwn, isFlat);
        };
        visitEntity(
            entity,
            Overloaded{
                [&](const OdDbLine& line) {
                    const LineFields& f = line.fields();
                    const bool is3d = version_ < R10 && f.start.z != f.end.z;
                    plain(
                        is3d ? RecordType::Line3d : RecordType::Line,
                        [&](auto& io, auto& state) { transferLine(io, state, f, is3d); },
                        f.start.z == 0 && f.end.z == 0);
                },
                [&](const OdDbPoint& point) {
                    plain(
                        RecordType::Point, [&](auto& io, auto& state) { transfer(io, state, point.fields()); },
                        point.fields().position.z == 0);
                },
                [&](const OdDbCircle& circle) {
                    plain(RecordType::Circle,
                          [&](auto& io, auto& state) { transferCircle(io, state, circle.fields()); });
                },
                [&](const OdDbArc& arc) {
                    plain(RecordType::Arc, [&](auto& io, auto& state) { transferArc(io, state, arc.fields()); });
                },
                [&](const OdDbShape& shape) {
                    plain(RecordType::Shape, [&](auto& io, auto& state) { transfer(io, state, shape.fields()); });
                },
                [&](const OdDbText& text) {
                    plain(RecordType::Text, [&](auto& io, auto& state) { transfer(io, state, text.fields()); });
                },
                [&](const OdDbAttribute& text) {
                    plain(RecordType::Text,
                          [&](auto& io, auto& state) { transfer(io, state, text.OdDbText::fields()); });
                },
                [&](const OdDbAttributeDefinition& definition) {
                    plain(RecordType::AttributeDefinition, [&](auto& io, auto& state) {
                        transferAttribute(io, state, definition.OdDbText::fields(), definition.fields(),
                                          &definition.fields().prompt);
                    });
                },
                [&](const OdDbTrace& trace) {
                    plain(RecordType::Trace, [&](auto& io, auto& state) { transfer(io, state, trace.fields()); });
                },
                [&](const OdDbSolid& solid) {
                    plain(RecordType::Solid, [&](auto& io, auto& state) { transfer(io, state, solid.fields()); });
                },
                [&](const OdDbFace& face) {
                    const auto& corners = face.fields().corners;
                    const bool isFlat = std::ranges::all_of(corners, [](const OdGePoint3d& p) { return p.z == 0; });
                    plain(RecordType::Face, [&](auto& io, auto& state) { transfer(io, state, face.fields()); }, isFlat);
                },
                [&](const OdDbBlockReference& reference) {
                    writeInsert(part, reference, MInsertFields(), common, isPaper);
                },
                [&](const OdDbMInsertBlock& reference) {
                    writeInsert(part, reference, reference.fields(), common, isPaper);
                },
                [&](const OdDbViewport& viewport) { writeViewport(part, viewport, common); },
                [&](const OdDb2dPolyline& polyline) { write2dPolyline(part, polyline, common, isPaper); },
                [&](const OdDb3dPolyline& polyline) {
                    writePolyline(part, polyline, common, isPaper, k3dPolyline, k3dVertex, {});
                },
                [&](const OdDbPolygonMesh& mesh) {
                    const auto& f = mesh.fields();
                    const std::array<std::uint16_t, 4> counts{
                        static_cast<std::uint16_t>(f.mSize), static_cast<std::uint16_t>(f.nSize),
                        static_cast<std::uint16_t>(f.mDensity), static_cast<std::uint16_t>(f.nDensity)};
                    writePolyline(part, mesh, common, isPaper, kPolygonMesh, kMeshVertex, counts);
                },
                [&](const OdDbPolyFaceMesh& mesh) { writePolyFaceMesh(part, mesh, common, isPaper); },
                [&](const OdDbDimension& dimension) { writeDimension(part, dimension, common); },
                [&](const OdDbEntity& other) {
                    refuse(fmt::format("{} has no {} (handle {})", headerCode(version_), namesOf(other.kind()).dxfName,
                                       other.handle().toString()));
                },
            });
    }

    void writeInsert(Part& part, const OdDbBlockReference& reference, const MInsertFields& grid, CommonPart common,
                     bool isPaper)
    {
        if (tables_.indexOf(Table::Block, reference.blockTableRecord()) < 0)
            refuse(fmt::format("an insert of a block that the file cannot hold (handle {})",
                               reference.handle().toString()));
        const auto& attributes = reference.attributes();
        if (!attributes.empty())
            common.flags |= kHasSequence;
        const std::uint32_t address = record(part, RecordType::Insert, common, [&](auto& io, auto& state) {
            transfer(io, state, reference.fields(), grid);
        });
        if (attributes.empty())
            return;
        for (const auto& attribute : attributes)
            record(part, RecordType::Attribute, commonOf(*attribute, isPaper), [&](auto& io, auto& state) {
                transferAttribute(io, state, attribute->OdDbText::fields(), attribute->fields(), nullptr);
            });
        endSequence(part, reference.fields().sequenceEnd, reference, isPaper, address);
    }

    void endSequence(Part& part, const OdDbSubEntity& end, const OdDbEntity& owner, bool isPaper,
                     std::uint32_t ownerAddress)
    {
        record(part, RecordType::SequenceEnd, subCommon(end, &owner, isPaper),
               [&](auto& io, auto&) { io.uint32(ownerAddress); });
    }

    void write2dPolyline(Part& part, const OdDb2dPolyline& polyline, CommonPart common, bool isPaper)
    {
        const Polyline2dFields& f = polyline.fields();
        common.flags |= kHasSequence;
        PolylineImage image{.flags = static_cast<std::uint8_t>(f.flags),
                            .startWidth = f.defaultStartWidth,
                            .endWidth = f.defaultEndWidth,
                            .normal = f.normal,
                            .curveType = static_cast<std::uint16_t>(f.curveType)};
        const std::uint32_t address = record(part, RecordType::Polyline, common, [&](auto& io, auto& state) {
            state.elevation = f.elevation;
            state.hasElevation = true;
            state.thickness = f.thickness;
            transfer(io, state, image);
        });
        for (const OdDb2dVertex& vertex : f.vertices) {
            VertexImage point{.position = {vertex.position.x, vertex.position.y, f.elevation},
                              .startWidth = vertex.startWidth,
                              .endWidth = vertex.endWidth,
                              .bulge = vertex.bulge,
                              .tangent = vertex.tangent,
                              .flags = vertex.flags,
                              .hasStartWidth = vertex.startWidth != f.defaultStartWidth,
                              .hasEndWidth = vertex.endWidth != f.defaultEndWidth};
            record(part, RecordType::Vertex, subCommon(vertex, &polyline, isPaper),
                   [&](auto& io, auto& state) { transfer(io, state, point); });
        }
        endSequence(part, f.sequenceEnd, polyline, isPaper, address);
    }

    template <class Polyline>
    std::uint32_t writePolyline(Part& part, const Polyline& polyline, CommonPart common, bool isPaper,
                                std::uint8_t kindBit, std::uint8_t vertexBits, std::array<std::uint16_t, 4> counts,
                                bool endsHere = true)
    {
        const auto& f = polyline.fields();
        common.flags |= kHasSequence;
        PolylineImage image{.flags = static_cast<std::uint8_t>(f.flags | kindBit),
                            .counts = counts,
                            .curveType = static_cast<std::uint16_t>(f.curveType)};
        const std::uint32_t address =
            record(part, RecordType::Polyline, common, [&](auto& io, auto& state) { transfer(io, state, image); });
        for (const OdDbVertex& vertex : f.vertices) {
            VertexImage point{.position = vertex.position,
                              .flags = static_cast<std::uint8_t>(vertex.flags | vertexBits)};
            record(part, RecordType::Vertex, subCommon(vertex, &polyline, isPaper),
                   [&](auto& io, auto& state) { transfer(io, state, point); });
        }
        if (endsHere)
            endSequence(part, f.sequenceEnd, polyline, isPaper, address);
        return address;
    }

    void writePolyFaceMesh(Part& part, const OdDbPolyFaceMesh& mesh, const CommonPart& common, bool isPaper)
    {
        const auto& f = mesh.fields();
        const std::array<std::uint16_t, 4> counts{static_cast<std::uint16_t>(f.vertices.size()),
                                                  static_cast<std::uint16_t>(f.faces.size()), 0, 0};
        if (f.vertices.size() > INT16_MAX || f.faces.size() > INT16_MAX)
            refuse(fmt::format("a polyface mesh of {} vertices and {} faces", f.vertices.size(), f.faces.size()));
        const std::uint32_t address =
            writePolyline(part, mesh, common, isPaper, kPolyFaceMesh, kFaceRecord | kMeshVertex, counts, false);
        for (const OdDbFaceRecord& face : f.faces) {
            VertexImage image{.flags = kFaceRecord, .corners = face.corners};
            record(part, RecordType::Vertex, subCommon(face, &mesh, isPaper),
                   [&](auto& io, auto& state) { transfer(io, state, image); });
        }
        endSequence(part, f.sequenceEnd, mesh, isPaper, address);
    }

    void writeDimension(Part& part, const OdDbDimension& dimension, const CommonPart& common)
    {
        const DimensionFields& f = dimension.fields();
        if (tables_.indexOf(Table::Block, f.block) < 0)
            refuse(fmt::format("a dimension without its picture (handle {})", dimension.handle().toString()));
        auto type =
            static_cast<std::uint8_t>(std::ranges::find(kDimensionKinds, dimension.kind()) - kDimensionKinds.begin());
        if (f.usesXAxis && dimension.kind() == OdDbKind::OrdinateDimension)
            type |= kAlongX;
        if (f.isTextPlacedByUser)
            type |= kPlacedByUser;
        record(part, RecordType::Dimension, common, [&](auto& io, auto& state) { transfer(io, state, f, type); });
    }

    void writeViewport(Part& part, const OdDbViewport& viewport, CommonPart common)
    {
        if (!(common.extraFlags & kInPaperSpace))
            return; // a viewport belongs on the sheet
        OdXData data{{OdString(xdata::kFormatApplication), viewport.viewAsXData()}};
        for (const OdXDataGroup& group : viewport.xData()) {
            if (equalsIgnoreCase(group.application, xdata::kFormatApplication))
                std::ranges::copy(group.items, std::back_inserter(data.front().items));
            else
                data.push_back(group);
        }
        setExtendedData(common, data);
        std::int16_t number = static_cast<std::int16_t>(sheetViewports_.size() + 1);
        const std::uint32_t address = record(part, RecordType::Viewport, common, [&](auto& io, auto& state) {
            transfer(io, state, viewport.fields(), number);
        });
        sheetViewports_.emplace_back(&viewport, address);
    }

    const OdDbDatabase& database_;
    OdDwgVersion version_;
    bool isR12_;
    FileHead head_;
    TableIndex tables_;
    std::unordered_map<OdDbObjectId, std::uint32_t> blockAddresses_;
    std::vector<std::pair<const OdDbViewport*, std::uint32_t>> sheetViewports_;
    std::size_t recordCount_ = 0;
};

} // namespace

void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version)
{
    const Bytes file = DrawingWriter(database, version).write();
    stream.putBytes(file);
}

} // namespace zkx::dwg::legacy
