/*
 * Builds planes from points or polygon corners and cuts them with lines. The factories all end in
 * the constructor, which scales the normal to length 1; signed distances and projections are true
 * lengths only because of that.
 */
#include "acis/model/geom/plane.h"

namespace zkx::sat {

c_Plane::c_Plane(const aPoint& origin, const aVector& normal, const aVector& uDirection)
    : origin_(origin), normal_(normal), uDirection_(uDirection)
{
    if (normal_.normalize() < generalTolerance)
        normal_ = zAxisVector;
}

c_Plane c_Plane::throughThreePoints(const aPoint& p1, const aPoint& p2, const aPoint& p3)
{
    return {p1, (p2 - p1).cross(p3 - p1), zeroVector};
}

std::optional<c_Plane> c_Plane::bisectorPlane(const aPoint& previous, const aPoint& corner, const aPoint& next)
{
    aVector back = previous - corner, ahead = next - corner;
    if (back.normalize() < generalTolerance || ahead.normalize() < generalTolerance)
        return std::nullopt;
    if ((back + ahead).length() <= generalTolerance)
        return c_Plane(corner, back, ahead);

    const aVector polygonNormal = ahead.cross(back);
    // The cross product vanishes for straight and for folded legs alike, so the sign of the dot
    // product tells them apart.
    if (polygonNormal.length() < generalTolerance && back.dot(ahead) > 0)
        return std::nullopt;
    // The difference of the legs is normal to their bisector, and stays long however slight the corner.
    return c_Plane(corner, (back - ahead).unit(), polygonNormal);
}

std::optional<aPoint> c_Plane::intersectLine(const aPoint& p, const aVector& direction) const
{
    const double rate = direction.dot(normal_);
    if (std::abs(rate) < generalTolerance)
        return std::nullopt;
    // The direction may have any length: for the plane z = 0, p at z = 6 and direction (0,0,-2),
    // rate is -2 and the result is p + 3·direction.
    return p - signedDistance(p) / rate * direction;
}

} // namespace zkx::sat
