/*
 * Reads a whole drawing into a database. Old files go to a reader of their own; for the others the
 * container is split into sections, from which first the objects and then the properties are read.
 * Records are read in passes, and a mark on each record keeps later passes away from those already
 * taken. One fault log goes through all the steps, and the parts that a drawing can do without are
 * run as attempts in it.
 */
#include "kit/dwg/reader.h"

#include "kit/dwg/containers/flat_file.h"
#include "kit/dwg/containers/paged_reader.h"
#include "kit/dwg/containers/section_frame.h"
#include "kit/dwg/legacy/legacy_dwg.h"
#include "kit/dwg/preview.h"
#include "kit/dwg/reading/entity_reader.h"
#include "kit/dwg/sections/header_section.h"
#include "kit/dwg/sections/small_sections.h"

#include <fmt/core.h>

namespace zkx::dwg {
namespace {

std::vector<ClassRecord> readClassSection(ByteSpan section, const ReadContext& context, const FaultLog& faults)
{
    constexpr std::string_view kPlace = "classes";
    std::vector<ClassRecord> classes;
    // The second attempt does without the checksum, so that a list with a wrong one can still be
    // used. Clearing the list first avoids duplicates, and since it lives outside the lambda, the
    // classes read before a failure are kept.
    const auto read = [&](bool verifyChecksum) {
        Links links;
        FieldReader in(context, unframed(kClassesSentinel, section, verifyChecksum), links);
        classes.clear();
        readClasses(in, classes);
    };
    if (!faults.attempt(kPlace, "Read as far as possible", [&] { read(faults.verifiesChecksums()); }))
        faults.attempt(kPlace, "Rest left out", [&] { read(false); });
    return classes;
}

/// Damage shifts all the bits behind it, so a damaged header is not used at all.
RootObjects readHeaderSection(ByteSpan section, const ReadContext& context, const FaultLog& faults)
{
    RootObjects roots;
    faults.attempt("header variables", "Set to the defaults", [&] {
        Links links;
        FieldReader in(context, unframed(kVariablesSentinel, section, faults.verifiesChecksums()), links);
        // Variables and roots are filled apart and handed over only after the whole section has
        // been read. A failure halfway thus leaves the database's header as it was and the roots
        // null.
        HeaderVariables variables;
        RootObjects named;
        transferHeader(in, variables, named);
        context.database.header() = std::move(variables);
        roots = named;
    });
    return roots;
}

/// All that is neither an entity nor part of a table. Where the header does not name the root dictionary, that is
/// the first which has no owner.
void readPlainObjects(RecordDecoder& decoder, OdDbObjectId namedRoot)
{
    OdDbDatabase& database = decoder.database();
    OdDbObjectId firstOwnerless;
    for (Record& record : decoder.index().all()) {
        // Left out are records taken by an earlier pass, those without a known kind, and entities,
        // which `readEntities` handles later.
        const auto kind = record.isTaken ? std::nullopt : decoder.kindOf(record);
        if (!kind || isEntityKind(*kind))
            continue;
        Links links;
        if (const OdDbObjectPtr object = decoder.readObject(record, links)) {
            database.addAsRead(object, OdDbHandle(record.handle), database.referTo(OdDbHandle(links.owner)));
            if (kind == OdDbKind::Dictionary && links.owner == 0 && !firstOwnerless)
                firstOwnerless = object->objectId();
        }
    }
    // The named root counts only if it opens as a dictionary, so this has to wait until the
    // objects are in the database.
    database.setNamedObjectsDictionaryId(namedRoot.openObject<OdDbDictionary>() ? namedRoot : firstOwnerless);
}

// Has to run last, when the records still not taken are those that no pass could use. Of these,
// only the ones with a class number are reported.
void reportUndeclaredTypes(RecordDecoder& decoder)
{
    for (const Record& record : decoder.index().all()) {
        if (record.isTaken || record.type < RecordType::FirstClass)
            continue;
        const auto cause = fmt::format("the class {} is not declared", static_cast<unsigned>(record.type));
        decoder.faults().report(placeOf(record.handle), OdError(OdResult::BadDwg, cause), "Left out");
    }
}

void readObjects(const StoredSections& sections, ReadContext& context, const FaultLog& faults)
{
    RecordIndex index(sections, context.header.release, faults);
    // The decoder needs the classes before it can tell the kind of a record numbered from 500 up.
    RecordDecoder decoder(context, index, readClassSection(sections.classes, context, faults), faults);
    // Tables come before the plain objects because a layout of 2004 takes the name of its plotted
    // view from the view's record. The blocks returned here wait for their entities until the end.
    const std::vector<PendingBlock> blocks = readTables(decoder);
    const RootObjects roots = readHeaderSection(sections.variables, context, faults);
    readPlainObjects(decoder, roots.namedObjects);
    readEntities(decoder, blocks);
    reportUndeclaredTypes(decoder);

    // Taking the last record's handle as the highest relies on the index being in the order of
    // handles.
    context.database.reserveHandle(OdDbHandle(index.all().back().handle));
    // The seed is the next free handle, so the one before it is reserved: a seed of 500 reserves
    // 499. The test for null keeps the subtraction from wrapping around.
    if (!roots.handleSeed.isNull())
        context.database.reserveHandle(OdDbHandle(roots.handleSeed.value() - 1));
}

void readProperties(ByteSpan file, const StoredSections& sections, OdDbDatabase& database, const FaultLog& faults)
{
    // Each part is an attempt of its own, so damage to one does not cost the others. The
    // measurement goes into the header, which `readObjects` replaces as a whole, and so must be
    // set after it.
    if (!sections.drawingTemplate.empty())
        faults.attempt("template", "Left out",
                       [&] { database.header().measurement = readMeasurement(sections.drawingTemplate); });
    if (!sections.summaryInfo.empty())
        faults.attempt("summary information", "Left out",
                       [&] { database.summaryInfo() = readSummaryInfo(sections.summaryInfo); });
    faults.attempt("preview", "Left out", [&] { database.thumbnail() = readPreview(file); });
}

} // namespace

bool isDwg(ByteSpan file)
{
    return isR13OrLater(file) || legacy::isLegacyDwg(file);
}

void read(ByteSpan file, OdDbDatabase& database, const ReadOptions& options)
{
    if (!isDwg(file))
        throw OdError(OdResult::UnknownFileType);
    const FaultLog faults(options.recovery, options.verifyChecksums);
    if (legacy::isLegacyDwg(file))
        return legacy::read(file, database, faults);
    ReadContext context{database, FileHeader::read(file)};
    // Passed on as a function, so that the host is asked for a password only if the paged reader
    // calls it.
    const auto askHost = [&] { return database.appServices().getPassword(options.fileName, /*isXref*/ false); };
    const StoredSections sections =
        context.header.release >= Release::R2004 ? readPagedFile(file, faults, askHost) : readFlatFile(file, faults);

    // The sections are split before this point, so a container that cannot be read throws before
    // the database is changed.
    database.beginReading();
    database.setOriginalFileVersion(context.header.version());
    readObjects(sections, context, faults);
    readProperties(file, sections, database, faults);
    // Set at the end, because reading the header variables would overwrite it.
    database.header().dwgcodepage = static_cast<std::int16_t>(CodePage::fromIndex(context.header.codePage).index());
}

} // namespace zkx::dwg
