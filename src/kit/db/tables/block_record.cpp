#include "kit/db/tables/block_record.h"

#include "kit/db/database.h"

namespace zkx {

bool OdDbBlockTableRecord::isAnonymous() const
{
    const OdString& name = getName();
    return name.starts_with('*') && !startsWithIgnoreCase(name, kModelSpace) &&
           !startsWithIgnoreCase(name, kPaperSpace);
}

OdDbObjectId OdDbBlockTableRecord::appendEntity(const OdDbEntityPtr& entity)
{
    if (!database())
        throw OdError(OdResult::NullObjectId, "the block is in no database");
    if (!entity->database())
        database()->addOdDbObject(entity);
    entity->setOwnerId(objectId());
    entityIds_.push_back(entity->objectId());

    const OdDbKind entityKind = entity->kind();
    if (entityKind == OdDbKind::Viewport)
        viewportIds_.push_back(entity->objectId());
    hasAttributeDefinitions_ |= entityKind == OdDbKind::AttributeDefinition;
    return entity->objectId();
}

} // namespace zkx
