#pragma once

#include "kit/ge/curve.h"

namespace zkx {

using OdGeCurve2d = OdGeCurve<OdGePoint2d>;
using OdGeLineSeg2d = OdGeLineSeg<OdGePoint2d>;
using OdGeEllipArc2d = OdGeEllipArc<OdGePoint2d>;

/// A circular arc in the plane. Its parameter is the angle travelled: from 0 to the sweep, whichever way it runs.
class OdGeCircArc2d final : public OdGeEllipArc2d {
public:
    OdGeCircArc2d() = default;

    /// Both angles count from `reference` in the direction of travel. An end that is not above the start is raised by
    /// whole turns, so equal angles give the whole circle.
    OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAngle = 0, double endAngle = kTwoPi,
                  const OdGeVector2d& reference = {1, 0}, bool clockwise = false);

    void set(const OdGePoint2d& center, double radius, double startAngle, double endAngle,
             const OdGeVector2d& reference = {1, 0}, bool clockwise = false)
    {
        *this = OdGeCircArc2d(center, radius, startAngle, endAngle, reference, clockwise);
    }

    OdGeEntityType type() const override { return OdGeEntityType::CircArc2d; }
    double radius() const { return majorRadius(); }
};

} // namespace zkx
