#pragma once

#include "kit/db/dimension_variables.h"
#include "kit/db/object.h"

#include <span>

namespace zkx {

/// One dimension variable that a dimension, leader or tolerance has apart from its style. Files keep these in the
/// format's own extended data: "DSTYLE", a brace, pairs of a 1070 code and a value, a brace.
struct DimensionOverride {
    std::int16_t groupCode = 0; ///< the variable's, in a dimension style
    OdResBuf value;
};

/// Read as other programs write them too: the marker in any case, and from it to the end of the format's extended
/// data, each 1070 code with the item that follows it. Braces and every other item between the pairs are passed over.
OdArray<DimensionOverride> dimensionOverrides(const OdDbObject& object);

/// Replaces the list, and leaves the rest of the extended data. Of two overrides with one code, the last holds.
void setDimensionOverrides(OdDbObject& object, std::span<const DimensionOverride> overrides);

/// The variables of `style` (the standard style's when it is not valid) with the object's overrides applied.
/// An override whose value has the wrong type is ignored.
DimensionVariables effectiveDimensionVariables(const OdDbObject& object, OdDbObjectId style,
                                               const OdDbDatabase* database);

} // namespace zkx
