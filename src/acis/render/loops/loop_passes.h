#pragma once

#include "acis/render/loops/trim_loop_set.h"

// The passes that turn the samples of a face's coedges into loops, before and after these are cut at the seams.

namespace zkx {

/// One loop for each of the face's, made of the samples of its coedges and turned so that the face is on its left.
void collectFaceLoops(TrimLoopSet& set, const OdBrFace& face, const EdgeSampleStore& store);

/// Makes one of consecutive vertices at the same place, and gives a point that the loops pass more than once, as on
/// the two sides of a slit, exactly the same parameters each time.
void removeRepeatedPoints(TrimLoopSet& set);

/// Where a loop visits a pole, it gets two vertices on the collapsed side: one facing the vertex from which it
/// arrives, and one facing the vertex for which it leaves. A loop that is only a pole is dropped.
void collapseDegenerateSides(TrimLoopSet& set);

/// Puts a vertex on the seam wherever a segment still crosses one.
void normalizeLoopsOnClosedSurface(TrimLoopSet& set);

/// Drops the loops that enclose nothing.
void removeTinyLoops(TrimLoopSet& set);

/// Whether the loop that encloses most runs counter-clockwise, and so bounds the face rather than a hole in it.
bool hasBoundingLoop(const TrimLoopSet& set);

void flipLoopOrientations(TrimLoopSet& set);

/// Gives the segments along seams and collapsed sides a vertex on each line of the mesh grid. Those along edges have
/// the points that they share with their other faces, and get no more.
void refineLoopsAtGrid(TrimLoopSet& set, PointBudget& budget);

} // namespace zkx
