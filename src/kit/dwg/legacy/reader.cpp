#include "kit/db/visit.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/entity_common.h"
#include "kit/dwg/legacy/extended_data.h"
#include "kit/dwg/legacy/header_image.h"
#include "kit/dwg/legacy/legacy_dwg.h"
#include "kit/dwg/legacy/table_records.h"

#include <fmt/core.h>

#include <unordered_map>
#include <unordered_set>

namespace zkx::dwg::legacy {
namespace {

using enum OdDwgVersion;
using Block = OdDbBlockTableRecord;

constexpr std::size_t kRecordHead = 4; ///< type, flags and length
constexpr std::size_t kJumpSize = kRecordHead + sizeof(std::uint32_t);

std::string placeOfRecord(std::size_t offset)
{
    return fmt::format("offset {:#x}", offset);
}

/// The order in which tables are read, so that a record finds the records it names: layers name linetypes, and
/// dimension styles name blocks.
constexpr Table kReadingOrder[] = {Table::Linetype, Table::Block,    Table::Layer,  Table::Style,   Table::View,
                                   Table::Ucs,      Table::Viewport, Table::RegApp, Table::DimStyle};

class DrawingReader {
public:
    DrawingReader(ByteSpan file, OdDbDatabase& database, const FaultLog& faults)
        : file_(file), database_(database), faults_(faults)
    {
    }

    void read()
    {
        head_ = readHead(file_);
        isChecked_ = isChecked(head_.version) && faults_.verifiesChecksums();
        readHeader();
        for (const Table table : kReadingOrder)
            if (static_cast<std::size_t>(table) < tableCountOf(head_.version))
                readTable(table);
        applyHeader();
        readSection("entities", head_.entities, kEntitiesSentinel, false);
        readSection("blocks", head_.blocks, kBlocksSentinel, true);
        checkSentinels("extras", head_.extras.start, head_.extras.size, kExtrasSentinel);
        for (const auto& viewport : viewports_)
            viewport->takeViewFromXData(database_);
    }

private:
    // The header

    void readHeader()
    {
        const std::optional<std::size_t> end = variablesEnd(head_.variableCount);
        if (!end)
            throw OdError(OdResult::BadDwg, fmt::format("the header has {} variables", head_.variableCount));
        ByteReader in(file_.first(std::min(*end, file_.size())));
        in.seek(kVariablesStart);
        readVariables(in, head_, image_);
        if (isChecked_)
            checkCrc("header", file_.first(*end), clipped(file_, *end, kCrcSize));
    }

    void applyHeader()
    {
        HeaderVariables& v = image_.variables;
        v.clayer = tables_.idAt(Table::Layer, static_cast<std::uint16_t>(image_.layer));
        v.textstyle = tables_.idAt(Table::Style, static_cast<std::uint16_t>(image_.textStyle));
        v.celtype = linetypeOf(image_.linetype);
        v.cecolor = OdCmColor::fromIndex(image_.color);
        v.ucsname = optionalIdAt(Table::Ucs, image_.ucs);
        v.pucsname = optionalIdAt(Table::Ucs, image_.paperUcs);
        v.dimstyle = optionalIdAt(Table::DimStyle, image_.dimStyle);
        v.dimension.dimclrd.setColorIndex(image_.dimensionLineColor);
        v.dimension.dimclre.setColorIndex(image_.extensionLineColor);
        v.dimension.dimclrt.setColorIndex(image_.dimensionTextColor);
        v.dimension.dimblk = database_.blocks().getIdAt(image_.dimensionArrow);
        v.dimension.dimblk1 = database_.blocks().getIdAt(image_.firstArrow);
        v.dimension.dimblk2 = database_.blocks().getIdAt(image_.secondArrow);
        if (head_.version < R10)
            v.plinegen = false;
        v.dwgcodepage = image_.codePage;
        database_.header() = v;
        if (image_.handseed > 1)
            database_.reserveHandle(OdDbHandle(image_.handseed - 1));

        // Before R10 the header holds the only view of the screen.
        if (head_.version < R10) {
            auto& active = database_.viewports().getOrAdd(OdDbViewportTableRecord::kActive);
            auto& f = active.OdDbAbstractViewTableRecord::fields();
            f.view = image_.view;
            f.width = image_.aspect * image_.view.height;
            active.aids() = image_.aids;
        }
    }

