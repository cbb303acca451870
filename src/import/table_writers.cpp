/*
 * Writes a drawing's layers, text styles and dimension styles, each table as one stored list. A
 * writer walks the records of its table, passes over the dependent ones, turns each other record
 * into its document form with the `convertRecord` overload for its type, and stores it before the
 * next is read. Names, linetype codes and storing all go through the `ImportContext` that the
 * caller hands in, so nothing is kept here between calls.
 */
#include "import/table_writers.h"

#include "import/kit_values.h"
#include "import/xdata_readers.h"
#include "model/doc_dimension.h"
#include "model/doc_layer.h"
#include "model/doc_text.h"
#include "model/xdata_applications.h"

namespace zkx {
namespace {

DocLayer convertRecord(const OdDbLayerTableRecord& record, ImportContext& context)
{
    auto layer = startRecord<DocLayer>(record, context);
    layer.layerName = context.nameOf(record);
    layer.linetypeCode = context.linetypeCodeOf(record.linetypeObjectId(), kContinuousLinetypeCode);
    layer.color = colorWordFromCmColor(record.color());
    layer.lineweight = record.lineWeight();
    // A layer that is off is stored as frozen, so the two states can't be told apart afterwards.
    setFlag(layer.stateFlags, DocLayer::kFrozen, record.isFrozen() || record.isOff());
    setFlag(layer.stateFlags, DocLayer::kLocked, record.isLocked());
    // Must come after `linetypeCode` is set above: a code in the record's extended data replaces
    // that one, and would itself be overwritten if it were read first.
    readExtraLinetypeXData(record, layer);
    return layer;
}

/// The host knows a font without a typeface as a shape file by this extension, which is added to any other.
std::string asShapeFontName(const std::string& fileName)
{
    // An empty name stays empty, so a style without a big font doesn't get one called ".shx".
    // "romans" becomes "romans.shx", and "ROMANS.SHX" stays as it is.
    constexpr std::string_view kExtension = ".shx";
    return fileName.empty() || endsWithIgnoreCase(fileName, kExtension) ? fileName : fileName + std::string(kExtension);
}

DocTextStyle convertRecord(const OdDbTextStyleTableRecord& record, ImportContext& context)
{
    auto style = startRecord<DocTextStyle>(record, context);
    style.name = context.nameOf(record);
    style.fixedHeight = record.textSize();
    style.widthFactor = record.xScale();
    setFlag(style.generationFlags, kDocTextBackward, record.isBackwards());
    setFlag(style.generationFlags, kDocTextUpsideDown, record.isUpsideDown());

    const OdDbFont font = record.font();
    style.font = font.typeface.empty() ? asShapeFontName(record.fileName()) : font.typeface;
    // With a typeface the file name of the main font is ignored, and the big font's name is taken
    // as it stands, without the extension.
    style.bigFont = font.typeface.empty() ? asShapeFontName(record.bigFontFileName()) : record.bigFontFileName();
    setFlag(style.fontStyle, DocTextStyle::kBold, font.isBold);
    setFlag(style.fontStyle, DocTextStyle::kItalic, font.isItalic);
    if (record.fields().isShapeFile)
        style.addProperty(xdata_application::kShapeFile, {PropertyKind::Integer, 1});
    return style;
}

/// The host has one arrowhead for both ends.
OdDbObjectId arrowBlockOf(const DimensionVariables& variables)
{
    // The first end wins: when both ends have a block of their own, the one in `dimblk2` is lost.
    // `dimblk` counts only when the other two are null.
    if (variables.dimblk1)
        return variables.dimblk1;
    return variables.dimblk2 ? variables.dimblk2 : variables.dimblk;
}

void readDimensionLines(const DimensionVariables& variables, DocDimStyle& style, ImportContext& context)
{
    context.takeName<OdDbBlockTableRecord>(style.arrowBlockName, arrowBlockOf(variables));
    // A scale of 0 is no usable factor and becomes 1, while a negative one passes. The arrow size
    // below is stricter: anything not above 0 becomes 1.
    style.dimscale = variables.dimscale == 0 ? 1 : variables.dimscale;
    style.dimasz = variables.dimasz <= 0 ? 1 : variables.dimasz;
    style.dimclrd = colorWordFromCmColor(variables.dimclrd);
    style.dimclre = colorWordFromCmColor(variables.dimclre);
    style.dimexe = variables.dimexe;
    style.dimexo = variables.dimexo;
    // One flag stands for both lines, and is false only when both are suppressed. With `dimse1`
    // set and `dimse2` clear, both count as shown.
    style.extensionLinesShown = !(variables.dimse1 && variables.dimse2);
    style.dimsd2 = variables.dimsd2;
}

void readDimensionText(const DimensionVariables& variables, DocDimStyle& style, ImportContext& context)
{
    context.takeName<OdDbTextStyleTableRecord>(style.textStyleName, variables.dimtxsty);
    style.dimtxt = variables.dimtxt;
    style.dimclrt = colorWordFromCmColor(variables.dimclrt);
    style.dimgap = variables.dimgap;
    style.dimjust = variables.dimjust;
    style.dimtad = variables.dimtad;
    style.dimtih = variables.dimtih;
}

void readDimensionUnits(const DimensionVariables& variables, DocDimStyle& style)
{
    style.dimpost = variables.dimpost;
    style.dimlfac = variables.dimlfac;
    style.dimlunit = variables.dimlunit;
    style.dimdec = variables.dimdec;
    // Only the low eight bits are kept.
    style.dimzin = static_cast<std::uint8_t>(variables.dimzin);
    style.dimaunit = variables.dimaunit;
    style.dimadec = variables.dimadec;
    style.dimazin = variables.dimazin;
    style.dimtol = variables.dimtol;
    style.dimtp = variables.dimtp;
    style.dimtm = variables.dimtm;
}

// The three readers fill separate fields of the style, so none overwrites what another has read.
DocDimStyle convertRecord(const OdDbDimStyleTableRecord& record, ImportContext& context)
{
    auto style = startRecord<DocDimStyle>(record, context);
    style.name = context.nameOf(record);
    readDimensionLines(record.fields(), style, context);
    readDimensionText(record.fields(), style, context);
    readDimensionUnits(record.fields(), style);
    return style;
}

template <class Record> void writeStyles(const OdDbTableOf<Record>& table, ImportContext& context)
{
    context.storeList([&] {
        for (const Record& record : table.records()) {
            // Counted before the test, so a dependent style still moves the meter, whereas
            // `writeLayers` counts only the layers that it stores.
            context.stepProgress();
            if (!record.isDependent())
                context.store(convertRecord(record, context));
        }
    });
}

} // namespace

void writeLayers(ImportContext& context, const Selection& selection)
{
    context.storeList([&] {
        for (const OdDbLayerTableRecord& record : context.database().layers().records()) {
            if (record.isDependent() || selection.isTemporaryLayer(record))
                continue;
            context.stepProgress();
            context.store(convertRecord(record, context));
        }
    });
}

void writeTextStyles(ImportContext& context)
{
    writeStyles(context.database().textStyles(), context);
}

void writeDimStyles(ImportContext& context)
{
    writeStyles(context.database().dimStyles(), context);
}

} // namespace zkx
