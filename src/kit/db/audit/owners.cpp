#include "kit/db/audit/repairs.h"

#include "kit/db/visit.h"

namespace zkx {
namespace {

/// Far more than real files nest dictionaries; it ends the walk round a ring of owners.
constexpr int kMaxOwnerDepth = 64;

bool isEntity(const OdDbObject& object)
{
    return object.kind() <= OdDbKind::ProxyEntity;
}

/// Entities, tables and records are owned by being listed; any other object by naming an owner.
bool isListedKind(const OdDbObject& object)
{
    return object.kind() < OdDbKind::Dictionary;
}

void claim(OdDbObjectId owned, const OdDbObject& owner)
{
    OdDbObject* object = owned.openObject();
    if (object && !isListedKind(*object) && !object->ownerId().isValid())
        object->setOwnerId(owner.objectId());
}

void claimMembers(const OdDbObject& owner)
{
    claim(owner.extensionDictionary(), owner);
    if (owner.kind() == OdDbKind::RasterImage) {
        claim(static_cast<const OdDbRasterImage&>(owner).fields().reactor, owner);
    } else if (owner.kind() == OdDbKind::ProxyObject) {
        for (const auto& [type, id] : static_cast<const OdDbProxyObject&>(owner).fields().references)
            if (type <= ProxyReference::Type::HardOwner)
                claim(id, owner);
    } else if (const auto* dictionary = isListedKind(owner) ? nullptr : OdDbDictionary::cast(&owner)) {
        for (const auto& entry : dictionary->entries())
            claim(entry.id, owner);
    }
}

/// Answers how many entities without an owner it gave one, and whether the block is in its table.
std::size_t claimEntities(const OdDbBlockTableRecord& block, OdDbAuditInfo* info)
{
    std::size_t claimed = 0;
    const auto claimEntity = [&](OdDbEntity& entity, OdDbObjectId owner) {
        claimed += entity.ownerId().isNull() && !entity.isErased() ? 1 : 0;
        entity.setOwnerId(owner);
    };
    for (OdDbEntity& entity : block.entities()) {
        claimEntity(entity, block.objectId());
        auto* reference = OdDbBlockReference::cast(&entity);
        if (!reference)
            continue;
        if (!reference->blockTableRecord().openObject<OdDbBlockTableRecord>()) {
            reportFault(info, entity, "block", "is missing", "Erased");
            entity.erase();
            continue;
        }
        for (const auto& attribute : reference->attributes())
            claimEntity(*attribute, entity.objectId());
    }
    return claimed;
}

bool isOwned(const OdDbObject& object, OdDbObjectId root)
{
    const OdDbObject* current = &object;
    for (int depth = 0; current && depth < kMaxOwnerDepth; ++depth) {
        if (current->kind() == OdDbKind::SymbolTable || current->objectId() == root)
            return true;
        if (isEntity(*current))
            return current->ownerId().isValid();
        if (isListedKind(*current))
            return static_cast<const OdDbSymbolTableRecord*>(current)->isInTable();
        current = current->ownerId().openObject();
    }
    return false;
}

} // namespace

void settleOwners(OdDbDatabase& database, OdDbAuditInfo* info)
{
    // Entities lose their owners here, so that those that no block lists are found without one below.
    std::size_t entityCount = 0;
    std::vector<OdDbObject*> others;
    database.forEachObject([&](OdDbObject& object) {
        if (isEntity(object)) {
            object.setOwnerId({});
            ++entityCount;
        } else {
            others.push_back(&object);
        }
        claimMembers(object);
    });
    std::size_t claimedCount = 0;
    for (const OdDbBlockTableRecord& block : database.blocks().records())
        claimedCount += claimEntities(block, info);

    OdDbDictionary& root = database.rootDictionary();
    root.setOwnerId({});
    const auto eraseUnowned = [&](OdDbObject& object) {
        if (isOwned(object, root.objectId()))
            return;
        if (isEntity(object))
            reportFault(info, object, "owner", "is missing", "Erased");
        object.erase();
    };
    // The records of the block table are the blocks in it. When they claimed every entity, each entity has a live
    // owner, and only the other objects can lack one.
    if (claimedCount == entityCount) {
        for (OdDbObject* object : others)
            if (!object->isErased())
                eraseUnowned(*object);
    } else {
        database.forEachObject(eraseUnowned);
    }
}

} // namespace zkx
