/*
 * Turns the entity records of a file before R13 into database objects and puts each into its
 * block. EntityReader forwards to Placer, which decodes the common part of a record, reads the
 * fields for its type, and then places the result. Records depend on those before them: a block's
 * opening record sets the owner for what follows, and a polyline or insert stays open for its
 * vertices or attributes until its sequence ends. Hence records must be passed in file order, with
 * beginSection called ahead of each section to clear that state.
 */
#include "kit/dwg/legacy/entity_reader.h"

#include "kit/db/tables/repetition.h"
#include "kit/db/visit.h"
#include "kit/dwg/legacy/entity_common.h"
#include "kit/dwg/legacy/extended_data.h"

namespace zkx::dwg::legacy {
namespace {

using Block = OdDbBlockTableRecord;

} // namespace

// Carries the state that lasts from one record to the next: the section, the current block, the
// entity whose sequence is open, and the repeats not yet ended.
class EntityReader::Placer {
public:
    Placer(const ReadContext& context, const BlocksByOffset& blocks) : context_(context), blocksAt_(blocks) {}

    // Drops whatever the previous section left open, so that a missing end record there cannot
    // affect this one. The viewports are kept, as they are gathered over all sections.
    void beginSection(bool isBlocks)
    {
        isInBlocks_ = isBlocks;
        block_ = nullptr;
        sequence_ = nullptr;
        repetitions_.clear();
    }

    void read(ByteSpan record, std::size_t at, std::optional<std::size_t> jumpedFrom)
    {
        // Set before anything can fail, since extendedDataOf names this offset when it reports a
        // fault.
        recordAt_ = at;
        // The check gets the whole record, so it has to come before the CRC is cut off.
        if (context_.isChecked)
            checkRecordCrc(record);
        if (isChecked(context_.head.version)) // the CRC is no field, checked or not
            record = record.first(record.size() - kCrcSize);
        ByteReader in(record, at);
        CommonPart common;
        readCommonPart(in, context_.head.version, common);
        // The fields of many types depend on values of the common part, such as its options or
        // elevation, so these are handed on together with the version and tables.
        RecordState state{.version = context_.head.version,
                          .tables = context_.tables,
                          .database = &context_.database,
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
        // Each case returns, so a type that matches none falls out of the switch and leaves both
        // the database and the open sequence as they were.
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
            // Text and attribute parts are separate field sets of one object, so the base class is
            // named to reach the first. The prompt is passed for definitions only; readAttribute
            // passes null.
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
            // A viewport that found no owner is left out of the map, so viewports() lists placed
            // ones only.
            if (place(viewport, common))
                viewports_.emplace(at, viewport);
            return;
        }
        case RecordType::Repeat: return beginRepetition(common);
        case RecordType::EndRepeat: return endRepetition(in);
        case RecordType::Block: return beginBlock(in, state, common, at, jumpedFrom);
        case RecordType::EndBlock: return endBlock(common);
        case RecordType::Jump: return;
        }
        // Types of older releases, and unknown ones, are passed over.
    }

    template <class Entity, class Transfer> void add(const CommonPart& common, Transfer transfer)
    {
        // The fields are read before the entity is placed; if reading throws, the database has not
        // been touched.
        const auto entity = Entity::createObject();
        transfer(entity->fields());
        place(entity, common);
    }

    void readInsert(ByteReader& in, RecordState& state, const CommonPart& common)
    {
        BlockReferenceFields reference;
        MInsertFields grid;
        transfer(in, state, reference, grid);
        // Only a real grid becomes an OdDbMInsertBlock: 3 columns by 1 row does, while 1 by 1, or
        // counts of 0, gives a plain reference.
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
        // An open polyline fails this cast too, so an attribute is accepted only after an insert
        // whose flags announced a sequence.
        auto* reference = OdDbBlockReference::cast(sequence_);
        if (!reference)
            throw OdError(OdResult::BadDwg, "an ATTRIB follows no INSERT");
        const auto attribute = OdDbAttribute::createObject();
        transferAttribute(in, state, attribute->OdDbText::fields(), attribute->fields(), nullptr);
        setProperties(*attribute, common);
        // The owner is the reference and not the block. Since place() is not used, sequence_ stays
        // set and further attributes can follow.
        context_.database.addAsRead(attribute, common.handle, reference->objectId());
        reference->appendAttribute(attribute);
    }

