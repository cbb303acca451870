#include "acis/render/face_mesh_builder.h"

#include "acis/render/body_transform.h"
#include "acis/render/face_meshes.h"

namespace zkx {

void FaceMeshBuilder::buildFaceMeshes(const OdBrBrep& brep, OdGiGeometry* geometry) const
{
    std::optional<BodyTransformScope> transform;
    if (geometry)
        transform.emplace(brep, *geometry);
    mesh::buildFaceMeshes(brep, settings_, [&](FaceMeshRecord&& record) {
        if (geometry)
            drawFreshMesh(record, *geometry);
        if (records_)
            records_->push_back(std::move(record));
    });
}

} // namespace zkx
