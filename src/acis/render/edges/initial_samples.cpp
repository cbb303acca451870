/*
 * Writes the first samples of an edge between t0 and t1, as parameters in the edge's record and
 * points in the shared pool. A line gets its two ends; other curves get even steps, or the curve's
 * own choice when no adjoining face needs a grid and the segment count is 0.
 */
#include "acis/render/brep/traversers.h"
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/loops/loop_assembly.h"

namespace zkx::mesh {
namespace {

constexpr std::uint32_t kFewestSamples = 6;
/// An edge is cut into no more pieces than a face's grid has lines each way, whatever the settings ask.
constexpr auto kMostSamples = static_cast<std::uint32_t>(kMostGridLines) + 1;

void appendSample(EdgeSamples& samples, OdArray<OdGePoint3d>& pool, const OdGeCurve3d& curve, double t)
{
    // Parameters and indices are appended in pairs, so that the same position in both lists means
    // the same sample.
    samples.params.push_back(t);
    samples.pointIndices.push_back(appendPoolPoint(pool, curve.evalPoint(t)));
}

} // namespace

bool edgeFacesNeedNoGrid(const OdBrEdge& edge, const FaceTessellatorMap& table)
{
    for (const OdBrCoEdge& coedge : OdBrEdgeCoEdgeTraverser(edge)) {
        const auto found = table.find(coedge.getLoop().getFace().recordIndex());
        // Faces outside the table have no say, so an edge with none in it counts as needing no
        // grid.
        if (found == table.end())
            continue;
        if (found->second.tessellator->needsGrid())
            return false;
    }
    return true;
}

void sampleEdgeCurve(const TessellationSettings& settings, const OdBrEdge& edge, const OdGeCurve3d& curve,
                     EdgeSamples& samples, OdArray<OdGePoint3d>& pool, const FaceTessellatorMap& table, double t0,
                     double t1)
{
    if (curve.type() == OdGeEntityType::LineSeg3d) {
        appendSample(samples, pool, curve, t0);
        appendSample(samples, pool, curve, t1);
        return;
    }
    std::uint32_t n = kFewestSamples;
    if (edgeFacesNeedNoGrid(edge, table)) {
        if (settings.edgeSegmentCount == 0) {
            std::vector<OdGePoint3d> points;
            std::vector<double> params;
            curve.getSamplePoints(t0, t1, 0.0, points, &params);
            samples.params.insert(samples.params.end(), params.begin(), params.end());
            appendPointsWithIndices(pool, points, samples.pointIndices);
            return;
        }
        // A count of 3 is raised to 6, so the division by n - 1 below never meets a zero.
        n = std::clamp(settings.edgeSegmentCount, kFewestSamples, kMostSamples);
    }
    appendSample(samples, pool, curve, t0);
    // From 0 to 10 with n = 6 the step is 2, which gives 0, 2, 4, 6, 8 and 10.
    const double step = (t1 - t0) / (n - 1);
    // The sum accumulates, so rounding may add one sample just below t1.
    double t = t0 + step;
    // The bound on i ends the loop even where the step is too small to change t.
    for (std::uint32_t i = 0; t < t1 && i < n; ++i, t += step)
        appendSample(samples, pool, curve, t);
    // The end is evaluated at t1 itself and not at the sum, so no rounding error reaches it.
    appendSample(samples, pool, curve, t1);
}

} // namespace zkx::mesh
