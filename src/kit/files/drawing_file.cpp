/*
 * Turns a stream into a database and back, choosing the DWG or DXF reader and writer. Both ways of
 * reading go through `load`, which decodes the bytes and then either settles or audits the
 * database. Writing runs `complete`, which changes the database to suit the version, and then
 * `encode`, which leaves it as it is. Errors of the kit pass through `inFile` so that they carry
 * the file's name.
 */
#include "kit/files/drawing_file.h"

#include "kit/db/audit.h"
#include "kit/dwg/preview.h"
#include "kit/dwg/reader.h"
#include "kit/dwg/writer.h"
#include "kit/dxf/reader.h"
#include "kit/dxf/writer.h"
#include "kit/files/older/version_fit.h"
#include "kit/files/summary_record.h"
#include "kit/shapes/derived_geometry.h"
#include "platform/byte_buffer.h"

#include <fmt/core.h>

namespace zkx {
namespace {

ByteBuffer restOf(OdStreamBuf& stream)
{
    ByteBuffer bytes;
    // Bytes before the current position stay out: at position 200 of 1000, the buffer gets 800.
    bytes.resize(stream.length() - stream.tell());
    stream.getBytes(bytes.bytes());
    return bytes;
}

void decode(std::span<const std::uint8_t> file, OdDbDatabase& database, OdDbAuditInfo* recovery)
{
    if (dwg::isDwg(file))
        dwg::read(file, database, {.fileName = database.getFilename(), .recovery = recovery});
    else if (dxf::isDxf(file))
        dxf::read(file, database, recovery);
    else
        throw OdError(OdResult::UnknownFileType, "neither DWG nor DXF");
}

/// Runs `action`, and names the file in any error of the kit.
template <class Action> auto inFile(const OdStreamBuf& stream, Action action)
{
    try {
        return action();
    } catch (const OdError& error) {
        // An error that already starts with the file's name goes on unchanged, so the name does
        // not stand there twice.
        if (stream.fileName().empty() || error.detail().starts_with(stream.fileName()))
            throw;
        throw error.within(stream.fileName());
    }
}

OdDbDatabasePtr load(OdStreamBuf& stream, OdDbHostAppServices& services, OdDbAuditInfo* recovery)
{
    return inFile(stream, [&] {
        OdDbDatabasePtr database = services.createDatabase(false);
        // The name must be set before `decode`, which hands it on to the DWG reader.
        database->setFilename(stream.fileName());
        database->beginReading();
        // The buffer lives only until `decode` returns, so nothing in the database may point into
        // it.
        decode(restOf(stream).bytes(), *database, recovery);
        takeSummaryRecord(*database);
        if (recovery)
            auditDatabase(*database, *recovery);
        else
            settleDatabase(*database);
        return database;
    });
}

void complete(OdDbDatabase& database, OdDwgVersion version)
{
    completeDerivedGeometry(database);
    fitContentToVersion(database, version);
    if (version >= OdDwgVersion::R13 && version < OdDwgVersion::R2004)
        putSummaryRecord(database);
    if (version >= OdDwgVersion::R2004)
        for (const std::string_view key : {root_key::kColors, root_key::kMaterials})
            database.namedDictionary(key);
    prepareForWriting(database);
    // Names come last, because fitting the content adds blocks, some named after sheets, and their
    // names have to be fitted as well.
    fitNamesToVersion(database, version);
}

void encode(const OdDbDatabase& database, OdStreamBuf& stream, const OdDbWriteOptions& options)
{
    const dxf::WriteOptions dxfOptions{.digits = options.dxfDigits, .withThumbnail = options.savePreview};
    switch (options.type) {
    case OdDbFileType::Dwg: return dwg::write(database, stream, options.version, {.savePreview = options.savePreview});
    case OdDbFileType::Dxf: return dxf::write(database, stream, options.version, dxf::Form::Text, dxfOptions);
    case OdDbFileType::BinaryDxf: return dxf::write(database, stream, options.version, dxf::Form::Binary, dxfOptions);
    }
    // Reached only by a value outside the enum: 3 gives `save type 3`.
    throw OdError(OdResult::UnknownFileType, fmt::format("save type {}", static_cast<int>(options.type)));
}

} // namespace

OdDbDatabasePtr readFile(OdStreamBuf& stream, OdDbHostAppServices& services)
{
    return load(stream, services, nullptr);
}

OdDbDatabasePtr recoverFile(OdStreamBuf& stream, OdDbHostAppServices& services, OdDbAuditInfo& info)
{
    return load(stream, services, &info);
}

void writeFile(OdDbDatabase& database, OdStreamBuf& stream, const OdDbWriteOptions& options)
{
    inFile(stream, [&] {
        // An entity that the version cannot take raises here, before `encode` starts, but the
        // database may already be changed in part.
        complete(database, options.version);
        encode(database, stream, options);
    });
}

OdThumbnailImage odDbGetPreviewBitmap(OdStreamBuf& stream)
{
    return inFile(stream, [&]() -> OdThumbnailImage {
        const ByteBuffer file = restOf(stream);
        if (dwg::isDwg(file.bytes()))
            return dwg::readPreview(file.bytes());

        // DXF has its preview at the very end, so there is no shorter way to it.
        OdDbDatabase database;
        // The database serves for the thumbnail alone, so it is neither settled nor audited. A
        // file that is not DXF either raises in `decode`.
        database.beginReading();
        decode(file.bytes(), database, nullptr);
        return std::move(database.thumbnail());
    });
}

} // namespace zkx
