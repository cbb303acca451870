/*
 * Samples the edges of a body into one pool of points and records, for each coedge on a face of
 * the table, its uv points with their pool indices. For one edge, the faces are collected first,
 * then the curve with an ascending range, then the first samples; an EdgeSampler refines these,
 * and the surviving samples are traced once for all sides. Each trace is turned into its coedge's
 * direction before it is stored under the coedge's record index. The pool, the vertex indices and
 * the point budget carry over from edge to edge, and find has nothing to return until the edges
 * are sampled.
 */
#include "acis/render/edges/edge_sample_store.h"

#include "acis/render/brep/traversers.h"
#include "acis/render/edges/edge_range.h"

namespace zkx {
namespace {

/// Without a curve, all that is known of an edge is where its vertices are.
std::vector<EdgeSampler::Sample> sampleCurvelessEdge(const OdBrVertex& first, const OdBrVertex& last)
{
    std::vector<EdgeSampler::Sample> samples(2);
    if (first.getPoint(samples.front().point) != OdBrResult::Ok ||
        last.getPoint(samples.back().point) != OdBrResult::Ok)
        samples.clear();
    return samples;
}

bool edgeFacesNeedNoGrid(const std::vector<EdgeSampler::FaceView>& faces)
{
    return std::none_of(faces.begin(), faces.end(), [](const auto& face) { return face.tessellator->needsGrid(); });
}

} // namespace

void EdgeSampleStore::sampleBrepEdges(const OdBrBrep& brep)
{
    for (const OdBrEdge& edge : OdBrBrepEdgeTraverser(brep))
        sampleEdge(edge);
}

const CoedgeSamples* EdgeSampleStore::find(const OdBrCoEdge& coedge) const
{
    const auto found = coedges_.find(coedge.recordIndex());
    return found == coedges_.end() ? nullptr : &found->second;
}

EdgeSampleStore::EdgeRun EdgeSampleStore::runOf(const OdBrEdge& edge)
{
    EdgeRun run{nullptr, {}, edge.getVertex1(), edge.getVertex2(), edge.isForward()};
    if (edge.getCurve(run.curve) == OdBrResult::Ok)
        run.range = edgeParameterRange(edgeEndPointsAlongCurve(edge), *run.curve);
    // A range of no finite length can't be sampled, so the edge is then treated as one without a
    // curve.
    if (!std::isfinite(run.range.length()))
        run.curve.reset();
    if (run.range.length() < 0) {
        run.range = {run.range.upperBound(), run.range.lowerBound()};
        // Flipping the flag with the range keeps `first` at the lower bound: 7 to 3 becomes 3 to
        // 7, and the vertices change places below.
        run.isForward = !run.isForward;
    }
    if (!run.isForward)
        std::swap(run.first, run.last);
    return run;
}

EdgeSampling EdgeSampleStore::samplingOf(const EdgeRun& run, bool facesNeedGrid) const
{
    // The order of the tests matters: a deviation function overrides the settings, and a face that
    // needs a grid overrides the segment count, as its edges are refined later by the grid's step.
    const TessellationSettings& settings = faceTable_.task().settings;
    if (deviation_)
        return {.deviation = deviation_(run.curve->evalPoint(run.range.lowerBound()))};
    if (facesNeedGrid)
        return {};
    if (settings.edgeSegmentCount == 0)
        return {.deviation = 0};
    // The lower limit is applied last and so wins: a count of 3 gives 6, 500 under a cap of 100
    // gives 100, and a cap of 4 still gives 6.
    return {.count = std::max<std::size_t>(std::min(settings.edgeSegmentCount, settings.maxSamplesPerEdge),
                                           EdgeSampling::kFewestSamples)};
}

/// The ends are the vertices themselves, which a fitted curve may miss.
std::vector<EdgeSampler::Sample> EdgeSampleStore::firstSamples(const EdgeRun& run, bool facesNeedGrid)
{
    if (!run.curve)
        return sampleCurvelessEdge(run.first, run.last);
    std::vector<EdgeSampler::Sample> samples;
    for (double t : sampleEdgeCurve(*run.curve, run.range, samplingOf(run, facesNeedGrid)))
        samples.push_back({t, run.curve->evalPoint(t)});
    run.first.getPoint(samples.front().point);
    run.last.getPoint(samples.back().point);
    return samples;
}

EdgeSampleStore::EdgeSides EdgeSampleStore::sidesOf(const OdBrEdge& edge)
{
    EdgeSides sides;
    for (const OdBrCoEdge& coedge : OdBrEdgeCoEdgeTraverser(edge)) {
        // Coedges and faces are appended together, so one index serves both lists; later steps
        // rely on this.
        if (const wrSurface* tessellator = faceTable_.find(coedge.getLoop().getFace())) {
            sides.coedges.push_back(coedge);
            sides.faces.push_back({tessellator});
            budget_.grantForElement();
        }
    }
    return sides;
}

/// A NURBS face follows the edge by its parameter curve, where that agrees with the edge.
void EdgeSampleStore::attachParamCurves(const EdgeRun& run, EdgeSides& sides)
{
    for (std::size_t i = 0; i < sides.faces.size() && run.curve; ++i) {
        EdgeSampler::FaceView& face = sides.faces[i];
        if (face.tessellator->surface().type() == OdGeEntityType::NurbSurface)
            face.parameterCurve = usableParamCurve(sides.coedges[i], *run.curve, run.range, *face.tessellator);
    }
}

/// The samples in the order of the edge, as each face sees them; the ends are its vertices' points.
std::vector<CoedgeSamples> EdgeSampleStore::traceSides(const EdgeRun& run, EdgeSampler& sampler, std::size_t sideCount,
                                                       std::size_t lastNumber)
{
    std::vector<CoedgeSamples> traces(sideCount);
    // These are sample numbers, not positions along the edge. Inserted samples have numbers above
    // lastNumber, so 0 and lastNumber still mean the two vertices.
    for (std::size_t number : sampler.run()) {
        const OdGePoint3d& point = sampler.sample(number).point;
        // The index is made once per sample and then given to every side, which is what makes the
        // neighbouring faces share the point.
        const int index = number == 0            ? vertexPointIndex(run.first, point)
                          : number == lastNumber ? vertexPointIndex(run.last, point)
                                                 : appendPoolPoint(point);
        for (std::size_t i = 0; i < traces.size(); ++i)
            traces[i].push_back({sampler.uvOf(i, number), index});
    }
    return traces;
}

void EdgeSampleStore::sampleEdge(const OdBrEdge& edge)
{
    EdgeSides sides = sidesOf(edge);
    if (sides.faces.empty())
        return;
    const EdgeRun run = runOf(edge);
    attachParamCurves(run, sides);
    std::vector<EdgeSampler::Sample> samples = firstSamples(run, !edgeFacesNeedNoGrid(sides.faces));
    if (!budget_.take(samples.size() * sides.faces.size()))
        samples = sampleCurvelessEdge(run.first, run.last);
    // The sampler numbers its own samples from here on. With no samples the value wraps round, but
    // the order is then empty and nothing is compared with it.
    const std::size_t lastNumber = samples.size() - 1;

    EdgeSampler sampler(samples.empty() ? nullptr : run.curve.get(), samples, std::move(sides.faces),
                        faceTable_.task().settings.maxSamplesPerEdge, budget_);
    // The faces have been moved into the sampler, so the coedges give the number of sides.
    std::vector<CoedgeSamples> traces = traceSides(run, sampler, sides.coedges.size(), lastNumber);
    for (std::size_t i = 0; i < traces.size(); ++i) {
        // A trace follows the run, which may go against the edge: a coedge with the edge on a run
        // that is not forward is reversed, while two equal flags leave the order alone.
        if (sides.coedges[i].isWithEdge() != run.isForward)
            std::reverse(traces[i].begin(), traces[i].end());
        // An edge whose vertices gave no points still gets an entry, so find returns an empty
        // trace for it and not null.
        coedges_.emplace(sides.coedges[i].recordIndex(), std::move(traces[i]));
    }
}

int EdgeSampleStore::appendPoolPoint(const OdGePoint3d& point)
{
    pointPool_.push_back(point);
    return static_cast<int>(pointPool_.size()) - 1;
}

// Edges that meet at a vertex get the same index as long as they bring exactly the same point, and
// so do both ends of a closed edge. A differing point is appended and becomes the one remembered.
int EdgeSampleStore::vertexPointIndex(const OdBrVertex& vertex, const OdGePoint3d& point)
{
    const auto [known, isNew] = vertexPoints_.try_emplace(vertex.recordIndex());
    // A new entry holds index 0, which says nothing about this vertex and may not exist in the
    // pool yet, so isNew has to be tested first.
    if (isNew || pointPool_[known->second] != point)
        known->second = appendPoolPoint(point);
    return known->second;
}

} // namespace zkx
