/*
 * Maps hatches to DXF groups and back, from the plane and the boundary loops to the pattern, seed
 * points and gradient. A loop is either a polyline or a list of edges, and an edge is a variant
 * whose alternative is chosen from its type before its own groups are read. The same codes recur
 * in different parts of the record, so the order of calls matters, and loops and seed points are
 * looked for only within their own stretch of groups. Elliptic edges also need their angles
 * converted between the file and memory.
 */
#include "kit/db/entities/hatch.h"

#include "kit/dxf/description.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

/// The angle of the point at `angle` on a circle once that is stretched by `factor` along y. Whole turns are kept.
double stretchedAngle(double angle, double factor)
{
    // The negated comparison also catches NaN, and the second test catches the infinite factor
    // that a ratio of 0 gives when reading.
    if (!(factor > 0) || !std::isfinite(factor))
        return angle;
    // The arc tangent loses whole turns, so only the shift from the old angle is used, folded to
    // at most half a turn. With a factor of 0.5, 45 degrees becomes about 26.57 and 405 becomes
    // about 386.57.
    const double shift = std::remainder(std::atan2(factor * std::sin(angle), std::cos(angle)) - angle, kTwoPi);
    constexpr double kNoise = 1e-12;
    // Quarter turns don't move under the stretch, and dropping the noise returns them exactly as
    // they came.
    return std::abs(shift) < kNoise ? angle : angle + shift;
}

/// The file has the polar angle where the edge has a parameter.
void transferParameter(const Input& in, int groupCode, double& parameter, double ratio)
{
    in.angle(groupCode, parameter);
    // The inverse factor undoes what the writer does: with a ratio of 0.5, 45 degrees is written
    // as about 26.57, and a factor of 2 brings it back to 45.
    parameter = stretchedAngle(parameter, 1 / ratio);
}

void transferParameter(const Output& out, int groupCode, double parameter, double ratio)
{
    out.angle(groupCode, stretchedAngle(parameter, ratio));
}

void transferControlPoints(const Input& in, HatchSplineEdge& edge)
{
    in.values(10, edge.controlPoints);
    in.values(42, edge.weights);
    // The flag must have been read before this. It survives only with one weight for each control
    // point, and is cleared together with the weights, so an edge that was read has weights only
    // if it is rational.
    edge.isRational = edge.isRational && edge.weights.size() == edge.controlPoints.size();
    if (!edge.isRational)
        edge.weights.clear();
}

void transferControlPoints(const Output& out, const HatchSplineEdge& edge)
{
    for (std::size_t i = 0; i < edge.controlPoints.size(); ++i) {
        out.value(10, edge.controlPoints[i]);
        // A rational edge writes a weight for each point, and one that is missing counts as 1.
        if (edge.isRational)
            out.value(42, i < edge.weights.size() ? edge.weights[i] : 1.0);
    }
}

/// The versions written here have no fit points in an edge: the control points are made through them first.
void transferFitPoints(const Input& in, HatchSplineEdge& edge)
{
    in.values(11, edge.fitPoints);
    in.value(12, edge.startTangent);
    in.value(13, edge.endTangent);
}

void transferFitPoints(const Output&, const HatchSplineEdge&) {}

void transfer(const auto& io, Is<HatchLineEdge> auto& edge)
{
    io.value(10, edge.start);
    io.value(11, edge.end);
}

void transfer(const auto& io, Is<HatchArcEdge> auto& edge)
{
    io.value(10, edge.center);
    io.value(40, edge.radius);
    io.angle(50, edge.startAngle);
    io.angle(51, edge.endAngle);
    io.value(73, edge.isCounterClockwise);
}

void transfer(const auto& io, Is<HatchEllipseEdge> auto& edge)
{
    io.value(10, edge.center);
    io.value(11, edge.majorAxis);
    io.value(40, edge.radiusRatio);
    transferParameter(io, 50, edge.startParam, edge.radiusRatio);
    transferParameter(io, 51, edge.endParam, edge.radiusRatio);
    io.value(73, edge.isCounterClockwise);
}

void transfer(const auto& io, Is<HatchSplineEdge> auto& edge)
{
    io.value(94, edge.degree);
    io.value(73, edge.isRational);
    io.value(74, edge.isPeriodic);
    io.constant(95, edge.knots.size());
    io.constant(96, edge.controlPoints.size());
    io.values(40, edge.knots);
    transferControlPoints(io, edge);
    transferFitPoints(io, edge);
}

/// Files number the kinds of edge from 1, in the order of the variant.
HatchEdge edgeOfType(int type)
{
    // Any number but 2, 3 and 4, 0 included, gives a line.
    switch (type) {
    case 2: return HatchArcEdge();
    case 3: return HatchEllipseEdge();
    case 4: return HatchSplineEdge();
    default: return HatchLineEdge();
    }
}

