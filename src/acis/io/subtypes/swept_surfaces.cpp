/*
 * Moves the fields of four spline surface subtypes between a stream and memory. Each transfer
 * method serves reading and writing through one FieldIo, so the order of its calls is the stored
 * layout and the version tests decide which fields take part. The place of the base fields
 * differs: Spl_sur::transfer comes first for the tube and last for the sweep and the skin, while
 * the pipe doesn't call it.
 */
#include "acis/io/subtypes/swept_surfaces.h"

#include "acis/io/field_io.h"

#include <algorithm>

namespace zkx::ACIS {
namespace {

/// A count and a line break, then the entries of the list, which reading first resizes to that count.
template <class Item, class Resize, class TransferItem>
void transferList(FieldIo& io, std::vector<Item>& list, Resize resize, TransferItem transferItem)
{
    auto count = static_cast<std::int32_t>(list.size());
    io.line(count);
    if (io.reading()) {
        // A negative count is announced as 0, since the cast alone would turn -1 into 2^64 - 1.
        io.expectValues(static_cast<std::uint64_t>(std::max(count, 0)));
        resize(count);
    }
    for (Item& item : list)
        transferItem(item);
}

} // namespace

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
        // Formats before 500 hold neither interval, so reading derives both; pipeRange and
        // pipeCurve1 must have been read by then.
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

void Skin_spl_sur::resizeSections(std::int32_t count)
{
    if (count >= 0)
        sections.resize(static_cast<std::size_t>(count));
}

void Skin_spl_sur::resizeCurves(std::int32_t count)
{
    if (count < 0)
        return;
    const auto size = static_cast<std::size_t>(count);
    curves.resize(std::min(curves.size(), size));
    // Each new entry needs a null curve object of its own. From 3 entries to 5, the resize changes
    // nothing and this loop adds two.
    while (curves.size() < size)
        curves.push_back(createNullCurveDef());
}

void Skin_spl_sur::transfer(FieldIo& io)
{
    if (io.since(202))
        io(skin2p1Surface, arcLengthParameter, perpendicularOption);
    transferList(
        io, sections, [this](std::int32_t count) { resizeSections(count); }, [&](Section& section) { io(section); });
    if (io.since(400))
        transferList(
            io, curves, [this](std::int32_t count) { resizeCurves(count); },
            [&](CurveDefPtr& curve) { io.line(curve); });
    Spl_sur::transfer(io);
}

} // namespace zkx::ACIS
