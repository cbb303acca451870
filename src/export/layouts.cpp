/*
 * Turns the model layout and the list of sheets in the archive into layouts of the drawing. Both
 * readers take the same steps: read the settings, get hold of the target layout, write its plot
 * settings and view, read the entity list that follows in the stream into its block, and add the
 * extended properties. The model is to be read before the sheets, because it sets the plot style
 * mode on which their fall-back style sheet depends.
 */
#include "export/layouts.h"

#include "export/doc_values.h"
#include "export/entity_list.h"
#include "export/xdata_writers.h"
#include "kit/db/default_objects.h"
#include "kit/db/entities/viewport.h"
#include "kit/db/objects/layout.h"
#include "kit/db/objects/plot_settings_validator.h"
#include "model/doc_layout.h"
#include "model/xdata_applications.h"

#include <vector>

namespace zkx {
namespace {

OdDbViewport& overallViewportOf(const OdDbLayout& layout, OdDbBlockTableRecord& block, OdDbDatabase& database)
{
    if (!layout.overallViewportId()) {
        const auto viewport = OdDbViewport::createObject();
        addMarkerXData(xdata_application::kAddedViewport, *viewport, database);
        block.appendEntity(viewport);
    }
    // The id is asked for again after the append, so the viewport has to be in the layout's block
    // by then.
    return layout.overallViewportId().openObjectChecked<OdDbViewport>();
}

void writeSheetView(const DocView& view, OdDbViewport& viewport)
{
    applyView(view, viewport.fields().view);
    // Reads back the centre that applyView has just stored, so it has to follow that call. With
    // the viewport as high as the view, one unit of the view takes up one unit of the sheet.
    viewport.setCenterPoint(toPoint3d(viewport.viewCenter()));
    viewport.setWidth(view.height);
    viewport.setHeight(view.height);
}

/// The model's view is that of the active viewport of the screen; there may be none.
void writeModelView(const DocView& view, const OdDbDatabase& database)
{
    if (const OdDbObjectId active = database.getActiveViewportId()) {
        auto& screen = active.openObjectChecked<OdDbAbstractViewTableRecord>();
        screen.setHeight(view.height); // before the view, so that the width follows
        applyView(view, screen.fields().view);
    }
}

/// The plot settings, and the view of the layout's space: through the screen's active viewport for the model, through
/// the overall viewport of its block for a sheet, which gets one when it has none.
void writePlotSettings(OdDbDatabase& database, OdDbLayout& layout, OdDbBlockTableRecord& block, const DocLayout& source,
                       bool isModel)
{
    using namespace printer_property;
    constexpr OdGeVector2d kA4{210, 297};
    const OdDbPlotSettingsValidator& validator = database.appServices().plotSettingsValidator();
    const DocPrinterSettings& printer = source.printerSettings;

    layout.setPlotSettingsName(printer.name);
    layout.setLIMMIN(toKit(source.limitsMin));
    layout.setLIMMAX(toKit(source.limitsMax));
    validator.setStdScaleType(layout, PlotSettingsFields::kScaledToFit);
    validator.setPlotType(layout, OdDbPlotType::Extents);
    validator.setPlotPaperUnits(layout, OdDbPlotPaperUnits::Millimeters);
    // A missing orientation counts as portrait, and whatever isn't landscape gives 0.
    validator.setPlotRotation(layout, source.findIntProperty(kOrientation, kPortrait) == kLandscape ? 1 : 0);
    // Width and height fall back to A4 separately: a document with only a width of 420 asks for
    // 420 by 297.
    validator.setClosestMediaName(layout, source.findRealProperty(kPaperWidth, kA4.x),
                                  source.findRealProperty(kPaperHeight, kA4.y), OdDbPlotPaperUnits::Millimeters,
                                  /*matchPrintableArea*/ false);
    // The fall-back has to suit the drawing's plot style mode, so setPSTYLEMODE must come before
    // this.
    validator.setCurrentStyleSheet(
        layout, source.findStringProperty(kStyleSheet, database.getPSTYLEMODE() ? "acad.ctb" : "acad.stb"));

    if (isModel)
        writeModelView(source.view, database);
    else
        writeSheetView(source.view, overallViewportOf(layout, block, database));

    // Ends the scaled-to-fit setting made above, so that the document's own ratio applies: 1 and
    // 50 print fifty drawing units as one paper unit.
    validator.setUseStandardScale(layout, false);
    // Both corners at their default mean that no window was chosen. If just one differs, as with a
    // maximum of (100, 50), the window is plotted.
    if (printer.windowMin == Point2d() && printer.windowMax == Point2d()) {
        validator.setPlotType(layout, OdDbPlotType::Extents);
    } else {
        validator.setPlotType(layout, OdDbPlotType::Window);
        validator.setPlotWindowArea(layout, toKit(printer.windowMin), toKit(printer.windowMax));
    }
    validator.setCustomPrintScale(layout, printer.scaleNumerator, printer.scaleDenominator);
    validator.setPlotCfgName(layout, source.findStringProperty(kPrinterName, ""),
                             source.findStringProperty(kPaperName, ""));
}

/// A sheet that bears the model's name gets another, or its entities would land in the model.
OdDbLayout& findOrCreatePaperLayout(OdDbDatabase& database, const std::string& name, unsigned& lastFreeNumber)
{
    if (equalsIgnoreCase(name, OdDbLayout::kModel))
        return database.createLayout(freeLayoutName(database, lastFreeNumber));
    OdDbLayout* layout = database.findLayoutNamed(name);
    if (!layout)
        return database.createLayout(name);
    // The layout found may spell its name in another case, as "SHEET" for "Sheet"; the document's
    // spelling wins.
    if (layout->layoutName() != name)
        database.renameLayout(name, name);
    return *layout;
}

/// Deletes the sheets that the document has not named.
void deleteSpareLayouts(OdDbDatabase& database, std::span<const std::string> kept)
{
    const OdDbObjectId model = database.getModelSpaceId();
    for (const OdDbDictionary::Entry& entry : database.namedDictionary(root_key::kLayouts).entries()) {
        const auto* layout = entry.id.openObject<OdDbLayout>();
        // The model is recognised by its block, since `kept` holds only the names of sheets and
        // would not protect it.
        if (layout && layout->blockTableRecordId() != model && indexOfName(kept, layout->layoutName()) < 0)
            database.deleteLayout(entry.key);
    }
}

} // namespace

int indexOfName(std::span<const std::string> names, std::string_view name)
{
    const auto found =
        std::ranges::find_if(names, [&](const std::string& each) { return equalsIgnoreCase(each, name); });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool readModelLayout(ExportContext& context, ExchangeArchive& archive)
{
    OdDbDatabase& database = context.database();
    OdDbBlockTableRecord& block = database.modelSpace();
    auto& layout = block.getLayoutId().openObjectChecked<OdDbLayout>();

    DocLayout source;
    source.Serialize(archive);

    // A missing property counts as 1, which is colour-dependent.
    database.setPSTYLEMODE(source.findIntProperty(printer_property::kColorDependentStyles, 1) == 1);
    writePlotSettings(database, layout, block, source, /*isModel*/ true);
    if (!readEntityList(context, block, archive))
        return false;
    writeXProperties(source, layout, database);
    return true;
}

bool readPaperLayouts(ExportContext& context, ExchangeArchive& archive)
{
    constexpr std::size_t kDefaultPaperLayouts = 2;

    OdDbDatabase& database = context.database();
    database.setTILEMODE(false);

    std::vector<std::string> names;
    unsigned lastFreeNumber = 0;
    DocLayout source;
    for (std::size_t left = archive.readCount(); left > 0; --left) {
        archive.skip(sizeof(DocType));
        source.Reset();
        source.Serialize(archive);

        OdDbLayout& layout = findOrCreatePaperLayout(database, source.name, lastFreeNumber);
        // Goes by the layout's own name, since a sheet called "Model" has been given another.
        database.setCurrentLayout(layout.layoutName());
        // The first sheet gets 1, as 0 is the place of the model tab.
        layout.setTabOrder(static_cast<std::int32_t>(names.size() + 1));
        auto& block = layout.blockTableRecordId().openObjectChecked<OdDbBlockTableRecord>();
        writePlotSettings(database, layout, block, source, /*isModel*/ false);

        if (!readEntityList(context, block, archive))
            return false;
        writeXProperties(source, layout, database);
        // Records the name that the layout ended up with, so that deleteSpareLayouts also keeps a
        // sheet whose name had to change.
        names.emplace_back(layout.layoutName());
    }

    if (names.size() > kDefaultPaperLayouts)
        deleteSpareLayouts(database, names);
    return true;
}

} // namespace zkx
