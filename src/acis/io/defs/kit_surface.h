#pragma once

#include "acis/io/defs/surfaces.h"
#include "kit/ge/surface.h"

namespace zkx::ACIS {

/// The kit's counterpart of an analytic surface, without its parameter ranges. Null for the null surface and for a
/// procedural one, which is only carried. A plane without a normal raises OdResult::InvalidInput.
std::unique_ptr<OdGeSurface> makeKitSurface(const SurfaceDef& surface);

} // namespace zkx::ACIS
