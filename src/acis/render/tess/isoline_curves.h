#pragma once

#include "acis/render/tess/wr_surface.h"

namespace zkx {

/// The stretch `run` of the line on which the parameter of `fixed` has `value`, and the primitives it can be drawn as.
struct IsolineCurve {
    const wrSurface& tessellator;
    Direction fixed;
    double value;
    OdGeInterval run;

    OdGePoint3d pointAt(double t) const { return tessellator.evaluateSurfacePoint(paramPoint(fixed, value, t)); }
    bool isFullTurn() const;

    void drawAsPolyline(int segments, OdGiCommonDraw& draw) const;

    /// Through its ends and its middle, which are drawn as a polyline when they make no arc.
    void drawAsArc(OdGiCommonDraw& draw) const;

    /// Through its points at three angles, which are drawn as a polyline when they make no circle.
    void drawAsCircle(const std::array<double, 3>& angles, OdGiCommonDraw& draw) const;
};

} // namespace zkx
