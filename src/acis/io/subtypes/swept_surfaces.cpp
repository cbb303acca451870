#include "acis/io/subtypes/swept_surfaces.h"

#include "acis/io/field_io.h"

namespace zkx::ACIS {

void Tube_spl_sur::transfer(FieldIo& io)
{
    Spl_sur::transfer(io);
    io(tubeValue, tubeCurve);
}

void Pipe_spl_sur::transfer(FieldIo& io)
{
    io(pipeValue, pipeCurve1, pipeCurve2, pipeRange);
    if (io.since(500)) {
        io(saveLevel, uInterval, vInterval, shape);
    } else if (io.reading()) {
        uInterval = pipeRange;
        vInterval = pipeCurve1->range;
    }
    io(uDiscontinuities, vDiscontinuities);
}

void Sweep_spl_sur::transfer(FieldIo& io)
{
    io.line(firstNormal);
    io.line(sweepCurve1);
    io.line(sweepCurve2);
    io.line(secondNormal);
    io.line(sweepVector);
    io.line(sweepPoint);
    io.line(frameX, frameY, frameZ);
    if (io.since(500))
        io.line(pair3, pair4);
    else
        io.line(pair1, pair2, pair4);
    if (io.since(202))
        io(sweepLaw1, sweepLaw2, sweepLaw3);
    Spl_sur::transfer(io);
}

void Skin_spl_sur::Section::transfer(FieldIo& io)
{
    io.line(sectionValues);
    io.line(sectionCurve);
    io(sectionVector, sectionSurface, sectionDouble);
    if (io.since(400))
        io(sectionLaw);
    if (io.since(600))
        io(sectionPCurve);
}

void Skin_spl_sur::transfer(FieldIo& io)
{
    if (io.since(202))
        io(skin2p1Surface, arcLengthParameter, perpendicularOption);
    io.items(sections, io.countLine(sections.size()), [&](Section& section) { io(section); });
    if (io.since(400))
        io.items(curves, io.countLine(curves.size()), [&](CurveDefPtr& curve) { io.line(curve); });
    Spl_sur::transfer(io);
}

} // namespace zkx::ACIS
