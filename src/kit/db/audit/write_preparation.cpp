#include "kit/db/audit.h"

#include "kit/db/sub_entities.h"

#include <algorithm>

namespace zkx {
namespace {

void registerApplications(OdDbDatabase& database, const OdXData& groups)
{
    for (const OdXDataGroup& group : groups)
        database.newRegApp(group.application);
}

void attachToDefinition(OdDbRasterImage& image)
{
    OdDbDatabase& database = *image.database();
    auto* definition = image.imageDefId().openObject<OdDbRasterImageDef>();
    if (!definition || image.fields().reactor)
        return;
    image.fields().reactor = database.addOdDbObject(OdDbRasterImageDefReactor::createObject(), image.objectId());
    definition->attachments().edit().reactors.push_back(image.fields().reactor);
    if (!database.rootDictionary().getAt(root_key::kImageVariables))
        database.rootDictionary().setAt(OdString(root_key::kImageVariables), OdDbRasterVariables::createObject());
}

/// Sub-entities are not in the handle table, so copies and damaged files can share handles unnoticed until now.
void giveUniqueHandles(OdDbDatabase& database, std::vector<OdDbSubEntity*>& parts)
{
    const auto byHandle = [](const OdDbSubEntity* a, const OdDbSubEntity* b) { return a->handle < b->handle; };
    if (!std::is_sorted(parts.begin(), parts.end(), byHandle))
        std::stable_sort(parts.begin(), parts.end(), byHandle);
    if (!parts.empty())
        database.reserveHandle(parts.back()->handle);

    OdDbHandle previous;
    for (OdDbSubEntity* part : parts)
        if (std::exchange(previous, part->handle) == part->handle || !database.isHandleFree(part->handle))
            part->handle = database.newHandle();
}

} // namespace

void prepareForWriting(OdDbDatabase& database)
{
    settleDatabase(database);

    std::vector<OdDbSubEntity*> parts;
    database.forEachObject([&](OdDbObject& object) {
        object.removeXData("");
        registerApplications(database, object.xData());
        forEachSubEntity(object, [&](OdDbSubEntity& part) {
            if (part.xData.isSet())
                std::erase_if(part.xData.edit(), [](const OdXDataGroup& group) { return group.application.empty(); });
            registerApplications(database, part.xData.get());
            parts.push_back(&part);
        });
        if (object.kind() == OdDbKind::RasterImage)
            attachToDefinition(static_cast<OdDbRasterImage&>(object));
    });
    giveUniqueHandles(database, parts);
}

} // namespace zkx
