#pragma once

#include "kit/db/entity.h"

#include <array>

namespace zkx {

/// `corner` when it is 0 to 3; else raises OdResult::InvalidIndex.
inline std::size_t checkedCorner(std::size_t corner)
{
    if (corner > 3)
        throwOdError(OdResult::InvalidIndex);
    return corner;
}

struct FaceFields {
    std::array<OdGePoint3d, 4> corners; ///< a triangle repeats its third
    std::uint16_t invisibleEdges = 0;   ///< bit n: the edge that starts at corner n
};

class OdDbFace : public OdDbEntityClass<OdDbFace, OdDbEntity, OdDbKind::Face, FaceFields> {
public:
    OdGePoint3d getVertexAt(std::size_t corner) const { return fields_.corners[checkedCorner(corner)]; }
    bool isEdgeVisibleAt(std::size_t corner) const { return !(fields_.invisibleEdges >> checkedCorner(corner) & 1); }
    void setVertexAt(std::size_t corner, const OdGePoint3d& point) { fields_.corners[checkedCorner(corner)] = point; }
    void makeEdgeInvisibleAt(std::size_t corner) { setFlag(fields_.invisibleEdges, 1u << checkedCorner(corner), true); }
};

struct SolidFields {
    std::array<OdGePoint3d, 4> corners; ///< in the plane; the outline runs 0, 1, 3, 2, and a triangle repeats its third
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
};

/// What the two filled quadrilaterals share.
template <class Self, OdDbKind Kind> class OdDbQuadClass : public OdDbPlanarClass<Self, Kind, SolidFields> {
public:
    OdGePoint3d getPointAt(std::size_t corner) const
    {
        return this->toWorld(this->fields_.corners[checkedCorner(corner)]);
    }
};

class OdDbSolid : public OdDbQuadClass<OdDbSolid, OdDbKind::Solid> {};
class OdDbTrace : public OdDbQuadClass<OdDbTrace, OdDbKind::Trace> {};

} // namespace zkx