    OdDbObjectId optionalIdAt(Table table, std::int16_t index) const
    {
        return index < 0 ? OdDbObjectId() : tables_.idAt(table, static_cast<std::size_t>(index));
    }

    OdDbObjectId linetypeOf(std::int16_t index)
    {
        const bool isR12 = head_.version >= R12;
        if (index == (isR12 ? kLinetypeByLayerR12 : kLinetypeByLayer))
            return {};
        if (index == (isR12 ? kLinetypeByBlockR12 : kLinetypeByBlock))
            return database_.linetypes().getOrAdd(OdDbLinetypeTableRecord::kByBlock).objectId();
        return optionalIdAt(Table::Linetype, index);
    }

    // Checks

    /// A mismatch ends a plain read; recovery goes on with what it has.
    void checkCrc(std::string_view place, ByteSpan covered, ByteSpan stored) const
    {
        if (stored.size() < kCrcSize || crc16(covered) != load<std::uint16_t>(stored.data()))
            faults_.report(place, OdError(OdResult::DwgCrcMismatch), "Read as it is");
    }

    void checkSentinels(std::string_view place, std::size_t start, std::size_t size, const Sentinel& sentinel) const
    {
        if (!isChecked_)
            return;
        const ByteSpan before =
            start >= sentinel.size() ? clipped(file_, start - sentinel.size(), sentinel.size()) : ByteSpan();
        const Sentinel after = closing(sentinel);
        if (!std::ranges::equal(before, sentinel) ||
            !std::ranges::equal(clipped(file_, start + size, after.size()), after))
            faults_.report(place, OdError(OdResult::BadDwg, "its sentinels are damaged"), "Read as it is");
    }

    // Tables

    void readTable(Table table)
    {
        const TablePointer& pointer = head_.tables[static_cast<std::size_t>(table)];
        const std::string_view name = tableName(table);
        if (std::size_t{pointer.count} * pointer.recordSize > file_.size() ||
            (pointer.count != 0 && pointer.recordSize <= kNameSize)) {
            faults_.report(name, OdError(OdResult::BadDwg, "the table does not fit in the file"), "Left out");
            return;
        }
        if (pointer.count == 0)
            return;
        checkSentinels(name, pointer.offset, std::size_t{pointer.count} * pointer.recordSize,
                       kTableSentinels[static_cast<std::size_t>(table)]);
        visitTableClass(table, [&]<class Record>(std::type_identity<Record>) {
            for (std::size_t index = 0; index < pointer.count; ++index) {
                const std::size_t offset = pointer.offset + index * pointer.recordSize;
                OdDbObjectId id;
                faults_.attempt(fmt::format("{} record {}", name, index), "Left out", [&] {
                    id = readRecord<Record>(table, clipped(file_, offset, pointer.recordSize), offset, index);
                });
                tables_.add(table, id);
            }
        });
    }

    template <class Record> OdDbObjectId readRecord(Table table, ByteSpan bytes, std::size_t offset, std::size_t index)
    {
        const TablePointer& pointer = head_.tables[static_cast<std::size_t>(table)];
        if (bytes.size() < pointer.recordSize)
            throw OdError(OdResult::BadDwg, "the record is cut short");
        if (isChecked_) {
            checkRecordCrc(bytes);
            bytes = bytes.first(bytes.size() - kCrcSize);
        }
        ByteReader in(bytes, offset);
        const auto flags = in.get<std::uint8_t>();
        if (flags & kErasedRecord)
            return {};
        OdString name;
        transferName(in, name);
        if (head_.version >= R12)
            in.skip(sizeof(std::int16_t));

        const auto record = Record::createObject();
        auto& symbol = record->OdDbSymbolTableRecord::fields();
        symbol.isDependent = flags & kDependent;
        symbol.isResolved = flags & kResolved;
        symbol.isReferenced = flags & kReferenced;
        setOwnFlags(*record, flags);
        RecordState state{.version = head_.version, .tables = tables_, .database = &database_};
        std::optional<std::size_t> blockAt;
        try {
            if constexpr (std::is_same_v<Record, Block>)
                blockAt = readBlockFields(in, *record, flags);
            else
                transferFields(in, state, *record);
        } catch (const OdError&) {
            // A record may be shorter than its release's: the fields that it lacks keep their defaults.
        }
        if constexpr (std::is_same_v<Record, Block>)
            if (name.starts_with('*') && name.size() == 2)
                name += std::to_string(index);
        record->setNameAsRead(std::move(name));
        database_.table<Record>().addAsRead(record);
        if constexpr (std::is_same_v<Record, Block>)
            if (blockAt)
                blocksAt_.try_emplace(*blockAt, record.get());
        return record->objectId();
    }

