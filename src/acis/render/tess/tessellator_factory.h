#pragma once

#include "acis/render/brep/handles.h"
#include "acis/render/tess/wr_surface.h"

namespace zkx {

/// The configured tessellator for the face's kind of surface; null when the face has no surface that the kit takes.
std::unique_ptr<wrSurface> createSurfaceTessellator(const OdBrFace& face, const TessellationTask& task,
                                                    SplineSurfaceCache& splines);

} // namespace zkx
