#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zkx::plot {

/// What the vectoriser hands a plot device: flat primitives on one sheet, already projected, clipped to the sheet,
/// with every property resolved. A device only formats; it knows no database, view or linetype.
///
/// Coordinates are device units: x to the right, y up, (0, 0) the lower left corner of the sheet, every value finite
/// and within [0, width] x [0, height] of the sheet. Dashes are already cut into pieces, and wide polylines, filled
/// hatches and solids already turned into areas.

struct DevicePoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// How lines are drawn.
struct Pen {
    Rgb color;
    double weight = 0.0; ///< The line's width in device units; 0 is the thinnest line the device has.
};

struct SheetSetup {
    double width = 0.0; ///< In device units, more than 0.
    double height = 0.0;
    Rgb background;
    std::string title; ///< The layout's name, as UTF-8.
};

/// A ring of points, the first not repeated.
using DeviceContour = std::vector<DevicePoint>;

/// One line of text, from the left end of its baseline.
struct TextRun {
    DevicePoint position;
    std::string text;         ///< UTF-8, every code of the drawing already read: what is shown.
    double height = 0;        ///< Of a capital, in device units.
    double rotation = 0;      ///< Of the baseline, radians counter-clockwise from +x.
    double widthFactor = 1.0; ///< Negative for a text that is mirrored about its upright.
    double oblique = 0;       ///< Radians; positive leans to the right.
    std::string fontFamily;   ///< A face name that fontconfig knows, or empty for the default.
    bool bold = false;
    bool italic = false;
    Rgb color;
};

/// A picture, decoded. The three corners span a parallelogram on the sheet.
struct ImageRun {
    DevicePoint lowerLeft;
    DevicePoint lowerRight;
    DevicePoint upperLeft;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::vector<std::uint8_t> rgba; ///< rows x columns x 4 bytes, the top row first, no padding.
    DeviceContour clip;             ///< What is shown; empty for the whole picture.
};

/// The writer of one format. The vectoriser calls `begin` once, then the rest in drawing order, then `end`; the
/// device writes to whatever it was made with. Any failure throws.
class PlotDevice {
public:
    virtual ~PlotDevice() = default;

    virtual void begin(const SheetSetup& sheet) = 0;
    /// What follows belongs to this layer, until the next call. Names are UTF-8, and may repeat.
    virtual void setLayer(std::string_view name) = 0;

    /// An open chain of at least two points.
    virtual void polyline(std::span<const DevicePoint> points, const Pen& pen) = 0;
    /// A circular arc, counter-clockwise from `startAngle` by `sweep` (radians, 0 < sweep <= 2 pi; 2 pi is a circle).
    /// A device that has no arcs may stroke it itself.
    virtual void arc(DevicePoint center, double radius, double startAngle, double sweep, const Pen& pen) = 0;
    /// The even-odd inside of the contours, filled and never outlined.
    virtual void area(std::span<const DeviceContour> contours, Rgb fill) = 0;
    virtual void text(const TextRun& text) = 0;
    virtual void image(const ImageRun& image) = 0;

    virtual void end() = 0;
};

} // namespace zkx::plot
