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

void unrollClosedSurface(TrimLoopSet& set)
{
    normalizeLoopsOnClosedSurface(set);
    TrimDomain domain(set);
    domain.cutLoopsAtSeams();
    if (domain.hasPieces()) {
        if (!domain.joinPiecesAlongSides())
            set.loops.clear();
        return removeTinyLoops(set);
    }
    if (!domain.isWrapped())
        return orientPlanarLoops(set);
    removeTinyLoops(set);
    if (!hasBoundingLoop(set))
        domain.closeDomainSides();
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
