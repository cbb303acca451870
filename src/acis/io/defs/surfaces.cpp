/*
 * Moves surface definitions through a `FieldIo`, choosing the concrete type by name from a table.
 * Each type handles its own fields first and then calls `SurfaceDef::transfer` for the parameter
 * ranges, an order that the layout of the data fixes. Fields that older versions lack are guarded
 * by version tests, and keep their defaults or are derived when such data is read.
 */
#include "acis/io/defs/surfaces.h"

#include "acis/io/exception.h"
#include "acis/io/subtypes/spline_surface.h"
#include "acis/io/type_table.h"

namespace zkx::ACIS {
namespace {

using Row = TypeRow<SurfaceDef>;

constexpr Row kNullRow = Row::of<Null_surfaceDef>("null_surface");
constexpr Row surfaceDefTable[] = {
    Row::of<ConeDef>("cone"),     Row::of<PlaneDef>("plane"), Row::of<SphereDef>("sphere"),
    Row::of<SplineDef>("spline"), Row::of<TorusDef>("torus"), kNullRow,
};

} // namespace

void transferNamed(FieldIo& io, SurfaceDefPtr& surface)
{
    transferByTable(io, surface, surfaceDefTable);
}

SurfaceDefPtr createNullSurfaceDef()
{
    return kNullRow.create();
}

void SurfaceDef::transfer(FieldIo& io)
{
    // Older data has no ranges here, so a surface read from it keeps both intervals open at either
    // end.
    if (io.since(106))
        io(uInterval, vInterval);
}

std::optional<BS3_Surface> SurfaceDef::bsSurface() const
{
    return std::nullopt;
}

void SplineDef::setSubtype(SUBTYPE_OBJECT* definition)
{
    if (subtype)
        throwMissing("the surface has its subtype already");
    subtype = definition;
}

std::optional<BS3_Surface> SplineDef::bsSurface() const
{
    // The cast gives null both for a missing subtype and for one of another family, so both end as
    // nullopt.
    auto* surface = dynamic_cast<Spl_sur*>(subtype);
    return surface ? surface->copyBsSurface() : std::nullopt;
}

void PlaneDef::transfer(FieldIo& io)
{
    io(root, normal);
    if (io.since(103))
        io(uDirection, reverseV);
    SurfaceDef::transfer(io);
}

void SphereDef::transfer(FieldIo& io)
{
    io(centre, radius);
    if (io.since(103))
        io(uDirection, poleDirection, reverseV);
    SurfaceDef::transfer(io);
}

void TorusDef::transfer(FieldIo& io)
{
    io(centre, normal, majorRadius, minorRadius);
    if (io.since(103))
        io(uDirection, reverseV);
    SurfaceDef::transfer(io);
    // Has to follow the fields above. Below version 103 the frame is built from the default
    // `uDirection`, the X axis.
    if (io.reading())
        frame = completeAxisFrame(uDirection, normal);
}

void ConeDef::transfer(FieldIo& io)
{
    io(base, sine, cosine);
    // Older data has no scale, so it is taken from the base read just above: a major axis of (3,
    // 4, 0) gives 5.
    if (io.since(400))
        io(scale);
    else if (io.reading())
        scale = base.majorAxis.length();
    if (io.since(103))
        io(reversed);
    SurfaceDef::transfer(io);
}

void SplineDef::transfer(FieldIo& io)
{
    if (io.since(103)) {
        io(reversed);
    } else {
        // Older data has an integer in place of the sense. It is written as 0, and dropped when
        // read, which leaves `reversed` as it was.
        std::int32_t unused = 0;
        io(unused);
    }
    io(subtype);
    SurfaceDef::transfer(io);
}

} // namespace zkx::ACIS
