#include "acis/render/face_mesh_builder.h"

#include "acis/render/body_transform.h"
#include "acis/render/face_meshes.h"

namespace zkx {

void FaceMeshBuilder::buildFaceMeshes(const OdBrBrep& brep, OdGiGeometry* geometry) const
{
    std::optional<BodyTransformScope> transform;
    if (geometry)
        transform.emplace(brep, *geometry);
    mesh::buildFaceMeshes(brep, settings_, mostCells_, [&](FaceMeshRecord&& record) {
        if (geometry)
            drawFreshMesh(record, *geometry);
        if (records_)
            records_->push_back(std::move(record));
    });
}

std::vector<double> gridCellShares(std::span<const OdBrBrep> bodies, const TessellationSettings& settings)
{
    std::vector<double> shares(bodies.size(), kMostGridCells);
    if (bodies.size() < 2)
        return shares;
    double total = 0;
    for (std::size_t i = 0; i < bodies.size(); ++i)
        total += shares[i] = mesh::gridCellDemand(bodies[i], settings);
    for (double& share : shares)
        share = total > kMostGridCells ? kMostGridCells * share / total : kMostGridCells;
    return shares;
}

} // namespace zkx