    void readPolyline(ByteReader& in, RecordState& state, const CommonPart& common)
    {
        PolylineImage image;
        transfer(in, state, image);
        const auto keep = [&](auto polyline, auto& fields) {
            // The three bits removed here select the class below, which then expresses them; the
            // other flags are kept.
            fields.flags = image.flags & ~(k3dPolyline | kPolygonMesh | kPolyFaceMesh);
            fields.curveType = static_cast<std::int16_t>(image.curveType);
            place(polyline, common);
        };
        // The tests run in a fixed order, so if several type bits are set, the polyface mesh wins
        // over the polygon mesh, and that over the 3D polyline.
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
            // Elevation and thickness are not in the polyline's own image but come from the common
            // part.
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
        // An insert can also have an open sequence, but it takes attributes, not vertices, and is
        // refused like a missing owner.
        if (!owner || OdDbBlockReference::cast(owner))
            throw OdError(OdResult::BadDwg, "a VERTEX follows no POLYLINE");
        // What all kinds of vertex share. The bits that tell the kinds apart are removed, as the
        // owner's class already says which kind it is.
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
                                    // A vertex without its own width takes the polyline's: with a
                                    // default start width of 0.5 it gets 0.5, but a stored width
                                    // of 0 stays 0.
                                    vertex.startWidth = image.hasStartWidth ? image.startWidth : f.defaultStartWidth;
                                    vertex.endWidth = image.hasEndWidth ? image.endWidth : f.defaultEndWidth;
                                    vertex.bulge = image.bulge;
                                    vertex.tangent = image.tangent;
                                },
                                [&](OdDb3dPolyline& polyline) { fill(polyline.fields().vertices.emplace_back()); },
                                [&](OdDbPolygonMesh& mesh) { fill(mesh.fields().vertices.emplace_back()); },
                                [&](OdDbPolyFaceMesh& mesh) {
                                    // The face bit alone marks a face, which has corners. With the
                                    // mesh bit set as well, the record is a position and goes to
                                    // the vertices.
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
        // An end without an open sequence is ignored, unlike a stray vertex or attribute, which
        // raises an error.
        if (!sequence_)
            return;
        OdDbSubEntity* end = nullptr;
        // The constrained overload takes any class whose fields have a sequenceEnd, so the
        // polyline classes need no listing; others reach the last overload and leave end null.
        visitEntity(*sequence_, Overloaded{
                                    [&](OdDbBlockReference& reference) { end = &reference.fields().sequenceEnd; },
                                    [&](auto& polyline)
                                        requires requires { polyline.fields().sequenceEnd; }
                                    { end = &polyline.fields().sequenceEnd; },
                                    [](OdDbEntity&) {},
                                    });
        if (end)
            subEntity(*end, common);
        // From here on a vertex or attribute is an error until another entity opens a sequence.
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
        // The low part of the type byte selects the class, the other bits having been read as
        // flags above. A number outside the table falls back to the first kind.
        const std::size_t number = type & kDimensionKindMask;
        const OdDbObjectPtr object = createObjectOfKind(kDimensionKinds[number < kDimensionKinds.size() ? number : 0]);
        auto& dimension = static_cast<OdDbDimension&>(*object);
        // The common fields were read before the class was known, so they are copied in through
        // the base class, whatever the derived one is.
        dimension.OdDbDimension::fields() = fields;
        place(OdDbEntityPtr(&dimension), common);
    }

    void beginRepetition(const CommonPart& common)
    {
        sequence_ = nullptr;
        // The current number of entities is the index of the next one: if the owner holds 5, the
        // repetition covers entities from index 5 on.
        if (Block* owner = ownerOf(common))
            repetitions_.push_back({owner, owner->entityIds().size()});
    }

    /// The grid takes the entities from its REPEAT on, in the owner that the REPEAT had.
    void endRepetition(ByteReader& in)
    {
        sequence_ = nullptr;
        MInsertFields grid;
        in.uint16(grid.columns);
        in.uint16(grid.rows);
        in.real(grid.columnSpacing);
        in.real(grid.rowSpacing);
        // An end without a beginning changes nothing.
        if (repetitions_.empty())
            return;
        const Repetition repetition = repetitions_.back();
        repetitions_.pop_back();
        // After the pop, the size is the number of repeats still open around this one, 0 for the
        // outermost. Beyond the limit the entities stay as read, once. Nested grids multiply: 100
        // by 100 inside 100 by 100 would make 100,000,000 copies.
        if (repetitions_.size() < kDeepestRepetition)
            repeatInGrid(*repetition.owner, repetition.first, grid);
    }

    void beginBlock(ByteReader& in, RecordState& state, const CommonPart& common, std::size_t at,
                    std::optional<std::size_t> jumpedFrom)
    {
        constexpr unsigned kHasPath = 2, kHasName = 4;
        OdGePoint3d origin;
        OdString path, name;
        // Origin, path and name follow one another without offsets, so the optional texts must be
        // read in this order, each only if its option bit is set.
        planar(in, state, origin);
        if (state.options & kHasPath)
            in.text(path);
        if (state.options & kHasName)
            in.text(name);
        // The previous block is closed here even if its end record was missing, so its entities
        // and open repeats do not run into this one.
        sequence_ = nullptr;
        block_ = nullptr;
        repetitions_.clear();
        if (!isInBlocks_)
            return;
        auto found = blocksAt_.find(at);
        // A table record may hold the offset of the jump instead of the place it leads to, so that
        // offset is tried second.
        if (found == blocksAt_.end() && jumpedFrom)
            found = blocksAt_.find(*jumpedFrom);
        if (found == blocksAt_.end())
            return; // no table record leads here: what follows up to ENDBLK is left over
        block_ = found->second;
        block_->setOrigin(origin);
        block_->setPathName(std::move(path));
        // The opening record is itself a sub-entity of the block, with its own handle, layer and
        // color.
        subEntity(block_->fields().begin, common);
    }

