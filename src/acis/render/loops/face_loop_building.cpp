/*
 * Turns the stored edge samples of a face into closed loops in the parameter plane and enters them
 * into the edge graph. The samples are strung together coedge by coedge, then the whole set goes
 * through repairs in a fixed order. Last it takes one of two ways: cutting at the seams and
 * joining along the sides where the surface is closed in u or v, or orienting and merging where it
 * is open. The steps change one TrimLoopSet in place, along with the pools behind it.
 */
#include "acis/render/loops/face_loop_building.h"

#include "acis/render/brep/traversers.h"
#include "acis/render/loops/loop_orientation.h"
#include "acis/render/loops/loop_repairs.h"
#include "acis/render/loops/trim_domain_sides.h"

namespace zkx::mesh {
namespace {

bool meshOnOpenSurface(TrimLoopSet& set, bool reversed)
{
    if (set.removeTinyLoops(kTinyLoopArea))
        return true;
    if (set.tessellator().surface().type() == OdGeEntityType::Plane)
        orientPlanarLoops(set);
    else if (reversed)
        set.flipLoopOrientations();
    set.enterLoopEdges();
    set.mergeCoincidentLoopVertices();
    set.removeTinyLoops(kTinyLoopArea);
    return !set.loops.empty();
}

bool meshOnClosedSurface(TrimLoopSet& set, bool reversed)
{
    TrimDomain domain(set.tessellator(), set.pointPool(), set.edgePool(), set.vertexPool());
    domain.cutLoopsAtSeams(set);
    if (reversed) {
        // Crossings and loop words must turn together, or the sides would call inside what the
        // loops call outside.
        domain.reverseAllSides();
        set.flipLoopOrientations();
    }
    domain.sortAllSides();
    if (!domain.closeDomainSides(set))
        return false;
    // closeDomainSides appends its corners at the ends of the lists, while partnerOf reads
    // neighbours, so the order must be made again before the join.
    domain.sortAllSides();
    set.enterLoopEdges();
    if (!domain.joinPiecesAlongSides(set, true))
        return false;
    set.mergeCoincidentLoopVertices();
    set.removeTinyLoops(kTinyLoopArea);
    return !set.loops.empty();
}

} // namespace

bool collectFaceLoops(TrimLoopSet& set, const OdBrFace& face, const EdgeSampleStore& store)
{
    for (const OdBrLoop& brepLoop : OdBrFaceLoopTraverser(face)) {
        set.beginLoop();
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(brepLoop)) {
            const OdBrEdge edge = coedge.getEdge();
            const bool withEdge = coedge.isWithEdge(), forward = edge.isForward();
            const auto samples = store.edges.find(edge.recordIndex());
            const EdgeSamples* edgeSamples = samples == store.edges.end() ? nullptr : &samples->second;
            const CoedgeSamples* coedgeSamples = nullptr;
            if (edgeSamples)
                if (const auto found = edgeSamples->coedges.find(coedge.recordIndex());
                    found != edgeSamples->coedges.end())
                    coedgeSamples = &found->second;
            const std::size_t n = coedgeSamples ? coedgeSamples->uvPoints.size() : 0;
            // The parameter points and the point indices are parallel arrays; a coedge without
            // samples, or with counts that differ, adds no vertices, and afterEdge then returns at
            // once.
            if (n != 0 && n == edgeSamples->pointIndices.size()) {
                OdArray<LoopVertexHandle>& vertices = set.loops.back().vertices;
                vertices.reserve(vertices.size() + n);
                set.vertexPool().reserve(static_cast<int>(n));
                for (std::size_t k = 0; k < n; ++k) {
                    // The samples are read backwards when just one of the two flags is set: with n
                    // = 3, k = 0, 1, 2 reads 2, 1, 0.
                    const std::size_t i = withEdge == forward ? k : n - 1 - k;
                    vertices.push_back(
                        set.vertexPool().newVertex(coedgeSamples->uvPoints[i], edgeSamples->pointIndices[i]));
                }
            }
            set.afterEdge(edgeSamples && edgeSamples->curveIsNurbs);
        }
        set.closeLoop();
    }
    return true;
}

void orientPlanarLoops(TrimLoopSet& set)
{
    const stLoop* largest = nullptr;
    // Starting below zero lets a loop whose box has no area be chosen too; of equal boxes the
    // first wins.
    double largestArea = -1;
    for (const stLoop& loop : set.loops) {
        ParamBox box{OdGeInterval(0, 0), OdGeInterval(0, 0)};
        loopBounds(box, loop);
        const double area = box[kU].length() * box[kV].length();
        if (area > largestArea) {
            largestArea = area;
            largest = &loop;
        }
    }
    if (largest && !(largest->orientation & kClockwise))
        set.flipLoopOrientations();
}

bool buildFaceLoops(TrimLoopSet& set, const OdBrFace& face, const EdgeSampleStore& store, const SharedSamples* shared)
{
    const wrSurface& tessellator = set.tessellator();
    const bool reversed = isMeshReversed(tessellator);
    collectFaceLoops(set, face, store);
    normalizeLoopsOnClosedSurface(set, reversed, kClosedSurfaceTolerance);
    orientLoops(set, tessellator);
    settleSeamPoints(set, kSeamPointTolerance);
    removeRepeatedPoints(set, faceRepeatTolerance(tessellator, [&] { return set.parameterBox(); }), shared);
    routeCornerCrossings(set);
    set.closeAllLoops();
    const OdGeSurface& surface = tessellator.surface();
    return surface.isClosedInU() || surface.isClosedInV() ? meshOnClosedSurface(set, reversed)
                                                          : meshOnOpenSurface(set, reversed);
}

} // namespace zkx::mesh
