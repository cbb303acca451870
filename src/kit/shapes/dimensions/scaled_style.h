#pragma once

#include "kit/db/dimension_variables.h"
#include "kit/db/object.h"

namespace zkx {

/// The dimension variables that hold for a dimension, leader or tolerance, with every size multiplied by DIMSCALE,
/// and DIMTXT the height that its text really has, which is positive.
DimensionVariables scaledStyle(const OdDbObject& object, OdDbObjectId style, const OdDbDatabase* database);

} // namespace zkx
