#include "export/layouts.h"

#include "export/doc_values.h"
#include "export/xdata_writers.h"
#include "kit/db/default_objects.h"
#include "kit/db/entities/viewport.h"
#include "kit/db/objects/layout.h"
#include "model/xdata_applications.h"

namespace zkx {
namespace {

void writePaper(const DocLayout& source, OdDbPlotSettings& settings, bool hasColorDependentStyles)
{
    using namespace printer_property;
    constexpr OdGeVector2d kA4{210, 297};

    settings.setPlotCfgName(source.findStringProperty(kPrinterName, ""), source.findStringProperty(kPaperName, ""));
    settings.setPlotPaperUnits(OdDbPlotPaperUnits::Millimeters);
    settings.setPlotPaperSize(
        {source.findRealProperty(kPaperWidth, kA4.x), source.findRealProperty(kPaperHeight, kA4.y)});
    settings.setPlotRotation(source.findIntProperty(kOrientation, kPortrait) == kLandscape ? 1 : 0);
    settings.setCurrentStyleSheet(
        source.findStringProperty(kStyleSheet, hasColorDependentStyles ? "acad.ctb" : "acad.stb"));
}

void writePlotArea(const DocPrinterSettings& printer, OdDbPlotSettings& settings)
{
    const bool hasWindow = printer.windowMin != Point2d() || printer.windowMax != Point2d();
    settings.setPlotType(hasWindow ? OdDbPlotType::Window : OdDbPlotType::Extents);
    settings.setPlotWindowArea(toKit(printer.windowMin), toKit(printer.windowMax));
    settings.setStdScaleType(PlotSettingsFields::kScaledToFit);
    settings.setUseStandardScale(false);
    settings.setCustomPrintScale(printer.scaleNumerator, printer.scaleDenominator);
}

void writePlotSettings(const DocLayout& source, OdDbLayout& layout, OdDbDatabase& database)
{
    layout.setPlotSettingsName(source.printerSettings.name);
    layout.setLIMMIN(toKit(source.limitsMin));
    layout.setLIMMAX(toKit(source.limitsMax));
    writePaper(source, layout, database.header().pstylemode);
    writePlotArea(source.printerSettings, layout);
    writeXProperties(source, layout, database);
}

OdDbViewport& overallViewportOf(const OdDbLayout& layout, OdDbBlockTableRecord& block)
{
    if (!layout.overallViewportId()) {
        const auto viewport = OdDbViewport::createObject();
        addMarkerXData(xdata_application::kAddedViewport, *viewport);
        block.appendEntity(viewport);
    }
    return layout.overallViewportId().openObjectChecked<OdDbViewport>();
}

void writeSheetView(const DocView& view, OdDbViewport& viewport)
{
    applyView(view, viewport.fields().view);
    viewport.setCenterPoint(toPoint3d(viewport.viewCenter()));
    viewport.setWidth(view.height);
    viewport.setHeight(view.height);
}

} // namespace

OdDbBlockTableRecord& LayoutWriter::writeModelLayout(const DocLayout& source)
{
    OdDbBlockTableRecord& block = database_.modelSpace();
    database_.header().pstylemode = source.findIntProperty(printer_property::kColorDependentStyles, 1) == 1;
    writePlotSettings(source, block.getLayoutId().openObjectChecked<OdDbLayout>(), database_);
    written_.insert(block.getLayoutId());

    auto& screen = database_.getActiveViewportId().openObjectChecked<OdDbAbstractViewTableRecord>();
    screen.setHeight(source.view.height); // before the view, so that the width follows
    applyView(source.view, screen.fields().view);
    return block;
}

OdDbBlockTableRecord& LayoutWriter::writePaperLayout(const DocLayout& source)
{
    OdDbLayout& layout = findOrCreatePaperLayout(source.name);
    database_.setCurrentLayout(layout.layoutName());
    layout.setTabOrder(++paperLayoutCount_);
    writePlotSettings(source, layout, database_);
    written_.insert(layout.objectId());

    auto& block = layout.blockTableRecordId().openObjectChecked<OdDbBlockTableRecord>();
    writeSheetView(source.view, overallViewportOf(layout, block));
    return block;
}

void LayoutWriter::finish(std::string_view activeLayout)
{
    constexpr std::int32_t kDefaultPaperLayouts = 2;
    if (paperLayoutCount_ > kDefaultPaperLayouts)
        deleteSpareLayouts();
    database_.setCurrentLayout(database_.findLayoutNamed(activeLayout) ? activeLayout : OdDbLayout::kModel);
}

/// A sheet that bears the model's name gets another, or its entities would land in the model.
OdDbLayout& LayoutWriter::findOrCreatePaperLayout(const std::string& name)
{
    if (equalsIgnoreCase(name, OdDbLayout::kModel))
        return database_.createLayout(freeLayoutName(database_, lastFreeNumber_));
    OdDbLayout* layout = database_.findLayoutNamed(name);
    if (!layout)
        return database_.createLayout(name);
    if (layout->layoutName() != name)
        database_.renameLayout(name, name);
    return *layout;
}

void LayoutWriter::deleteSpareLayouts()
{
    for (const OdDbDictionary::Entry& entry : database_.namedDictionary(root_key::kLayouts).entries())
        if (!written_.contains(entry.id))
            database_.deleteLayout(entry.key);
}

} // namespace zkx
