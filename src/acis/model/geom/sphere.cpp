/*
 * Projects points onto a sphere, gives its outline and circles through a point, and writes its
 * equation. The curves are built as great circles, so they share the centre and radius of the
 * sphere.
 */
#include "acis/model/geom/sphere.h"

#include "acis/model/geom/circle.h"
#include "acis/model/geom/matrices.h"

namespace zkx::sat {

c_Sphere::c_Sphere(const aPoint& center, double radius, const aVector& refAxis, const aVector& poleAxis)
    : center_(center), radius_(radius < generalTolerance ? 1 : radius), refAxis_(refAxis), poleAxis_(poleAxis)
{
}

std::optional<aPoint> c_Sphere::project(const aPoint& p) const
{
    aVector outwards = p - center_;
    // Only the exact centre has no direction to follow.
    if (outwards.normalize() == 0)
        return std::nullopt;
    return center_ + radius_ * outwards;
}

CurveList c_Sphere::silhouette(const aVector& view) const
{
    CurveList curves;
    curves.push_back(std::make_unique<c_Circle>(center_, view, radius_));
    return curves;
}

CurveList c_Sphere::curvesThrough(const aPoint& p, int count) const
{
    // Odd angles, so that no circle falls into a plane of the model.
    constexpr double kFirstTurn = 0.21552, kFurtherTurn = 0.31124;

    const aVector outwards = p - center_;
    aVector normal = outwards.perpendicular();
    CurveList curves;
    // The first pass runs whatever the count, even for 0. The normal turns about the radius to p
    // and so stays perpendicular to it; the circle meets p only if p lies on the sphere.
    for (int k = 0; k == 0 || k < count; ++k) {
        const double turn = k == 0 ? kFirstTurn : kFurtherTurn + (k - 1) * kTwoPi / count;
        normal = Matrix3x3::rotation(outwards, turn).apply(normal);
        curves.push_back(std::make_unique<c_Circle>(center_, outwards, normal, radius_));
    }
    return curves;
}

c_Quadric::Coefficients c_Sphere::algebraicCoefficients() const
{
    const aVector c = center_.asVector();
    // This is |p - c|² - r² multiplied out: centre (1,0,0) and radius 2 give -2 for x and 1 - 4 =
    // -3 for the constant.
    return {1, 1, 1, 0, 0, 0, -2 * c.x, -2 * c.y, -2 * c.z, c.squaredLength() - radius_ * radius_};
}

} // namespace zkx::sat
