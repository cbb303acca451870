/*
 * Implements the plot setters that write several fields or a flag, the validator's paper size step
 * and the search for a sheet's first viewport. The validator writes through the settings' own
 * setter, so both ways in end in the same field.
 */
#include "kit/db/objects/layout.h"
#include "kit/db/objects/plot_settings_validator.h"

#include "kit/db/tables/block_record.h"

namespace zkx {

void OdDbPlotSettings::setPlotCfgName(OdString device, OdString media)
{
    fields_.device = std::move(device);
    fields_.mediaName = std::move(media);
}

void OdDbPlotSettings::setPlotWindowArea(const OdGePoint2d& min, const OdGePoint2d& max)
{
    fields_.windowMin = min;
    fields_.windowMax = max;
}

void OdDbPlotSettings::setCustomPrintScale(double paper, double drawing)
{
    fields_.scaleNumerator = paper;
    fields_.scaleDenominator = drawing;
}

void OdDbPlotSettings::setUseStandardScale(bool on)
{
    setFlag(fields_.flags, PlotSettingsFields::kUseStandardScale, on);
}

void OdDbPlotSettingsValidator::setClosestMediaName(OdDbPlotSettings& settings, double width, double height,
                                                    OdDbPlotPaperUnits units, bool /*matchPrintableArea*/) const
{
    constexpr double kMillimetersPerInch = 25.4;
    // The stored size is in millimetres: 11 by 8.5 inches becomes 279.4 by 215.9. Other units pass
    // with a factor of 1.
    const double toMillimeters = units == OdDbPlotPaperUnits::Inches ? kMillimetersPerInch : 1;
    settings.setPlotPaperSize({width * toMillimeters, height * toMillimeters});
}

OdDbObjectId OdDbLayout::overallViewportId() const
{
    // A block that does not open and a block without viewports both end in the null id below. Ids
    // that are not valid are passed over.
    if (const auto* block = fields_.block.openObject<OdDbBlockTableRecord>())
        for (const OdDbObjectId viewport : block->viewportIds())
            if (viewport.isValid())
                return viewport;
    return {};
}

} // namespace zkx
