/*
 * Writes linetypes, layers, styles and blocks into the drawing's symbol tables. Linetypes take two
 * steps, because their dashes may refer to text styles that are read later: createLinetypeRecords
 * makes the patterns, and relinkLinetypeTextStyles fills in the styles. The other writers find or
 * add a record, set its fields and then write the extended properties. Dimension styles refer to
 * arrow blocks by name, which is why blocks are first announced as empty records and get their
 * contents later.
 */
#include "export/table_records.h"

#include "export/doc_values.h"
#include "export/entity_list.h"
#include "export/xdata_writers.h"
#include "kit/shapes/text/font_names.h"
#include "model/xdata_applications.h"
#include "platform/ascii.h"

namespace zkx {
namespace {

/// Its dashes have no text styles yet.
OdGiLinetype patternOf(const DocLinetype& linetype)
{
    const auto dashes = linetype.dashes();
    OdGiLinetype pattern;
    // The number of dashes comes first, so that setDashAt has a place for each index.
    pattern.setNumDashes(dashes.size());
    pattern.setPatternLength(linetype.patternLength);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        const DocLinetypeDash& dash = dashes[i];
        pattern.setDashAt(i, {.length = dash.length,
                              .flags = static_cast<std::uint16_t>(dash.flags),
                              .shapeNumber = dash.shapeNumber,
                              .scale = dash.scale,
                              .rotation = dash.rotation,
                              .offset = toKit(dash.offset).asVector(),
                              .text = OdString(dash.text.view())});
    }
    return pattern;
}

/// Whether the file is a font of another kind than a shape file: TrueType, OpenType or PostScript Type 1.
bool isOtherFontFile(std::string_view name)
{
    return isTrueTypeFile(name) || endsWithIgnoreCase(name, ".pfb");
}

/// The document names a font without a typeface as a shape file, with ".shx" added to any other extension: a font file
/// of another kind gets its own name back.
OdString fontFileOf(std::string_view font)
{
    constexpr std::string_view kShapeExtension = ".shx";
    // "fonts.pfb.shx" loses its last four characters, and as "fonts.pfb" is a font file of another
    // kind, that is the result. "romans.shx" would leave "romans", which is none, and so comes
    // back whole.
    if (endsWithIgnoreCase(font, kShapeExtension)) {
        const std::string_view completed = font.substr(0, font.size() - kShapeExtension.size());
        if (isOtherFontFile(completed))
            return OdString(completed);
    }
    return OdString(font);
}

void applyDimensionLines(const DocDimStyle& style, DimensionVariables& variables, const ExportContext& context)
{
    // A scale of 0 becomes 1, and on the next line so does an arrow size of 0 or less. Other
    // scales pass unchanged.
    variables.dimscale = style.dimscale == 0 ? 1 : style.dimscale;
    variables.dimasz = style.dimasz > 0 ? style.dimasz : 1;
    variables.dimblk = context.findBlockId(style.arrowBlockName);
    variables.dimclrd = colorWordToCmColor(style.dimclrd);
    variables.dimclre = colorWordToCmColor(style.dimclre);
    variables.dimexe = style.dimexe;
    variables.dimexo = style.dimexo;
    // One document setting governs both extension lines, with its sense turned round: the
    // drawing's flags suppress a line, so a setting of 0 turns both flags on.
    variables.dimse1 = variables.dimse2 = style.extensionLinesShown == 0;
    variables.dimsd2 = style.dimsd2 == 1;
    variables.dimtofl = true;
}

void applyDimensionText(const DocDimStyle& style, DimensionVariables& variables, const ExportContext& context)
{
    variables.dimtxsty = context.findTextStyleId(style.textStyleName);
    variables.dimtxt = style.dimtxt;
    variables.dimclrt = colorWordToCmColor(style.dimclrt);
    variables.dimgap = style.dimgap;
    variables.dimjust = style.dimjust;
    variables.dimtad = style.dimtad;
    variables.dimtih = variables.dimtoh = style.dimtih == 1;
    variables.dimtix = variables.dimupt = true;
}

void applyDimensionUnits(const DocDimStyle& style, DimensionVariables& variables)
{
    variables.dimpost = style.dimpost;
    variables.dimlfac = style.dimlfac;
    variables.dimlunit = style.dimlunit;
    // The tolerances share the precision of the dimension and, on the next line, its zero
    // suppression: a dimdec of 3 gives three places to both.
    variables.dimdec = variables.dimtdec = style.dimdec;
    variables.dimzin = variables.dimtzin = static_cast<std::int16_t>(style.dimzin);
    variables.dimaunit = style.dimaunit;
    variables.dimadec = style.dimadec;
    variables.dimazin = static_cast<std::int16_t>(style.dimazin);
    variables.dimtol = style.dimtol == 1;
    variables.dimtp = style.dimtp;
    variables.dimtm = style.dimtm;
}

OdDbBlockTableRecord& createXrefBlockRecord(OdDbBlockTable& blocks, const std::string& name, const std::string& path)
{
    OdDbBlockTableRecord& record = blocks.getOrAdd(name);
    record.fields().isXref = true;
    record.setPathName(path);
    return record;
}

/// A block that the drawing has already does not become an external reference. One that does gets a new handle.
template <class Block> OdDbBlockTableRecord& findOrAddBlock(const Block& block, const ExportContext& context)
{
    OdDbBlockTable& blocks = context.database().blocks();
    // Tested before anything is created, since getOrAdd would hand back an existing ordinary
    // block, which would then be marked as a reference.
    if (block.isExternalReference != 0 && !blocks.has(block.name))
        return createXrefBlockRecord(blocks, block.name, block.externalPath);
    return context.findOrAddRecord<OdDbBlockTableRecord>(block.name, block.handleText);
}

} // namespace

