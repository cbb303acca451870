/*
 * Draws the iso-lines of a body face by face. The edges of a face are sampled into loops in its
 * parameter plane, the loops are repaired and turned into boundary segments, and equally spaced
 * lines are cut to that boundary; the strokes that pass the envelope filter are drawn by the
 * face's tessellator. Lines of constant v go through the same steps with the two coordinates
 * swapped. The edge samples, the spline cache and the point pool are shared by the faces of one
 * body, while vertices and loops last for one face.
 */
#include "acis/render/isoline_output.h"

#include "acis/render/body_transform.h"
#include "acis/render/brep/edge_curves.h"
#include "acis/render/brep/traversers.h"
#include "acis/render/edge_sample_cache.h"
#include "acis/render/loops/loop_orientation.h"
#include "acis/render/loops/loop_repairs.h"
#include "acis/render/loops/trim_domain_sides.h"
#include "acis/render/tess/param_curve_checks.h"
#include "acis/render/tess/tessellator_factory.h"
#include "acis/render/wire_output.h"

namespace zkx {
namespace {

using mesh::TrimLoopSet;

/// The most that a drawing can ask for.
constexpr int kMaxIsolines = 2047;
constexpr double kStrokeTolerance = 1e-15;

bool sameCoordinate(double a, double b)
{
    return std::abs(a - b) < kZeroStep;
}

// Swaps u and v in place. The hatching cuts lines of constant x, so the swapped boundary yields
// the lines of constant v.
void transpose(std::vector<OdGeBoundarySegment>& segments)
{
    for (OdGeBoundarySegment& segment : segments) {
        std::swap(segment.start.x, segment.start.y);
        std::swap(segment.end.x, segment.end.y);
    }
}

std::vector<OdGeStroke> isolineStrokes(const std::vector<OdGeBoundarySegment>& boundary, const GridLines& family)
{
    return odGeHatchStrokes(boundary, OdGeEqualStepHatchStrokes(family.first, family.spacing), kStrokeTolerance);
}

/// Appends the face's loops to `set`, and samples their edges into the cache. Without a set, only the cache is
/// filled.
void collectIsolineLoops(const OdBrFace& face, wrSurface& tessellator, EdgeSampleCache& samples,
                         const OdGiWorldDraw& draw, double scale, TrimLoopSet* set)
{
    const bool usePcurves = faceHasUsableParamCurves(face, tessellator.surface());
    for (const OdBrLoop& loop : OdBrFaceLoopTraverser(face)) {
        if (set)
            set->beginLoop();
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(loop)) {
            const OdBrEdge edge = coedge.getEdge();
            std::unique_ptr<OdGeCurve3d> curve;
            // An edge whose curve cannot be had is still sampled, with a null curve.
            if (edge.getCurve(curve) != OdBrResult::Ok)
                curve.reset();
            const std::unique_ptr<OdGeNurbCurve2d> paramCurve =
                usePcurves ? usableParamCurve(coedge, edge, tessellator.surface(), nullptr) : nullptr;
            const EdgeEnds ends = edgeEndPoints(edge);
            // The deviation is divided by the scale of the current transform to suit the body's
            // own units: 0.5 at a scale of 10 becomes 0.05. It is asked for at the start of the
            // edge, so it has to be set anew for each edge before the points are made.
            tessellator.sampleTolerance = draw.deviation(OdGiDeviationType::Isoline, ends.start) / scale;
            samples.selectEdge(edge);
            std::vector<OdGePoint2d> points;
            tessellator.appendEdgeParamPoints(ends.start, ends.end, edge.isForward(), coedge.isWithEdge(), curve.get(),
                                              paramCurve.get(), set ? &points : nullptr);
            if (set) {
                // The points go to the loop that beginLoop() opened last.
                mesh::appendPolylineVertices(set->loops.back().vertices, points, set->vertexPool());
                set->afterEdge(false);
            }
        }
        if (set)
            set->closeLoop();
    }
}

/// Lays the loops out in the parameter rectangle and drops those that enclose nothing.
void cleanIsolineLoops(TrimLoopSet& set, mesh::TrimDomain& domain)
{
    const wrSurface& tessellator = set.tessellator();
    const bool reversed = isMeshReversed(tessellator);
    mesh::normalizeLoopsOnClosedSurface(set, reversed, mesh::kClosedSurfaceTolerance);
    mesh::orientLoops(set, tessellator);
    mesh::settleSeamPoints(set, mesh::kSeamPointTolerance);
    mesh::routeCornerCrossings(set);
    domain.cutLoopsAtSeams(set);
    // The sides of the domain and the loops have to be turned together, or their directions would
    // no longer match.
    if (reversed) {
        domain.reverseAllSides();
        set.flipLoopOrientations();
    }
    // Where the sides disagree, the loops stay as they are: iso-lines need no closed mesh.
    domain.sortAllSides();
    domain.closeDomainSides(set);
    domain.sortAllSides();
    domain.joinPiecesAlongSides(set, false);
    set.removeTinyLoops(mesh::kTinyLoopArea);
}

void drawFaceIsolines(TrimLoopSet& set, const wrSurface& tessellator, OdGiWorldDraw& draw)
{
    std::vector<std::int32_t> loopIndex;
    std::vector<OdGeBoundarySegment> boundary = buildHatchBoundary(set, loopIndex);
    if (boundary.empty())
        return;
    ParamGrid grid;
    // The first call passes no box. Only where it answers true is the grid asked for again, this
    // time for the rectangle that the loops occupy.
    if (tessellator.getIsolineGrid(nullptr, grid)) {
        const ParamBox box = set.parameterBox();
        tessellator.getIsolineGrid(&box, grid);
    }
    if (!tessellator.noIsolinesU()) {
        std::vector<OdGeStroke> strokes = isolineStrokes(boundary, grid.u);
        filterIsolineStrokes(strokes, tessellator, false);
        // Here x holds the constant u, and yLow to yHigh is the range of v.
        for (const OdGeStroke& stroke : strokes)
            tessellator.drawIsolineAlongV(stroke.x, stroke.yLow, stroke.yHigh, draw);
    }
    // From here on the boundary holds v in x and u in y, so the lines of constant u must have been
    // cut before.
    transpose(boundary);
    if (!tessellator.noIsolinesV()) {
        std::vector<OdGeStroke> strokes = isolineStrokes(boundary, grid.v);
        filterIsolineStrokes(strokes, tessellator, true);
        // After the swap x holds the constant v, and yLow to yHigh is the range of u.
        for (const OdGeStroke& stroke : strokes)
            tessellator.drawIsolineAlongU(stroke.x, stroke.yLow, stroke.yHigh, draw);
    }
}

} // namespace

