#pragma once

#include "kit/db/entity.h"

namespace zkx {

enum class OdDbLeaderAnnotation : std::int16_t { MText = 0, Tolerance = 1, BlockReference = 2, None = 3 };

/// All in the world.
struct LeaderFields {
    OdArray<OdGePoint3d> vertices;
    OdGeVector3d normal = kZAxis;
    OdGeVector3d xDirection = kXAxis;
    OdGeVector3d blockOffset, annotationOffset;
    double annotationHeight = 0, annotationWidth = 0;
    OdDbLeaderAnnotation annotationType = OdDbLeaderAnnotation::None;
    bool hasArrowHead = true;
    bool isSplined = false;
    bool hasHookLine = false;
    bool isHookAlongX = false;
    std::int16_t byBlockColor = 0;
    OdDbObjectId annotation;
    OdDbObjectId style; ///< a dimension style; null stands for "Standard"
};

class OdDbLeader : public OdDbPlanarClass<OdDbLeader, OdDbKind::Leader, LeaderFields> {};

/// All in the world.
struct ToleranceFields {
    OdGePoint3d location;
    OdGeVector3d direction = kXAxis;
    OdGeVector3d normal = kZAxis;
    OdString text;
    OdDbObjectId style; ///< a dimension style; null stands for "Standard"
};

/// A frame of geometric tolerances.
class OdDbTolerance : public OdDbPlanarClass<OdDbTolerance, OdDbKind::Tolerance, ToleranceFields> {};

} // namespace zkx
