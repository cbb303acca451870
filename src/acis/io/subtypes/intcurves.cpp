/*
 * Stores curves defined by a procedure, mostly as the shared curve data followed by what the
 * subtype adds. Reading and writing run through the same calls, so moving one changes the layout
 * for both. Parameter queries rest on the approximation and throw when it is null.
 */
#include "acis/io/subtypes/intcurves.h"

#include "acis/io/exception.h"
#include "acis/io/field_io.h"

namespace zkx::ACIS {

BS3_Curve& Int_cur::newBsCurve()
{
    return bsCurve = BS3_Curve();
}

const BS3_Curve& Int_cur::approximation() const
{
    if (bsCurve.kind == SplineKind::Null)
        throwMissing("the curve is saved without its approximation");
    return bsCurve;
}

void Int_cur::transfer(FieldIo& io)
{
    if (io.since(500))
        io(saveLevel);
    // Below version 500 no level is stored, so the full form is used whatever `saveLevel` holds.
    if (io.before(500) || saveLevel == AUXEnumSave_Approx_Level::Full)
        io.line(bsCurve, fitTolerance);
    else if (saveLevel == AUXEnumSave_Approx_Level::Summary)
        io(summary, fitTolerance, closure);
    else
        io(range, closure);

    io.line(surface1);
    io.line(surface2);
    io.line(pcurve1);
    io.line(pcurve2);
    if (io.since(107))
        io.line(secondRange);
    io(discontinuities);
}

void Exact_int_cur::transfer(FieldIo& io)
{
    Int_cur::transfer(io);
    if (io.since(201))
        io(exactRange);
}

void Surf_int_cur::transfer(FieldIo& io)
{
    Int_cur::transfer(io);
    if (io.since(105))
        io(surfSide);
}

void Spring_int_cur::transfer(FieldIo& io)
{
    Int_cur::transfer(io);
    io(side);
}

void Law_int_cur::transfer(FieldIo& io)
{
    Int_cur::transfer(io);
    if (io.before(500)) {
        // With both ends at 0 and an approximation of length 2.5, 0 and 2.5 are written.
        if (!io.reading() && rangeEnd == rangeStart)
            rangeEnd = rangeStart + paramLength();
        io(rangeStart, rangeEnd);
    }
    io(law, laws);
}

void Offset_int_cur::transfer(FieldIo& io)
{
    Int_cur::transfer(io);
    io(curve, distance1, distance2, normal);
    if (io.since(202))
        return io(law1, law2);

    io(value1, value2);
    // A curve read from old data gets laws too, so it can be written from version 202 on: a value
    // of 3 becomes the constant law 3.
    if (io.reading()) {
        law1 = LawDef::constant(value1);
        law2 = LawDef::constant(value2);
    }
}

void Exp_par_cur::transfer(FieldIo& io)
{
    io.line(bs2Curve, fitTolerance);
    io.line(surface);
}

} // namespace zkx::ACIS
