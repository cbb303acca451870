#include "acis/render/loops/face_loops.h"

#include "acis/render/loops/loop_passes.h"
#include "acis/render/loops/trim_domain.h"

namespace zkx {
namespace {

/// Where the surface is open, the largest loop bounds the face, whichever way the file says that it runs.
void orientPlanarLoops(TrimLoopSet& set)
{
    removeTinyLoops(set);
    if (!hasBoundingLoop(set))
        flipLoopOrientations(set);
}

/// False when the loops contradict each other at a seam, or lead out of the surface.
bool cutAndJoin(TrimLoopSet& set)
{
    TrimDomain domain(set);
    domain.cutLoopsAtSeams();
    if (!domain.joinPiecesAlongSides())
        return false;
    removeTinyLoops(set);
    if (domain.hasPieces() || hasBoundingLoop(set))
        return true;
    if (domain.isWrapped())
        domain.closeDomainSides();
    else
        flipLoopOrientations(set);
    return true;
}

/// On a tube, loops that lead out of the surface can only be meant the other way round.
void unrollClosedSurface(TrimLoopSet& set)
{
    normalizeLoopsOnClosedSurface(set);
    std::vector<stLoop> uncut = set.loops;
    if (cutAndJoin(set))
        return;
    set.loops = std::move(uncut);
    flipLoopOrientations(set);
    if (TrimDomain(set).isWrapped() || !cutAndJoin(set))
        set.loops.clear();
}

} // namespace

TrimLoopSet buildFaceLoops(const FaceTessellatorEntry& entry, const EdgeSampleStore& store)
{
    TrimLoopSet set{*entry.tessellator};
    collectFaceLoops(set, entry.face, store);
    removeRepeatedPoints(set);
    collapseDegenerateSides(set);
    if (set.tessellator.isClosed(kU) || set.tessellator.isClosed(kV))
        unrollClosedSurface(set);
    else
        orientPlanarLoops(set);
    return set;
}

} // namespace zkx
