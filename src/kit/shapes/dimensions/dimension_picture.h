#pragma once

#include "kit/db/entities/dimensions.h"
#include "kit/shapes/sketch.h"

namespace zkx {

class OdDbBlockTableRecord;

/// What a dimension looks like, in the coordinates of its plane.
struct DimensionPicture {
    EntityList entities; ///< On layer "0", and by block in all that the style leaves open.
    OdGePoint3d textPosition;
    double measurement = 0.0; ///< Drawing units or radians.
};

/// Draws a dimension of any kind by its style and overrides, whatever picture it has.
DimensionPicture drawDimensionPicture(const OdDbDimension& dimension, const OdDbDatabase* database);

/// From the coordinates of a dimension's picture block to those of the dimension's owner.
OdGeMatrix3d pictureTransform(const OdDbDimension& dimension, const OdDbBlockTableRecord& picture);

} // namespace zkx
