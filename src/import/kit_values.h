#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/view.h"
#include "kit/ge/point.h"
#include "model/color_word.h"
#include "model/doc_layout.h"
#include "model/geometry.h"

/// The kit's small values as the document's.
namespace zkx {

constexpr Point3d toDoc(const OdGePoint3d& point)
{
    return {point.x, point.y, point.z};
}

/// The three coordinates of `source` into `destination`.
constexpr void copyPoint3d(Point3d& destination, const OdGePoint3d& source)
{
    destination = toDoc(source);
}

constexpr Point3d toDoc(const OdGeVector3d& vector)
{
    return {vector.x, vector.y, vector.z};
}

constexpr Point2d toDoc(const OdGePoint2d& point)
{
    return {point.x, point.y};
}

constexpr Point2d toDoc(const OdGeVector2d& vector)
{
    return {vector.x, vector.y};
}

ColorWord colorWordFromCmColor(const OdCmColor& color);

/// The direction becomes whole degrees. Only a plan view keeps its twist, which the host measures the other way round
/// from a whole turn, and does not wrap: a quarter turn back is 450 degrees.
DocView docViewFrom(const OdDbView& view);

} // namespace zkx
