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

void claimEntities(const OdDbBlockTableRecord& block, OdDbAuditInfo* info)
{
    for (OdDbEntity& entity : block.entities()) {
        entity.setOwnerId(block.objectId());
        auto* reference = OdDbBlockReference::cast(&entity);
        if (!reference)
            continue;
        if (!reference->blockTableRecord().openObject<OdDbBlockTableRecord>()) {
            reportFault(info, entity, "block", "is missing", "Erased");
            entity.erase();
            continue;
        }
        for (const auto& attribute : reference->attributes())
            attribute->setOwnerId(entity.objectId());
    }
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
    database.forEachObject([](OdDbObject& object) {
        if (isEntity(object))
            object.setOwnerId({});
        claimMembers(object);
    });
    for (const OdDbBlockTableRecord& block : database.blocks().records())
        claimEntities(block, info);

    OdDbDictionary& root = database.rootDictionary();
    root.setOwnerId({});
    database.forEachObject([&](OdDbObject& object) {
        if (isOwned(object, root.objectId()))
            return;
        if (isEntity(object))
            reportFault(info, object, "owner", "is missing", "Erased");
        object.erase();
    });
}

} // namespace zkx
