#pragma once

#include "acis/model/geom/points.h"
#include "kit/ge/knot_vector.h"
#include "kit/ge/point.h"

#include <span>

namespace zkx {

/// Values of the curve and surface library as the kit's.
inline OdGePoint3d toKit(const sat::aPoint& p)
{
    return {p.x, p.y, p.z};
}

inline OdGeVector3d toKit(const sat::aVector& v)
{
    return {v.x, v.y, v.z};
}

inline OdGeKnotVector toKit(std::span<const double> knots)
{
    return std::vector<double>(knots.begin(), knots.end());
}

} // namespace zkx
