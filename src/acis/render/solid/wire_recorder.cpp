/*
 * Records wires while passing each call on to the real geometry, so that one draw both shows and
 * keeps them. A primitive is reduced to its kind, the current colour and a few points, which are
 * stored with the current placement applied. The forwarded call gets the arguments unchanged,
 * because the real geometry receives the same pushes and pops and applies them itself.
 */
#include "acis/render/solid/wire_recorder.h"

#include "kit/ge/curve3d.h"

namespace zkx {

void OdWiresWorldGeometry::record(OdModelerWire::Kind kind, OdArray<OdGePoint3d> points)
{
    // The points came by value, so moving them here leaves the caller's own untouched.
    for (OdGePoint3d& point : points)
        point.transformBy(placements_.back());
    wires_.push_back({.kind = kind, .color = traits_.color(), .points = std::move(points)});
}

void OdWiresWorldGeometry::pushModelTransform(const OdGeMatrix3d& matrix)
{
    // The top already holds all outer placements, so the product takes a point from the innermost
    // space straight to the outermost.
    placements_.push_back(placements_.back() * matrix);
    geometry_.pushModelTransform(matrix);
}

void OdWiresWorldGeometry::popModelTransform()
{
    // Each pop must answer a push, since record needs one placement to be left.
    placements_.pop_back();
    geometry_.popModelTransform();
}

void OdWiresWorldGeometry::polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal)
{
    record(OdModelerWire::Kind::Polyline, {points.begin(), points.end()});
    geometry_.polyline(points, normal);
}

void OdWiresWorldGeometry::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
    const OdGeCircArc3d whole(center, normal, radius);
    // Points at -180, -60 and 60 degrees lie 120 degrees apart, which fixes the circle.
    record(OdModelerWire::Kind::Circle, {whole.evalPoint(-kPi), whole.evalPoint(-kPi / 3), whole.evalPoint(kPi / 3)});
    geometry_.circle(center, radius, normal);
}

void OdWiresWorldGeometry::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                       const OdGeVector3d& startVector, double sweep, OdGiArcType type)
{
    const OdGeCircArc3d whole(center, normal, startVector, radius);
    // A sweep of 90 degrees is kept as its points at 0, 45 and 90; the middle one tells which way
    // round the arc runs.
    record(OdModelerWire::Kind::Arc, {whole.evalPoint(0), whole.evalPoint(sweep / 2), whole.evalPoint(sweep)});
    geometry_.circularArc(center, radius, normal, startVector, sweep, type);
}

void OdWiresWorldGeometry::circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second,
                                                const OdGePoint3d& third)
{
    record(OdModelerWire::Kind::Circle, {first, second, third});
    geometry_.circleThrough3Points(first, second, third);
}

void OdWiresWorldGeometry::circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle,
                                                     const OdGePoint3d& end, OdGiArcType type)
{
    record(OdModelerWire::Kind::Arc, {start, middle, end});
    geometry_.circularArcThrough3Points(start, middle, end, type);
}

} // namespace zkx
