#pragma once

#include "kit/ge/curve.h"

#include <optional>

namespace zkx {

using OdGeCurve3d = OdGeCurve<OdGePoint3d>;
using OdGeLineSeg3d = OdGeLineSeg<OdGePoint3d>;
using OdGeEllipArc3d = OdGeEllipArc<OdGePoint3d>;

/// A circular arc in space. Its parameter is the angle from the reference vector, counter-clockwise about the normal.
class OdGeCircArc3d final : public OdGeEllipArc3d {
public:
    OdGeCircArc3d() = default;
    OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& reference, double radius,
                  double startAngle = 0, double endAngle = kTwoPi);

    /// The whole circle, from the x axis that the arbitrary-axis rule gives its plane.
    OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);

    /// From `start` (at angle 0) through `middle` to `end`; nothing when they are collinear or coincide.
    static std::optional<OdGeCircArc3d> throughPoints(const OdGePoint3d& start, const OdGePoint3d& middle,
                                                      const OdGePoint3d& end);

    OdGeEntityType type() const override { return OdGeEntityType::CircArc3d; }
    double radius() const { return majorRadius(); }
    OdGeVector3d normal() const { return majorAxis().crossProduct(minorAxis()); }
    const OdGeVector3d& refVec() const { return majorAxis(); }
};

} // namespace zkx
