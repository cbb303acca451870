/*
 * Builds circular arcs in space as ellipse arcs with equal radii, from a normal and a reference or
 * from three points.
 */
#include "kit/ge/curve3d.h"

namespace zkx {

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& reference,
                             double radius, double startAngle, double endAngle)
{
    const OdGeVector3d z = normal.normalOr(kZAxis);
    // Taking out the part along the normal keeps the axes at right angles. A zero or parallel
    // reference falls back to the normal's own perpendicular.
    const OdGeVector3d x = (reference - z * reference.dotProduct(z)).normalOr(z.perpVector());
    set(center, x, z.crossProduct(x), radius, radius, startAngle, endAngle);
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius)
    : OdGeCircArc3d(center, normal, OdGeVector3d(), radius)
{
}

std::optional<OdGeCircArc3d> OdGeCircArc3d::throughPoints(const OdGePoint3d& start, const OdGePoint3d& middle,
                                                          const OdGePoint3d& end)
{
    const OdGeVector3d a = middle - start, b = end - start;
    if (a.isZeroLength() || b.isZeroLength() || middle.isEqualTo(end) || a.isParallelTo(b))
        return std::nullopt;
    const OdGeVector3d normal = a.crossProduct(b);
    // With a = (1, 1) and b = (2, 0) this gives (8, 0) / 8, so the centre is (1, 0) from the
    // start.
    const OdGeVector3d toCenter =
        (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(normal) / (2 * normal.lengthSqrd());
    if (!toCenter.isFinite())
        return std::nullopt;
    OdGeCircArc3d arc(start + toCenter, normal, -toCenter, toCenter.length());
    const OdGeVector3d toEnd = end - arc.center();
    // A negative angle is raised by a turn in setAngles.
    arc.setAngles(0, OdGeVector2d{toEnd.dotProduct(arc.majorAxis()), toEnd.dotProduct(arc.minorAxis())}.angle());
    return arc;
}

} // namespace zkx
