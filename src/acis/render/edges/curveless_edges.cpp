/*
 * Gives an edge that has no curve samples made from its start point alone: the tessellator of a
 * coedge's face supplies the parameter points, and one pool entry stands for them all. Coedges
 * whose face is not in the table are passed over.
 */
#include "acis/render/brep/traversers.h"
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/loops/loop_assembly.h"

#include <algorithm>

namespace zkx::mesh {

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
        entry->second.tessellator->appendDegenerateEdgeParamPoints(point, false, false, nullptr, &record.uvPoints);
        const int index = appendPoolPoint(*store.pointPool, point);
        // One index is repeated for every uv point, since several parameter points can stand for
        // the same point in space.
        samples.pointIndices.assign(record.uvPoints.size(), index);
        if (coedge.isWithEdge() != edge.isForward())
            std::reverse(record.uvPoints.begin(), record.uvPoints.end());
        store.edges.try_emplace(edge.recordIndex(), std::move(samples));
    }
}

} // namespace zkx::mesh