    /// Answers the file offset of the block's BLOCK entity.
    std::optional<std::size_t> readBlockFields(ByteReader& in, Block& block, std::uint8_t flags)
    {
        constexpr std::uint8_t kExternal = 4;
        block.fields().isXref = flags & kExternal;
        return resolveAddress(head_, in.get<std::uint32_t>());
    }

    void checkRecordCrc(ByteSpan record) const
    {
        const ByteSpan covered = record.first(record.size() - kCrcSize);
        if (crc16(covered) != load<std::uint16_t>(record.data() + covered.size()))
            throw OdError(OdResult::DwgCrcMismatch);
    }

    // Sections of entities

    /// The part of the file that holds `offset`, as the end up to which records may run from there.
    std::size_t endOfPartAt(std::size_t offset) const
    {
        for (const SectionBounds& part : {head_.entities, head_.blocks, head_.extras})
            if (offset >= part.start && offset < std::size_t{part.start} + part.size)
                return std::min<std::size_t>(std::size_t{part.start} + part.size, file_.size());
        return offset;
    }

    void readSection(std::string_view name, const SectionBounds& bounds, const Sentinel& sentinel, bool isBlocks)
    {
        checkSentinels(name, bounds.start, bounds.size, sentinel);
        isInBlocks_ = isBlocks;
        block_ = nullptr;
        sequence_ = nullptr;
        std::size_t at = bounds.start;
        std::size_t end = endOfPartAt(at);
        std::optional<std::size_t> jumpedFrom;
        std::unordered_set<std::size_t> jumpTargets;
        while (at < end) {
            const std::optional<Step> step = readAt(at, end, jumpedFrom);
            if (!step)
                return;
            jumpedFrom.reset();
            if (step->isJump) {
                if (!jumpTargets.insert(step->next).second) {
                    faults_.report(placeOfRecord(at), OdError(OdResult::BadDwg, "JUMP records run in a ring"),
                                   "Rest of the section left out");
                    return;
                }
                jumpedFrom = at;
                end = endOfPartAt(step->next);
            }
            at = step->next;
        }
    }

    struct Step {
        std::size_t next;
        bool isJump = false;
    };

    /// Reads the record at `at` and answers where the next begins; nothing when the rest of the section is lost.
    std::optional<Step> readAt(std::size_t at, std::size_t end, std::optional<std::size_t> jumpedFrom)
    {
        const ByteSpan head = clipped(file_, at, kRecordHead);
        const std::size_t length = head.size() == kRecordHead ? load<std::uint16_t>(head.data() + 2) : 0;
        if (length < kRecordHead + (isChecked(head_.version) ? kCrcSize : 0) || at + length > end) {
            faults_.report(placeOfRecord(at), OdError(OdResult::BadDwg, "a record runs past its section"),
                           "Rest of the section left out");
            return std::nullopt;
        }
        const ByteSpan record = file_.subspan(at, length);
        const std::uint8_t type = record[0];
        if ((type & ~kErasedEntity) == static_cast<std::uint8_t>(RecordType::Jump)) {
            const std::optional<std::size_t> target = followJump(record, at);
            return target ? std::optional<Step>({*target, true}) : std::nullopt;
        }
        if (!(type & kErasedEntity))
            faults_.attempt(placeOfRecord(at), "Left out", [&] { readEntity(record, at, jumpedFrom); });
        return Step{at + length};
    }

    std::optional<std::size_t> followJump(ByteSpan record, std::size_t at)
    {
        std::optional<std::size_t> target;
        faults_.attempt(placeOfRecord(at), "Rest of the section left out", [&] {
            if (record.size() < kJumpSize)
                throw OdError(OdResult::BadDwg, "a JUMP is cut short");
            if (isChecked_ && (record.size() < kJumpSize + kCrcSize ||
                               crc16(record.first(kJumpSize)) != load<std::uint16_t>(record.data() + kJumpSize)))
                throw OdError(OdResult::DwgCrcMismatch);
            target = resolveAddress(head_, load<std::uint32_t>(record.data() + kRecordHead));
            if (!target || *target >= file_.size() || endOfPartAt(*target) == *target)
                throw OdError(OdResult::BadDwg, "a JUMP leads out of the file's parts");
        });
        return target;
    }

