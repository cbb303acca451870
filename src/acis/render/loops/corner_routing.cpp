/*
 * Breaks up loop steps that jump across both seams at once, on surfaces closed in u and v. Extra
 * vertices at corners of the parameter rectangle turn such a step into one jump in u followed by
 * one in v.
 */
#include "acis/render/loops/loop_repairs.h"
#include "acis/render/loops/surface_queries.h"

namespace zkx::mesh {

void routeCornerCrossings(TrimLoopSet& set)
{
    const SurfaceFrame frame(set.tessellator());
    if (!frame.closedU || !frame.closedV)
        return;
    const auto nearestCorner = [&](const OdGePoint2d& q) {
        return OdGePoint2d{std::abs(frame.uHi - q.x) <= std::abs(frame.uLo - q.x) ? frame.uHi : frame.uLo,
                           std::abs(frame.vHi - q.y) <= std::abs(frame.vLo - q.y) ? frame.vHi : frame.vLo};
    };
    for (stLoop& loop : set.loops) {
        OdArray<LoopVertexHandle>& v = loop.vertices;
        for (std::size_t i = 0; i < v.size();) {
            // For the first vertex this is the last one, so the step that closes the loop is
            // examined too.
            const LoopVertexHandle c = v[i], p = v[i == 0 ? v.size() - 1 : i - 1];
            if (!(std::abs(p->uv.x - c->uv.x) > frame.jumpU && std::abs(p->uv.y - c->uv.y) > frame.jumpV)) {
                ++i;
                continue;
            }
            const OdGePoint2d pc = nearestCorner(p->uv), cc = nearestCorner(c->uv);
            const bool pAt = p->uv.isEqualTo(pc), cAt = c->uv.isEqualTo(cc);
            // With bounds 0 and 6, a step from (6,6) to (0,0) goes by way of (0,6).
            const OdGePoint2d across{cc.x, pc.y};
            std::vector<LoopVertexHandle> route;
            if (pAt && cAt)
                route = {set.vertexPool().newVertex(across, p->pointIndex),
                         set.vertexPool().newVertex(across, p->pointIndex)};
            else if (pAt)
                route = {set.vertexPool().newVertex(across, p->pointIndex),
                         set.vertexPool().newVertex(cc, p->pointIndex)};
            else if (cAt)
                route = {set.vertexPool().newVertex(pc, c->pointIndex),
                         set.vertexPool().newVertex(across, c->pointIndex),
                         set.vertexPool().newVertex(across, c->pointIndex)};
            // Where neither end lies at a corner, the step is left as it is.
            if (route.empty()) {
                ++i;
                continue;
            }
            // The index stays put, so the new steps are examined as well; each now jumps in one
            // direction at most and is passed over.
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), route.begin(), route.end());
        }
    }
}

} // namespace zkx::mesh
