#pragma once

#include "kit/gi/drawable.h"
#include "kit/gi/geometry.h"
#include "kit/gi/traits.h"

#include <vector>

namespace zkx {

class OdDbDatabase;

/// What a drawing is for.
enum class OdGiRegenType {
    StandardDisplay = 2,
    HideOrShade = 3,
    Render = 4,
    ForExplode = 5, ///< The sink makes entities or records, and knows only the primitives that it must override.
    ForProxy = 6,
    ForExtents = 7,
};

enum class OdGiDeviationType { Curve = 1, Isoline = 3 };

/// The surroundings of one drawing.
class OdGiContext {
public:
    virtual ~OdGiContext() = default;
    /// Null for a drawable that belongs to no database.
    virtual OdDbDatabase* database() const { return nullptr; }

    /// The blocks that are being drawn, outermost first. It lets a block that holds itself be drawn only once.
    std::vector<const OdDbStub*>& openBlocks() { return openBlocks_; }

private:
    std::vector<const OdDbStub*> openBlocks_;
};

/// What a drawable is given to draw with.
class OdGiCommonDraw {
public:
    virtual ~OdGiCommonDraw() = default;

    virtual OdGiRegenType regenType() const = 0;
    virtual OdGiSubEntityTraits& subEntityTraits() = 0;
    virtual OdGiGeometry& geometry() = 0;
    /// The sink behind any draw that wraps another.
    virtual OdGiGeometry& rawGeometry() { return geometry(); }
    virtual OdGiContext& context() = 0;

    /// True once the sink wants nothing more; long loops ask it.
    virtual bool regenAbort() const { return false; }
    /// How far a chord may lie from its curve near `point`, in world units. 0 leaves it to whoever samples.
    virtual double deviation(OdGiDeviationType /*type*/, const OdGePoint3d& /*point*/) const { return 0.0; }
    virtual int numberOfIsolines() const { return 1; }
};

/// Draws what looks the same from everywhere.
class OdGiWorldDraw : public OdGiCommonDraw {};

/// A camera, in world coordinates.
struct OdGiViewport {
    OdGePoint3d cameraLocation{0.0, 0.0, 1.0};
    OdGePoint3d cameraTarget{0.0, 0.0, 0.0};
    OdGeVector3d cameraUpVector{0.0, 1.0, 0.0};
    bool perspective = false;

    /// From the target towards the camera, of any length.
    OdGeVector3d viewDir() const { return cameraLocation - cameraTarget; }
};

/// Draws what depends on the view.
class OdGiViewportDraw : public OdGiCommonDraw {
public:
    virtual const OdGiViewport& viewport() const = 0;
};

} // namespace zkx
