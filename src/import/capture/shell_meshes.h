#pragma once

#include "kit/db/entities/polylines.h"
#include "kit/gi/geometry.h"

#include <span>
#include <vector>

namespace zkx {

/// A shell as polyface meshes: one, unless it has more vertices than a mesh can number.
///
/// A face of more than four corners becomes triangles whose inner edges are invisible. A hole is a face like any
/// other. The face list may be damaged: a face with a corner that is no vertex is left out, and a count that runs
/// past the list ends it.
std::vector<OdSmartPtr<OdDbPolyFaceMesh>>
shellToMeshes(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList, const OdGiEdgeData& edges);

} // namespace zkx
