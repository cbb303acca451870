/*
 * Creates the tessellators for a body's faces and finds them again by record index. Left out are
 * faces that get no tessellator and, in a task with iso-lines, those with none in either
 * direction.
 */
#include "acis/render/edges/face_tessellator_map.h"

#include "acis/render/brep/traversers.h"
#include "acis/render/tess/tessellator_factory.h"

namespace zkx {

FaceTessellatorMap::FaceTessellatorMap(const OdBrBrep& brep, const TessellationTask& task) : task_(task)
{
    SplineSurfaceCache splines;
    for (const OdBrFace& face : OdBrBrepFaceTraverser(brep)) {
        std::unique_ptr<wrSurface> tessellator = createSurfaceTessellator(face, task, splines);
        if (!tessellator)
            continue;
        if (task.isolineCount && tessellator->isolineCount(kU) == 0 && tessellator->isolineCount(kV) == 0)
            continue;
        // The raw pointer is taken before the move; it stays valid because moving a unique_ptr, or
        // growing the vector, leaves the tessellator where it is.
        byRecordIndex_.emplace(face.recordIndex(), tessellator.get());
        entries_.push_back({face, std::move(tessellator)});
    }
}

const wrSurface* FaceTessellatorMap::find(const OdBrFace& face) const
{
    const auto found = byRecordIndex_.find(face.recordIndex());
    return found == byRecordIndex_.end() ? nullptr : found->second;
}

} // namespace zkx
