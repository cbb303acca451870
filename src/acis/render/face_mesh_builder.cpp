#include "acis/render/face_mesh_builder.h"

#include "acis/render/face_meshes.h"

namespace zkx {

void buildFaceMeshes(const OdBrBrep& brep, const TessellationSettings& settings,
                     const std::function<void(FaceMeshRecord&&)>& take)
{
    mesh::buildFaceMeshes(brep, settings, take);
}

} // namespace zkx
