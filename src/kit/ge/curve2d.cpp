/*
 * Turns angles and a direction of travel into an ellipse arc that starts at parameter 0.
 */
#include "kit/ge/curve2d.h"

namespace zkx {

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAngle, double endAngle,
                             const OdGeVector2d& reference, bool clockwise)
{
    const double sense = clockwise ? -1 : 1;
    const OdGeVector2d toStart = reference.rotatedBy(sense * startAngle);
    const double turned = endAngle - startAngle;
    // From 90 to 0 degrees, the sweep is 360 - 90 = 270.
    const double sweep = turned > 0 ? std::min(turned, kTwoPi) : kTwoPi - wrapAngle(-turned);
    OdGeEllipArc2d::set(center, toStart, toStart.perpVector() * sense, radius, radius, 0, sweep);
}

} // namespace zkx
