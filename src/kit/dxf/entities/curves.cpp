/*
 * Maps the curve entities to DXF groups and back. Most classes have one `transfer` for both
 * directions, and circles and arcs as well as rays and xlines share a helper. Where the directions
 * differ, `transferControlPoints` is overloaded on Input and Output, and an ellipse is put in
 * order once its groups are read. `curveDescriptions` hands out the table that `describe` builds
 * from these overloads.
 */
#include "kit/db/entities/curves.h"

#include "kit/db/entities/mline.h"
#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

void transfer(const auto& io, Is<OdDbLine> auto& line)
{
    auto& f = line.fields();
    io.marker("AcDbLine");
    io.optional(code::kThickness, f.thickness);
    // A line whose ends share one z goes through `position`; one from z 0 to z 5 takes `value` for
    // both ends.
    if (io.writesIf(f.start.z == f.end.z)) {
        io.position(10, f.start);
        io.position(11, f.end);
    } else {
        io.value(10, f.start);
        io.value(11, f.end);
    }
    io.normal(f.normal);
}

void transfer(const auto& io, Is<OdDbPoint> auto& point)
{
    auto& f = point.fields();
    io.marker("AcDbPoint");
    io.position(10, f.position);
    io.optional(code::kThickness, f.thickness);
    io.normal(f.normal);
    if (io.since(R10))
        io.optionalAngle(50, f.xAxisAngle);
}

void transferCircle(const auto& io, auto& f)
{
    io.marker("AcDbCircle");
    io.optional(code::kThickness, f.thickness);
    io.position(10, f.center);
    io.value(40, f.radius);
    io.normal(f.normal);
}

void transfer(const auto& io, Is<OdDbCircle> auto& circle)
{
    transferCircle(io, circle.fields());
}

// An arc is the circle's groups under the circle's marker, then its two angles under a marker of
// its own.
void transfer(const auto& io, Is<OdDbArc> auto& arc)
{
    transferCircle(io, arc.fields());
    io.marker("AcDbArc");
    io.angle(50, arc.fields().startAngle);
    io.angle(51, arc.fields().endAngle);
}

/// Some programs give the minor axis and a ratio above 1, which others refuse.
void putMajorAxisFirst(OdDbEllipse& ellipse)
{
    constexpr double kTolerance = 1e-9;
    EllipseFields& f = ellipse.fields();
    // The tolerance keeps a circle whose ratio is a hair above 1 from having its axes swapped.
    if (f.radiusRatio <= 1 + kTolerance)
        return;
    // The minor axis has to be taken while the old ratio still stands. With a major axis of length
    // 2 and a ratio of 2, the minor axis of length 4 becomes the major one and the ratio becomes
    // 0.5.
    f.majorAxis = ellipse.minorAxis();
    f.radiusRatio = 1 / f.radiusRatio;
    // Parameters count from the major axis, which has moved a quarter turn ahead, so both ends go
    // back by as much: 90 to 180 degrees becomes 0 to 90. A full ellipse keeps its ends, since
    // wrapping could bring both to the same angle.
    if (std::abs(f.endParam - f.startParam - kTwoPi) > kTolerance) {
        f.startParam = wrapAngle(f.startParam - kHalfPi);
        f.endParam = wrapAngle(f.endParam - kHalfPi);
    }
}

void transfer(const auto& io, Is<OdDbEllipse> auto& ellipse)
{
    auto& f = ellipse.fields();
    io.marker("AcDbEllipse");
    io.value(10, f.center);
    io.value(11, f.majorAxis);
    io.normal(f.normal);
    io.value(40, f.radiusRatio);
    io.value(41, f.startParam);
    io.value(42, f.endParam);
    // This has to follow the reading of the axis, normal, ratio and parameters, since it works on
    // all of them.
    if constexpr (kReads<decltype(io)>)
        putMajorAxisFirst(ellipse);
}

void transferControlPoints(const Input& in, SplineFields& f)
{
    in.values(10, f.controlPoints);
    in.values(41, f.weights);
    // Weights count only if there is one for each control point: 4 points with 3 weights give a
    // spline without weights.
    if (f.weights.size() != f.controlPoints.size())
        f.weights.clear();
}

// Each point is followed by its own weight, whereas the reader gathers the two codes separately
// and so doesn't depend on how they alternate.
void transferControlPoints(const Output& out, const SplineFields& f)
{
    for (std::size_t i = 0; i < f.controlPoints.size(); ++i) {
        out.value(10, f.controlPoints[i]);
        if (i < f.weights.size())
            out.value(41, f.weights[i]);
    }
}

void transfer(const auto& io, Is<OdDbSpline> auto& spline)
{
    auto& f = spline.fields();
    io.marker("AcDbSpline");
    // The normal is written for a planar spline only.
    if (io.writesIf(f.flags & SplineFields::kPlanar))
        io.value(code::kNormal, f.normal);
    io.value(70, f.flags);
    io.value(71, f.degree);
    io.constant(72, f.knots.size());
    io.constant(73, f.controlPoints.size());
    io.constant(74, f.fitPoints.size());
    io.value(42, f.knotTolerance);
    io.value(43, f.controlTolerance);
    if (io.writesIf(!f.fitPoints.empty()))
        io.value(44, f.fitTolerance);
    io.optional(12, f.startTangent);
    io.optional(13, f.endTangent);
    io.values(40, f.knots);
    transferControlPoints(io, f);
    io.values(11, f.fitPoints);
}

void transferInfiniteLine(const auto& io, std::string_view marker, auto& f)
{
    io.marker(marker);
    io.value(10, f.basePoint);
    io.value(11, f.direction);
}

void transfer(const auto& io, Is<OdDbRay> auto& ray)
{
    transferInfiniteLine(io, "AcDbRay", ray.fields());
}

void transfer(const auto& io, Is<OdDbXline> auto& xline)
{
    transferInfiniteLine(io, "AcDbXline", xline.fields());
}

void transfer(const auto& io, Is<MlineVertex> auto& vertex)
{
    io.value(11, vertex.position);
    io.value(12, vertex.direction);
    io.value(13, vertex.miter);
    // Group 74 opens each element and is the code the list goes by, so it has to stay the first
    // group in here.
    io.list(74, vertex.elements, [](const auto& io, auto& element) {
        io.constant(74, element.parameters.size());
        io.values(41, element.parameters);
        io.constant(75, element.fillParameters.size());
        io.values(42, element.fillParameters);
    });
}

void transfer(const auto& io, Is<OdDbMline> auto& mline)
{
    auto& f = mline.fields();
    io.marker("AcDbMline");
    io.name(2, Named::MlineStyle, f.style);
    // The style goes out twice, by name under 2 and as a reference under 340.
    io.value(340, f.style);
    io.value(40, f.scale);
    io.value(70, f.justification);
    io.value(71, f.flags);
    io.constant(72, f.vertices.size());
    // The first vertex speaks for the number of elements in all of them. Without vertices there is
    // no front to ask, and the count is 0.
    io.constant(73, f.vertices.empty() ? 0 : f.vertices.front().elements.size());
    io.value(10, f.basePoint);
    io.value(code::kNormal, f.normal);
    io.list(11, f.vertices, [](const auto& io, auto& vertex) { transfer(io, vertex); });
}

constexpr auto kDescriptions =
    describe<OdDbLine, OdDbPoint, OdDbCircle, OdDbArc, OdDbEllipse, OdDbSpline, OdDbRay, OdDbXline, OdDbMline>(
        [](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> curveDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
