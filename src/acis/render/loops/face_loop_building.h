#pragma once

#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/loops/loop_assembly.h"
#include "acis/render/loops/shared_samples.h"

namespace zkx::mesh {

/// One loop for each loop of the face, of the samples of its coedges. Always true.
bool collectFaceLoops(TrimLoopSet& set, const OdBrFace& face, const EdgeSampleStore& store);

/// Makes the face's trimming loops: collected, repaired on closed surfaces, cut at the seams and joined along the
/// sides, and entered into the face's edge graph. False when the sides of a closed surface contradict each other, or
/// a walk along them finds no partner; the face is then not meshed, nor where no loop is left. `shared`, when given,
/// decides which of the samples that the face shares with others its loops keep.
bool buildFaceLoops(TrimLoopSet& set, const OdBrFace& face, const EdgeSampleStore& store,
                    const SharedSamples* shared = nullptr);

/// Gives the loop with the largest box the word of a bounding loop, turning all the words where it lacks it.
void orientPlanarLoops(TrimLoopSet& set);

} // namespace zkx::mesh
