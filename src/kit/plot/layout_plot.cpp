/*
 * Plots the current layout by building a world-to-device matrix and a clip for each view, then
 * running a `Vectoriser` over the entities of a block. `plotActiveLayout` tries the paper sheet
 * first and falls back to the model when there is no sheet or it is empty. On a sheet, each
 * viewport draws model space through its own view before the sheet's own entities are drawn. All
 * views share one `Plotter`. Matrices are applied from right to left.
 */
#include "kit/plot/layout_plot.h"

#include "kit/base/error.h"
#include "kit/db/database.h"
#include "kit/db/entities/viewport.h"
#include "kit/db/objects/layout.h"
#include "kit/db/tables/view_records.h"
#include "kit/plot/vectoriser.h"
#include "kit/plot/viewport_outline.h"
#include "kit/shapes/derived_geometry.h"
#include "kit/shapes/extents.h"
#include "platform/text_escapes.h"

#include <algorithm>
#include <cmath>

namespace zkx::plot {
namespace {

/// Of the sheet's width and height, left free around a model's extents.
constexpr double kModelMargin = 0.02;
constexpr double kMillimetresPerInch = 25.4;
/// A model has no paper: its device units are taken as the pixels of a screen.
constexpr double kScreenUnitsPerMillimetre = 96.0 / kMillimetresPerInch;
/// More than this many viewports of one sheet are left out.
constexpr std::size_t kMaxViewports = 256;

// Starts inverted, with min at +infinity and max at -infinity, so the first point added becomes
// both corners. A box of one point is not empty, though its sides are 0.
struct Box2 {
    OdGePoint2d min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    OdGePoint2d max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

