/*
 * Turns entity and sub-entity records into content of the database and hangs each on its owner.
 * The pending blocks come first: for each, the begin marker, the members, then the end marker,
 * with attributes and vertices read right after the entity that owns them. What is still untaken
 * is then read by rising handle and goes to the owner that it names itself. Markers, vertices,
 * faces and sequence ends become no objects of their own but fill fields of their owner. The taken
 * marks in the record index are what keeps the passes from reading a record twice.
 */
#include "kit/dwg/reading/entity_reader.h"

#include "kit/db/visit.h"
#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/objects/sub_entities.h"
#include "kit/dwg/objects/tables.h"

#include <unordered_set>

namespace zkx::dwg {
namespace {

using Block = OdDbBlockTableRecord;
using OwnerClasses = OdDbClassList<OdDb2dPolyline, OdDb3dPolyline, OdDbPolyFaceMesh, OdDbPolygonMesh>;

/// A sub-entity of any type, before it is known whose it is.
struct Part {
    // At most one of the first three is filled, depending on the record's type; the attachments
    // and properties are read for all types.
    OdDb2dVertex vertex;
    OdDbFaceRecord face;
    OdString blockName;
    OdDbAttachments attachments;
    OdDbEntityProperties properties;

    /// `inherited` is what the sub-entity has without values of its own.
    void describe(OdDbSubEntity& target, std::uint64_t handle, const OdDbEntityProperties& inherited)
    {
        target.handle = OdDbHandle(handle);
        // A value equal to the inherited one is not stored. A vertex on its polyline's layer, for
        // example, leaves `target.layer` untouched, and only a different layer is written.
        if (properties.layer != inherited.layer)
            target.layer = properties.layer;
        if (properties.color != inherited.color)
            target.color = properties.color;
        if (!attachments.xData.empty())
            target.xData.edit() = std::move(attachments.xData);
    }
};

/// A viewport of R13 or R14, with the handle of the record that keeps its switch.
struct EarlyViewport {
    OdDbViewport* viewport;
    std::uint64_t record;
};

// Good for one run: the blocks, then the strays, then the early viewports. The viewports and
// remade blocks that it remembers are gathered in the first two steps.
class EntityReader {
public:
    explicit EntityReader(RecordDecoder& decoder) : decoder_(decoder), database_(decoder.database())
    {
        // Block markers are compared with these properties, so a marker on layer 0 stores no
        // layer. The layer table must be filled by now.
        markerProperties_.layer = database_.getLayerZeroId();
    }

    // `block` is already in the database; `links` come from its record. A marker or member that is
    // missing or already taken is passed over, and the rest is still read.
    void readBlock(Block& block, const Links& links)
    {
        readMarker(links.beginMarker, block);
        forEachMember(links, [&](Record& record, Links& own) {
            if (isEntity(record))
                readEntity(record, own, &block);
        });
        readMarker(links.endMarker, block);
    }

    // Reading one stray can take others, as a polyline takes its vertices, so `isTaken` is tested
    // anew at each record.
    void readStrays()
    {
        for (Record& record : decoder_.index().all()) {
            Links links;
            if (!record.isTaken && isSubEntity(record.type))
                readPart(record, links, nullptr);
            else if (!record.isTaken && isEntity(record))
                readEntity(record, links, nullptr);
        }
    }

    /// R13 and R14 keep a viewport's view and its switch outside of its own fields.
    void completeEarlyViewports()
    {
        for (const EarlyViewport& early : viewports_) {
            // This comes before the lookup, so the view is restored even when the record with the
            // switch is missing or of another type.
            early.viewport->takeViewFromXData(database_);
            Record* record = decoder_.index().find(early.record);
            if (!record || record->type != RecordType::ViewportEntityRecord)
                continue;
            decoder_.decode(*record, unused(Links()), [&](FieldReader& in) {
                ViewportEntityRecord stored;
                // The head is not kept, but it must be read, because the fields of the record
                // follow it in the same stream.
                transferObjectHead(in, unused(OdDbAttachments()));
                transfer(in, stored);
                early.viewport->fields().isOn = stored.isOn;
            });
        }
    }

private:
    bool isEntity(const Record& record) const
    {
        const auto kind = decoder_.kindOf(record);
        return kind && isEntityKind(*kind);
    }

