#include "export/header_settings.h"

#include "export/doc_values.h"
#include "model/xdata_applications.h"

namespace zkx {
namespace {

void applySettings(const DocHeader& source, HeaderVariables& header)
{
    header.celweight = source.currentLineweight;
    header.lwdisplay = source.lineweightDisplay == 1;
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
    header.orthomode = source.orthoMode == 1;
    header.ltscale = source.linetypeScale;
    header.pdmode = static_cast<std::int16_t>(source.pointDisplayMode);
    header.pdsize = source.pointDisplaySize;
}

void applyDrawingAids(const DocHeader& source, OdDbDrawingAids& aids)
{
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

void registerApplications(const ExportContext& context)
{
    using namespace xdata_application;

    OdDbDatabase& database = context.database();
    for (const std::string_view name : {kAddedViewport, kTemporaryHatch, kExtraLinetype, kExtraParameters, kHyperlink,
                                        xdata::kFormatApplication, DocXProperty::kNameOfTheNameless})
        database.newRegApp(name);

    applySettings(context.header(), database.header());
    applyDrawingAids(context.header(),
                     database.getActiveViewportId().openObjectChecked<OdDbViewportTableRecord>().aids());
}

void applyHeaderVariables(ExportContext& context)
{
    const DocHeader& source = context.header();
    HeaderVariables& header = context.database().header();
    header.celtype = context.findLinetypeId(source.currentLinetypeCode);
    header.cecolor = colorWordToCmColor(source.currentColor);
    header.clayer = context.findLayerId(source.currentLayerName);
    header.textstyle = context.findTextStyleId(source.currentTextStyleName);
    header.dimstyle = context.findDimStyleId(source.currentDimStyleName);
    header.dimension = header.dimstyle.openObjectChecked<OdDbDimStyleTableRecord>().fields();
}

} // namespace zkx
