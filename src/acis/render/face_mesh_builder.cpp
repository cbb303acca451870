#include "acis/render/face_mesh_builder.h"

#include "acis/render/body_transform.h"
#include "acis/render/face_meshes.h"

#include <algorithm>
#include <limits>
#include <numeric>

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

namespace {

/// The cells that all the bodies' faces may have together: as many as the module's own settings ask for, and never
/// fewer than `kMostGridCells`. Only what finer settings would add is held back, so a large model meshes as finely as
/// ever at the settings that the module gives it.
double gridCellBound(std::span<const OdBrBrep> bodies, const TessellationSettings& settings)
{
    const TessellationSettings own;
    if (settings == own)
        return std::numeric_limits<double>::infinity();
    double cells = 0;
    for (const OdBrBrep& body : bodies)
        cells += mesh::gridCellDemand(body, own);
    return std::max(cells, kMostGridCells);
}

} // namespace

std::vector<double> gridCellShares(std::span<const OdBrBrep> bodies, const TessellationSettings& settings)
{
    // A body alone takes the whole bound, and at the module's own settings there is none to share.
    if (bodies.size() < 2 || settings == TessellationSettings{})
        return std::vector<double>(bodies.size(), gridCellBound(bodies, settings));
    std::vector<double> shares;
    for (const OdBrBrep& body : bodies)
        shares.push_back(mesh::gridCellDemand(body, settings));
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    const double most = total > kMostGridCells ? gridCellBound(bodies, settings) : kMostGridCells;
    for (double& share : shares)
        share = total > most ? most * share / total : most;
    return shares;
}

} // namespace zkx