    /// `read` fills in the links of the record that it is given, or leaves the record alone, which ends a chain.
    template <class Read> void forEachMember(const Links& owner, Read read)
    {
        // An owner may list its members, or name the first and last of a chain; whichever way is
        // not used finds nothing here. No record has handle 0, so looking up an unset link gives
        // null.
        for (const std::uint64_t handle : owner.members)
            if (Record* record = decoder_.index().find(handle))
                read(*record, unused(Links()));
        for (Record* record = decoder_.index().find(owner.firstMember); record;) {
            Links links;
            read(*record, links);
            // `next` is filled in by `read`, so it can only be looked at afterwards. The last
            // member ends the chain even if it has a `next`.
            record = record->handle == owner.lastMember ? nullptr : decoder_.index().find(links.next);
        }
    }

    /// Without `owner`, the record's own word counts.
    void readEntity(Record& record, Links& links, OdDbObject* owner)
    {
        const OdDbObjectPtr object = decoder_.readObject(record, links);
        if (!object)
            return;
        auto& entity = static_cast<OdDbEntity&>(*object);
        // An attribute belongs to a block reference, so no block may be made in place of its
        // missing owner. An entity without any owner is dropped here, though its record stays
        // taken.
        owner = owner ? owner : findOwner(links, entity.kind() != OdDbKind::Attribute);
        if (owner && adopt(entity, record.handle, *owner))
            readMembers(entity, links);
    }

    /// The database has no place for an entity that some other kind of object holds.
    bool adopt(OdDbEntity& entity, std::uint64_t handle, OdDbObject& owner)
    {
        // A block takes any entity, a block reference only attributes. The test comes before
        // `addAsRead`, so that a refused entity never enters the database.
        const bool isInBlock = owner.kind() == OdDbKind::BlockRecord;
        if (!isInBlock && !(entity.kind() == OdDbKind::Attribute && OdDbBlockReference::cast(&owner)))
            return false;
        database_.addAsRead(&entity, OdDbHandle(handle));
        if (isInBlock)
            static_cast<Block&>(owner).appendEntity(&entity);
        else
            static_cast<OdDbBlockReference&>(owner).appendAttribute(static_cast<OdDbAttribute*>(&entity));
        return true;
    }

    void readMembers(OdDbEntity& entity, const Links& links)
    {
        // The pointer may be kept until the end, since `adopt` has already put the viewport into
        // the database. Its view and switch are completed once all entities are read.
        if (entity.kind() == OdDbKind::Viewport && decoder_.context().header.release < Release::R2000)
            viewports_.push_back({&static_cast<OdDbViewport&>(entity), links.viewportRecord});
        if (links.members.empty() && links.firstMember == 0 && links.endMarker == 0)
            return;
        const bool takesAttributes = OdDbBlockReference::cast(&entity);
        forEachMember(links, [&](Record& record, Links& own) {
            if (isSubEntity(record.type))
                readPart(record, own, &entity);
            else if (takesAttributes && decoder_.kindOf(record) == OdDbKind::Attribute)
                readEntity(record, own, &entity);
        });
        readMarker(links.endMarker, entity);
    }

    void readMarker(std::uint64_t handle, OdDbObject& owner)
    {
        if (Record* record = decoder_.index().find(handle); record && isSubEntity(record->type))
            readPart(*record, unused(Links()), &owner);
    }

    // Decodes first and looks for the owner second, because a stray's `links` are known only after
    // decoding. Of the parts, only a begin marker may cause a missing block to be made. A block
    // reference accepts nothing but its sequence end.
    void readPart(Record& record, Links& links, OdDbObject* owner)
    {
        Part part;
        if (!decoder_.decode(record, links, [&](FieldReader& in) { readPartFields(in, record.type, part); }))
            return;
        owner = owner ? owner : findOwner(links, record.type == RecordType::BlockBegin);
        if (!owner)
            return;
        if (owner->kind() == OdDbKind::BlockRecord)
            addPart(record, part, static_cast<Block&>(*owner));
        else if (!visitAs(OwnerClasses(), *owner,
                          [&](auto& polyline) { addPart(record, part, polyline, polyline.fields()); }))
            if (auto* reference = OdDbBlockReference::cast(owner); reference && record.type == RecordType::SequenceEnd)
                part.describe(reference->fields().sequenceEnd, record.handle, reference->properties());
    }

    // The order of the tests matters: a face is also above `Vertex2d` and must be caught before
    // the last branch, which reads only the base fields of a vertex. Types that match no branch
    // have just the head read.
    static void readPartFields(FieldReader& in, RecordType type, Part& part)
    {
        transferEntityHead(in, part.attachments, part.properties, unused(OdBinaryData()));
        if (type == RecordType::BlockBegin)
            in.name(part.blockName);
        else if (type == RecordType::Vertex2d)
            transferVertex(in, part.vertex, type);
        else if (type == RecordType::PolyFaceFace)
            transferVertex(in, part.face, type);
        else if (type > RecordType::Vertex2d)
            transferVertex(in, static_cast<OdDbVertex&>(part.vertex), type);
    }

