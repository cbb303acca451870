#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/view.h"
#include "kit/ge/point.h"
#include "model/color_word.h"
#include "model/doc_layout.h"
#include "model/geometry.h"

/// The document's small values as the kit's.
namespace zkx {

constexpr OdGePoint3d toKit(const Point3d& point)
{
    return {point.x, point.y, point.z};
}

constexpr OdGePoint2d toKit(const Point2d& point)
{
    return {point.x, point.y};
}

constexpr OdGeVector3d toKitVector(const Point3d& vector)
{
    return {vector.x, vector.y, vector.z};
}

/// A word of an unknown method is a true colour.
OdCmColor colorWordToCmColor(ColorWord color);

/// Sets what the host keeps of a view, and leaves the rest. Only a plan view takes the twist.
void applyView(const DocView& source, OdDbView& view);

} // namespace zkx
