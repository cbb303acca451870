/*
 * Stores the data that procedural surfaces share, in one of three forms: a full approximation, a
 * summary of knots, or bare ranges with the shape. The save level picks the form from version 500
 * on; older data has only the full one. After reading either of the first two forms, the intervals
 * are worked out from what was read, so they need not be stored.
 */
#include "acis/io/subtypes/spline_surface.h"

#include "acis/io/exception.h"
#include "acis/io/field_io.h"

namespace zkx::ACIS {
namespace {

AUXInterval rangeOf(const Summary_BS3_Curve& knots)
{
    // Takes the first and last knots as the bounds: 0, 1, 4 gives 0 to 4. Without knots the
    // interval stays a default one.
    return knots.empty() ? AUXInterval{} : AUXInterval::between(knots.front(), knots.back());
}

} // namespace

void SurfaceShape::transfer(FieldIo& io)
{
    io(uForm, vForm, uSingularity, vSingularity);
}

void Spl_sur::transfer(FieldIo& io)
{
    if (io.since(500))
        io.line(saveLevel);
    if (io.before(500) || saveLevel == AUXEnumSave_Approx_Level::Full)
        transferApproximation(io);
    else if (saveLevel == AUXEnumSave_Approx_Level::Summary)
        transferSummary(io);
    else
        transferRanges(io);
    io(uDiscontinuities, vDiscontinuities);
}

BS3_Surface& Spl_sur::newBsSurface()
{
    saveLevel = AUXEnumSave_Approx_Level::Full;
    return bsSurface.emplace();
}

void Spl_sur::setBsSurface(BS3_Surface surface)
{
    saveLevel = AUXEnumSave_Approx_Level::Full;
    bsSurface = std::move(surface);
}

std::optional<BS3_Surface> Spl_sur::copyBsSurface()
{
    // Only a success is kept, so a failed attempt is repeated at the next call. Once made, the
    // surface is not made again, even if the definition changes.
    if (!madeBsSurface) {
        BS3_Surface made;
        if (!makeBsSurface(made))
            return std::nullopt;
        madeBsSurface = std::move(made);
    }
    return madeBsSurface;
}

void Spl_sur::transferApproximation(FieldIo& io)
{
    if (!io.reading() && !bsSurface)
        throwMissing("the surface was saved without its approximation");

    io.line(io.reading() ? bsSurface.emplace() : *bsSurface);
    io.line(fitTolerance);
    if (io.reading()) {
        // Older data names no level, and the initial one is None; without this line a later save
        // in version 500 or above would drop the approximation.
        saveLevel = AUXEnumSave_Approx_Level::Full;
        uInterval = bsSurface->u.range();
        vInterval = bsSurface->v.range();
    }
}

void Spl_sur::transferSummary(FieldIo& io)
{
    io.line(summary.u, summary.v);
    io.line(fitTolerance, shape);
    if (io.reading()) {
        uInterval = rangeOf(summary.u);
        vInterval = rangeOf(summary.v);
    }
}

void Spl_sur::transferRanges(FieldIo& io)
{
    io.line(uInterval, vInterval);
    io.line(shape.uForm, shape.vForm);
    io.line(shape.uSingularity, shape.vSingularity);
}

} // namespace zkx::ACIS
