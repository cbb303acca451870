/*
 * Writes each block as a run of records: the block itself, its begin marker, its entities and its
 * end marker. BlockWriter first scans all blocks to learn which references insert which block,
 * then writes them one by one. Polylines and block references add their own run of vertices or
 * attributes, closed by a sequence end. Chain supplies the owner and neighbours of each record
 * through the encoder's next links, so asking it for links and encoding the record must strictly
 * alternate.
 */
#include "kit/dwg/writing/block_writer.h"

#include "kit/db/visit.h"
#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/objects/sub_entities.h"

namespace zkx::dwg {
namespace {

using Block = OdDbBlockTableRecord;
using Handles = std::vector<std::uint64_t>;

/// Hands out the links of one owner's members, in their order.
class Chain {
public:
    Chain(RecordEncoder& encoder, const OdDbObject& owner, OwnerMode mode, const Handles& members)
        : encoder_(encoder), owner_(owner.handle().value()), mode_(mode), members_(members)
    {
    }

    // To be called once per member, in the order of the list. For members A, B and C the calls
    // give previous 0 and next B, then A and C, then B and 0.
    Links& nextMember()
    {
        Links& links = nextMarker();
        links.previous = index_ > 0 ? members_[index_ - 1] : 0;
        links.next = ++index_ < members_.size() ? members_[index_] : 0;
        return links;
    }

    /// A marker has the owner, and no neighbours.
    Links& nextMarker()
    {
        Links& links = encoder_.nextLinks(owner_);
        links.mode = mode_;
        return links;
    }

private:
    RecordEncoder& encoder_;
    std::uint64_t owner_;
    OwnerMode mode_;
    // Held by reference, so the list must outlive the chain and keep its contents.
    const Handles& members_;
    std::size_t index_ = 0;
};

bool isReference(const OdDbEntity& entity)
{
    return entity.kind() == OdDbKind::BlockReference || entity.kind() == OdDbKind::MInsertBlock;
}

void appendHandles(Handles& handles, const auto& parts)
{
    for (const OdDbSubEntity& part : parts)
        handles.push_back(part.handle.value());
}

class BlockWriter {
public:
    BlockWriter(RecordEncoder& encoder, const ViewportEntityTable& viewportTable)
        : encoder_(encoder), viewportTable_(viewportTable), database_(encoder.context().database)
    {
        // Markers of a block fall back on layer zero, while those of a polyline or a reference
        // fall back on their owner's properties.
        markerProperties_.layer = database_.getLayerZeroId();
        // The scan has to cover every block before the first is written, because a block's record
        // lists its inserts and these may lie in a block that comes later.
        for (const Block& block : database_.blocks().records())
            for (const OdDbEntity& entity : block.entities())
                if (isReference(entity))
                    inserts_[static_cast<const OdDbBlockReference&>(entity).blockTableRecord()].push_back(
                        entity.handle().value());
    }

    void write(const Block& block)
    {
        const BlockFields& fields = block.fields();
        Handles members;
        if (!fields.isXref && !fields.isOverlay) // what an external reference shows is in its own file
            for (const OdDbEntity& entity : block.entities())
                members.push_back(entity.handle().value());

        Links& links = encoder_.nextLinks(block.ownerId().handle().value());
        // Copied and not moved, as the chain below still walks the same list.
        links.members = members;
        links.beginMarker = fields.begin.handle.value();
        links.endMarker = fields.end.handle.value();
        // Each block is written once, so its list can be given away. A block that nothing inserts
        // gets an empty one.
        links.inserts = std::move(inserts_[block.objectId()]);
        encoder_.writeObject(block);

        Chain chain(encoder_, block, modeOf(block), members);
        chain.nextMarker();
        writePart(RecordType::BlockBegin, fields.begin, markerProperties_,
                  [&](FieldWriter& out) { out.name(block.getName()); });
        // For an external reference the list is empty though the block may have entities; without
        // this test the loop would write them.
        if (!members.empty())
            for (const OdDbEntity& entity : block.entities())
                writeEntity(entity, chain.nextMember());
        writeMarker(chain, RecordType::BlockEnd, fields.end, markerProperties_);
    }

private:
    OwnerMode modeOf(const Block& block) const
    {
        // Entities of model space and paper space are marked by mode; those in any other block use
        // Stored.
        return block.objectId() == database_.getModelSpaceId()   ? OwnerMode::ModelSpace
               : block.objectId() == database_.getPaperSpaceId() ? OwnerMode::PaperSpace
                                                                 : OwnerMode::Stored;
    }

