#pragma once

#include "kit/ge/curve3d.h"
#include "kit/gi/world_draw.h"

namespace zkx {

/// The draw's deviation near `point`, in the units of the model transform that is current.
inline double modelDeviation(OdGiCommonDraw& draw, OdGiDeviationType type, const OdGePoint3d& point)
{
    return draw.deviation(type, point) / draw.rawGeometry().currentTransform().scale();
}

/// Draws the curve from the lower to the upper bound of `run`, in whichever order they stand, as one polyline.
inline void drawSampledCurve(const OdGeCurve3d& curve, const OdGeInterval& run, OdGiGeometry& geometry,
                             double deviation)
{
    std::vector<OdGePoint3d> points;
    curve.getSamplePoints(run.lowerBound(), run.upperBound(), deviation, points);
    geometry.polyline(points);
}

} // namespace zkx
