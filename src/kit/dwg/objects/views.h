/*
 * Passes viewports, named views, the tiles of model space, coordinate systems, plot settings and
 * layouts between the database and a file, in the order of the calls and in both directions. Named
 * views and tiles share `transferView`, and all that have a coordinate system share
 * `transferUcsGeometry`. A layout starts with its plot settings. The release decides which fields
 * exist and, in places, how a reference is stored.
 */
#pragma once

#include "kit/db/entities/viewport.h"
#include "kit/db/objects/layout.h"
#include "kit/db/tables/view_records.h"
#include "kit/dwg/fields/field_io.h"

/// The descriptions of viewports, views, coordinate systems, layouts and plot settings.
namespace zkx::dwg {

// The references to the named and the base system are left to the callers, because their order
// differs: viewports and tiles have the named one first, while views, layouts and the records of
// coordinate systems have the base first.
template <class Io> void transferUcsGeometry(Io& io, Ref<Io, OdDbUcs> ucs)
{
    io.real(ucs.origin, ucs.xAxis, ucs.yAxis, ucs.elevation);
    io.bitShort(ucs.orthographicType);
}

/// Before 2000 the view is extended data, which is no matter of this description.
template <class Io> void transfer(Io& io, Ref<Io, ViewportFields> viewport)
{
    io.real(viewport.center, viewport.width, viewport.height);
    if (io.before(Release::R2000))
        return io.hardPointer(io.links().viewportRecord);

    auto& view = viewport.view;
    auto& aids = viewport.aids;
    io.real(view.target, view.direction, view.twist, view.height, view.lensLength, view.frontClip, view.backClip,
            aids.snapAngle);
    io.rawReal(view.center, aids.snapBase, aids.snapSpacing, aids.gridSpacing);
    io.bitShort(aids.circleZoom);
    // The same list changes its kind of reference at R2004, so the two must not be merged into
    // one.
    io.references(io.since(Release::R2004) ? ReferenceKind::SoftPointer : ReferenceKind::HardPointer,
                  viewport.frozenLayers, io.longCount(viewport.frozenLayers));
    // The status is no plain field: it is had from `status()`, and only a reader puts it back.
    std::uint32_t status = viewport.status();
    io.bitLong(status);
    if constexpr (Io::kReading)
        viewport.setStatus(status);
    io.text(viewport.styleSheet);
    io.byte(view.renderMode);
    io.bit(unused(false), viewport.hasOwnUcs);
    transferUcsGeometry(io, viewport.ucs);
    io.hardPointer(viewport.clipEntity);
    // Before R2004 the reference to the viewport's record belongs here, between the clip entity
    // and the coordinate systems.
    if (io.since(Release::R2004))
        io.bitShort(viewport.shadePlot);
    else
        io.hardPointer(io.links().viewportRecord);
    io.hardPointer(viewport.ucs.named, viewport.ucs.base);
}

/// What named views and the tiles of model space start with.
template <class Io> void transferView(Io& io, Ref<Io, AbstractViewFields> record)
{
    auto& view = record.view;
    io.real(view.height, record.width);
    io.rawReal(view.center);
    io.real(view.target, view.direction, view.twist, view.lensLength, view.frontClip, view.backClip);
    // The switch is turned over before the loop and back after it, which suits both directions. A
    // mode with only `kFrontClip` is written as 0, 1, 0, 1 in the order of the masks, and reading
    // these gives the same mode again. Other bits of the mode pass through unchanged.
    unsigned mode = view.mode ^ OdDbView::kFrontClipNotAtEye; // a file has the opposite switch
    for (const unsigned mask :
         {OdDbView::kPerspective, OdDbView::kFrontClip, OdDbView::kBackClip, OdDbView::kFrontClipNotAtEye})
        io.flag(mode, mask);
    io.assign(view.mode, mode ^ OdDbView::kFrontClipNotAtEye);
    if (io.since(Release::R2000))
        io.byte(view.renderMode);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbViewTableRecord> record)
{
    auto& common = record.OdDbAbstractViewTableRecord::fields();
    transferView(io, common);
    io.bit(record.fields().isPaperSpace);
    if (io.before(Release::R2000))
        return;
    io.bit(common.hasOwnUcs);
    // A named view has a coordinate system in the file only if this bit says so.
    if (common.hasOwnUcs) {
        transferUcsGeometry(io, common.ucs);
        io.hardPointer(common.ucs.base, common.ucs.named);
    }
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbViewportTableRecord> record)
{
    auto& common = record.OdDbAbstractViewTableRecord::fields();
    auto& aids = record.fields().aids;
    transferView(io, common);
    io.rawReal(record.fields().lowerLeft, record.fields().upperRight);
    // Tiles alone store this bit, so it is not among the masks of `transferView`. It comes after
    // that call, since its place is behind the corners.
    io.flag(common.view.mode, OdDbView::kUcsFollow);
    io.bitShort(aids.circleZoom);
    io.bit(aids.fastZoom, aids.isIconOn, aids.isIconAtOrigin, aids.isGridOn);
    io.rawReal(aids.gridSpacing);
    io.bit(aids.isSnapOn, aids.isIsometric);
    io.bitShort(aids.isometricPair);
    io.real(aids.snapAngle);
    io.rawReal(aids.snapBase, aids.snapSpacing);
    if (io.since(Release::R2000)) {
        // Unlike in a named view, the coordinate system follows here whatever `hasOwnUcs` says.
        io.bit(unused(false), common.hasOwnUcs);
        transferUcsGeometry(io, common.ucs);
        io.hardPointer(common.ucs.named, common.ucs.base);
    }
}

template <class Io> void transfer(Io& io, Ref<Io, UcsRecordFields> record)
{
    auto& ucs = record.ucs;
    // The early record ends after origin and axes: elevation, orthographic type, further origins
    // and references start with R2000.
    if (io.before(Release::R2000))
        return io.real(ucs.origin, ucs.xAxis, ucs.yAxis);
    transferUcsGeometry(io, ucs);
    io.list(record.origins, io.shortCount(record.origins), [&](auto& origin) {
        io.bitShort(origin.view);
        io.real(origin.point);
    });
    io.hardPointer(ucs.base, ucs.named);
}

/// 2004 refers to the plotted view, where the others name it. The views must have been read.
template <class Io> void transferPlottedView(Io& io, Ref<Io, OdString> name)
{
    if (io.before(Release::R2004))
        return io.text(name);
    // A writer turns the name into a reference. For a reader the lookup has no effect, as the
    // reference from the file replaces it and the name is then taken from the record it leads to.
    OdDbObjectId view = io.context().database.views().getIdAt(name);
    io.hardPointer(view);
    io.assign(name, symbolName(view));
}

template <class Io> void transfer(Io& io, Ref<Io, PlotSettingsFields> plot)
{
    io.text(plot.name, plot.device);
    io.bitShort(plot.flags);
    io.real(plot.leftMargin, plot.bottomMargin, plot.rightMargin, plot.topMargin, plot.paperSize);
    io.text(plot.mediaName);
    io.real(plot.plotOrigin);
    io.bitShort(plot.paperUnits, plot.rotation, plot.plotType);
    io.real(plot.windowMin, plot.windowMax);
    transferPlottedView(io, plot.viewName);
    io.real(plot.scaleNumerator, plot.scaleDenominator);
    io.text(plot.styleSheet);
    io.bitShort(plot.standardScaleType);
    io.real(plot.standardScaleFactor, plot.imageOrigin);
    if (io.since(Release::R2004))
        io.bitShort(plot.shadeMode, plot.shadeResolution, plot.shadeDpi);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbLayout> subject)
{
    // The class has fields of its own under the same name, so those of the base must be asked for
    // explicitly.
    transfer(io, subject.OdDbPlotSettings::fields());
    auto& layout = subject.fields();
    io.text(layout.name);
    io.bitLong(layout.tabOrder);
    io.bitShort(layout.flags);
    io.real(layout.insertionBase);
    io.rawReal(layout.limitsMin, layout.limitsMax);
    transferUcsGeometry(io, layout.ucs);
    io.real(layout.extentsMin, layout.extentsMax);
    io.softPointer(layout.block, layout.activeViewport);
    io.hardPointer(layout.ucs.base, layout.ucs.named);
    if (io.since(Release::R2004)) {
        // The list is gathered from the layout's block and not given back to the layout, so a
        // reader only gets past it. `layout.block` must have passed before this; without a block
        // the writer's list is empty.
        const auto* block = layout.block.template openObject<OdDbBlockTableRecord>();
        std::vector<OdDbObjectId> viewports = block ? block->viewportIds() : std::vector<OdDbObjectId>();
        io.references(ReferenceKind::SoftPointer, viewports, io.longCount(viewports));
    }
}

} // namespace zkx::dwg
