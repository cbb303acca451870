/*
 * Clips a family of parallel lines to the loops by handing all loop segments to the hatcher as one
 * boundary.
 */
#include "acis/render/loops/loop_strokes.h"

namespace zkx {
namespace {

std::vector<OdGeBoundarySegment> buildHatchBoundary(const TrimLoopSet& set, Direction fixed)
{
    const auto withFixedFirst = [&](const LoopVertex& vertex) { return paramPoint(fixed, vertex.uv.x, vertex.uv.y); };
    // Each vertex adds one segment, the last closing its loop, so after a loop of 4 vertices the
    // next loop's first segment is number 4.
    std::vector<OdGeBoundarySegment> boundary;
    for (const stLoop& loop : set.loops)
        for (std::size_t i = 0; i < loop.size(); ++i)
            boundary.push_back({withFixedFirst(loop[i]), withFixedFirst(vertexAfter(loop, i))});
    return boundary;
}

} // namespace

std::vector<OdGeStroke> strokesInsideLoops(const TrimLoopSet& set, Direction fixed, const OdGeHatchStrokes& family,
                                           double tolerance)
{
    return odGeHatchStrokes(buildHatchBoundary(set, fixed), family, tolerance);
}

} // namespace zkx