    void endBlock(const CommonPart& common)
    {
        // Null when the block was not found in the table; its end is then passed over like its
        // contents.
        if (block_)
            subEntity(block_->fields().end, common);
        block_ = nullptr;
        sequence_ = nullptr;
        repetitions_.clear();
    }

    // Placing what has been read

    void setProperties(OdDbEntity& entity, const CommonPart& common)
    {
        // The record stores the layer as an index into the table. Color and linetype are set only
        // if stored, so an entity otherwise keeps what it was created with.
        entity.setLayer(context_.tables.idAt(Table::Layer, common.layer));
        if (common.color)
            entity.setColorIndex(*common.color);
        if (common.linetype)
            entity.setLinetype(context_.linetypeOf(*common.linetype));
        if (std::optional<OdXData> xData = extendedDataOf(common))
            entity.attachments().edit().xData = std::move(*xData);
    }

    // For parts kept inside their owner's fields, such as vertices, faces and block ends. They are
    // not added to the database as objects, so the handle is stored directly. A linetype in the
    // record is not carried over.
    void subEntity(OdDbSubEntity& part, const CommonPart& common)
    {
        part.handle = common.handle;
        part.layer = context_.tables.idAt(Table::Layer, common.layer);
        if (common.color)
            part.color = OdCmColor::fromIndex(*common.color);
        if (std::optional<OdXData> xData = extendedDataOf(common))
            part.xData.edit() = std::move(*xData);
    }

    /// Nothing for a record without extended data, or for damaged data, which recovery leaves out alone.
    std::optional<OdXData> extendedDataOf(const CommonPart& common) const
    {
        std::optional<OdXData> xData;
        // The result is assigned only when the whole of the data has been read, so a failure
        // halfway leaves it empty and the entity itself is still placed.
        if (!common.extendedData.empty())
            context_.faults.attempt(placeOfRecord(recordAt_), "Extended data left out",
                                    [&] { xData = readExtendedData(common.extendedData, context_.tables); });
        return xData;
    }

    Block* ownerOf(const CommonPart& common)
    {
        // In the blocks section this is null before the first block, between blocks, and in a
        // block that the table does not know.
        if (isInBlocks_)
            return block_;
        const bool isPaper = common.extraFlags & kInPaperSpace;
        return &context_.database.blocks().getOrAdd(isPaper ? Block::kPaperSpace : Block::kModelSpace);
    }

    /// False for an entity outside any block, or in one that no table record names, which is passed over.
    bool place(const OdDbEntityPtr& entity, const CommonPart& common)
    {
        // Cleared ahead of the owner check, so that an entity passed over does not leave an
        // earlier one open to receive its vertices.
        sequence_ = nullptr;
        Block* owner = ownerOf(common);
        if (!owner)
            return false;
        setProperties(*entity, common);
        context_.database.addAsRead(entity, common.handle, owner->objectId());
        owner->appendEntity(entity);
        // Only an entity that announces followers becomes the open sequence; for the others a
        // following vertex or attribute is refused.
        if (common.flags & kHasSequence)
            sequence_ = entity.get();
        return true;
    }

    /// Where the entities of an open REPEAT begin.
    struct Repetition {
        Block* owner;
        std::size_t first;
    };

    // Both are held by reference and must outlive the reader.
    const ReadContext& context_;
    const BlocksByOffset& blocksAt_;
    // Used as a stack, the innermost open repeat last.
    std::vector<Repetition> repetitions_;
    std::map<std::size_t, OdSmartPtr<OdDbViewport>> viewports_; ///< by the file offset of their record
    std::size_t recordAt_ = 0;                                  ///< the file offset of the record being read
    bool isInBlocks_ = false;
    Block* block_ = nullptr;
    // The polyline or insert whose vertices or attributes are being read, or null. The pointer
    // does not own it.
    OdDbEntity* sequence_ = nullptr;
};

EntityReader::EntityReader(const ReadContext& context, const BlocksByOffset& blocks)
    : placer_(std::make_unique<Placer>(context, blocks))
{
}

// Defined here because destroying the unique_ptr needs the complete Placer, which the header does
// not have.
EntityReader::~EntityReader() = default;

void EntityReader::beginSection(bool isBlocks)
{
    placer_->beginSection(isBlocks);
}

void EntityReader::read(ByteSpan record, std::size_t at, std::optional<std::size_t> jumpedFrom)
{
    placer_->read(record, at, jumpedFrom);
}

// The map belongs to the reader: the reference is valid as long as the reader lives, and later
// calls of read may add to it.
const std::map<std::size_t, OdSmartPtr<OdDbViewport>>& EntityReader::viewports() const
{
    return placer_->viewports_;
}

} // namespace zkx::dwg::legacy
