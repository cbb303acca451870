#pragma once

#include "kit/db/entity.h"

namespace zkx {

/// One line of the style at one vertex: its offset along the mitre, then where it starts, breaks and resumes.
struct MlineElement {
    OdArray<double> parameters;
    OdArray<double> fillParameters;
};

struct MlineVertex {
    OdGePoint3d position;
    OdGeVector3d direction, miter;
    OdArray<MlineElement> elements;
};

/// All in the world.
struct MlineFields {
    static constexpr std::uint16_t kHasVertices = 1, kClosed = 2, kNoStartCaps = 4, kNoEndCaps = 8;

    OdDbObjectId style;
    double scale = 1;
    std::int16_t justification = 0; ///< 0 top, 1 zero, 2 bottom
    std::uint16_t flags = kHasVertices;
    OdGePoint3d basePoint;
    OdGeVector3d normal = kZAxis;
    OdArray<MlineVertex> vertices;
};

/// Parallel lines along one path.
class OdDbMline : public OdDbPlanarClass<OdDbMline, OdDbKind::Mline, MlineFields> {};

} // namespace zkx
