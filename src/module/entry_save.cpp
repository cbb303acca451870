/*
 * Writes a document held in global memory out as a drawing file. The arguments are checked first;
 * then the database is taken from the bytes, audited, given its custom properties and preview, and
 * written. What goes wrong is thrown inside the entry guard's lambda, and 1 is returned only at
 * its end.
 */
#include "kit/files/drawing_file.h"
#include "module/document_database.h"
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "module/recovery.h"
#include "module/services/file_streams.h"
#include "module/summary_block.h"
#include "zkxfiles/zkxfiles.h"

#include <fmt/core.h>

using namespace zkx;

namespace {

OdDbWriteOptions writeOptions(int saveType, int versionNumber, bool withPreview)
{
    // This check must come before the cast below, which turns the number straight into an
    // OdDbFileType. It takes the save types as one unbroken range.
    if (saveType < ZKX_SAVE_DWG || saveType > ZKX_SAVE_BINARY_DXF)
        throw OdError(OdResult::UnknownFileType, fmt::format("save type {}", saveType));
    const std::optional<OdDwgVersion> version = writableVersion(versionNumber);
    if (!version)
        throw OdError(OdResult::UnsupportedVersion, fmt::format("version number {}", versionNumber));
    return {.type = static_cast<OdDbFileType>(saveType), .version = *version, .savePreview = withPreview};
}

std::string_view customBlock(char* const* block, const int32_t* length)
{
    // A null at either pointer level, or no length, means no custom properties and gives an empty
    // view; a negative length is an error, since the cast would make it huge.
    if (!block || !*block || !length)
        return {};
    if (*length < 0)
        throw OdError(OdResult::InvalidInput, "the custom properties have a negative length");
    return {*block, static_cast<std::size_t>(*length)};
}

} // namespace

int32_t SaveFromHandle(const char* fileName, int16_t saveType, int16_t version, uint8_t withPreview,
                       ZkxProgressCallback progress, ZkxGlobal document, const void* preview, uint32_t previewSize,
                       char* const* custom, const int32_t* customLength)
{
    return runEntryPoint(fileName, [&] {
        const CallConverters converters(theApp());
        theApp().hostAppServices().setPolylineLoadMode(OdDbPolylineLoadMode::Keep);
        const auto bytes = requireDocument(document);
        theApp().host().progressCallback = progress;
        // Built before the write stream, so that a bad save type or version throws before the
        // target file is involved.
        const OdDbWriteOptions options = writeOptions(saveType, version, withPreview != 0);
        FileWriteStream file(requireFileName(fileName));

        const OdDbDatabasePtr database = databaseOfDocument(bytes).database;
        theApp().hostAppServices().progressMeter().stop();
        auditBeforeSaving(*database, fileName);
        blockToCustomSummaryInfo(database->summaryInfo(), customBlock(custom, customLength));
        // The preview bytes are used only when the caller both asks for a preview and passes a
        // pointer; previewSize is then trusted as their length.
        if (const auto* bitmap = static_cast<const std::uint8_t*>(preview); withPreview && bitmap)
            database->setThumbnailBitmap({bitmap, bitmap + previewSize});

        writeFile(*database, file, options);
        file.close();
        return 1;
    });
}
