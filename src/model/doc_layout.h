#pragma once

#include "model/doc_entity.h"
#include "model/view_angles.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zkx {

/// What a layout or a viewport shows.
struct DocView {
    enum class Mode : std::uint32_t {
        WireframePlan = 2,
        Plan = 4,
        Turned = 8,
        HiddenLines = 24,
        Shaded = 32,
        ShadedWithEdges = 40,
    };

    Mode mode = Mode::Plan;
    std::uint32_t reservedCode = 0;
    Point3d center; ///< in the view's own plane
    double height = 10;
    Point3d target;
    ViewAngles angles;
};

/// The host's own data, carried and not interpreted.
struct DocNamedPoints {
    std::string name;
    std::uint32_t value = 0;
    Point3d first;
    Point3d second;

    void Serialize(ExchangeArchive& archive);
};

struct DocNamedPointsList {
    std::vector<DocNamedPoints> items;

    void Serialize(ExchangeArchive& archive);
};

/// How a layout is plotted: the name of its page setup, the window of the drawing that it plots, and the scale. The
/// reserved fields and the device buffer are the host's, carried and not interpreted.
struct DocPrinterSettings : DocTyped<DocPrinterSettings, DocType::None, DocObject> {
    std::array<std::uint16_t, 2> reservedCodes{8, 1};
    std::string name = "Zelkor Printer Drawing"; ///< of the page setup
    std::array<double, 4> reservedValues{};
    std::uint32_t reservedWord = 0;
    std::array<std::uint8_t, 2048> deviceBuffer{};
    Point2d windowMin;
    Point2d windowMax{10, 10};
    double scaleNumerator = 1000;  ///< paper units
    double scaleDenominator = 100; ///< drawing units

    void Serialize(ExchangeArchive& archive) override;
};

/// The printer settings that travel as extended properties of their layout.
namespace printer_property {
inline constexpr std::string_view kStyleSheet = "ZK_EX_PRINTER_DWG_STYLE_SHEET";
inline constexpr std::string_view kPaperName = "ZK_EX_PRINTER_PAPER_NAME";
inline constexpr std::string_view kPrinterName = "ZK_EX_PRINTER_NAME";
inline constexpr std::string_view kPaper = "ZK_EX_PRINTER_PAPER";
inline constexpr std::string_view kOrientation = "ZK_EX_PRINTER_ORIENT";
inline constexpr std::string_view kPaperWidth = "ZK_EX_PRINTER_SIZEX";
inline constexpr std::string_view kPaperHeight = "ZK_EX_PRINTER_SIZEY";
inline constexpr std::string_view kPrintableWidth = "ZK_EX_PRINTER_AVSIZEX";
inline constexpr std::string_view kPrintableHeight = "ZK_EX_PRINTER_AVSIZEY";
inline constexpr std::string_view kMarginX = "ZK_EX_PRINTER_MARX";
inline constexpr std::string_view kMarginY = "ZK_EX_PRINTER_MARY";
inline constexpr std::string_view kColorDependentStyles = "ZK_EX_PRINTER_IS_CTB";

/// The values of `kOrientation`.
inline constexpr std::int32_t kPortrait = 1;
inline constexpr std::int32_t kLandscape = 2;
} // namespace printer_property

/// A layout; its entity list follows it in the stream. The model layout is stored with the type code None.
struct DocLayout : DocTyped<DocLayout, DocType::Layout, DocEntity> {
    std::string name;
    DocView view;
    std::uint32_t reservedCode = 0;
    std::array<double, 2> reservedSettings{0.05, 45};
    Point2d limitsMin;
    Point2d limitsMax{12, 9};
    DocPrinterSettings printerSettings;
    ColorWord viewColor;

    /// Loading drops the named points, and ends with `normalize`.
    void Serialize(ExchangeArchive& archive) override;

    /// Names a nameless layout.
    void normalize() { recoverEmptyName(name); }
};

/// A window on a sheet into the model.
struct DocViewport : DocTyped<DocViewport, DocType::Viewport, DocEntity> {
    Point3d center; ///< on the sheet, like the width and the height
    double width = 1;
    double height = 1;
    DocView view;
    std::string clipEntityHandle; ///< empty when it is not clipped
    std::vector<std::string> frozenLayers;
    DocNamedPointsList namedPoints;
    ColorWord viewColor;

    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