    void readEntity(ByteSpan record, std::size_t at, std::optional<std::size_t> jumpedFrom)
    {
        if (isChecked_) {
            checkRecordCrc(record);
            record = record.first(record.size() - kCrcSize);
        } else if (isChecked(head_.version)) {
            record = record.first(record.size() - kCrcSize);
        }
        ByteReader in(record, at);
        CommonPart common;
        common.type = static_cast<RecordType>(in.get<std::uint8_t>());
        readCommonPart(in, head_.version, common);
        RecordState state{.version = head_.version,
                          .tables = tables_,
                          .database = &database_,
                          .options = common.options,
                          .elevation = common.elevation,
                          .thickness = common.thickness,
                          .isFlat = (common.flags & kHasElevation) != 0,
                          .hasElevation = true};
        readFields(in, state, common, at, jumpedFrom);
    }

    void readFields(ByteReader& in, RecordState& state, const CommonPart& common, std::size_t at,
                    std::optional<std::size_t> jumpedFrom)
    {
        switch (common.type) {
        case RecordType::Line:
        case RecordType::Line3d:
            return add<OdDbLine>(common,
                                 [&](auto& f) { transferLine(in, state, f, common.type == RecordType::Line3d); });
        case RecordType::Point: return add<OdDbPoint>(common, [&](auto& f) { transfer(in, state, f); });
        case RecordType::Circle: return add<OdDbCircle>(common, [&](auto& f) { transferCircle(in, state, f); });
        case RecordType::Arc: return add<OdDbArc>(common, [&](auto& f) { transferArc(in, state, f); });
        case RecordType::Shape: return add<OdDbShape>(common, [&](auto& f) { transfer(in, state, f); });
        case RecordType::Text: return add<OdDbText>(common, [&](auto& f) { transfer(in, state, f); });
        case RecordType::Trace: return add<OdDbTrace>(common, [&](auto& f) { transfer(in, state, f); });
        case RecordType::Solid: return add<OdDbSolid>(common, [&](auto& f) { transfer(in, state, f); });
        case RecordType::Face: return add<OdDbFace>(common, [&](auto& f) { transfer(in, state, f); });
        case RecordType::AttributeDefinition: {
            const auto definition = OdDbAttributeDefinition::createObject();
            transferAttribute(in, state, definition->OdDbText::fields(), definition->fields(),
                              &definition->fields().prompt);
            place(definition, common);
            return;
        }
        case RecordType::Insert: return readInsert(in, state, common);
        case RecordType::Attribute: return readAttribute(in, state, common);
        case RecordType::Polyline: return readPolyline(in, state, common);
        case RecordType::Vertex: return readVertex(in, state, common);
        case RecordType::SequenceEnd: return endSequence(common);
        case RecordType::Dimension: return readDimension(in, state, common);
        case RecordType::Viewport: {
            const auto viewport = OdDbViewport::createObject();
            std::int16_t number = 0;
            transfer(in, state, viewport->fields(), number);
            if (place(viewport, common))
                viewports_.push_back(viewport);
            return;
        }
        case RecordType::Block: return beginBlock(in, state, common, at, jumpedFrom);
        case RecordType::EndBlock: return endBlock(common);
        case RecordType::Jump: return;
        }
        // Types of older releases, and unknown ones, are passed over.
    }

    template <class Entity, class Transfer> void add(const CommonPart& common, Transfer transfer)
    {
        const auto entity = Entity::createObject();
        transfer(entity->fields());
        place(entity, common);
    }

    void readInsert(ByteReader& in, RecordState& state, const CommonPart& common)
    {
        BlockReferenceFields reference;
        MInsertFields grid;
        transfer(in, state, reference, grid);
        if (grid.columns > 1 || grid.rows > 1) {
            const auto repeated = OdDbMInsertBlock::createObject();
            repeated->OdDbBlockReference::fields() = reference;
            repeated->fields() = grid;
            place(repeated, common);
        } else {
            const auto single = OdDbBlockReference::createObject();
            single->fields() = reference;
            place(single, common);
        }
    }