void transfer(const auto& io, Is<HatchEdge> auto& edge)
{
    // The alternative has to be in place before the visit, because it decides which groups are
    // read.
    if constexpr (kReads<decltype(io)>)
        edge = edgeOfType(io.get(72, 0));
    // An ellipse has index 2 in the variant and is written as 3, which `edgeOfType` turns back
    // into an ellipse.
    io.constant(72, edge.index() + 1);
    std::visit([&](auto& alternative) { transfer(io, alternative); }, edge);
}

void transferVertices(const auto& io, auto& loop)
{
    // A single bulge makes each vertex of the loop write one, zeros included, as group 72 speaks
    // for the whole loop.
    const bool hasBulges = std::ranges::any_of(loop.vertices, [](const HatchVertex& v) { return v.bulge != 0; });
    io.constant(72, hasBulges);
    io.value(73, loop.isClosed);
    io.constant(93, loop.vertices.size());
    io.list(10, loop.vertices, [&](const auto& io, auto& vertex) {
        io.value(10, vertex.point);
        if (io.writesIf(hasBulges))
            io.value(42, vertex.bulge);
    });
}

void transfer(const auto& io, Is<HatchLoop> auto& loop)
{
    // The type has to come first, since on reading the branch below can go only by what is already
    // there. The branch also changes what the codes mean: 72 tells of bulges in a polyline but
    // gives the type of an edge, and 93 counts vertices or edges.
    io.value(92, loop.type);
    if (loop.isPolyline()) {
        transferVertices(io, loop);
    } else {
        io.constant(93, loop.edges.size());
        io.list(72, loop.edges, [](const auto& io, auto& edge) { transfer(io, edge); });
    }
    io.references(330, loop.sources, 97);
}

void transfer(const auto& io, Is<OdHatchPatternLine> auto& line)
{
    io.angle(53, line.angle);
    io.value(43, line.base.x);
    io.value(44, line.base.y);
    io.value(45, line.offset.x);
    io.value(46, line.offset.y);
    io.constant(79, line.dashes.size());
    io.values(49, line.dashes);
}

void transferPattern(const auto& io, auto& f)
{
    io.value(75, f.style);
    io.value(76, f.patternType);
    // A solid fill writes no angle, scale or lines, so `isSolidFill` must be settled before this
    // is called.
    if (io.writesIf(!f.isSolidFill)) {
        io.angle(52, f.patternAngle);
        io.value(41, f.patternScale);
        io.value(77, f.patternDouble);
        io.constant(78, f.patternLines.size());
        io.list(53, f.patternLines, [](const auto& io, auto& line) { transfer(io, line); });
    }
}

void transfer(const auto& io, Is<HatchGradient> auto& gradient)
{
    io.value(450, gradient.isOn);
    io.constant(451, 0);
    io.value(460, gradient.angle);
    io.value(461, gradient.shift);
    io.value(452, gradient.isSingleColor);
    io.value(462, gradient.tint);
    io.constant(453, gradient.stops.size());
    // Each stop gives its color twice, under 63 and as a true color under 421.
    io.list(463, gradient.stops, [](const auto& io, auto& stop) {
        io.value(463, stop.position);
        io.value(63, stop.color);
        io.trueColor(421, stop.color);
    });
    io.value(470, gradient.name);
}

void transferPlane(const auto& io, auto& f)
{
    // The elevation is the z of a point whose x and y are 0, so the reader needs only group 30,
    // while the writer gives the whole point: an elevation of 5 is written as (0, 0, 5).
    if constexpr (kReads<decltype(io)>) {
        io.value(30, f.elevation);
        io.normal(f.normal);
    } else {
        io.value(10, OdGePoint3d{0, 0, f.elevation});
        io.value(code::kNormal, f.normal);
    }
}

void transfer(const auto& io, Is<OdDbHatch> auto& hatch)
{
    auto& f = hatch.fields();
    io.marker("AcDbHatch");
    transferPlane(io, f);
    io.value(2, f.patternName);
    // The name gives a first answer, which group 70, read next, can replace. In the other order
    // the name would override the group.
    if constexpr (kReads<decltype(io)>)
        f.isSolidFill = equalsIgnoreCase(f.patternName, OdDbHatch::kSolidName);
    io.value(70, f.isSolidFill);
    io.value(71, f.isAssociative);

    io.constant(91, f.loops.size());
    // The loops end where the pattern or the seed points begin. Without that bound the last loop
    // would run on into the seed points, whose code 10 is also that of its vertices.
    io.from({92}).until({75, 76, 78, 98}).list(92, f.loops, [](const auto& io, auto& loop) { transfer(io, loop); });
    transferPattern(io, f);

    // The pixel size is written only if at least one loop is marked as derived.
    if (io.writesIf(std::ranges::any_of(f.loops, [](const HatchLoop& l) { return l.type & HatchLoop::kDerived; })))
        io.value(47, f.pixelSize);
    io.constant(98, f.seedPoints.size());
    // Starting at 98 keeps out the points of the loops and of the elevation, which also have code
    // 10.
    io.from({98}).values(10, f.seedPoints);
    if (io.since(R2004))
        io.sparse({450}, f.gradient, [&](auto& gradient) { transfer(io, gradient); });
}

constexpr auto kDescriptions = describe<OdDbHatch>([](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> hatchDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
