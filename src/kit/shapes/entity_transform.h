#pragma once

#include "kit/db/entity.h"

namespace zkx {

/// Moves an entity by any affine transform, and keeps its class. What the class can't express is approximated: under
/// unequal scales a circle keeps its area, a bulge stays as it is, and a block reference loses its shear.
/// A dimension loses its picture, which `completeDerivedGeometry` draws anew. The answer is NotApplicable, and the
/// entity unchanged, for solids, bodies, regions and proxies, unless the transform is the identity.
OdResult transformEntity(OdDbEntity& entity, const OdGeMatrix3d& transform);

} // namespace zkx
