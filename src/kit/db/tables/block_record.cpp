/*
 * Keeps a block's entity list, its viewport list and its mark for attribute definitions in step as
 * entities are appended or viewports reordered.
 */
#include "kit/db/tables/block_record.h"

#include "kit/db/database.h"

#include <algorithm>

namespace zkx {

bool OdDbBlockTableRecord::isAnonymous() const
{
    const OdString& name = getName();
    // Compares prefixes without regard to case, so "*Paper_Space0" is a space, while "*U12" is
    // anonymous.
    return name.starts_with('*') && !startsWithIgnoreCase(name, kModelSpace) &&
           !startsWithIgnoreCase(name, kPaperSpace);
}

OdDbObjectId OdDbBlockTableRecord::appendEntity(const OdDbEntityPtr& entity)
{
    if (!database())
        throw OdError(OdResult::NullObjectId, "the block is in no database");
    // Comes first because the lists below store the object id, which the entity gets from the
    // database.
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

void OdDbBlockTableRecord::makeFirstViewport(OdDbObjectId viewport)
{
    if (viewportIds_.empty())
        return;
    const OdDbObjectId first = viewportIds_.front();
    for (std::vector<OdDbObjectId>* ids : {&entityIds_, &viewportIds_}) {
        // Rotating from the first viewport's place leaves the entities before it alone: A V1 B V2
        // becomes A V2 V1 B. An id that is not found changes nothing.
        const auto front = std::ranges::find(*ids, first);
        if (const auto moved = std::find(front, ids->end(), viewport); moved != ids->end())
            std::rotate(front, moved, moved + 1);
    }
}

} // namespace zkx