// `loopIndex` must come in empty, since resizing fills only the entries it adds. The points (0,0),
// (1,0), (2,0), (2,1), (0,1), (0,0) give four segments: the last point is dropped as a repeat, the
// first two steps merge into (0,0) to (2,0), two more segments follow, and (0,1) to (0,0) closes
// the loop.
std::vector<OdGeBoundarySegment> buildHatchBoundary(const TrimLoopSet& loops, std::vector<std::int32_t>& loopIndex)
{
    std::size_t total = 0;
    for (const mesh::stLoop& loop : loops.loops)
        total += loop.vertices.size() + 1;
    std::vector<OdGeBoundarySegment> segments;
    segments.reserve(total);
    for (std::size_t i = 0; i < loops.loops.size(); ++i) {
        const OdArray<mesh::LoopVertexHandle>& vertices = loops.loops[i].vertices;
        const auto at = [&](std::size_t j) { return vertices[j]->uv; };
        std::size_t count = vertices.size();
        if (count >= 2 && at(0).isEqualTo(at(count - 1)))
            --count;
        // A single point gives no segment. Two distinct points give two, there and back.
        if (count < 2)
            continue;
        segments.push_back({at(0), at(1)});
        for (std::size_t j = 1; j + 1 < count; ++j) {
            // The comparison includes the start of the growing segment, not just the last two
            // points. Many steps, each below the tolerance, therefore cannot add up to a slanting
            // run that passes as straight.
            const OdGePoint2d start = segments.back().start, here = at(j), next = at(j + 1);
            const bool alongU = sameCoordinate(start.x, here.x) && sameCoordinate(here.x, next.x);
            const bool alongV = sameCoordinate(start.y, here.y) && sameCoordinate(here.y, next.y);
            if (alongU || alongV)
                segments.back().end = next;
            else
                segments.push_back({here, next});
        }
        segments.push_back({at(count - 1), at(0)});
        loopIndex.resize(segments.size(), static_cast<std::int32_t>(i));
    }
    return segments;
}

void filterIsolineStrokes(std::vector<OdGeStroke>& strokes, const wrSurface& tessellator, bool transposed)
{
    constexpr double kMargin = 0.01;
    const OdGeInterval& across = tessellator.envelope()[transposed ? kV : kU];
    const OdGeInterval& along = tessellator.envelope()[transposed ? kU : kV];
    // The margin is absolute, in parameter units: with an envelope from 0 to 1, a line at 1.005
    // stays and one at 1.02 goes.
    std::erase_if(strokes, [&](const OdGeStroke& stroke) {
        return !across.contains(stroke.x, kMargin) || !along.contains(stroke.yLow, kMargin) ||
               !along.contains(stroke.yHigh, kMargin) || stroke.yLow == stroke.yHigh;
    });
}

void drawIsolines(const OdBrBrep& brep, OdGiWorldDraw& draw)
{
    // With no iso-lines every face would only have its edges sampled, and draw nothing.
    const int count = std::min(draw.numberOfIsolines(), kMaxIsolines);
    if (count <= 0)
        return;
    const BodyTransformScope transform(brep, draw.geometry());
    // Read while the transform scope is in force on the same geometry. The scope lasts until the
    // function returns, so it also covers the drawing below.
    const double scale = draw.geometry().currentTransform().scale();
    OdArray<OdGePoint3d> pointPool;
    EdgeSampleCache samples;
    SplineSurfaceCache splines;
    const TessellationTask task{.settings = {}, .isolineCount = count};
    for (const OdBrFace& face : OdBrBrepFaceTraverser(brep)) {
        const std::unique_ptr<wrSurface> tessellator = createSurfaceTessellator(face, task, splines);
        // A face without a tessellator is skipped whole, and its edges are not sampled on its
        // account.
        if (!tessellator)
            continue;
        tessellator->setIsolineCount(count);
        // The tessellator keeps a pointer to the cache, which is declared outside the loop and so
        // outlives it.
        tessellator->isolineSamples = &samples;
        // A face without iso-lines only has its edges sampled, for the faces that share them.
        if (tessellator->noIsolinesU() && tessellator->noIsolinesV()) {
            collectIsolineLoops(face, *tessellator, samples, draw, scale, nullptr);
            continue;
        }
        // Declared before the set and the domain, which both work with this pool, so that it is
        // destroyed after them.
        mesh::LoopVertexPool vertices;
        TrimLoopSet set(*tessellator, pointPool, nullptr, vertices);
        mesh::TrimDomain domain(*tessellator, pointPool, nullptr, vertices);
        collectIsolineLoops(face, *tessellator, samples, draw, scale, &set);
        cleanIsolineLoops(set, domain);
        drawFaceIsolines(set, *tessellator, draw);
    }
}

} // namespace zkx