    bool isEmpty() const { return !(min.x <= max.x && min.y <= max.y); }
    void add(const OdGePoint2d& p)
    {
        // A single infinite or NaN coordinate would spoil the scale of the whole plot, so such
        // points are passed over.
        if (!p.isFinite())
            return;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    OdGePoint2d center() const { return lerp(min, max, 0.5); }
};

/// From the world to the coordinates of a view's display: the target at the origin, the eye on +z.
OdGeMatrix3d worldToDisplay(const OdGeVector3d& direction, double twist, const OdGePoint3d& target)
{
    // The target moves to the origin first, then the view direction turns onto +z, and the twist
    // comes last, about that axis. A direction without length counts as +z.
    return OdGeMatrix3d::rotation(twist) * OdGeMatrix3d::worldToPlane(direction.normalOr(kZAxis)) *
           OdGeMatrix3d::translation(-target.asVector());
}

/// Takes `box` of a plane to the middle of the device, as large as fits within its margins (a fraction of each side).
OdGeMatrix3d fitting(const Box2& box, double width, double height, double margin)
{
    const double dx = box.max.x - box.min.x;
    const double dy = box.max.y - box.min.y;
    // A box without width or height puts no limit on the scale along that side, so the other side
    // decides. A box of 200 x 100 on a device of 1000 x 1000 with a margin of 0.02 gives 960 / 200
    // = 4.8 and 960 / 100 = 9.6; the smaller, 4.8, fits both ways.
    const double sx = dx > 0.0 ? width * (1 - 2 * margin) / dx : std::numeric_limits<double>::infinity();
    const double sy = dy > 0.0 ? height * (1 - 2 * margin) / dy : std::numeric_limits<double>::infinity();
    double scale = std::min(sx, sy);
    // Both sides are 0 for a single point: the scale is then infinite, and 1 is used to centre the
    // point at its own size.
    if (!std::isfinite(scale) || !(scale > 0.0))
        scale = 1.0;
    const OdGePoint2d center = box.center();
    return OdGeMatrix3d::translation({width / 2, height / 2, 0.0}) * OdGeMatrix3d::scaling(scale, scale, scale) *
           OdGeMatrix3d::translation({-center.x, -center.y, 0.0});
}

Box2 projectedBox(const Extents& extents, const OdGeMatrix3d& transform)
{
    Box2 box;
    // All eight corners are needed: once the view is turned, any of them may be the outermost on
    // the display.
    for (const double x : {extents.min.x, extents.max.x})
        for (const double y : {extents.min.y, extents.max.y})
            for (const double z : {extents.min.z, extents.max.z}) {
                const OdGePoint3d p = transform * OdGePoint3d{x, y, z};
                box.add({p.x, p.y});
            }
    return box;
}

/// The box of which `a` and `b` are opposite corners, on the device.
ClipBox boxBetween(const OdGePoint3d& a, const OdGePoint3d& b)
{
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// What one plot shares among its views.
struct Plotter {
    OdDbDatabase& database;
    PlotDevice& device;
    PlotPalette palette;
    PlotBudget budget;
    ClipBox sheet;

    /// A view onto the whole sheet.
    PlotView wholeSheet(const OdGeMatrix3d& worldToDevice, double unitsPerMillimetre) const
    {
        PlotView view;
        view.worldToDevice = worldToDevice;
        view.clip = sheet;
        view.unitsPerMillimetre = unitsPerMillimetre;
        return view;
    }

    void draw(const OdDbBlockTableRecord& block, const PlotView& view)
    {
        Vectoriser vectoriser(database, device, palette, view, budget);
        for (const OdDbEntity& entity : block.entities()) {
            // Asked before every entity, so that an abort leaves out the rest of the block.
            if (vectoriser.regenAbort())
                break;
            vectoriser.drawEntity(entity);
        }
    }
};

void plotModel(Plotter& plotter)
{
    OdDbDatabase& database = plotter.database;
    const auto* active = database.getActiveViewportId().openObject<OdDbViewportTableRecord>();
    // The target is left at the origin because the fitting centres the projected box anyway.
    // Without an active viewport the model is seen from +z.
    const OdGeMatrix3d toDisplay =
        active ? worldToDisplay(active->viewDirection(), active->viewTwist(), {}) : OdGeMatrix3d();
    const std::optional<Extents> extents = extentsOf(database.modelSpace());
    // An empty model draws nothing, yet the caller still ends the device, which leaves a blank
    // sheet.
    if (!extents)
        return;
    const OdGeMatrix3d fitted =
        fitting(projectedBox(*extents, toDisplay), plotter.sheet.max.x, plotter.sheet.max.y, kModelMargin);
    plotter.draw(database.modelSpace(), plotter.wholeSheet(fitted * toDisplay, kScreenUnitsPerMillimetre));
}

/// The rectangle of paper that a layout stands for, in the units of its block.
Box2 sheetOf(const OdDbBlockTableRecord& block)
{
    Box2 box;
    // Limits count only when they span an area. Otherwise the extents of the block's entities
    // alone make the sheet.
    if (const auto* layout = block.getLayoutId().openObject<OdDbLayout>();
        layout && layout->getLimitsMin().x < layout->getLimitsMax().x &&
        layout->getLimitsMin().y < layout->getLimitsMax().y) {
        box.add(layout->getLimitsMin());
        box.add(layout->getLimitsMax());
    }
    // Added to the limits rather than replacing them, so that entities drawn beyond the paper
    // enlarge the sheet instead of being cut off.
    if (const std::optional<Extents> extents = extentsOf(block)) {
        box.add(extents->min.xy());
        box.add(extents->max.xy());
    }
    if (!box.isEmpty() || block.viewportIds().empty())
        return box;
    // The last resort, when neither limits nor extents gave a box: the first viewport of the
    // block, which stands for the sheet itself.
    if (const auto* overall = block.viewportIds().front().openObject<OdDbViewport>()) {
        const OdGePoint2d center = overall->centerPoint().xy();
        const OdGeVector2d half{overall->width() / 2, overall->height() / 2};
        box.add(center - half);
        box.add(center + half);
    }
    return box;
}

void plotViewport(Plotter& plotter, const OdDbViewport& viewport, const OdGeMatrix3d& sheetToDevice,
                  double unitsPerMillimetre)
{
    const ViewportFields& fields = viewport.fields();
    // Sheet units for one unit of the view: a viewport 200 high that shows 1000 of the model has a
    // scale of 0.2. A view height of 0 gives infinity or NaN, which the test below turns away with
    // viewports that are off or have no area.
    const double scale = fields.height / fields.view.height;
    if (!fields.isOn || !(fields.width > 0.0) || !(fields.height > 0.0) || !std::isfinite(scale) || !(scale > 0.0))
        return;
    const OdGeVector3d half{fields.width / 2, fields.height / 2, 0};
    PlotView view;
    // Cut to the sheet because a device takes no coordinates outside it. A viewport wholly off the
    // sheet ends here.
    view.clip = plotter.sheet.intersection(
        boxBetween(sheetToDevice * (fields.center - half), sheetToDevice * (fields.center + half)));
    if (view.clip.isEmpty())
        return;
    // The outline narrows the rectangle set above. When the clip entity can't be opened, the
    // rectangle alone clips.
    if (const auto* outline = fields.isNonRectClipOn ? fields.clipEntity.openObject<OdDbEntity>() : nullptr)
        view.clip.outline = viewportOutline(*outline, sheetToDevice);
    // Read from the last factor: the world turns to the view's display, the view's centre moves to
    // the origin, the scale takes it to sheet units, the viewport's centre places it on the sheet,
    // and the sheet goes to the device.
    view.worldToDevice = sheetToDevice * OdGeMatrix3d::translation(fields.center.asVector()) *
                         OdGeMatrix3d::scaling(scale, scale, scale) *
                         OdGeMatrix3d::translation({-fields.view.center.x, -fields.view.center.y, 0.0}) *
                         worldToDisplay(fields.view.direction, fields.view.twist, fields.view.target);
    view.unitsPerMillimetre = unitsPerMillimetre;
    // With `psltscale` set, dashes are measured in sheet units, so they come out equally long in
    // viewports of different scales.
    if (plotter.database.header().psltscale)
        view.dashUnits = sheetToDevice.scale();
    // These layers are frozen in this viewport only; other views of the model keep them.
    for (const OdDbObjectId& layer : fields.frozenLayers)
        view.frozenLayers.insert(layer.stub());
    plotter.draw(plotter.database.modelSpace(), view);
}

/// False when the sheet is empty, and the model is plotted in its place.
bool plotSheet(Plotter& plotter, const OdDbBlockTableRecord& block)
{
    const Box2 sheet = sheetOf(block);
    if (sheet.isEmpty())
        return false;
    const OdGeMatrix3d sheetToDevice = fitting(sheet, plotter.sheet.max.x, plotter.sheet.max.y, 0.0);
    const bool isMetric = plotter.database.header().measurement != 0;
    // A sheet unit is a millimetre or an inch. At 100 device units for one sheet unit, a metric
    // sheet has 100 units per millimetre, and one in inches 100 / 25.4, about 3.94.
    const double unitsPerMillimetre = sheetToDevice.scale() / (isMetric ? 1.0 : kMillimetresPerInch);

    std::size_t shown = 0;
    for (const OdDbEntity& entity : block.entities()) {
        const auto* viewport = OdDbViewport::cast(&entity);
        // The first viewport is the sheet itself, not a window onto the model, so it is neither
        // plotted nor counted.
        const bool isOverall =
            viewport && !block.viewportIds().empty() && viewport->objectId() == block.viewportIds().front();
        // The count goes up for every other viewport, including those that `plotViewport` then
        // skips.
        if (viewport && !isOverall && shown++ < kMaxViewports)
            plotViewport(plotter, *viewport, sheetToDevice, unitsPerMillimetre);
    }
    // Drawn after the viewports, so that what lies on the paper covers the model.
    plotter.draw(block, plotter.wholeSheet(sheetToDevice, unitsPerMillimetre));
    return true;
}

} // namespace

void plotActiveLayout(OdDbDatabase& database, const PlotRequest& request, PlotDevice& device)
{
    // Written as negations so that NaN is refused too. This comes before the database is changed
    // or the device is called.
    if (!(request.width > 0.0) || !(request.height > 0.0) || !std::isfinite(request.width) ||
        !std::isfinite(request.height))
        throw OdError(OdResult::InvalidInput, "the plot has no area");
    // Must come before the extents are taken and anything is drawn, since both work from the
    // completed geometry.
    completeDerivedGeometry(database);
    Plotter plotter{database, device, PlotPalette(request.palette), {}, {{0.0, 0.0}, {request.width, request.height}}};
    const std::string layoutName = database.findActiveLayout();
    device.begin({request.width, request.height, plotter.palette.background(),
                  drawingTextToUtf8(layoutName, database.codePage())});

    const auto* paper =
        database.header().tilemode ? nullptr : database.getPaperSpaceId().openObject<OdDbBlockTableRecord>();
    // `plotSheet` returns false before it draws anything, so the model starts on a blank sheet.
    if (!paper || !plotSheet(plotter, *paper))
        plotModel(plotter);
    device.end();
}

} // namespace zkx::plot
