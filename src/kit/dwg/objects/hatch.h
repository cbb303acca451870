/*
 * Files a hatch in one pass for both directions: the gradient from R2004 on, then the plane and
 * pattern name, the loops, the pattern lines and the seed points. A loop is either a polyline with
 * optional bulges or a list of edges, each behind a number for its kind. Several later fields
 * depend on earlier ones, such as the solid fill switch and the loop types, so the order matters
 * to the reader's decisions too.
 */
#pragma once

#include "kit/db/entities/hatch.h"
#include "kit/dwg/fields/appearance.h"
#include "kit/dwg/objects/curves.h"

/// The description of a hatch.
namespace zkx::dwg {

template <class Io> void transfer(Io& io, Ref<Io, HatchLineEdge> edge)
{
    io.rawReal(edge.start, edge.end);
}

template <class Io> void transfer(Io& io, Ref<Io, HatchArcEdge> edge)
{
    io.rawReal(edge.center);
    io.real(edge.radius, edge.startAngle, edge.endAngle);
    io.bit(edge.isCounterClockwise);
}

template <class Io> void transfer(Io& io, Ref<Io, HatchEllipseEdge> edge)
{
    io.rawReal(edge.center, edge.majorAxis);
    io.real(edge.radiusRatio, edge.startParam, edge.endParam);
    io.bit(edge.isCounterClockwise);
}

template <class Io> void transfer(Io& io, Ref<Io, HatchSplineEdge> edge)
{
    io.bitLong(edge.degree);
    io.bit(edge.isRational, edge.isPeriodic);
    // Both counts stand before the knots. Asking for the second one inside the call that needs it
    // would file it behind them.
    const std::size_t knotCount = io.longCount(edge.knots);
    const std::size_t pointCount = io.longCount(edge.controlPoints);
    io.reals(edge.knots, knotCount);
    transferControlPoints(io, edge.controlPoints, edge.weights, pointCount, edge.isRational,
                          [&](auto& point) { io.rawReal(point); });
}

/// A file numbers the kinds of edge from 1, in the order of HatchEdge.
inline HatchEdge edgeOfKind(std::size_t kind)
{
    switch (kind) {
    case 1: return HatchLineEdge();
    case 2: return HatchArcEdge();
    case 3: return HatchEllipseEdge();
    case 4: return HatchSplineEdge();
    default: throwMalformed("a hatch has an edge of an unknown kind");
    }
}

template <class Io> void transfer(Io& io, Ref<Io, HatchLoop> loop)
{
    // The type goes first, since a reader has to choose between polyline and edges before it knows
    // anything else of the loop.
    io.bitLong(loop.type);
    if (loop.isPolyline()) {
        // One bulge makes all vertices file theirs: bulges of 0, 0.5 and 0 are filed as three
        // numbers. If all are zero, none is filed. A reader's first value means nothing and is
        // replaced by the bit.
        bool hasBulges =
            std::ranges::any_of(loop.vertices, [](const HatchVertex& vertex) { return vertex.bulge != 0; });
        io.bit(hasBulges, loop.isClosed);
        io.list(loop.vertices, io.longCount(loop.vertices), [&](auto& vertex) {
            io.rawReal(vertex.point);
            if (hasBulges)
                io.real(vertex.bulge);
        });
    } else {
        io.list(loop.edges, io.longCount(loop.edges), [&](auto& edge) {
            // The variant counts from 0 and the file from 1, so a line edge, at index 0, is filed
            // as 1.
            std::size_t kind = edge.index() + 1;
            io.byte(kind);
            // A reader must switch the edge to the right alternative before the visit, or the
            // visit would read the fields of another shape.
            io.assign(edge, edgeOfKind(kind));
            std::visit([&](auto& shape) { transfer(io, shape); }, edge);
        });
    }
    io.references(ReferenceKind::SoftPointer, loop.sources, io.longCount(loop.sources));
}

/// Every hatch of 2004 has these fields, gradient or not.
template <class Io> void transferGradient(Io& io, Ref<Io, Sparse<HatchGradient>> stored)
{
    // Works on a copy, so that a reader touches the stored gradient only if it turns out to be on.
    // A plain hatch still has these fields read, but keeps no gradient.
    HatchGradient gradient = stored.get();
    io.bitLong(gradient.isOn, unused(0));
    io.real(gradient.angle, gradient.shift);
    io.bitLong(gradient.isSingleColor);
    io.real(gradient.tint);
    io.list(gradient.stops, io.longCount(gradient.stops), [&](auto& stop) {
        io.real(stop.position);
        transferColors(io, stop.color);
    });
    io.text(gradient.name);
    if (gradient.isOn)
        io.assign(io.edit(stored), std::move(gradient));
}

template <class Io> void transfer(Io& io, Ref<Io, HatchFields> hatch)
{
    if (io.since(Release::R2004))
        transferGradient(io, hatch.gradient);
    io.real(hatch.elevation, hatch.normal);
    io.text(hatch.patternName);
    io.bit(hatch.isSolidFill, hatch.isAssociative);
    io.list(hatch.loops, io.longCount(hatch.loops), [&](auto& loop) { transfer(io, loop); });
    io.bitShort(hatch.style, hatch.patternType);
    // A solid fill has no pattern angle, scale or lines in the file.
    if (!hatch.isSolidFill) {
        io.real(hatch.patternAngle, hatch.patternScale);
        io.bit(hatch.patternDouble);
        io.list(hatch.patternLines, io.shortCount(hatch.patternLines), [&](auto& line) {
            io.real(line.angle, line.base, line.offset);
            io.reals(line.dashes, io.shortCount(line.dashes));
        });
    }
    // Looks at the types of the loops, so the loops must have been transferred above.
    if (std::ranges::any_of(hatch.loops, [](const HatchLoop& loop) { return loop.type & HatchLoop::kDerived; }))
        io.real(hatch.pixelSize);
    io.rawReals(hatch.seedPoints, io.longCount(hatch.seedPoints));
}

} // namespace zkx::dwg
