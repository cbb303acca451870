/*
 * Files dimensions, leaders and tolerances field by field, the same code serving a reader and a
 * writer. A kind of dimension first runs transferDimension for the common part and then files its
 * own points on the fields it got back. Leaders and tolerances stand apart: before R2000 they also
 * carry sizes worked out from their style, which a reader drops. A leader that has been read ends
 * with addHookLine, which needs the finished fields.
 */
#pragma once

#include "kit/db/dimension_overrides.h"
#include "kit/db/entities/annotations.h"
#include "kit/db/entities/dimensions.h"
#include "kit/dwg/fields/field_io.h"
#include "kit/dwg/objects/leader_hook.h"

/// The descriptions of dimensions, leaders and tolerances.
namespace zkx::dwg {

/// What every kind of dimension starts with. Answers the fields, for the kind to go on with.
template <class Io> auto& transferDimension(Io& io, Ref<Io, OdDbDimension> subject)
{
    constexpr int kDefaultTextPosition = 1, kExclusiveBlock = 2, kAlwaysSet = 8;
    auto& dimension = subject.fields();
    io.real(dimension.normal);
    io.rawXy(dimension.textPosition);
    io.real(dimension.textPosition.z);

    // The first bit is inverted: it is set when the user did not place the text. Default text with
    // an exclusive block gives 8 + 1 + 2 = 11, and placed text with a shared block gives 8. A
    // reader replaces the value and decodes the two low bits below.
    int flags = kAlwaysSet | kDefaultTextPosition * !dimension.isTextPlacedByUser |
                kExclusiveBlock * dimension.isBlockExclusive;
    io.byte(flags);
    io.assign(dimension.isTextPlacedByUser, !(flags & kDefaultTextPosition));
    io.assign(dimension.isBlockExclusive, flags & kExclusiveBlock);

    io.text(dimension.text);
    io.real(dimension.textRotation, dimension.horizontalRotation, dimension.blockScale, dimension.blockRotation);
    if (io.since(Release::R2000)) {
        io.bitShort(dimension.attachment, dimension.spacingStyle);
        io.real(dimension.spacingFactor, dimension.measurement);
    }
    // Only x and y are filed here; unlike the text position, this point has no z behind it.
    io.rawXy(dimension.blockPosition);
    io.hardPointer(dimension.style, dimension.block);
    return dimension;
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbOrdinateDimension> subject)
{
    auto& dimension = transferDimension(io, subject);
    // The order of the points differs from kind to kind and must stay as it is. A swap would still
    // read without an error, but put the points in each other's places.
    io.real(dimension.point10, dimension.point13, dimension.point14);
    int axis = dimension.usesXAxis;
    io.byte(axis);
    // Only the lowest bit counts on reading, so a byte of 3 means the x axis just as 1 does.
    io.assign(dimension.usesXAxis, axis & 1);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbRotatedDimension> subject)
{
    auto& dimension = transferDimension(io, subject);
    io.real(dimension.point13, dimension.point14, dimension.point10, dimension.oblique, dimension.rotation);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbAlignedDimension> subject)
{
    auto& dimension = transferDimension(io, subject);
    io.real(dimension.point13, dimension.point14, dimension.point10, dimension.oblique);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDb3PointAngularDimension> subject)
{
    auto& dimension = transferDimension(io, subject);
    io.real(dimension.point10, dimension.point13, dimension.point14, dimension.point15);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDb2LineAngularDimension> subject)
{
    auto& dimension = transferDimension(io, subject);
    io.rawXy(dimension.point16);
    // The file gives this point no z of its own. It takes that of the text position, which
    // transferDimension must have read by now.
    io.assign(dimension.point16.z, dimension.textPosition.z);
    io.real(dimension.point13, dimension.point14, dimension.point15, dimension.point10);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbRadialDimension> subject)
{
    auto& dimension = transferDimension(io, subject);
    io.real(dimension.point10, dimension.point15, dimension.leaderLength);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbDiametricDimension> subject)
{
    auto& dimension = transferDimension(io, subject);
    // Points 15 and 10 go the other way round than in a radial dimension.
    io.real(dimension.point15, dimension.point10, dimension.leaderLength);
}

/// R13 and R14 repeat some sizes of the dimension style in a leader and in a tolerance.
struct RepeatedSizes {
    double gap = 0, arrow = 0, text = 0;
};

// Gives real sizes only to a writer before R2000. A reader gets zeros, as places for the file's
// values to land in.
template <class Io> RepeatedSizes repeatedSizes(Io& io, const auto& annotation)
{
    if (Io::kReading || io.since(Release::R2000))
        return {};
    const DimensionVariables style =
        effectiveDimensionVariables(annotation, annotation.fields().style, annotation.database());
    // A scale of zero or less counts as 1. With a DIMSCALE of 2, a gap of 0.09 is filed as 0.18.
    const double scale = style.dimscale > 0 ? style.dimscale : 1;
    return {style.dimgap * scale, style.dimasz * scale, style.dimtxt * scale};
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbLeader> subject)
{
    auto& leader = subject.fields();
    RepeatedSizes sizes = repeatedSizes(io, subject);
    io.bit(unused(false));
    io.bitShort(leader.annotationType, leader.isSplined);
    // The count is an argument, so it is filed before the call files the points.
    io.reals(leader.vertices, io.longCount(leader.vertices));
    // The file repeats the first vertex as an origin. A reader takes it into this local and drops
    // it; a leader without vertices files a default point.
    OdGePoint3d origin = leader.vertices.empty() ? OdGePoint3d() : leader.vertices.front();
    io.real(origin, leader.normal, leader.xDirection, leader.blockOffset);
    if (io.since(Release::R14))
        io.real(leader.annotationOffset);
    if (io.before(Release::R2000))
        io.real(sizes.gap);
    io.real(leader.annotationHeight, leader.annotationWidth);
    io.bit(leader.isHookAlongX, leader.hasArrowHead);
    io.bitShort(unused(0));
    if (io.before(Release::R2000)) {
        io.real(sizes.arrow);
        io.bit(unused(false), unused(false));
        io.bitShort(unused(0), leader.byBlockColor);
    }
    io.bit(unused(false), unused(false));
    io.hardPointer(leader.annotation, leader.style);
    // Must stay last: the hook depends on the vertices, the direction, the annotation and the
    // style, all of which are in place only now.
    if constexpr (Io::kReading)
        addHookLine(subject, io.context().database);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbTolerance> subject)
{
    auto& tolerance = subject.fields();
    // From R2000 on the sizes are left out altogether. Before that a reader must still step over
    // them to reach the location.
    if (io.before(Release::R2000)) {
        RepeatedSizes sizes = repeatedSizes(io, subject);
        io.bitShort(unused(0));
        io.real(sizes.text, sizes.gap);
    }
    io.real(tolerance.location, tolerance.direction, tolerance.normal);
    io.text(tolerance.text);
    io.hardPointer(tolerance.style);
}

} // namespace zkx::dwg