bool createLinetypeRecords(const ExportContext& context)
{
    OdDbLinetypeTable& table = context.database().linetypes();
    for (const DocLinetype& linetype : context.header().linetypes.entries()) {
        // Passing over names that exist leaves the drawing's own linetypes untouched, and of two
        // entries with one name the first counts.
        if (const std::string_view name = linetype.name.view(); !name.empty() && !table.has(name)) {
            OdDbLinetypeTableRecord& record = table.getOrAdd(name);
            record.setComments(OdString(linetype.description.view()));
            record.setGiLinetype(patternOf(linetype));
        }
    }
    return true;
}

void relinkLinetypeTextStyles(const ExportContext& context)
{
    const OdDbDatabase& database = context.database();
    for (const DocLinetype& linetype : context.header().linetypes.entries()) {
        OdDbLinetypeTableRecord* record = database.linetypes().getAt(linetype.name.view());
        const auto dashes = linetype.dashes();
        // createLinetypeRecords leaves a linetype that was there before as it is, so its pattern
        // may not be the document's. With four dashes in the document and two in the record, the
        // indices would not match, and the record is left alone.
        if (!record || record->dashCount() != dashes.size())
            continue;
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            // Other bits may stand beside the text's or the shape's, as absolute rotation does, or the 8 that
            // files of release 14 add to a text: each such dash needs its style.
            const OdDbObjectId style = database.textStyles().getIdAt(dashes[i].textStyleName.view());
            if (style && record->getGiLinetype().dashAt(i).flags & (OdGiLinetypeDash::kText | OdGiLinetypeDash::kShape))
                record->setShapeStyleAt(i, style);
        }
    }
}

void writeLayerRecord(const DocLayer& layer, ExportContext& context)
{
    auto& record = context.findOrAddRecord<OdDbLayerTableRecord>(layer.layerName, layer.handleText);
    // The id exists only once the linetype records do, so they have to be made before the layers
    // are read.
    record.setLinetypeObjectId(context.findLinetypeId(layer.linetypeCode));
    record.setColor(colorWordToCmColor(layer.color));
    record.setLineWeight(layer.lineweight);
    record.setIsFrozen(layer.stateFlags & DocLayer::kFrozen);
    record.setIsLocked(layer.stateFlags & DocLayer::kLocked);
    writeXProperties(layer, record, context.database());
    // A record that the document names twice, in two cases, has the later layer's linetype, and so takes its code.
    record.removeXData(xdata_application::kExtraLinetype);
    writeExtraLinetypeXData(layer, record, context.database());
}

void writeTextStyleRecord(const DocTextStyle& style, const ExportContext& context)
{
    auto& record = context.findOrAddRecord<OdDbTextStyleTableRecord>(style.name, style.handleText);
    record.fields().isShapeFile = style.findIntProperty(xdata_application::kShapeFile, 0) != 0;
    record.setFileName(fontFileOf(style.font));
    record.setBigFontFileName(fontFileOf(style.bigFont));
    record.setTextSize(style.fixedHeight);
    record.setXScale(style.widthFactor);
    record.setIsBackwards(style.generationFlags & kDocTextBackward);
    record.setIsUpsideDown(style.generationFlags & kDocTextUpsideDown);
    // Has to follow setFileName, because the typeface is read back from the record. The character
    // set comes from the drawing's code page, which registerApplications has set.
    record.setFont({.typeface = record.fileName(),
                    .isBold = (style.fontStyle & DocTextStyle::kBold) != 0,
                    .isItalic = (style.fontStyle & DocTextStyle::kItalic) != 0,
                    .characterSet = windowsCharacterSetOf(context.database().getDWGCODEPAGE())});
    if (style.fontStyle & DocTextStyle::kUnderlined)
        record.fields().isUnderlined = true;
    writeXProperties(style, record, context.database());
}

void writeDimStyleRecord(const DocDimStyle& style, const ExportContext& context)
{
    auto& record = context.findOrAddRecord<OdDbDimStyleTableRecord>(style.name, style.handleText);
    applyDimensionLines(style, record.fields(), context);
    applyDimensionText(style, record.fields(), context);
    applyDimensionUnits(style, record.fields());
    // Runs after applyDimensionText, since it reads the height and the style stored there. A
    // height of 0 with a style fixed at 2.5 ends up as 2.5; if the style has no fixed height, it
    // becomes 1.
    record.fields().dimtxt = usableTextHeight(record.getDIMTXT(), record.getDIMTXSTY());
    writeXProperties(style, record, context.database());
}

void announceBlock(const DocBlockName& block, const ExportContext& context)
{
    findOrAddBlock(block, context);
}

bool writeBlockRecord(const DocBlock& block, ExportContext& context, ExchangeArchive& archive)
{
    OdDbBlockTableRecord& record = findOrAddBlock(block, context);
    // findOrAddBlock sets a path only on a reference that it creates itself. A record made by the
    // announcement gets the definition's path here.
    if (block.isExternalReference != 0)
        record.setPathName(block.externalPath);
    record.setOrigin(toKit(block.basePoint));
    // An external reference brings no entity list in the stream, so reading one would eat into the
    // next object.
    if (block.isExternalReference == 0 && !readEntityList(context, record, archive))
        return false;
    writeXProperties(block, record, context.database());
    return true;
}

double usableTextHeight(double height, OdDbObjectId textStyle)
{
    // A null style id is not opened and leads to 1 as well. A negative height is returned as it
    // is.
    if (height == 0 && textStyle)
        height = textStyle.openObjectChecked<OdDbTextStyleTableRecord>().textSize();
    return height == 0 ? 1 : height;
}

} // namespace zkx
