/*
 * Fills the DocHeader that the context owns and stores it as one record. Plain variables are
 * copied first, then the drawing aids of the active viewport, the linetypes with their dashes, and
 * the current properties. The linetypes have to be in the table before the current one is
 * resolved, since the context looks its code up there and remembers the answer. After storing, the
 * header stays in use for further code lookups.
 */
#include "import/header_writer.h"

#include "import/kit_values.h"
#include "model/doc_named_object.h"

namespace zkx {
namespace {

/// The name by which the document knows the style of a dash. A style without one, as that of a shape file is, comes
/// to be known by the name that its handle gives it when the document is read.
std::string dashStyleName(OdDbObjectId id, ImportContext& context)
{
    const auto* style = id.openObject<OdDbTextStyleTableRecord>();
    // An id that opens no text style gives an empty name, and nothing is recovered for it.
    if (!style)
        return {};
    const std::string& name = context.nameOf(*style);
    return name.empty() ? recoveredName(style->handle().toString()) : name;
}

// The cast keeps only the low eight bits of the flags, so a bit of 0x100 or higher would be lost.
DocLinetypeDash convertDash(const OdGiLinetypeDash& dash, ImportContext& context)
{
    const std::string styleName = dashStyleName(dash.style, context);
    return {.length = dash.length,
            .flags = static_cast<std::int8_t>(dash.flags),
            .shapeNumber = dash.shapeNumber,
            .offset = toDoc(dash.offset),
            .scale = dash.scale,
            .rotation = dash.rotation,
            .textStyleName = std::string_view(styleName),
            .text = std::string_view(dash.text)};
}

DocLinetype convertLinetype(const OdDbLinetypeTableRecord& record, ImportContext& context)
{
    // Dashes past kMaxDashes are dropped, which keeps the slot index in range. The pattern length
    // stays the record's own and is not shortened to match.
    const std::size_t dashCount = std::min<std::size_t>(record.dashCount(), DocLinetype::kMaxDashes);
    // The name goes in undecoded. ImportContext::linetypeCodeOf searches by the same raw name, so
    // decoding it on one side alone would break the match.
    DocLinetype linetype{.dashCount = static_cast<std::int32_t>(dashCount),
                         .name = std::string_view(record.getName()),
                         .description = std::string_view(record.comments()),
                         .patternLength = record.patternLength()};
    for (std::size_t i = 0; i < dashCount; ++i)
        linetype.slots[i] = convertDash(record.getGiLinetype().dashes[i], context);
    return linetype;
}

/// The drawing's linetypes over the built-in ones, which those of the same name replace. A linetype without dashes
/// gets no entry, and so counts as continuous.
void readLinetypes(ImportContext& context)
{
    context.header().linetypes.initLinetypes();
    for (const OdDbLinetypeTableRecord& record : context.database().linetypes().records()) {
        // Names with a reserved code are left alone, even when the record has dashes.
        if (record.dashCount() > 0 && !DocLinetypeTable::reservedCode(record.getName()))
            context.header().linetypes.put(convertLinetype(record, context));
    }
}

void readSettings(const HeaderVariables& variables, DocHeader& header)
{
    // A drawing code page of 0 counts as unset and yields to that of the locale.
    header.codePageIndex = variables.dwgcodepage != 0 ? variables.dwgcodepage : codePageIndexFromLocale();
    header.lineweightDisplay = variables.lwdisplay;
    header.baseAngle = variables.angbase;
    header.angleDirection = variables.angdir;
    header.angularUnits = variables.aunits;
    header.angularPrecision = variables.auprec;
    header.linearUnits = variables.lunits;
    header.linearPrecision = variables.luprec;
    header.insertionBase = toDoc(variables.insbase);
    header.orthoMode = variables.orthomode;
    header.linetypeScale = variables.ltscale;
    header.pointDisplayMode = variables.pdmode;
    header.pointDisplaySize = variables.pdsize;
    header.limitsMin = toDoc(variables.limmin);
    header.limitsMax = toDoc(variables.limmax);
}

void readDrawingAids(const OdDbDrawingAids& aids, DocHeader& header)
{
    header.gridOn = aids.isGridOn;
    header.gridSpacing = toDoc(aids.gridSpacing);
    header.snapOn = aids.isSnapOn;
    header.snapSpacing = toDoc(aids.snapSpacing);
    header.snapAngle = aids.snapAngle;
    header.isometricPlane = aids.isometricPair;
    header.isometricSnap = aids.isIsometric;
    header.snapBase = toDoc(aids.snapBase);
}

void readCurrentProperties(const HeaderVariables& variables, ImportContext& context)
{
    DocHeader& header = context.header();
    header.currentLineweight = variables.celweight;
    header.currentColor = colorWordFromCmColor(variables.cecolor);
    // The header's own value is passed as the fallback, so an id without a linetype changes
    // nothing. The names below behave alike.
    header.currentLinetypeCode = context.linetypeCodeOf(variables.celtype, header.currentLinetypeCode);
    context.takeName<OdDbLayerTableRecord>(header.currentLayerName, variables.clayer);
    context.takeName<OdDbTextStyleTableRecord>(header.currentTextStyleName, variables.textstyle);
    context.takeName<OdDbDimStyleTableRecord>(header.currentDimStyleName, variables.dimstyle);
}

} // namespace

void writeHeader(ImportContext& context, std::size_t objectCount)
{
    const OdDbDatabase& database = context.database();
    DocHeader& header = context.header();

    readSettings(database.header(), header);
    // Without an active viewport the drawing aids keep the header's defaults.
    if (const auto* viewport = database.getActiveViewportId().openObject<OdDbViewportTableRecord>())
        readDrawingAids(viewport->aids(), header);
    readLinetypes(context);
    readCurrentProperties(database.header(), context);
    header.objectCount = static_cast<std::uint32_t>(objectCount);
    header.handleSeed = DocHandle::fromValue(database.handseed().value());
    // Whatever is set after this no longer reaches the archive.
    header.Serialize(context.archive());
}

} // namespace zkx
