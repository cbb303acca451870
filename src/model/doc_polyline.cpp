/*
 * Transfers polylines and meshes, and turns a straight two-vertex segment with unequal widths into
 * a closed, filled outline. A polyline's fill is split around its vertices in the stream, so its
 * two halves and the vertices have to keep their order. The outline takes the place of the
 * original vertices in the same object.
 */
#include "model/doc_polyline.h"

#include "model/matrix.h"
#include "platform/exchange_archive.h"

#include <algorithm>

namespace zkx {
namespace {

/// Appends the corners at one end of a wide segment, beginning with the one `firstSide` away from `direction`.
void appendEnd(std::vector<DocVertex>& outline, const Point3d& end, double direction, double width, double firstSide)
{
    // An end without width gives one corner, so the outline becomes a triangle.
    if (nearlyEqual(width, 0, kFineTolerance)) {
        outline.push_back({end});
        return;
    }
    outline.push_back({polarPoint(end, direction + firstSide, width * 0.5)});
    outline.push_back({polarPoint(end, direction - firstSide, width * 0.5)});
}

} // namespace

void DocPolyline::Serialize(ExchangeArchive& archive)
{
    archive.requireStorable<std::int16_t>(vertices.size());
    DocEntity::Serialize(archive);
    archive.transfer(curveKind, flags);
    fill.serializeHead(archive);
    archive.transferCounted<std::int16_t>(vertices);
    fill.serializeTail(archive);
}

bool DocPolyline::isPlanar() const
{
    if (vertices.empty())
        return true;
    const ObjectSystem plane(extrusion);
    // The others are measured against the first vertex, so one vertex alone is planar.
    const double height = plane.toObject(vertices.front().point).z;
    return std::all_of(vertices.begin() + 1, vertices.end(), [&](const DocVertex& vertex) {
        return nearlyEqual(plane.toObject(vertex.point).z, height, kCoarseTolerance);
    });
}

void DocPolyline::buildWidthOutline(double startWidth, double endWidth, std::uint32_t userOption)
{
    if (vertices.size() != 2)
        return;
    // Comes before the tests for plan and bulge, so equal widths apply to arcs and tilted segments
    // as well.
    if (nearlyEqual(startWidth, endWidth, kFineTolerance)) {
        lineWidth = startWidth;
        return;
    }
    // The second vertex's bulge would belong to a closing segment, so only the first is tested.
    if (!pointsEqual(extrusion, kPlanNormal, kFineTolerance) || vertices.front().bulge != 0)
        return;
    if (userOption == kNoOutlines) {
        lineWidth = (startWidth + endWidth) * 0.5;
        return;
    }

    const Point3d start = vertices.front().point;
    const Point3d end = vertices.back().point;
    const double direction = angle2d(start, end);
    vertices.clear();
    // From (0,0) to (10,0) with widths 2 and 4 the corners are (0,1), (0,-1), (10,-2) and (10,2).
    // Beginning on the opposite side at the end keeps the edges from crossing.
    appendEnd(vertices, start, direction, startWidth, kShortHalfPi);
    appendEnd(vertices, end, direction, endWidth, -kShortHalfPi);
    setClosed(true);
    fill.kind = DocFill::kSolid;
    setDefaultColor(fill.color);
}

void DocPolyface::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transferCounted<std::int32_t>(vertices);
    archive.transferCounted<std::int32_t>(faces);
}

} // namespace zkx
