/*
 * Opens a drawing file for the host and returns it as a document in a global memory block, with
 * summary and file version on request. The drawing is read into a database, which a reader then
 * writes to an archive whose bytes become the block. Exceptions end in runEntryPoint, which
 * returns null for them.
 */
#include "import/database_reader.h"
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "module/recovery.h"
#include "module/summary_block.h"
#include "platform/exchange_archive.h"
#include "platform/user_values.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

namespace {

HGLOBAL importDrawing(OdDbDatabase& database, const ImportOptions& options)
{
    ExchangeArchive archive;
    archive.setUserOption(static_cast<std::uint32_t>(readUserValue(kNoPlineWidths, 0)));
    DatabaseReader reader(database, options);
    reader.writeDocumentFromDatabase(archive);
    // Omissions don't fail the import: the host gets its document, and the notice as last error.
    if (!reader.omissions().empty())
        addNotice(OdResult::NotRepresentable, database.getFilename() + ": " + reader.omissions().summary());
    return globalAdopt(archive.close());
}

} // namespace

ZkxGlobal zkfopen(const char* fileName, uint32_t options, uint16_t flags, ZkxProgressCallback progress, char** summary,
                  int32_t* summaryLength, uint16_t* fileVersion, ZkxPasswordCallback password)
{
    // Set ahead of the guarded part, so a call that fails still leaves a defined version.
    if (fileVersion)
        *fileVersion = ZKX_VERSION_2000;
    return runEntryPoint(fileName, [&] {
        const CallConverters converters(theApp());
        theApp().hostAppServices().setPolylineLoadMode(OdDbPolylineLoadMode::Keep);
        // Both callbacks are in place before the drawing is read.
        theApp().host().progressCallback = progress;
        theApp().host().passwordCallback = password;
        const OdDbDatabasePtr database =
            readDrawing(requireFileName(fileName), flags & ZKX_OPEN_RECOVER ? FirstRead::Recovering : FirstRead::Plain);
        const HGLOBAL document = importDrawing(*database, {.flags = flags, .optionWord = options});

        // A null summary skips the block, and the length reported is 0.
        const std::int32_t length = summary ? summaryInfoToBlock(database->summaryInfo(), *summary) : 0;
        if (summaryLength)
            *summaryLength = length;
        if (fileVersion)
            *fileVersion = static_cast<uint16_t>(database->originalFileVersion());
        return document;
    });
}
