#include "acis/render/brep/traversers.h"
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/loops/loop_assembly.h"
#include "acis/render/loops/surface_queries.h"
#include "acis/render/tess/edge_param_points.h"

#include <functional>

namespace zkx::mesh {
namespace {

constexpr double kOnSide = 1e-10;

/// From `from` to `to`, with points a tenth of a step from both ends and a step apart between.
void appendWalk(double from, double to, double step, const std::function<void(double)>& append)
{
    const double sense = to > from ? 1 : -1;
    const double length = std::abs(to - from);
    append(from);
    if (step > 1e-10 && step < length) {
        append(from + sense * 0.1 * step);
        constexpr int kMostPoints = 10000;
        double w = from + sense * step;
        append(w);
        for (int i = 0; i < kMostPoints && sense * (to - 0.1 * sense * step - (w + sense * step)) > 0; ++i) {
            w += sense * step;
            append(w);
        }
        append(to - sense * 0.1 * step);
    }
    append(to);
}

} // namespace

// The walk goes round the rectangle in the sense in which the face's outer loop runs: counter-clockwise where the
// face lies to the left of its coedges.
void appendCollapsedSidePoints(const wrSurface& tessellator, const OdGePoint3d& point, OdArray<OdGePoint2d>& output)
{
    const SurfaceFrame f(tessellator);
    const OdGePoint2d p = surfaceParamOf(tessellator.surface(), point);
    if (p.x == kUnmapped)
        return;
    const bool counterclockwise = tessellator.isMeshReversed();
    const std::size_t first = output.size();
    if (tessellator.isDegenerateSide(kUMinSide | kUMaxSide)) {
        const bool atHi = std::abs(p.x - f.uHi) < kOnSide && tessellator.isDegenerateSide(kUMaxSide);
        const bool atLo = std::abs(p.x - f.uLo) < kOnSide && tessellator.isDegenerateSide(kUMinSide);
        if (atHi || atLo) {
            const double u = atHi ? f.uHi : f.uLo;
            const bool downward = counterclockwise == atLo;
            appendWalk(downward ? f.vHi : f.vLo, downward ? f.vLo : f.vHi, tessellator.step(kV),
                       [&](double v) { output.push_back({u, v}); });
        }
    }
    if (output.size() == first && tessellator.isDegenerateSide(kVMinSide | kVMaxSide)) {
        const bool atHi = std::abs(p.y - f.vHi) < kOnSide && tessellator.isDegenerateSide(kVMaxSide);
        const bool atLo = std::abs(p.y - f.vLo) < kOnSide && tessellator.isDegenerateSide(kVMinSide);
        if (atHi || atLo) {
            const double v = atHi ? f.vHi : f.vLo;
            const bool leftward = counterclockwise == atHi;
            appendWalk(leftward ? f.uHi : f.uLo, leftward ? f.uLo : f.uHi, tessellator.step(kU),
                       [&](double u) { output.push_back({u, v}); });
        }
    }
}

void sampleCurvelessEdge(EdgeSampleStore& store, const OdBrEdge& edge)
{
    for (const OdBrCoEdge& coedge : OdBrEdgeCoEdgeTraverser(edge)) {
        const auto entry = store.faceTable->find(coedge.getLoop().getFace().recordIndex());
        if (entry == store.faceTable->end())
            continue;
        const OdGePoint3d point = edgeEndPoints(edge).start;
        EdgeSamples samples;
        CoedgeSamples& record = samples.coedges[coedge.recordIndex()];
        record.face = &entry->second;
        appendCollapsedSidePoints(*entry->second.tessellator, point, record.uvPoints);
        const int index = appendPoolPoint(*store.pointPool, point);
        samples.pointIndices.assign(record.uvPoints.size(), index);
        if (coedge.isWithEdge() != edge.isForward())
            std::reverse(record.uvPoints.begin(), record.uvPoints.end());
        store.edges.try_emplace(edge.recordIndex(), std::move(samples));
    }
}

} // namespace zkx::mesh
