#pragma once

#include "kit/db/object_id.h"
#include "kit/ge/point.h"

#include <cstdint>

namespace zkx {

enum class OdDbRenderMode : std::uint8_t {
    Flat2d = 0,
    Wireframe = 1,
    HiddenLine = 2,
    FlatShaded = 3,
    SmoothShaded = 4,
    FlatShadedWithWireframe = 5,
    SmoothShadedWithWireframe = 6
};

/// How a viewport or a named view looks at the model.
struct OdDbView {
    static constexpr std::uint16_t kPerspective = 1, kFrontClip = 2, kBackClip = 4, kUcsFollow = 8,
                                   kFrontClipNotAtEye = 16;

    OdGePoint2d center; ///< in display coordinates, whose origin is the target
    double height = 9;
    OdGePoint3d target;
    OdGeVector3d direction = kZAxis; ///< from the target to the eye
    double twist = 0;
    double lensLength = 50;
    double frontClip = 0, backClip = 0;
    std::uint16_t mode = 0;
    OdDbRenderMode renderMode = OdDbRenderMode::Flat2d;
};

/// The snap and the grid of a viewport.
struct OdDbDrawingAids {
    bool isSnapOn = false;
    bool isGridOn = false;
    bool isIsometric = false;
    std::int16_t isometricPair = 0;
    double snapAngle = 0;
    OdGePoint2d snapBase;
    OdGeVector2d snapSpacing{0.5, 0.5};
    OdGeVector2d gridSpacing{0.5, 0.5};
    std::int16_t circleZoom = 1000;
    bool fastZoom = true;
    bool isIconOn = true;
    bool isIconAtOrigin = true;
};

/// A user coordinate system, in the world.
struct OdDbUcs {
    OdGePoint3d origin;
    OdGeVector3d xAxis = kXAxis, yAxis = kYAxis;
    double elevation = 0;
    std::int16_t orthographicType = 0;
    OdDbObjectId named, base;
};

} // namespace zkx
