#pragma once

#include "acis/io/defs/surfaces.h"
#include "kit/ge/surface.h"

namespace zkx::ACIS {

/// The kit's counterpart of a surface, without its parameter ranges: for a procedural one the approximating B-spline
/// surface that its data holds. Null for the null surface and for a procedural one without an approximation. A plane
/// without a normal, or an approximation that makes no surface, raises OdResult::InvalidInput.
std::unique_ptr<OdGeSurface> makeKitSurface(const SurfaceDef& surface);

} // namespace zkx::ACIS
