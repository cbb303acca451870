#pragma once

#include "kit/db/objects/layout.h"

namespace zkx {

/// Sets plot settings as a plotting device would accept them. This kit knows no devices: names of devices, media and
/// style sheets are taken as they are, and a medium is the paper size asked for.
class OdDbPlotSettingsValidator {
public:
    void setPlotCfgName(OdDbPlotSettings& settings, OdString device, OdString media) const
    {
        settings.setPlotCfgName(std::move(device), std::move(media));
    }

    /// The medium nearest to `width` by `height` in `units`; the printable area is not matched.
    void setClosestMediaName(OdDbPlotSettings& settings, double width, double height, OdDbPlotPaperUnits units,
                             bool matchPrintableArea) const;

    void setCurrentStyleSheet(OdDbPlotSettings& settings, OdString name) const
    {
        settings.setCurrentStyleSheet(std::move(name));
    }
    void setPlotPaperUnits(OdDbPlotSettings& settings, OdDbPlotPaperUnits units) const
    {
        settings.setPlotPaperUnits(units);
    }
    void setPlotRotation(OdDbPlotSettings& settings, std::int16_t quarterTurns) const
    {
        settings.setPlotRotation(quarterTurns);
    }
    void setPlotType(OdDbPlotSettings& settings, OdDbPlotType type) const { settings.setPlotType(type); }
    void setPlotWindowArea(OdDbPlotSettings& settings, const OdGePoint2d& min, const OdGePoint2d& max) const
    {
        settings.setPlotWindowArea(min, max);
    }
    void setStdScaleType(OdDbPlotSettings& settings, std::int16_t type) const { settings.setStdScaleType(type); }
    void setUseStandardScale(OdDbPlotSettings& settings, bool on) const { settings.setUseStandardScale(on); }
    void setCustomPrintScale(OdDbPlotSettings& settings, double paper, double drawing) const
    {
        settings.setCustomPrintScale(paper, drawing);
    }
};

} // namespace zkx
