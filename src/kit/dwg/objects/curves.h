/*
 * Describes each geometry once for reading and writing, as a run of calls whose order is that of
 * the record. Coordinates that tend to repeat are coded against a value transferred earlier, so
 * that value must be complete before the next call uses it. Flags and counts likewise come before
 * what they govern. Values that a flag leaves out are not touched when reading, so the fields must
 * start out with the value the flag implies.
 */
#pragma once

#include "kit/db/entities/curves.h"
#include "kit/db/entities/faces.h"
#include "kit/db/entities/mline.h"
#include "kit/dwg/fields/field_io.h"

/// The descriptions of points, curves, faces and multilines.
namespace zkx::dwg {

template <class Io> void transfer(Io& io, Ref<Io, LineFields> line)
{
    if (io.before(Release::R2000)) {
        io.real(line.start, line.end);
    } else {
        // A flat line has no z at all: from (1, 2, 0) to (1, 5, 0) only the x and y pairs follow.
        // A reader then keeps the z values that the fields started with.
        bool isFlat = line.start.z == 0 && line.end.z == 0;
        io.bit(isFlat);
        const auto bothEnds = [&](auto& start, auto& end) {
            io.rawReal(start);
            io.patched(end, start);
        };
        // The order is by axis, both x before both y, so that each end coordinate can be coded
        // against its start.
        bothEnds(line.start.x, line.end.x);
        bothEnds(line.start.y, line.end.y);
        if (!isFlat)
            bothEnds(line.start.z, line.end.z);
    }
    io.thickness(line.thickness);
    io.extrusion(line.normal);
}

template <class Io> void transfer(Io& io, Ref<Io, PointFields> point)
{
    io.real(point.position);
    io.thickness(point.thickness);
    io.extrusion(point.normal);
    io.real(point.xAxisAngle);
}

template <class Io> void transfer(Io& io, Ref<Io, CircleFields> circle)
{
    io.real(circle.center, circle.radius);
    io.thickness(circle.thickness);
    io.extrusion(circle.normal);
}

template <class Io> void transfer(Io& io, Ref<Io, ArcFields> arc)
{
    // The cast selects the overload for circles. Without it this function would call itself
    // without end.
    transfer(io, static_cast<Ref<Io, CircleFields>>(arc));
    io.real(arc.startAngle, arc.endAngle);
}

template <class Io> void transfer(Io& io, Ref<Io, EllipseFields> ellipse)
{
    io.real(ellipse.center, ellipse.majorAxis, ellipse.normal, ellipse.radiusRatio, ellipse.startParam,
            ellipse.endParam);
}

template <class Io> void transfer(Io& io, Ref<Io, InfiniteLineFields> line)
{
    io.real(line.basePoint, line.direction);
}

/// The control points of a spline, each with its weight when `isWeighted`. `point` transfers one point.
template <class Io>
void transferControlPoints(Io& io, auto& points, Ref<Io, OdArray<double>> weights, std::size_t count, bool isWeighted,
                           auto point)
{
    std::size_t index = 0;
    io.list(points, count, [&](auto& each) {
        point(each);
        if (!isWeighted)
            return;
        // When writing, points beyond the end of the weights get 1.0. When reading, the weights
        // must start empty: each one is then appended at the index of its point, and the 1.0 is
        // replaced by the file's value.
        double weight = index < weights.size() ? weights[index] : 1.0;
        io.real(weight);
        if constexpr (Io::kReading)
            weights.push_back(weight);
        ++index;
    });
}

/// A file holds either the fit points or the control points.
template <class Io> void transfer(Io& io, Ref<Io, SplineFields> spline)
{
    enum Form : std::uint32_t { ControlPoints = 1, FitPoints = 2 };
    // At least two fit points are needed for that form; a single one is ignored and the control
    // points are written. Where fit points win, the knots, control points and flags are not
    // stored.
    Form form = spline.fitPoints.size() >= 2 ? FitPoints : ControlPoints;
    io.bitLong(form, spline.degree);
    if (form == FitPoints) {
        io.real(spline.fitTolerance, spline.startTangent, spline.endTangent);
        io.reals(spline.fitPoints, io.longCount(spline.fitPoints));
        return;
    }
    io.flag(spline.flags, SplineFields::kRational);
    io.flag(spline.flags, SplineFields::kClosed);
    io.flag(spline.flags, SplineFields::kPeriodic);
    io.real(spline.knotTolerance, spline.controlTolerance);
    // Both counts and the weight bit stand before the first list, so they cannot be fetched where
    // the lists are transferred.
    const std::size_t knotCount = io.longCount(spline.knots);
    const std::size_t pointCount = io.longCount(spline.controlPoints);
    bool isWeighted = !spline.weights.empty();
    io.bit(isWeighted);
    io.reals(spline.knots, knotCount);
    transferControlPoints(io, spline.controlPoints, spline.weights, pointCount, isWeighted,
                          [&](auto& point) { io.real(point); });
}

template <class Io> void transfer(Io& io, Ref<Io, FaceFields> face)
{
    auto& corners = face.corners;
    // Before R2000 there is no such bit, so this stays false and the edge flags are always
    // transferred. Later they are left out when they are 0.
    bool showsAllEdges = io.since(Release::R2000) && face.invisibleEdges == 0;
    if (io.before(Release::R2000)) {
        io.real(corners[0], corners[1], corners[2], corners[3]);
    } else {
        bool startsFlat = corners[0].z == 0;
        io.bit(showsAllEdges, startsFlat);
        io.rawXy(corners[0]);
        if (!startsFlat)
            io.rawReal(corners[0].z);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            io.patched(corners[i].x, corners[i - 1].x);
            io.patched(corners[i].y, corners[i - 1].y);
            // A first z of 0 was not transferred, so 0.0 stands in for it. With z values 0, 0, 5,
            // 5 the third is coded against 0 and the fourth against 5.
            io.patched(corners[i].z, i == 1 && startsFlat ? 0.0 : corners[i - 1].z);
        }
    }
    if (!showsAllEdges)
        io.bitShort(face.invisibleEdges);
}

template <class Io> void transfer(Io& io, Ref<Io, SolidFields> solid)
{
    // The record has one z for all corners. Writing takes that of the first, and reading gives it
    // to each of them.
    double elevation = solid.corners[0].z;
    io.thickness(solid.thickness);
    io.real(elevation);
    for (auto& corner : solid.corners) {
        io.rawXy(corner);
        io.assign(corner.z, elevation);
    }
    io.extrusion(solid.normal);
}

template <class Io> void transfer(Io& io, Ref<Io, MlineFields> mline)
{
    io.real(mline.scale);
    io.byte(mline.justification);
    io.real(mline.basePoint, mline.normal);
    io.bitShort(mline.flags);
    // One line count is stored for all vertices, and the longest element list gives it. Without
    // vertices, as when reading begins, the iterator is the end and must not be dereferenced,
    // hence the empty span below.
    const auto widest =
        std::ranges::max_element(mline.vertices, {}, [](const auto& vertex) { return vertex.elements.size(); });
    const std::size_t lineCount =
        io.byteCount(mline.vertices.empty() ? std::span<const MlineElement>() : std::span(widest->elements));
    io.list(mline.vertices, io.shortCount(mline.vertices), [&](auto& vertex) {
        io.real(vertex.position, vertex.direction, vertex.miter);
        io.list(vertex.elements, lineCount, [&](auto& element) {
            io.reals(element.parameters, io.shortCount(element.parameters));
            io.reals(element.fillParameters, io.shortCount(element.fillParameters));
        });
    });
    io.hardPointer(mline.style);
}

} // namespace zkx::dwg
