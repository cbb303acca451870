#include "import/converters/chord_chaining.h"
#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "import/converters/vertex_limit.h"
#include "kit/shapes/curve_sampling.h"
#include "model/doc_hatch.h"
#include "model/matrix.h"

#include <algorithm>

namespace zkx {
namespace {

/// A circular edge becomes this many chords. Any other curve may stray by this part of its range of parameters.
constexpr double kChordsPerEdge = 64;

/// That range says little about a curve's size: this part of the size keeps a small curve round. The sampling
/// bounds the points of a huge one.
constexpr double kCoarsestDeviation = 1e-3;

double curveDeviation(double parameterRange, double size)
{
    return std::min(parameterRange / kChordsPerEdge, size * kCoarsestDeviation);
}

double deviationOf(const HatchLineEdge&)
{
    return 0;
}

double deviationOf(const HatchArcEdge& arc)
{
    const double step = sweepBetween(arc.startAngle, arc.endAngle) / kChordsPerEdge;
    return std::abs(arc.radius - arc.radius * std::cos(step / 2));
}

double deviationOf(const HatchEllipseEdge& ellipse)
{
    return curveDeviation(sweepBetween(ellipse.startParam, ellipse.endParam), ellipse.majorAxis.length());
}

/// A curve runs from the knot of its degree to the one of its number of points. Old writers store a periodic one
/// with a knot fewer: it runs over all of them. One that is fitted to its points first runs from 0 to 1.
double parameterRange(const HatchSplineEdge& spline)
{
    const OdArray<double>& knots = spline.knots;
    const std::size_t points = spline.controlPoints.size();
    const auto degree = static_cast<std::size_t>(std::max(spline.degree, 0));
    if (knots.empty())
        return 1;
    if (knots.size() == points + degree + 1)
        return knots[points] - knots[degree];
    return knots.back() - knots.front();
}

double deviationOf(const HatchSplineEdge& spline)
{
    const auto& points = spline.controlPoints.empty() ? spline.fitPoints : spline.controlPoints;
    double reach = 0;
    for (const OdGePoint2d& point : points)
        reach = std::max(reach, point.distanceTo(points.front()));
    return curveDeviation(parameterRange(spline), reach / 2);
}

std::vector<HatchVertex> outlineOfEdges(const OdArray<HatchEdge>& edges)
{
    std::vector<Chord> chords;
    for (const HatchEdge& edge : edges) {
        const double deviation = std::visit([](const auto& curve) { return deviationOf(curve); }, edge);
        const std::vector<OdGePoint2d> points = sampleHatchEdge(edge, deviation);
        for (std::size_t i = 1; i < points.size(); ++i)
            chords.push_back({points[i - 1], points[i]});
    }

    std::vector<HatchVertex> outline;
    outline.reserve(chords.size() + 1);
    for (const OdGePoint2d& point : chainSegments(chords))
        outline.push_back({point});
    return outline;
}

/// In the world, without repeated points, and closed by a copy of the first unless the loop is an open one.
DocHatchBoundary boundaryOf(std::span<const HatchVertex> outline, std::uint32_t loopType, const OdDbHatch& hatch)
{
    const Matrix4 toWorld = arbitraryAxisMatrix(toDoc(hatch.normal()));
    DocHatchBoundary boundary;
    std::vector<DocVertex>& vertices = boundary.vertices;
    vertices.reserve(outline.size() + 1);
    for (const auto& [inPlane, bulge] : outline) {
        const Point3d point = transformCoordinates(toWorld, inPlane.x, inPlane.y, hatch.elevation());
        if (!vertices.empty() && pointsEqual(point, vertices.back().point, kCoarseTolerance))
            vertices.back().bulge = bulge;
        else
            vertices.push_back({point, bulge});
    }
    if (!(loopType & HatchLoop::kNotClosed))
        vertices.push_back(vertices.front());
    thinToVertexLimit(vertices);

    if (loopType & (HatchLoop::kTextBox | HatchLoop::kOutermost))
        boundary.flags = DocHatchBoundary::kOutermost;
    return boundary;
}

void convertLoops(const OdDbHatch& source, DocHatch& hatch)
{
    const auto append = [&](std::span<const HatchVertex> outline, std::uint32_t loopType) {
        if (outline.size() > 1)
            hatch.boundaries.push_back(boundaryOf(outline, loopType, source));
    };
    for (const HatchLoop& loop : source.loops()) {
        if (loop.type & HatchLoop::kDuplicate)
            continue;
        if (loop.isPolyline())
            append(loop.vertices, loop.type);
        else
            append(outlineOfEdges(loop.edges), loop.type);
    }
}

/// A fill that the extended data gave keeps its name, scale and angle.
void convertFill(const OdDbHatch& source, DocFill& fill)
{
    const auto setKind = [&](std::int16_t kind) { fill.kind = kind | DocFill::kFromDrawingFlag; };
    if (fill.kind == DocFill::kNone) {
        setKind(DocFill::kNamedPattern);
        fill.patternName = source.patternName();
        fill.patternScale = source.patternScale();
        fill.patternAngle = source.patternAngle();
    }
    if (equalsIgnoreCase(fill.patternName, OdDbHatch::kSolidName))
        setKind(DocFill::kSolid);
    else if (equalsIgnoreCase(fill.patternName, OdDbHatch::kUserName))
        setKind(source.patternDouble() ? DocFill::kUserCrossHatch : DocFill::kUserLines);

    fill.patternLines.count = 0;
    if (!source.patternDefinitions().empty())
        fill.patternLines.bytes.clear();
    for (const OdHatchPatternLine& line : source.patternDefinitions())
        fill.patternLines.append({line.angle, toDoc(line.base), toDoc(line.offset), line.dashes});
}

} // namespace

void OdDbHatch_Dumper::convert(const OdDbHatch& source, ImportContext& context) const
{
    auto hatch = startEntity<DocHatch>(source, context);
    convertLoops(source, hatch);
    convertFill(source, hatch.fill);
    context.store(hatch);
}

} // namespace zkx
