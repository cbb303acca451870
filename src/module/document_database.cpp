/*
 * Fills a new database, created without defaults, from the host's document and returns it with the
 * palette. Whatever the export dropped is told in one notice, and the call still succeeds.
 */
#include "module/document_database.h"

#include "export/document_to_database.h"
#include "module/entry_guard.h"
#include "module/module_app.h"

namespace zkx {

DocumentDatabase databaseOfDocument(std::span<const std::uint8_t> document)
{
    HostAppServices& services = theApp().hostAppServices();
    services.renewPatternManager();
    const OdDbDatabasePtr database = services.createDatabase(/*createDefaults*/ false);

    const ExportOutcome outcome = documentToDatabase(*database, document);
    if (outcome.dropped.count() != 0)
        addNotice(OdResult::NotRepresentable, outcome.dropped.describe());
    return {database, outcome.palette};
}

} // namespace zkx
