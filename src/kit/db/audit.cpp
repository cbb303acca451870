/*
 * Runs the repair steps over a database in one fixed order: reading ends first, then block names,
 * layouts, default objects, owners and references are settled. The plain, visiting and auditing
 * entry points share that sequence, and differ in whether they report, visit, or also look for
 * duplicate handles and cycles.
 */
#include "kit/db/audit.h"

#include "kit/db/audit/repairs.h"
#include "kit/db/default_objects.h"
#include "kit/db/sub_entities.h"

#include <fmt/core.h>

namespace zkx {
namespace {

void finishReading(OdDbDatabase& database)
{
    if (!database.isReading())
        return;
    // This must come before `endReading`. A database that is no longer reading returns above, so
    // settling it again skips the walk.
    database.forEachObject([&](OdDbObject& object) {
        forEachSubEntity(object, [&](const OdDbSubEntity& part) { database.reserveHandle(part.handle); });
    });
    database.endReading();
}

void settle(OdDbDatabase& database, OdDbAuditInfo* info, const std::function<void(OdDbObject&)>& visit)
{
    finishReading(database);
    settleBlockNames(database);
    settleLayouts(database, info);
    addDefaultObjects(database);
    settleOwners(database, info);
    settleReferences(database, info, visit);
}

} // namespace

void reportFault(OdDbAuditInfo* info, const OdDbObject& object, std::string_view value, std::string_view validation,
                 std::string_view remedy)
{
    if (info)
        info->report(fmt::format("{}({})", namesOf(object.kind()).dxfName, object.handle().toString()), value,
                     validation, remedy);
}

void settleDatabase(OdDbDatabase& database, OdDbAuditInfo* info)
{
    settle(database, info, nullptr);
}

void settleDatabaseVisiting(OdDbDatabase& database, const std::function<void(OdDbObject&)>& visit)
{
    settle(database, nullptr, visit);
}

void auditDatabase(OdDbDatabase& database, OdDbAuditInfo& info)
{
    for (const OdDbHandle handle : database.takeDuplicateHandles())
        info.report("Handle", handle.toString(), "is used twice", "Replaced");
    settleDatabase(database, &info);

    const unsigned errorsBefore = info.errorCount();
    breakBlockCycles(database, info);
    // An erased reference may still be named elsewhere, so the database is settled once more.
    // Without `info`, these follow-up repairs add nothing to the report or the count.
    if (info.errorCount() != errorsBefore)
        settleDatabase(database);
    info.printInfo(fmt::format("Audit complete: {} errors found and fixed", info.errorCount()));
}

} // namespace zkx
