/*
 * Stores the definitions of simple procedural surfaces, with one routine for both reading and
 * writing, so the order of the calls is the order of the fields. The version decides where the
 * common spline data goes, or which ranges stand in its place.
 */
#include "acis/io/subtypes/basic_surfaces.h"

#include "acis/io/field_io.h"

namespace zkx::ACIS {
namespace {

/// A range as two bare numbers, of which two zeros mean that it is not known.
void transferBounds(FieldIo& io, AUXInterval& range)
{
    io(range.lower, range.upper);
    // One bound other than zero is enough: 0 and 5 become a known range, 0 and 0 do not.
    if (io.reading() && (range.lower != 0 || range.upper != 0))
        range = AUXInterval::between(range.lower, range.upper);
}

} // namespace

void Exact_spl_sur::transfer(FieldIo& io)
{
    Spl_sur::transfer(io);
    if (io.since(201))
        io(exactUInterval, exactVInterval);
}

void Off_spl_sur::transfer(FieldIo& io)
{
    io(baseSurface, offsetDistance);
    // Before version 500 these ranges stand in for the common data, so no approximation is stored.
    if (io.before(500)) {
        transferBounds(io, uInterval);
        transferBounds(io, vInterval);
    }
    io(firstSense);
    if (io.since(202))
        io(secondSense);
    if (io.since(500))
        Spl_sur::transfer(io);
}

void Sum_spl_sur::transfer(FieldIo& io)
{
    io.line();
    io.line(curve1);
    io.line(curve2);
    io.line(datumPoint);
    if (io.since(500))
        Spl_sur::transfer(io);
    else
        io(uInterval, vInterval, uDiscontinuities, vDiscontinuities);
}

std::string_view Cyl_sur::typeName(std::int32_t version) const
{
    // The name must change at the same version as the layout in `transfer`, as a reader picks the
    // class by it.
    return version < kAsmVersion ? "sumsur" : "cylsur";
}

void Cyl_sur::transfer(FieldIo& io)
{
    // Reading needs a straight curve to fill before the cast below. When writing, `curve2` must
    // already hold one, or the cast throws.
    if (io.reading())
        curve2 = createCurveDef("straight");
    else if (io.before(kAsmVersion))
        return Sum_spl_sur::transfer(io);

    auto& line = dynamic_cast<StraightDef&>(*curve2);
    io.line();
    io.line(curve1);
    io(line.direction, line.root, cylSaveLevel, uInterval, vInterval, cylShape, uDiscontinuities, vDiscontinuities);
}

void Rot_spl_sur::transfer(FieldIo& io)
{
    io.line();
    io.line(profile);
    io.line(axisPoint);
    io.line(axisDirection);
    if (io.since(500))
        return Spl_sur::transfer(io);
    io.line(uInterval, vInterval);
    io(uDiscontinuities, vDiscontinuities);
}

} // namespace zkx::ACIS
