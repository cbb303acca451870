#include "kit/db/audit.h"

#include "kit/db/audit/repairs.h"
#include "kit/db/sub_entities.h"

#include <algorithm>
#include <unordered_set>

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

struct OwnedPart {
    OdDbSubEntity* part;
    OdDbHandle owner;
};

/// Sub-entities are not in the handle table, so copies and damaged files can share handles unnoticed until now.
/// Those that need one take the handles right after their owner's where these are free, as the files of other
/// programs have them and as some readers of DWG count on; otherwise new ones, one after the other.
void giveUniqueHandles(OdDbDatabase& database, std::vector<OwnedPart>& parts)
{
    std::vector<OdDbSubEntity*> byHandle(parts.size());
    std::ranges::transform(parts, byHandle.begin(), &OwnedPart::part);
    std::ranges::stable_sort(byHandle, {}, &OdDbSubEntity::handle);
    if (!byHandle.empty())
        database.reserveHandle(byHandle.back()->handle);

    std::unordered_set<OdDbSubEntity*> needy;
    std::unordered_set<std::uint64_t> taken;
    OdDbHandle previous;
    for (OdDbSubEntity* part : byHandle) {
        if (std::exchange(previous, part->handle) == part->handle || !database.isHandleFree(part->handle))
            needy.insert(part);
        else
            taken.insert(part->handle.value());
    }

    const std::uint64_t seed = database.handseed().value();
    for (auto run = parts.begin(); run != parts.end();) {
        const auto end =
            std::find_if(run, parts.end(), [&](const OwnedPart& each) { return each.owner != run->owner; });
        const std::uint64_t first = run->owner.value() + 1;
        const auto count = static_cast<std::uint64_t>(end - run);
        const bool isRunNeedy = std::all_of(run, end, [&](const OwnedPart& each) { return needy.contains(each.part); });
        bool isRoomAfterOwner = isRunNeedy && first + count <= seed;
        for (std::uint64_t handle = first; isRoomAfterOwner && handle < first + count; ++handle)
            isRoomAfterOwner = database.isHandleFree(OdDbHandle(handle)) && !taken.contains(handle);
        for (std::uint64_t next = first; run != end; ++run) {
            if (isRoomAfterOwner) {
                taken.insert(next);
                run->part->handle = OdDbHandle(next++);
            } else if (needy.contains(run->part))
                run->part->handle = database.newHandle();
        }
    }
}

} // namespace

void prepareForWriting(OdDbDatabase& database)
{
    // Settling ends with a walk over every object, which prepares each too: what it adds is visited by neither.
    std::vector<OwnedPart> parts;
    settleDatabaseVisiting(database, [&](OdDbObject& object) {
        object.removeXData("");
        registerApplications(database, object.xData());
        forEachSubEntity(object, [&](OdDbSubEntity& part) {
            if (part.xData.isSet())
                std::erase_if(part.xData.edit(), [](const OdXDataGroup& group) { return group.application.empty(); });
            registerApplications(database, part.xData.get());
            parts.push_back({&part, object.handle()});
        });
        if (object.kind() == OdDbKind::RasterImage)
            attachToDefinition(static_cast<OdDbRasterImage&>(object));
    });
    giveUniqueHandles(database, parts);
}

} // namespace zkx