    void readAttribute(ByteReader& in, RecordState& state, const CommonPart& common)
    {
        auto* reference = OdDbBlockReference::cast(sequence_);
        if (!reference)
            throw OdError(OdResult::BadDwg, "an ATTRIB follows no INSERT");
        const auto attribute = OdDbAttribute::createObject();
        transferAttribute(in, state, attribute->OdDbText::fields(), attribute->fields(), nullptr);
        setProperties(*attribute, common);
        database_.addAsRead(attribute, common.handle, reference->objectId());
        reference->appendAttribute(attribute);
    }

    void readPolyline(ByteReader& in, RecordState& state, const CommonPart& common)
    {
        PolylineImage image;
        transfer(in, state, image);
        const auto keep = [&](auto polyline, auto& fields) {
            fields.flags = image.flags & ~(k3dPolyline | kPolygonMesh | kPolyFaceMesh);
            fields.curveType = static_cast<std::int16_t>(image.curveType);
            place(polyline, common);
        };
        if (image.flags & kPolyFaceMesh) {
            const auto mesh = OdDbPolyFaceMesh::createObject();
            keep(mesh, mesh->fields());
        } else if (image.flags & kPolygonMesh) {
            const auto mesh = OdDbPolygonMesh::createObject();
            auto& f = mesh->fields();
            f.mSize = static_cast<std::int16_t>(image.counts[0]);
            f.nSize = static_cast<std::int16_t>(image.counts[1]);
            f.mDensity = static_cast<std::int16_t>(image.counts[2]);
            f.nDensity = static_cast<std::int16_t>(image.counts[3]);
            keep(mesh, f);
        } else if (image.flags & k3dPolyline) {
            const auto polyline = OdDb3dPolyline::createObject();
            keep(polyline, polyline->fields());
        } else {
            const auto polyline = OdDb2dPolyline::createObject();
            auto& f = polyline->fields();
            f.defaultStartWidth = image.startWidth;
            f.defaultEndWidth = image.endWidth;
            f.normal = image.normal;
            f.elevation = common.elevation;
            f.thickness = common.thickness;
            keep(polyline, f);
        }
    }

    void readVertex(ByteReader& in, RecordState& state, const CommonPart& common)
    {
        VertexImage image;
        transfer(in, state, image);
        OdDbEntity* owner = sequence_;
        if (!owner || OdDbBlockReference::cast(owner))
            throw OdError(OdResult::BadDwg, "a VERTEX follows no POLYLINE");
        const auto fill = [&](OdDbVertex& vertex) {
            subEntity(vertex, common);
            vertex.position = image.position;
            vertex.flags = image.flags & ~(k3dVertex | kMeshVertex | kFaceRecord);
        };
        visitEntity(*owner, Overloaded{
                                [&](OdDb2dPolyline& polyline) {
                                    auto& f = polyline.fields();
                                    OdDb2dVertex& vertex = f.vertices.emplace_back();
                                    fill(vertex);
                                    vertex.startWidth = image.hasStartWidth ? image.startWidth : f.defaultStartWidth;
                                    vertex.endWidth = image.hasEndWidth ? image.endWidth : f.defaultEndWidth;
                                    vertex.bulge = image.bulge;
                                    vertex.tangent = image.tangent;
                                },
                                [&](OdDb3dPolyline& polyline) { fill(polyline.fields().vertices.emplace_back()); },
                                [&](OdDbPolygonMesh& mesh) { fill(mesh.fields().vertices.emplace_back()); },
                                [&](OdDbPolyFaceMesh& mesh) {
                                    if ((image.flags & (kFaceRecord | kMeshVertex)) == kFaceRecord) {
                                        OdDbFaceRecord& face = mesh.fields().faces.emplace_back();
                                        subEntity(face, common);
                                        face.corners = image.corners;
                                    } else {
                                        fill(mesh.fields().vertices.emplace_back());
                                    }
                                },
                                [](OdDbEntity&) {},
                            });
    }

    void endSequence(const CommonPart& common)
    {
        if (!sequence_)
            return;
        OdDbSubEntity* end = nullptr;
        visitEntity(*sequence_, Overloaded{
                                    [&](OdDbBlockReference& reference) { end = &reference.fields().sequenceEnd; },
                                    [&](auto& polyline)
                                        requires requires { polyline.fields().sequenceEnd; }
                                    { end = &polyline.fields().sequenceEnd; },
                                    [](OdDbEntity&) {},
                                    });
        if (end)
            subEntity(*end, common);
        sequence_ = nullptr;
    }

