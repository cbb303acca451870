/*
 * Opens drawings with recovery as the fallback, or as the first try, and audits them before a
 * save. A recovery attempt never throws a standard exception onwards but returns a database or the
 * failure's text, and the callers choose between a notice to the host and an error. Both audits
 * write to a log made for their own user value and file name.
 */
#include "module/recovery.h"

#include "kit/db/audit.h"
#include "kit/files/drawing_file.h"
#include "module/audit_log.h"
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "module/services/file_streams.h"
#include "platform/user_values.h"

#include <fmt/core.h>

namespace zkx {
namespace {

struct Recovery {
    /// Null when it failed.
    OdDbDatabasePtr database;
    unsigned repairs = 0;
    std::string failure;
};

Recovery recoverOpen(const std::string& fileName)
{
    try {
        AuditLog log(kRecoverOnOpen, fileName);
        FileReadStream stream(fileName);
        OdDbDatabasePtr database = recoverFile(stream, theApp().hostAppServices(), log);
        // The recovery works from a stream, so the database is given its file name here.
        database->setFilename(fileName);
        // The log's error count serves as the number of repairs.
        return {std::move(database), log.errorCount()};
    } catch (const std::exception& error) {
        return {.failure = error.what()};
    }
}

std::string describe(const Recovery& recovery, const std::string& fileName)
{
    return fmt::format("{} is damaged and was recovered, with {} {}", fileName, recovery.repairs,
                       recovery.repairs == 1 ? "repair" : "repairs");
}

OdDbDatabasePtr recoverAfter(const OdError& damage, const std::string& fileName)
{
    const Recovery recovery = recoverOpen(fileName);
    if (recovery.database) {
        addNotice(damage.code(), fmt::format("{} ({})", describe(recovery, fileName), damage.what()));
        return recovery.database;
    }
    // When both reads failed with the same words, the first error goes out unchanged instead of
    // saying them twice.
    if (recovery.failure == damage.what())
        throw damage;
    throw OdError(damage.code(), fmt::format("{}; recovery failed: {}", damage.detail(), recovery.failure));
}

} // namespace

OdDbDatabasePtr readDrawing(const std::string& fileName, FirstRead first)
{
    if (first == FirstRead::Recovering) {
        const Recovery recovery = recoverOpen(fileName);
        // A failed recovery leaves repairs at 0, so it gets only the notice further down, and an
        // undamaged drawing gets none.
        if (recovery.repairs != 0)
            addNotice(OdResult::FileInternalError, describe(recovery, fileName));
        if (recovery.database)
            return recovery.database;
        addNotice(OdResult::FileInternalError, fmt::format("opened without recovery ({})", recovery.failure));
    }
    try {
        return theApp().hostAppServices().readFile(fileName);
    } catch (const OdError& error) {
        // A refused password isn't damage, so it goes to the caller without a recovery attempt.
        if (error.code() == OdResult::EncryptedData)
            throw;
        return recoverAfter(error, fileName);
    } catch (const std::bad_alloc&) {
        // Stands before the std::exception handler, which would otherwise take it and lose the
        // OutOfMemory code.
        return recoverAfter(OdError(OdResult::OutOfMemory, fileName), fileName);
    } catch (const std::exception& error) {
        return recoverAfter(OdError(OdResult::FileInternalError, error.what()).within(fileName), fileName);
    }
}

void auditBeforeSaving(OdDbDatabase& database, const std::string& fileName)
{
    // Unset and empty both mean no audit; other text turns it on, even "0".
    if (getUserValue(kRecoverOnSave).value_or("").empty())
        return;
    try {
        AuditLog log(kRecoverOnSave, fileName);
        auditDatabase(database, log);
    } catch (const std::exception& error) {
        addNotice(OdResult::FileInternalError, fmt::format("{} was not audited ({})", fileName, error.what()));
    }
}

} // namespace zkx
