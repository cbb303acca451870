/*
 * Runs one import in two phases over the same database. The first changes the database and yields
 * the Selection, which decides what counts as written; the second streams header, tables, blocks,
 * layouts and closing handles through one ImportContext. Both phases record into the same
 * omissions, and each opens its own progress scope. Entities are counted twice: all of them before
 * the preparation, the selected ones after it, when the database has its final content.
 */
#include "import/database_reader.h"

#include "import/block_writer.h"
#include "import/header_writer.h"
#include "import/layout_writer.h"
#include "import/name_recovery.h"
#include "import/preparation.h"
#include "import/table_writers.h"
#include "kit/base/registry.h"
#include "kit/base/system_services.h"
#include "model/doc_light.h"
#include "model/xdata_applications.h"

namespace zkx {
namespace {

/// About how often the preparation looks at each entity.
constexpr double kPreparationStepsPerEntity = 3.5999999999999996;

/// The fewest bytes that an entity takes in a file.
constexpr std::uint64_t kLeastBytesPerEntity = 32;

std::size_t countTableRecords(const OdDbDatabase& database)
{
    return database.layers().records().count() + database.textStyles().records().count() +
           database.dimStyles().records().count();
}

/// The blocks, and those of their entities that `counts` answers true for.
template <class Counts> std::size_t countEntities(const OdDbDatabase& database, Counts counts)
{
    // A block counts as one object beside its entities, so a block with two accepted entities adds
    // 3 and an empty one still adds 1.
    std::size_t count = 0;
    for (const OdDbBlockTableRecord& block : database.blocks().records()) {
        ++count;
        for (const OdDbEntity& entity : block.entities())
            count += counts(entity) ? 1 : 0;
    }
    return count;
}

/// The size of the drawing's file; for a drawing that was read from none, the least that its entities take in one.
std::uint64_t sizeOfDrawing(const OdDbDatabase& database, std::size_t entities)
{
    OdDbSystemServices* const services = odSystemServices();
    // Without services or a file name, -1 stands for no size. A negative size falls back to the
    // estimate: 100 counted objects give 3200 bytes.
    const std::int64_t bytes =
        services && !database.getFilename().empty() ? services->getFileSize(database.getFilename()) : -1;
    return bytes >= 0 ? static_cast<std::uint64_t>(bytes) : entities * kLeastBytesPerEntity;
}

} // namespace

void DatabaseReader::writeDocumentFromDatabase(ExchangeArchive& archive)
{
    const std::size_t tableRecords = countTableRecords(database_);
    const Selection selection = prepare();
    const auto isWritten = [&](const OdDbEntity& entity) { return selection.shouldWriteEntity(entity); };
    // This sum sizes the second progress run and is also what the header stores as its object
    // count.
    write(archive, selection, tableRecords + countEntities(database_, isWritten));
}

Selection DatabaseReader::prepare()
{
    const std::size_t entities = countEntities(database_, [](const OdDbEntity&) { return true; });
    // The cast drops the fraction: a count of 3 gives 10 steps.
    const auto steps = static_cast<std::size_t>(static_cast<double>(entities) * kPreparationStepsPerEntity);
    OdDbProgressScope progress(database_.appServices().progressMeter(), steps, "Prepare Drawing...");

    database_.newRegApp(xdata_application::kExtraLinetype);
    database_.newRegApp(xdata_application::kExtraParameters);
    Selection selection(database_);
    // Names must be final before write() makes its context, which remembers the first name it
    // gives a record.
    if (options_.recoversNames())
        recoverNames(database_, selection);

    Preparation preparation(database_, selection, progress, omissions_, sizeOfDrawing(database_, entities));
    if (!options_.has(ImportOptions::kNoModelerEntities))
        preparation.captureModelerEntities();
    preparation.expandMInsertBlocks();
    preparation.explodeUnsupportedEntities(options_.optionWord & ImportOptions::kExplodeDimensions
                                               ? Preparation::Dimensions::Explode
                                               : Preparation::Dimensions::Keep);
    return selection;
}

void DatabaseReader::write(ExchangeArchive& archive, const Selection& selection, std::size_t objectCount)
{
    OdDbProgressScope progress(database_.appServices().progressMeter(), objectCount, "loadindig Entities...");
    ImportContext context(database_, options_, archive, progress, omissions_);

    // The calls follow the order of the stream. The header also has to come first because it fills
    // the linetype table in which later codes are looked up.
    writeHeader(context, objectCount);
    writeBlockNames(context, selection);
    writeLayers(context, selection);
    writeTextStyles(context);
    writeDimStyles(context);
    writeBlocks(context, selection);
    writeModelLayout(context, selection);
    DocLightList().Serialize(archive);
    writePaperLayouts(context, selection);
    archive.write(context.decode(database_.findActiveLayout()));
    archive.write(DocHandle::fromValue(database_.handseed().value()));
}

} // namespace zkx
