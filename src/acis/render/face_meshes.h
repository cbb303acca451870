#pragma once

#include "acis/render/brep/handles.h"
#include "acis/render/face_mesh_record.h"
#include "acis/render/tessellation_settings.h"

#include <functional>

namespace zkx::mesh {

/// Meshes the faces of a body lump by lump and shell by shell, and hands over each mesh as it is finished. Every edge
/// is sampled once for all its faces, so neighbouring meshes meet on the same points. A face is meshed in its (u, v)
/// plane inside its trimming loops: a plane that needs no grid by triangulating the loops, every other face along
/// the lines of its tessellator's grid. A face that can't be meshed is passed over.
/// The grids of all faces have no more than `mostCells` cells together.
void buildFaceMeshes(const OdBrBrep& brep, const TessellationSettings& settings, double mostCells,
                     const std::function<void(FaceMeshRecord&&)>& take);

/// The cells that the grids of the body's faces ask for under the settings, each face within its own bounds.
double gridCellDemand(const OdBrBrep& brep, const TessellationSettings& settings);

} // namespace zkx::mesh
