#include "export/document_to_database.h"

#include "export/header_settings.h"
#include "export/layouts.h"
#include "export/table_readers.h"
#include "export/table_records.h"
#include "model/doc_light.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zkx {
namespace {

constexpr std::string_view kModelLayoutName = "Model";

/// Reserves the handle above the host's seed, so that the default objects, and all that the drawing adds later, lie
/// above the handles that the host's objects bring.
void initializeAbove(OdDbDatabase& database, DocHandle& seed)
{
    incrementHandle(seed, 1);
    database.reserveHandle(OdDbHandle::fromString(formatHandle(seed)));
    database.initialize(OdDbMeasurement::Imperial);
}

/// The drawing has no place for lights: they are read, and dropped.
void readLights(ExchangeArchive& archive)
{
    DocLightList lights;
    lights.Serialize(archive);
}

/// The layout of the name that the stream ends with; the model when the drawing has none of that name.
void readCurrentLayout(OdDbDatabase& database, ExchangeArchive& archive)
{
    const std::string name = archive.readText();
    database.setCurrentLayout(!name.empty() && database.findLayoutNamed(name) ? std::string_view(name)
                                                                              : kModelLayoutName);
}

} // namespace

bool documentToDatabase(OdDbDatabase& database, ExchangeArchive& archive, DocHeader& header, ExportNotes& notes)
{
    header.Serialize(archive);
    OdDbHostAppProgressMeter& progress = database.appServices().progressMeter();
    progress.setLimit(static_cast<std::int32_t>(
        std::min<std::uint32_t>(header.objectCount, std::numeric_limits<std::int32_t>::max())));
    progress.start("Prepare Drawing...");
    archive.setProgressStep([&progress] { progress.meterProgress(); });
    initializeAbove(database, header.handleSeed);

    ExportContext context(database, header, notes);
    const bool tablesRead = registerApplications(context) && createLinetypeRecords(context) &&
                            readBlockNames(context, archive) && readLayers(context, archive) &&
                            readTextStyles(context, archive) && readDimStyles(context, archive) &&
                            readBlocks(context, archive);
    if (!tablesRead)
        return false;
    relinkLinetypeTextStyles(context);
    if (!readModelLayout(context, archive))
        return false;
    readLights(archive);
    if (!readPaperLayouts(context, archive))
        return false;
    readCurrentLayout(database, archive);
    applyHeaderVariables(context);
    progress.stop();
    return true;
}

ExportOutcome documentToDatabase(OdDbDatabase& database, std::span<const std::uint8_t> document)
{
    ExchangeArchive archive(document);
    DocHeader header;
    ExportNotes notes;
    if (!documentToDatabase(database, archive, header, notes))
        throw ArchiveError(ArchiveError::Cause::BadFormat, notes.failure);
    return {header.palette, std::move(notes.dropped)};
}

} // namespace zkx
