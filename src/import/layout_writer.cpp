/*
 * Writes the model layout as a single record and the paper layouts as a counted list, each
 * followed by the entities of its block. Both go through convertLayout, which sets the view first,
 * then derives the printer settings partly from it, and last adds the printer values as named
 * properties. They differ in where the view and limits come from: the active viewport and the
 * header's variables for the model, the sheet's viewport and the layout itself for paper.
 */
#include "import/layout_writer.h"

#include "import/block_writer.h"
#include "import/kit_values.h"
#include "import/xdata_readers.h"
#include "kit/db/entities/viewport.h"
#include "kit/db/objects/layout.h"
#include "model/doc_layout.h"

#include <utility>

namespace zkx {
namespace {

constexpr double kInchesPerMillimetre = 0.03937007874015748;

/// A layout that the module saved has the value as extended data too, and so as a property already.
void setNamedValue(const OdDbLayout& source, DocLayout& layout, std::string_view name, const XValue& value)
{
    // Adding unconditionally would give a saved layout the same property twice. If the extended
    // data has the name but no property of this kind is found, the new value is not stored.
    if (!hasXDataApplication(source, name))
        layout.addProperty(name, value);
    else if (DocXProperty* property = layout.findProperty(name, value.kind))
        property->value = *xValueToPropertyValue(value);
}

void readPrinterProperties(const OdDbLayout& source, DocLayout& layout, const HeaderVariables& variables)
{
    using namespace printer_property;
    using enum PropertyKind;

    const OdGeVector2d paper = source.getPlotPaperSize();
    // Rotations 1 and 3 count as landscape. The paper's width and height are passed on as they are
    // and not swapped for it.
    const bool isSideways = source.plotRotation() == 1 || source.plotRotation() == 3;
    const std::pair<std::string_view, XValue> values[] = {
        {kStyleSheet, {Text, source.getCurrentStyleSheet()}},
        {kPaperName, {Text, source.getCanonicalMediaName()}},
        {kPrinterName, {Text, source.getPlotCfgName()}},
        {kPaper, {Integer, 0}},
        {kOrientation, {Integer, isSideways ? kLandscape : kPortrait}},
        {kPaperWidth, {Real, paper.x}},
        {kPaperHeight, {Real, paper.y}},
        {kPrintableWidth, {Real, paper.x}},
        {kPrintableHeight, {Real, paper.y}},
        {kMarginX, {Real, 0.0}},
        {kMarginY, {Real, 0.0}},
        {kColorDependentStyles, {Integer, variables.pstylemode ? 1 : 0}},
    };
    for (const auto& [name, value] : values)
        setNamedValue(source, layout, name, value);
}

std::pair<OdGePoint2d, OdGePoint2d> plotWindowOf(const OdDbLayout& source, const DocView& view)
{
    switch (source.plotType()) {
    case OdDbPlotType::Display:
    case OdDbPlotType::View: {
        // The window is a square with the view's height as its side: centre (5, 5) and height 10
        // give (0, 0) to (10, 10). The view's width plays no part.
        const OdGePoint2d center{view.center.x, view.center.y};
        const OdGeVector2d half{view.height / 2, view.height / 2};
        return {center - half, center + half};
    }
    case OdDbPlotType::Extents: return {source.getExtentsMin().xy(), source.getExtentsMax().xy()};
    case OdDbPlotType::Limits:
    case OdDbPlotType::Layout: return {source.getLimitsMin(), source.getLimitsMax()};
    default: return source.getPlotWindowArea();
    }
}

DocPrinterSettings printerSettingsOf(const OdDbLayout& source, const DocView& view, const ImportContext& context)
{
    DocPrinterSettings settings;
    // An unnamed page setup keeps the default name of DocPrinterSettings.
    if (!source.getPlotSettingsName().empty())
        settings.name = context.decode(source.getPlotSettingsName());

    const auto [windowMin, windowMax] = plotWindowOf(source, view);
    settings.windowMin = toDoc(windowMin);
    settings.windowMax = toDoc(windowMax);

    std::tie(settings.scaleNumerator, settings.scaleDenominator) = source.getCustomPrintScale();
    // The numerator is untouched: on inch paper a scale of 1 to 25.4 becomes 1 to 1.
    if (source.plotPaperUnits() == OdDbPlotPaperUnits::Inches)
        settings.scaleDenominator *= kInchesPerMillimetre;
    return settings;
}

/// Without a view, the limits keep their defaults too.
DocLayout convertLayout(const OdDbLayout& source, const OdDbView* view, const OdGePoint2d& limitsMin,
                        const OdGePoint2d& limitsMax, const ImportContext& context)
{
    auto layout = startRecord<DocLayout>(source, context);
    layout.name = context.decode(source.layoutName());
    if (view) {
        layout.view = docViewFrom(*view);
        layout.limitsMin = toDoc(limitsMin);
        layout.limitsMax = toDoc(limitsMax);
    }
    // The layout's view must be filled by now, as plotWindowOf reads its centre and height for
    // Display and View.
    layout.printerSettings = printerSettingsOf(source, layout.view, context);
    readPrinterProperties(source, layout, context.database().header());
    return layout;
}

void writePaperLayout(const OdDbLayout& source, const OdDbBlockTableRecord& block, ImportContext& context,
                      const Selection& selection)
{
    const auto* sheet = source.overallViewportId().openObject<OdDbViewport>();
    const OdDbView* view = sheet ? &sheet->fields().view : nullptr;
    context.store(convertLayout(source, view, source.getLimitsMin(), source.getLimitsMax(), context));
    writeEntities(block, context, selection, source.overallViewportId());
}

} // namespace

void writeModelLayout(ImportContext& context, const Selection& selection)
{
    const OdDbDatabase& database = context.database();
    const OdDbBlockTableRecord& modelSpace = database.modelSpace();
    const auto* screen = database.getActiveViewportId().openObject<OdDbAbstractViewTableRecord>();

    DocLayout layout = convertLayout(modelSpace.getLayoutId().openObjectChecked<OdDbLayout>(),
                                     screen ? &screen->fields().view : nullptr, database.header().limmin,
                                     database.header().limmax, context);
    layout.typeCode = DocType::None;
    // Serialized directly, since ImportContext::store would count it as a member of a list and the
    // model layout is in none.
    layout.Serialize(context.archive());
    writeEntities(modelSpace, context, selection);
}

void writePaperLayouts(ImportContext& context, const Selection& selection)
{
    const OdDbObjectId modelSpace = context.database().getModelSpaceId();
    const OdDbDictionary* layouts = context.database().findNamedDictionary(root_key::kLayouts);
    context.storeList([&] {
        // storeList still writes its list, with a count of 0.
        if (!layouts)
            return;
        for (const OdDbDictionary::Entry& entry : layouts->sortedEntries()) {
            const auto* layout = entry.id.openObject<OdDbLayout>();
            const auto* block = layout ? layout->blockTableRecordId().openObject<OdDbBlockTableRecord>() : nullptr;
            // Model space is already written by writeModelLayout and would appear twice. Skipped
            // entries need no correction of the count, which comes from the store calls.
            if (block && block->objectId() != modelSpace)
                writePaperLayout(*layout, *block, context, selection);
        }
    });
}

} // namespace zkx