    void writeEntity(const OdDbEntity& entity, Links& links)
    {
        using enum OdDbKind;
        switch (entity.kind()) {
        case Polyline2d: return writePolyline<OdDb2dPolyline>(entity, links, RecordType::Vertex2d);
        case Polyline3d: return writePolyline<OdDb3dPolyline>(entity, links, RecordType::Vertex3d);
        case PolygonMesh: return writePolyline<OdDbPolygonMesh>(entity, links, RecordType::MeshVertex);
        case PolyFaceMesh: return writePolyline<OdDbPolyFaceMesh>(entity, links, RecordType::PolyFaceVertex);
        case BlockReference:
        case MInsertBlock: return writeReference(static_cast<const OdDbBlockReference&>(entity), links);
        // A viewport only needs one more link and then joins the plain entities, whereas the cases
        // above write their whole run and return.
        case Viewport: links.viewportRecord = viewportTable_.recordOf(entity); break;
        default: break;
        }
        encoder_.writeEntity(entity);
    }

    template <class Class> void writePolyline(const OdDbEntity& entity, Links& links, RecordType vertexType)
    {
        const auto& fields = static_cast<const Class&>(entity).fields();
        constexpr bool kHasFaces = std::is_same_v<Class, OdDbPolyFaceMesh>;
        // Vertices and faces form a single chain. With four vertices and two faces, the fourth
        // vertex has the first face as its next, so the calls to writeVertices below must keep
        // this order.
        appendHandles(links.members, fields.vertices);
        if constexpr (kHasFaces)
            appendHandles(links.members, fields.faces);
        links.endMarker = fields.sequenceEnd.handle.value();
        encoder_.writeEntity(entity);

        // The list is taken out before the chain asks the encoder for new links, since the chain
        // needs one that stays unchanged while it runs.
        const Handles members = std::move(links.members);
        Chain chain(encoder_, entity, OwnerMode::Stored, members);
        writeVertices(chain, vertexType, fields.vertices, entity);
        if constexpr (kHasFaces)
            writeVertices(chain, RecordType::PolyFaceFace, fields.faces, entity);
        writeMarker(chain, RecordType::SequenceEnd, fields.sequenceEnd, entity.properties());
    }

    void writeVertices(Chain& chain, RecordType type, const auto& vertices, const OdDbEntity& owner)
    {
        for (const auto& vertex : vertices) {
            // The result is not needed; the call matters for setting the links that writePart's
            // record will use.
            chain.nextMember();
            writePart(type, vertex, owner.properties(), [&](FieldWriter& out) { transferVertex(out, vertex, type); });
        }
    }

    void writeReference(const OdDbBlockReference& reference, Links& links)
    {
        for (const auto& attribute : reference.attributes())
            links.members.push_back(attribute->handle().value());
        links.endMarker = reference.fields().sequenceEnd.handle.value();
        encoder_.writeEntity(reference);
        // Without attributes there is no run to write, and so no sequence end either.
        if (links.members.empty())
            return;

        const Handles members = std::move(links.members);
        Chain chain(encoder_, reference, OwnerMode::Stored, members);
        for (const auto& attribute : reference.attributes()) {
            chain.nextMember();
            encoder_.writeEntity(*attribute);
        }
        writeMarker(chain, RecordType::SequenceEnd, reference.fields().sequenceEnd, reference.properties());
    }

    void writeMarker(Chain& chain, RecordType type, const OdDbSubEntity& marker, const OdDbEntityProperties& inherited)
    {
        chain.nextMarker();
        writePart(type, marker, inherited, [](FieldWriter&) {});
    }

    // The properties are taken by value, so changes for one part do not reach the owner or the
    // next part. A vertex with no layer or colour of its own takes those of its polyline; one with
    // only a colour keeps that and takes the layer.
    void writePart(RecordType type, const OdDbSubEntity& part, OdDbEntityProperties properties, auto writeFields)
    {
        if (part.layer)
            properties.layer = part.layer;
        properties.color = part.color.value_or(properties.color);
        encoder_.encode(type, part.handle.value(), [&](FieldWriter& out) {
            transferEntityHead(out, {.xData = part.xData.get()}, properties, {});
            writeFields(out);
        });
    }

    RecordEncoder& encoder_;
    const ViewportEntityTable& viewportTable_;
    const OdDbDatabase& database_;
    OdDbEntityProperties markerProperties_;
    std::unordered_map<OdDbObjectId, Handles> inserts_;
};

} // namespace

void writeBlocks(RecordEncoder& encoder, const ViewportEntityTable& viewportTable)
{
    // One writer serves all blocks, so the scan for inserts runs once.
    BlockWriter writer(encoder, viewportTable);
    for (const Block& block : encoder.context().database.blocks().records())
        writer.write(block);
}

} // namespace zkx::dwg
