/*
 * Maps viewports, raster images, wipeouts and OLE frames to DXF groups and back. Images and
 * wipeouts differ only in their marker and share `transferImage`. Where a value is derived on
 * output or needs care on input, a helper is overloaded on Input and Output, as for a viewport's
 * number and status and for an image's clip points. Many groups depend on the version, which
 * `since` and `before` decide.
 */
#include "kit/db/entities/raster_image.h"
#include "kit/db/entities/viewport.h"
#include "kit/db/tables/block_record.h"
#include "kit/dxf/view_groups.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

/// A viewport that is on has its place in the stack, which is taken to be its number.
void transferNumber(const Input& in, OdDbViewport& viewport)
{
    // Only the on state is taken from the file. The number in group 69 is left alone, as the
    // writer asks the viewport for it.
    in.value(68, viewport.fields().isOn);
}

void transferNumber(const Output& out, const OdDbViewport& viewport)
{
    const int number = viewport.number();
    // Viewport 3 gives 3 in both groups when on, but 0 and 3 when off, so its number is kept
    // either way.
    out.value(68, viewport.fields().isOn ? number : 0);
    out.value(69, number);
}

void transferStatus(const Input& in, ViewportFields& f)
{
    // Without group 90 the status is not set at all, and the fields keep the values they have.
    if (in.has(90))
        f.setStatus(in.get<std::uint32_t>(90));
}

void transferStatus(const Output& out, const ViewportFields& f)
{
    out.value(90, f.status());
}

/// Older files have the view in extended data.
void transferView(const auto& io, auto& f)
{
    io.value(12, f.view.center);
    transferSnapAndGrid(io, f.aids);
    io.value(16, f.view.direction);
    io.value(17, f.view.target);
    transferLens(io, f.view);
    io.value(45, f.view.height);
    io.angle(50, f.aids.snapAngle);
    io.angle(51, f.view.twist);
    io.value(72, f.aids.circleZoom);
    // The frozen layers are the same list under either code; the version decides between 341 and
    // 331.
    if (io.before(R2004))
        io.references(341, f.frozenLayers);
    if (io.since(R2004))
        io.references(331, f.frozenLayers);
    transferStatus(io, f);
    io.optional(340, f.clipEntity);
    io.value(1, f.styleSheet);
    io.value(281, f.view.renderMode);
    io.value(71, f.hasOwnUcs);
    io.constant(74, false);
    transferUcs(io, f.ucs);
    if (io.since(R2004))
        io.value(170, f.shadePlot);
}

void transfer(const auto& io, Is<OdDbViewport> auto& viewport)
{
    auto& f = viewport.fields();
    io.marker("AcDbViewport");
    io.value(10, f.center);
    io.value(40, f.width);
    io.value(41, f.height);
    transferNumber(io, viewport);
    if (io.since(R2000))
        transferView(io, f);
}

void transferClipPoints(const Input& in, RasterImageFields& f)
{
    in.values(14, f.clipPoints);
}

/// A polygon must end with its first point.
void transferClipPoints(const Output& out, const RasterImageFields& f)
{
    // The outline is completed in a copy, since the image itself must not change by being written.
    OdArray<OdGePoint2d> points = f.clipPoints;
    constexpr OdGePoint2d kCorner{-0.5, -0.5};
    // Without clip points the whole image is the outline, given by two opposite corners half a
    // pixel outside the first and last pixel centers. An image of 640 by 480 pixels gives (-0.5,
    // -0.5) and (639.5, 479.5).
    if (points.empty())
        points = {kCorner, kCorner + f.pixels};
    else if (f.clipType == OdDbClipBoundaryType::Polygon && points.front() != points.back())
        points.push_back(points.front());
    // The count has to be taken after the outline is completed: an open polygon of 3 points is
    // written as 4.
    out.value(91, points.size());
    out.values(14, points);
}

void transferImage(const auto& io, std::string_view marker, auto& f)
{
    io.marker(marker);
    io.constant(90, 0);
    io.value(10, f.origin);
    io.value(11, f.uPixel);
    io.value(12, f.vPixel);
    io.value(13, f.pixels);
    io.value(340, f.definition);
    io.value(70, f.displayOptions);
    io.value(280, f.isClipped);
    io.value(281, f.brightness);
    io.value(282, f.contrast);
    io.value(283, f.fade);
    io.value(360, f.reactor);
    io.value(71, f.clipType);
    transferClipPoints(io, f);
}

void transfer(const auto& io, Is<OdDbRasterImage> auto& image)
{
    transferImage(io, "AcDbRasterImage", image.fields());
}

void transfer(const auto& io, Is<OdDbWipeout> auto& wipeout)
{
    transferImage(io, "AcDbWipeout", wipeout.fields());
}

// The space is told by the name of the block that owns the entity, compared without regard to
// case.
bool isInModelSpace(const OdDbEntity& entity)
{
    return equalsIgnoreCase(symbolName(entity.ownerId()), OdDbBlockTableRecord::kModelSpace);
}

void transfer(const auto& entityGroups, Is<OdDbOle2Frame> auto& frame)
{
    constexpr int kOleVersion = 2;
    auto& f = frame.fields();
    // The groups below go through `io`, which is narrowed to this subclass, and not through
    // `entityGroups`.
    const auto io = entityGroups.subclass("AcDbOle2Frame");
    io.constant(70, kOleVersion);
    io.value(3, f.description);
    io.value(10, f.upperLeft);
    io.value(11, f.lowerRight);
    io.value(71, f.oleType);
    // The value is 0 for a frame in model space and 1 elsewhere. It follows from the owner, so
    // there is no field to read it into.
    io.constant(72, !isInModelSpace(frame));
    if (io.since(R2000))
        io.value(73, f.quality);
    // The size of the data goes ahead of the bytes themselves.
    io.constant(90, f.data.size());
    io.bytes(310, f.data);
    io.constant(1, "OLE");
}

constexpr auto kDescriptions = describe<OdDbViewport, OdDbRasterImage, OdDbWipeout, OdDbOle2Frame>(
    [](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> frameDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