    void readDimension(ByteReader& in, RecordState& state, const CommonPart& common)
    {
        DimensionFields fields;
        std::uint8_t type = 0;
        transfer(in, state, fields, type);
        if (fields.text == " ")
            fields.text.clear(); // what files of this age store for the measurement
        fields.usesXAxis = type & kAlongX;
        fields.isTextPlacedByUser = type & kPlacedByUser;
        const std::size_t number = type & kDimensionKindMask;
        const OdDbObjectPtr object = createObjectOfKind(kDimensionKinds[number < kDimensionKinds.size() ? number : 0]);
        auto& dimension = static_cast<OdDbDimension&>(*object);
        dimension.OdDbDimension::fields() = fields;
        place(OdDbEntityPtr(&dimension), common);
    }

    void beginBlock(ByteReader& in, RecordState& state, const CommonPart& common, std::size_t at,
                    std::optional<std::size_t> jumpedFrom)
    {
        constexpr unsigned kHasPath = 2, kHasName = 4;
        OdGePoint3d origin;
        OdString path, name;
        planar(in, state, origin);
        if (state.options & kHasPath)
            in.text(path);
        if (state.options & kHasName)
            in.text(name);
        sequence_ = nullptr;
        block_ = nullptr;
        if (!isInBlocks_)
            return;
        auto found = blocksAt_.find(at);
        if (found == blocksAt_.end() && jumpedFrom)
            found = blocksAt_.find(*jumpedFrom);
        if (found == blocksAt_.end())
            return; // no table record leads here: what follows up to ENDBLK is left over
        block_ = found->second;
        block_->setOrigin(origin);
        block_->setPathName(std::move(path));
        subEntity(block_->fields().begin, common);
    }

    void endBlock(const CommonPart& common)
    {
        if (block_)
            subEntity(block_->fields().end, common);
        block_ = nullptr;
        sequence_ = nullptr;
    }

    // Placing what has been read

    void setProperties(OdDbEntity& entity, const CommonPart& common)
    {
        entity.setLayer(tables_.idAt(Table::Layer, common.layer));
        if (common.color)
            entity.setColorIndex(*common.color);
        if (common.linetype)
            entity.setLinetype(linetypeOf(*common.linetype));
        if (!common.extendedData.empty())
            entity.attachments().edit().xData = readExtendedData(common.extendedData, tables_);
    }

    void subEntity(OdDbSubEntity& part, const CommonPart& common)
    {
        part.handle = common.handle;
        part.layer = tables_.idAt(Table::Layer, common.layer);
        if (common.color)
            part.color = OdCmColor::fromIndex(*common.color);
        if (!common.extendedData.empty())
            part.xData.edit() = readExtendedData(common.extendedData, tables_);
    }

    Block* ownerOf(const CommonPart& common)
    {
        if (isInBlocks_)
            return block_;
        const bool isPaper = common.extraFlags & kInPaperSpace;
        return &database_.blocks().getOrAdd(isPaper ? Block::kPaperSpace : Block::kModelSpace);
    }

    /// False for an entity outside any block, or in one that no table record names, which is passed over.
    bool place(const OdDbEntityPtr& entity, const CommonPart& common)
    {
        sequence_ = nullptr;
        Block* owner = ownerOf(common);
        if (!owner)
            return false;
        setProperties(*entity, common);
        database_.addAsRead(entity, common.handle, owner->objectId());
        owner->appendEntity(entity);
        if (common.flags & kHasSequence)
            sequence_ = entity.get();
        return true;
    }

    ByteSpan file_;
    OdDbDatabase& database_;
    const FaultLog& faults_;
    FileHead head_;
    HeaderImage image_;
    bool isChecked_ = false;
    TableIndex tables_;
    std::unordered_map<std::size_t, Block*> blocksAt_;
    std::vector<OdSmartPtr<OdDbViewport>> viewports_;
    bool isInBlocks_ = false;
    Block* block_ = nullptr;
    OdDbEntity* sequence_ = nullptr;
};

} // namespace

bool isLegacyDwg(ByteSpan file)
{
    return legacyVersionOf(file).has_value();
}

void read(ByteSpan file, OdDbDatabase& database, const FaultLog& faults)
{
    const std::optional<OdDwgVersion> version = legacyVersionOf(file);
    if (!version)
        throw OdError(OdResult::UnknownFileType);
    database.beginReading();
    database.setOriginalFileVersion(*version);
    DrawingReader(file, database, faults).read();
}

} // namespace zkx::dwg::legacy
