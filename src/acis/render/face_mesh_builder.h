#pragma once

#include "acis/render/brep/handles.h"
#include "acis/render/face_mesh_record.h"
#include "acis/render/tessellation_settings.h"

#include <functional>

namespace zkx {

/// Meshes the faces of a body in its order, and hands over each mesh as it is finished. Neighbouring meshes meet on
/// the same points. A face that can't be meshed is passed over.
void buildFaceMeshes(const OdBrBrep& brep, const TessellationSettings& settings,
                     const std::function<void(FaceMeshRecord&&)>& take);

} // namespace zkx
