/*
 * Carries the document header over to the drawing in two passes, one on each side of the table
 * records. The early pass copies plain values and needs no record but the active viewport's, which
 * receives the grid and snap settings. The late pass turns names and codes into object ids through
 * the context, so the linetypes, layers, text styles and dimension styles have to be in the
 * drawing by then.
 */
#include "export/header_settings.h"

#include "export/doc_values.h"
#include "model/xdata_applications.h"

namespace zkx {
namespace {

void applySettings(const DocHeader& source, HeaderVariables& header)
{
    header.celweight = source.currentLineweight;
    header.lwdisplay = source.lineweightDisplay == 1;
    // Index 0 counts as no code page, and the locale's takes its place. Text style records derive
    // their character set from the database's code page, so setting it after them would be too
    // late.
    header.dwgcodepage = source.codePageIndex != 0 ? source.codePageIndex : codePageIndexFromLocale();
    header.angbase = source.baseAngle;
    header.angdir = source.angleDirection == 1;
    header.aunits = source.angularUnits;
    header.auprec = source.angularPrecision;
    header.lunits = source.linearUnits;
    header.luprec = source.linearPrecision;
    header.extmin = toKit(source.extentsMin);
    header.extmax = toKit(source.extentsMax);
    header.limmin = toKit(source.limitsMin);
    header.limmax = toKit(source.limitsMax);
    header.insbase = toKit(source.insertionBase);
}

/// Those that follow the drawing aids.
void applyLaterSettings(const DocHeader& source, HeaderVariables& header)
{
    header.orthomode = source.orthoMode == 1;
    header.ltscale = source.linetypeScale;
    header.pdmode = static_cast<std::int16_t>(source.pointDisplayMode);
    header.pdsize = source.pointDisplaySize;
}

void applyDrawingAids(const DocHeader& source, OdDbDrawingAids& aids)
{
    // The flags are on at exactly 1; a 2 or a -1 reads as off.
    aids.isGridOn = source.gridOn == 1;
    aids.gridSpacing = toKit(source.gridSpacing).asVector();
    aids.isSnapOn = source.snapOn == 1;
    aids.snapSpacing = toKit(source.snapSpacing).asVector();
    aids.snapAngle = source.snapAngle;
    aids.isometricPair = source.isometricPlane;
    aids.isIsometric = source.isometricSnap == 1;
    aids.snapBase = toKit(source.snapBase);
}

} // namespace

bool registerApplications(const ExportContext& context)
{
    using namespace xdata_application;

    OdDbDatabase& database = context.database();
    for (const std::string_view name : {kAddedViewport, kTemporaryHatch, kExtraLinetype, kExtraParameters, kHyperlink,
                                        xdata::kFormatApplication, DocXProperty::kNameOfTheNameless}) {
        if (!context.findRegAppId(name))
            database.newRegApp(name);
    }

    applySettings(context.header(), database.header());
    // Without an active viewport there is no record to hold the drawing aids, and the document's
    // are dropped.
    if (const OdDbObjectId active = database.getActiveViewportId())
        applyDrawingAids(context.header(), active.openObjectChecked<OdDbViewportTableRecord>().aids());
    applyLaterSettings(context.header(), database.header());
    return true;
}

void applyHeaderVariables(ExportContext& context)
{
    const DocHeader& source = context.header();
    HeaderVariables& header = context.database().header();
    // The id is tested first, because a null one would wipe out the linetype that the new drawing
    // has.
    if (const OdDbObjectId linetype = context.findLinetypeId(source.currentLinetypeCode))
        header.celtype = linetype;
    header.cecolor = colorWordToCmColor(source.currentColor);
    if (const OdDbObjectId layer = context.findLayerId(source.currentLayerName))
        header.clayer = layer;
    if (const OdDbObjectId style = context.findTextStyleId(source.currentTextStyleName))
        header.textstyle = style;

    const OdDbObjectId dimStyle = context.findDimStyleId(source.currentDimStyleName);
    if (!dimStyle)
        return;
    header.dimstyle = dimStyle;
    // Taken from the finished record: its text height, for one, is settled only near the end of
    // writeDimStyleRecord.
    header.dimension = dimStyle.openObjectChecked<OdDbDimStyleTableRecord>().fields();
}

} // namespace zkx
