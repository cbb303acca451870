/*
 * Models the plot settings of a page and, derived from them, the layout of a drawing. Each of the
 * two levels keeps a field struct of its own, so a layout carries two names: that of its plot
 * settings and its own. The accessors read and store fields as they are given, without range
 * checks, so keeping related values in agreement is up to the caller. A layout holds no entities
 * itself; it reaches its viewports through the id of its block.
 */
#pragma once

#include "kit/db/object.h"
#include "kit/db/view.h"

namespace zkx {

enum class OdDbPlotPaperUnits : std::int16_t { Inches = 0, Millimeters = 1, Pixels = 2 };
enum class OdDbPlotType : std::int16_t { Display = 0, Extents = 1, Limits = 2, View = 3, Window = 4, Layout = 5 };

/// Lengths on the paper are millimetres, whatever `paperUnits` says. Devices, media and style sheets are only names
/// here.
struct PlotSettingsFields {
    // 688 is 512 + 128 + 32 + 16, so the defaults have kUseStandardScale set and kModelType clear.
    static constexpr std::uint16_t kUseStandardScale = 16, kModelType = 1024, kPaperDefaults = 688;
    // Values of `standardScaleType`, not bits of `flags`, although kOneToOne is the same number as
    // kUseStandardScale.
    static constexpr std::int16_t kScaledToFit = 0, kOneToOne = 16;

    OdString name;
    OdString device = "none_device";
    OdString mediaName;
    OdString viewName;
    OdString styleSheet;
    std::uint16_t flags = kPaperDefaults;
    double leftMargin = 0, bottomMargin = 0, rightMargin = 0, topMargin = 0;
    OdGeVector2d paperSize;
    OdGePoint2d plotOrigin;
    OdGePoint2d windowMin, windowMax;
    // Only the ratio of the two gives the scale: 1 and 50 plot fifty drawing units on one paper
    // unit.
    double scaleNumerator = 1, scaleDenominator = 1;
    OdDbPlotPaperUnits paperUnits = OdDbPlotPaperUnits::Inches;
    std::int16_t rotation = 0; ///< quarter turns, counter-clockwise
    OdDbPlotType plotType = OdDbPlotType::Layout;
    std::int16_t standardScaleType = kOneToOne;
    // Kept apart from the type: setStdScaleType does not change it. The default of 1 goes with
    // kOneToOne.
    double standardScaleFactor = 1;
    OdGePoint2d imageOrigin;
    std::int16_t shadeMode = 0, shadeResolution = 2, shadeDpi = 300;
};

class OdDbPlotSettings : public OdDbClass<OdDbPlotSettings, OdDbObject, OdDbKind::PlotSettings, PlotSettingsFields> {
public:
    const OdString& getPlotSettingsName() const { return fields_.name; }
    const OdString& getPlotCfgName() const { return fields_.device; }
    const OdString& getCanonicalMediaName() const { return fields_.mediaName; }
    const OdString& getCurrentStyleSheet() const { return fields_.styleSheet; }
    OdGeVector2d getPlotPaperSize() const { return fields_.paperSize; }
    std::pair<OdGePoint2d, OdGePoint2d> getPlotWindowArea() const { return {fields_.windowMin, fields_.windowMax}; }

    /// Paper units to drawing units.
    std::pair<double, double> getCustomPrintScale() const { return {fields_.scaleNumerator, fields_.scaleDenominator}; }
    OdDbPlotPaperUnits plotPaperUnits() const { return fields_.paperUnits; }
    std::int16_t plotRotation() const { return fields_.rotation; }
    OdDbPlotType plotType() const { return fields_.plotType; }

    void setPlotSettingsName(OdString name) { fields_.name = std::move(name); }
    void setPlotCfgName(OdString device, OdString media);
    void setCurrentStyleSheet(OdString name) { fields_.styleSheet = std::move(name); }
    // Takes millimetres even while the paper units are inches; a caller with inches multiplies by
    // 25.4 first or uses the validator's setClosestMediaName.
    void setPlotPaperSize(const OdGeVector2d& millimeters) { fields_.paperSize = millimeters; }
    void setPlotWindowArea(const OdGePoint2d& min, const OdGePoint2d& max);
    void setCustomPrintScale(double paper, double drawing);
    void setStdScaleType(std::int16_t type) { fields_.standardScaleType = type; }
    void setUseStandardScale(bool on);
    // Converts nothing: a paper size stored before stays valid, because it is in millimetres under
    // each unit.
    void setPlotPaperUnits(OdDbPlotPaperUnits units) { fields_.paperUnits = units; }
    // 1 is 90 degrees and 3 is 270. The number is stored as it comes, not reduced to the range 0
    // to 3.
    void setPlotRotation(std::int16_t quarterTurns) { fields_.rotation = quarterTurns; }
    void setPlotType(OdDbPlotType type) { fields_.plotType = type; }
};

// Within OdDbLayout, `fields_` means this struct and hides the one of the plot settings, whose
// values are reached through the inherited accessors.
struct LayoutFields {
    OdString name;
    std::int32_t tabOrder = 0;
    std::uint16_t flags = 1;
    OdGePoint3d insertionBase;
    OdGePoint2d limitsMin, limitsMax{12, 9};
    OdGePoint3d extentsMin, extentsMax;
    OdDbUcs ucs;
    OdDbObjectId block;
    OdDbObjectId activeViewport;
};

/// The model, or one sheet. Its name is also its key in the layout dictionary.
class OdDbLayout : public OdDbClass<OdDbLayout, OdDbPlotSettings, OdDbKind::Layout, LayoutFields> {
public:
    static constexpr std::string_view kModel = "Model";

    // The layout's own name; the inherited getPlotSettingsName answers a different field.
    const OdString& layoutName() const { return fields_.name; }
    OdDbObjectId blockTableRecordId() const { return fields_.block; }
    OdGePoint2d getLimitsMin() const { return fields_.limitsMin; }
    OdGePoint2d getLimitsMax() const { return fields_.limitsMax; }
    OdGePoint3d getExtentsMin() const { return fields_.extentsMin; }
    OdGePoint3d getExtentsMax() const { return fields_.extentsMax; }

    /// The first viewport of its block, which stands for the sheet; null when there is none.
    OdDbObjectId overallViewportId() const;

    void setTabOrder(std::int32_t order) { fields_.tabOrder = order; }
    void setLIMMIN(const OdGePoint2d& point) { fields_.limitsMin = point; }
    void setLIMMAX(const OdGePoint2d& point) { fields_.limitsMax = point; }
};

} // namespace zkx