    void addPart(const Record& record, Part& part, Block& block)
    {
        if (record.type == RecordType::BlockEnd)
            part.describe(block.fields().end, record.handle, markerProperties_);
        if (record.type != RecordType::BlockBegin)
            return;
        part.describe(block.fields().begin, record.handle, markerProperties_);
        if (part.blockName.empty())
            return;
        // Until here a remade block is called "*U". If its begin marker says DOOR, it becomes
        // DOOR; without a begin marker, or with an empty name in it, it stays "*U".
        if (remadeBlocks_.contains(&block)) {
            block.setNameAsRead(std::move(part.blockName));
        } else if (isOwnNameOfAnonymous(block, part.blockName)) {
            block.setNameAsRead(std::move(part.blockName));
            block.fields().isFlaggedAnonymous = true;
        }
    }

    /// A block made anew has only the name of its begin marker. An anonymous block's record keeps only the star and
    /// the letter of its name; a name without a star in its begin marker is then the block's own, as when a drawing
    /// pastes blocks, and the block stays flagged anonymous.
    bool isOwnNameOfAnonymous(const Block& block, const OdString& name) const
    {
        // With a record name of "*U", a marker saying PART1 renames the block, while "*U7" does
        // not. A name that another block already has is refused, so that no two blocks share it.
        return block.isAnonymous() && !name.starts_with('*') && !database_.blocks().has(name);
    }

    // The part is moved into its list first and described there. That works because `describe`
    // uses only the attachments and properties, which the move leaves alone.
    static void addPart(const Record& record, Part& part, const OdDbEntity& polyline, auto& fields)
    {
        if (record.type == RecordType::SequenceEnd) {
            part.describe(fields.sequenceEnd, record.handle, polyline.properties());
        } else if (record.type == RecordType::PolyFaceFace) {
            // Only fields with a list of faces can take one; a face that is found under any other
            // polyline is dropped.
            if constexpr (requires { fields.faces; })
                part.describe(fields.faces.emplace_back(std::move(part.face)), record.handle, polyline.properties());
        } else if (record.type >= RecordType::Vertex2d) {
            part.describe(fields.vertices.emplace_back(std::move(part.vertex)), record.handle, polyline.properties());
        }
    }

    /// When recovering, the block that an entity names is made if it is missing and `wantsBlock`.
    OdDbObject* findOwner(const Links& links, bool wantsBlock)
    {
        // Without a stored owner the mode alone decides: paper space for `PaperSpace`, model space
        // for all else. The block is added if it isn't there yet.
        if (links.mode != OwnerMode::Stored)
            return &database_.blocks().getOrAdd(links.mode == OwnerMode::PaperSpace ? Block::kPaperSpace
                                                                                    : Block::kModelSpace);
        const OdDbHandle handle(links.owner);
        if (OdDbObject* owner = database_.getObjectId(handle).openObject())
            return owner;
        // A record that is still untaken under this handle means that the owner exists but has not
        // been read, so its handle must not be given away. A block record that was taken but
        // failed to decode is not found here, and its block is made anew.
        if (!wantsBlock || handle.isNull() || !decoder_.faults().isRecovering() || decoder_.index().find(links.owner))
            return nullptr;

        decoder_.faults().report(placeOf(links.owner), OdError(OdResult::BadDwg, "a block is missing"), "Made anew");
        const auto block = Block::createObject();
        block->setNameAsRead("*U");
        // Keeping the missing handle lets the next entity with the same owner find this block
        // above, instead of making another.
        database_.addAsRead(block, handle);
        database_.blocks().addAsRead(block);
        remadeBlocks_.insert(block.get());
        return block.get();
    }

    RecordDecoder& decoder_;
    OdDbDatabase& database_;
    OdDbEntityProperties markerProperties_;
    std::vector<EarlyViewport> viewports_;
    std::unordered_set<const Block*> remadeBlocks_;
};

} // namespace

void readEntities(RecordDecoder& decoder, std::span<const PendingBlock> blocks)
{
    EntityReader reader(decoder);
    for (const auto& [block, links] : blocks)
        reader.readBlock(*block, links);
    // This must follow all blocks. Earlier, it would take members out of their chains and append
    // them by handle instead of in their owner's order. It can also add early viewports, so these
    // are completed last.
    reader.readStrays();
    reader.completeEarlyViewports();
}

} // namespace zkx::dwg
