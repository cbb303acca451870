#pragma once

#include "kit/plot/clip_region.h"
#include "kit/plot/dash_pattern.h"
#include "kit/plot/plot_palette.h"
#include "kit/plot/raster_pixels.h"
#include "kit/shapes/drawing/drawing_walker.h"

#include <optional>
#include <string>
#include <unordered_set>

namespace zkx {
struct TextSpan;
}

namespace zkx::plot {

/// How the model or the sheet is shown through one window of the plot.
struct PlotView {
    OdGeMatrix3d worldToDevice;      ///< Onto x and y of the device; z is dropped. Uniform in x and y, and may mirror.
    ClipRegion clip;                 ///< On the device; within the sheet.
    double unitsPerMillimetre = 1.0; ///< Of the device, for lineweights.
    std::unordered_set<const OdDbStub*> frozenLayers; ///< Besides those frozen everywhere.
    /// Device units for a unit of a dash, when dashes are measured on the sheet rather than in the model (PSLTSCALE).
    std::optional<double> dashUnits;
};

/// Limits what one plot may cost, however the drawing multiplies its contents.
struct PlotBudget {
    std::size_t pointsLeft = 10'000'000; ///< Of all primitives together; a text or an arc counts as one.
    /// Of all pictures together; those beyond are drawn as their frames.
    std::uint64_t imagePixelsLeft = 4 * kMaxImagePixels;
};

/// Draws entities of a database through a view onto a plot device: it projects and clips what they draw, cuts lines
/// into dashes, resolves colours through the palette, and leaves out what is not finite, on a layer that is off,
/// not plotted or that of definition points, or frozen in the view.
class Vectoriser final : public DrawingWalker {
public:
    /// After `memberLimit` nested drawables no more are drawn. All must outlive the vectoriser.
    Vectoriser(OdDbDatabase& database, PlotDevice& device, const PlotPalette& palette, const PlotView& view,
               PlotBudget& budget, std::size_t memberLimit = kDefaultMemberLimit);

    static constexpr std::size_t kDefaultMemberLimit = 2'000'000;

    bool regenAbort() const override { return DrawingWalker::regenAbort() || budget_.pointsLeft == 0; }
    double deviation(OdGiDeviationType type, const OdGePoint3d& point) const override;

private:
    /// What the next primitive is drawn with; nothing when it is not drawn at all.
    struct Ink {
        Pen pen;
        DashPattern dashes;
        bool filled = false;
    };

    /// Where a line of text stands in the model: the left end of its baseline, and unit vectors along and up it.
    struct TextFrame {
        OdGePoint3d position;
        OdGeVector3d along;
        OdGeVector3d up;
    };

    bool isFrozen(const OdDbLayerTableRecord& layer) const override;

    std::optional<Ink> beginPrimitive();
    /// Tells the device when the layer of what follows changes; null stands for layer 0.
    void showLayer(const OdDbLayerTableRecord* layer);
    /// The linetype of the traits on the device; no elements for a line that is drawn continuous.
    DashPattern dashesOf(const OdGiSubEntityTraits& traits) const;
    OdGeMatrix3d toDevice() const { return view_.worldToDevice * modelToWorld(); }
    /// False, with nothing spent, once the budget has run out.
    bool spend(std::size_t points = 1);

    void stroke(std::span<const DevicePoint> chain, const Ink& ink);
    /// Drops what is not finite, then strokes each part.
    void strokeModel(std::span<const OdGePoint3d> points, bool closed, const Ink& ink);
    void fill(std::vector<DeviceContour> contours, Rgb color);
    /// The points center + radial cos t + across sin t, t from 0 to `sweep`.
    void drawArc(const OdGePoint3d& center, const OdGeVector3d& radial, const OdGeVector3d& across, double sweep,
                 OdGiArcType type);
    void strokeCurve(const OdGeCurve3d& curve);
    void drawLine(const OdGePoint3d& first, const OdGePoint3d& second, bool isRay);
    /// Nothing for a text that is not finite on the device, or starts outside the clip. Its colour is left to set.
    std::optional<TextRun> textRun(const TextFrame& frame, const std::u32string& shown,
                                   const OdGiTextStyle& style) const;
    /// The underlines and overlines of the spans that have them.
    void drawTextRules(const TextFrame& frame, std::span<const TextSpan> spans, const OdGiTextStyle& style,
                       const Pen& pen);

    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal) override;
    void polygon(std::span<const OdGePoint3d> points) override;
    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweep, OdGiArcType type) override;
    void ellipArc(const OdGeEllipArc3d& arc) override;
    void nurbs(const OdGeNurbCurve3d& curve) override;
    void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList, const OdGiEdgeData& edges,
               const OdGiFaceData& faces) override;
    void filledArea(std::span<const OdGiContour> contours) override;
    void textWithStyle(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                       std::string_view text, bool raw, const OdGiTextStyle& style) override;
    void rasterImage(const OdGiImagePlacement& image) override;
    void xline(const OdGePoint3d& first, const OdGePoint3d& second) override { drawLine(first, second, false); }
    void ray(const OdGePoint3d& start, const OdGePoint3d& second) override { drawLine(start, second, true); }

    PlotDevice& device_;
    const PlotPalette& palette_;
    const PlotView& view_;
    PlotBudget& budget_;
    /// The layer that the device was told of last; nothing before the first primitive.
    std::optional<const OdDbLayerTableRecord*> shownLayer_;
};

} // namespace zkx::plot
