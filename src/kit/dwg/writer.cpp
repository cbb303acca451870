/*
 * Turns a database into a complete file in memory and then hands it to the container that suits
 * the release. write makes a WriteContext, which fixes the omitted objects, the handle numbering
 * and the linetype order for all later steps. encodeSections then sends tables, other objects and
 * blocks through one RecordEncoder, and builds the classes, header and small sections from what
 * that encoder gathered. Versions before R13 take the legacy path instead. The order within
 * encodeSections matters, since later sections draw on earlier ones.
 */
#include "kit/dwg/writer.h"

#include "kit/db/visit.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/containers/flat_file.h"
#include "kit/dwg/containers/paged_writer.h"
#include "kit/dwg/containers/section_frame.h"
#include "kit/dwg/legacy/legacy_dwg.h"
#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/sections/header_section.h"
#include "kit/dwg/sections/small_sections.h"
#include "kit/dwg/writing/block_writer.h"

#include <fmt/core.h>

namespace zkx::dwg {
namespace {

/// The proxy objects that the file cannot hold, and all that they own. Owners form no rings in a settled database.
std::unordered_set<OdDbObjectId> findOmitted(const OdDbDatabase& database, const FileHeader& header)
{
    // Each object climbs its chain of owners, starting with itself, until it meets a proxy that
    // does not fit, a null owner or a kind that sorts before Dictionary. An object in a dictionary
    // owned by such a proxy is therefore found on the third step and left out too. The test relies
    // on the order of the OdDbKind enumerators.
    std::unordered_set<OdDbObjectId> omitted;
    database.forEachObject([&](const OdDbObject& object) {
        for (const OdDbObject* at = &object; at && at->kind() >= OdDbKind::Dictionary;
             at = at->ownerId().openObject()) {
            if (at->kind() == OdDbKind::ProxyObject &&
                !canHold(header, static_cast<const OdDbProxyObject*>(at)->fields())) {
                omitted.insert(object.objectId());
                break;
            }
        }
    });
    return omitted;
}

WriteContext makeContext(const OdDbDatabase& database, OdDwgVersion version)
{
    constexpr std::uint16_t kWesternCodePage = 30; // as which text of no code page is taken
    WriteContext context{database, FileHeader::forVersion(version)};
    const int codePage = database.codePage().index();
    // The code page must be set before findOmitted gets the header, so that canHold judges by the
    // final one. Index 0 stands for no code page and is stored as 30.
    context.header.codePage = codePage != 0 ? static_cast<std::uint16_t>(codePage) : kWesternCodePage;
    context.omitted = findOmitted(database, context.header);
    context.handles = HandleNumbering(database);

    LinetypeIndex& linetypes = context.linetypes;
    // This has to come before the loop, which compares against the byLayer and byBlock that it
    // finds.
    linetypes.findStandardOnes(database);
    for (const OdDbObjectId id : database.linetypes().recordIds())
        if (id != linetypes.byLayer && id != linetypes.byBlock)
            linetypes.listed.push_back(id);
    return context;
}

RootObjects findRoots(const WriteContext& context, const ViewportEntityTable& viewportTable)
{
    const OdDbDatabase& database = context.database;
    // A dictionary that the drawing lacks gives a null id, and the header then holds a null
    // reference.
    const auto named = [&](std::string_view key) {
        const OdDbDictionary* dictionary = database.findNamedDictionary(key);
        return dictionary ? dictionary->objectId() : OdDbObjectId();
    };
    return {.handleSeed = viewportTable.handleSeed(),
            .blocks = database.blocks().objectId(),
            .layers = database.layers().objectId(),
            .textStyles = database.textStyles().objectId(),
            .linetypes = database.linetypes().objectId(),
            .views = database.views().objectId(),
            .coordinateSystems = database.coordinateSystems().objectId(),
            .viewports = database.viewports().objectId(),
            .regApps = database.regApps().objectId(),
            .dimStyles = database.dimStyles().objectId(),
            .viewportEntities = viewportTable.handle(),
            .currentViewportEntity = viewportTable.currentRecord(),
            .namedObjects = database.getNamedObjectsDictionaryId(),
            .groups = named(root_key::kGroups),
            .mlineStyles = named(root_key::kMlineStyles),
            .layouts = named(root_key::kLayouts),
            .plotSettings = named(root_key::kPlotSettings),
            .plotStyles = named(root_key::kPlotStyleNames),
            .materials = named(root_key::kMaterials),
            .colors = named(root_key::kColors),
            .paperSpace = database.getPaperSpaceId(),
            .modelSpace = database.getModelSpaceId(),
            .byLayer = context.linetypes.byLayer,
            .byBlock = context.linetypes.byBlock,
            .continuous = context.linetypes.continuous};
}

decltype(NewSections::keyHandles) keyHandlesOf(const WriteContext& context, const RootObjects& roots)
{
    // The numbering maps a database handle to the one used in the file. The seed and the viewport
    // table's handle are passed as they are, because they come from ViewportEntityTable. The order
    // of the list is fixed: the auxiliary header takes the seed from the front, and mlineStyles
    // precedes groups, the reverse of the header section.
    const auto of = [&](OdDbObjectId id) { return context.handles(id.handle().value()); };
    return {roots.handleSeed.value(),    of(roots.blocks),       of(roots.layers),
            of(roots.textStyles),        of(roots.linetypes),    of(roots.views),
            of(roots.coordinateSystems), of(roots.viewports),    of(roots.regApps),
            of(roots.dimStyles),         roots.viewportEntities, of(roots.namedObjects),
            of(roots.mlineStyles),       of(roots.groups)};
}

/// Erased layers and linetypes keep their places, as nulls, because proxy graphics count on them.
void writeTable(RecordEncoder& encoder, const OdDbSymbolTable& table, OdDbKind recordKind, const RootObjects& roots)
{
    const WriteContext& context = encoder.context();
    const RecordType type = tableTypeOf(recordKind);
    const bool keepsPlaces = type == RecordType::LayerTable || type == RecordType::LinetypeTable;
    // These two records are handed to transferTable apart from the members. In tables other than
    // those of blocks and linetypes the ids match no record, so the filter below drops nothing on
    // their account.
    const std::array held = type == RecordType::BlockTable ? std::array{roots.modelSpace, roots.paperSpace}
                                                           : std::array{roots.byBlock, roots.byLayer};
    // nextLinks prepares the links of the record that is encoded next, so they must be filled
    // before encode is called.
    Links& links = encoder.nextLinks();
    // A linetype table of ByBlock, ByLayer, a null and one more linetype gives two members, the
    // null and that linetype. A text style table would drop the null.
    for (const OdDbObjectId id : table.recordIds())
        if (id != held[0] && id != held[1] && (id.isValid() || keepsPlaces))
            links.members.push_back(context.handleOf(id));
    encoder.encode(type, table.handle().value(), [&](FieldWriter& out) {
        transferObjectHead(out, table.attachments().get());
        transferTable(out, type, unused(RecordsApart{context.handleOf(held[0]), context.handleOf(held[1])}));
    });
}

template <class... Classes>
void writeTables(RecordEncoder& encoder, const RootObjects& roots, OdDbClassList<Classes...>)
{
    (writeTable(encoder, encoder.context().database.table<Classes>(), Classes::kKind, roots), ...);
}

/// All but tables, blocks and entities.
void writeOtherObjects(RecordEncoder& encoder)
{
    const WriteContext& context = encoder.context();
    context.database.forEachObject([&](const OdDbObject& object) {
        // This leans on the enumerators again: kinds up to BlockRecord are written elsewhere.
        // isWritten screens the remaining objects.
        if (object.kind() <= OdDbKind::BlockRecord || !context.isWritten(object.objectId()))
            return;
        encoder.nextLinks(context.handleOf(object.ownerId()));
        encoder.writeObject(object);
    });
}

/// A drawing that has no GUIDs gets ones that follow from its objects, so that saving it twice gives the same file.
void supplyGuids(HeaderVariables& variables, ByteSpan objects)
{
    if (!variables.fingerprintguid.empty() && !variables.versionguid.empty())
        return;
    // The serial rises only for a GUID that is missing, so a lone missing one gets 0001. With
    // digest 1A2B3C4D and 4096 bytes of objects it reads {1A2B3C4D-0001-4000-8000-000000001000}.
    const std::uint32_t digest = crc32(objects);
    for (unsigned serial = 0; OdString * guid : {&variables.fingerprintguid, &variables.versionguid})
        if (guid->empty())
            *guid = fmt::format("{{{:08X}-{:04X}-4000-8000-{:012X}}}", digest, ++serial, objects.size());
}

Bytes encodeHeader(const WriteContext& context, const RootObjects& roots, ByteSpan objects)
{
    // A copy, so that the supplied GUIDs go into the file and the database stays as it was.
    HeaderVariables variables = context.database.header();
    supplyGuids(variables, objects);
    Links links;
    FieldWriter out(context, links);
    transferHeader(out, variables, roots);
    return framed(kVariablesSentinel, out.data().data());
}

Bytes encodeClasses(const WriteContext& context, std::span<const ClassRecord> classes)
{
    constexpr std::size_t kTrailingZeros = 8;
    Links links;
    FieldWriter out(context, links);
    writeClasses(out, classes);
    Bytes section = framed(kClassesSentinel, out.data().data());
    if (out.since(Release::R2004))
        section.resize(section.size() + kTrailingZeros);
    return section;
}

NewSections encodeSections(const WriteContext& context)
{
    // The viewport table comes first, because the roots need its handle, its current record and
    // the handle seed.
    const ViewportEntityTable viewportTable(context);
    const RootObjects roots = findRoots(context, viewportTable);
    RecordEncoder encoder(context);
    writeTables(encoder, roots, OdDbRecordClasses());
    viewportTable.write(encoder);
    writeOtherObjects(encoder);
    writeBlocks(encoder, viewportTable);

    NewSections sections{.header = context.header, .keyHandles = keyHandlesOf(context, roots)};
    // finish fills in the objects, from which the header's GUIDs are derived, so encodeHeader
    // cannot move above it. The classes are likewise asked for only after every record has been
    // encoded.
    encoder.finish(sections);
    sections.classes = encodeClasses(context, encoder.classes());
    sections.variables = encodeHeader(context, roots, sections.objects);
    addSmallSections(sections, context.database.header(), context.database.summaryInfo());
    return sections;
}

} // namespace

void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version, const WriteOptions& options)
{
    if (version < OdDwgVersion::R13)
        return legacy::write(database, stream, version);
    // All encoding ends before the stream is touched, so an exception from it leaves the stream
    // unwritten.
    NewSections sections = encodeSections(makeContext(database, version));
    if (options.savePreview)
        sections.previewBitmap = database.thumbnail().bitmap;
    if (sections.header.release >= Release::R2004)
        writePagedFile(sections, stream);
    else
        writeFlatFile(sections, stream);
}

} // namespace zkx::dwg
