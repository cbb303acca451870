/*
 * Makes circles from a centre, from three points or from another curve, and tests points and
 * curves against them. The recognition of a spline rests on the other parts: it samples the curve,
 * lays a circle with `throughThreePoints` and checks further samples with `contains`. Both radii
 * of the conic base are set alike, so its exchange of axes does not occur for a valid radius and
 * angle 0 stays on the first axis.
 */
#include "acis/model/geom/circle.h"

#include "acis/model/geom/nurbs_curve.h"
#include "acis/model/geom/plane.h"

#include <algorithm>

namespace zkx::sat {
namespace {

double validRadius(double radius)
{
    return radius < generalTolerance ? 0 : radius;
}

/// Lays a circle through three points of the curve, and checks four more.
std::optional<c_Circle> circleOfSpline(const c_NURBSCurve& curve)
{
    if (curve.empty() || !curve.isPlanar())
        return std::nullopt;
    const auto atNinth = [&](int i) { return curve.getPointAt(curve.range().sample(i, 10)).value_or(originPoint); };
    // The samples lie at ninths of the range. The last one, 9, is left out because on a closed
    // curve it falls on sample 0 and would not help to fix a circle.
    const auto circle = c_Circle::throughThreePoints(atNinth(0), atNinth(3), atNinth(6));
    const auto onCircle = [&](int i) { return circle->contains(atNinth(i)); };
    // `circle` must be tested first, since `onCircle` dereferences it.
    return circle && std::ranges::all_of(std::array{1, 8, 2, 7}, onCircle) ? circle : std::nullopt;
}

} // namespace

c_Circle::c_Circle(const aPoint& center, const aVector& firstAxis, const aVector& normal, double radius)
    : c_Conic(center, makeOrthonormalFrame(firstAxis, normal), validRadius(radius), validRadius(radius))
{
}

std::optional<c_Circle> c_Circle::throughThreePoints(const aPoint& p0, const aPoint& p1, const aPoint& p2)
{
    const aVector a = p1 - p0, b = p2 - p1, c = p2 - p0;
    // These are the weights of the three points in their circumcentre. For (1, 0), (0, 1) and (-1,
    // 0) they are 4, 0 and 4, which gives the centre (0, 0).
    const double w0 = b.squaredLength() * a.dot(c);
    const double w1 = -c.squaredLength() * a.dot(b);
    const double w2 = a.squaredLength() * b.dot(c);
    const double sum = w0 + w1 + w2;
    const auto [least, most] = std::minmax({w0, w1, w2});
    // The sum is twice the squared length of `a.cross(c)`, so it vanishes for points on one line.
    // Comparing it with the spread of the weights makes the test independent of scale, and the
    // negation also turns away NaN and coincident points.
    if (!(sum > generalTolerance * (most - least)))
        return std::nullopt;

    const aPoint center = p0 + (w1 * a + w2 * c) / sum;
    return c_Circle(center, p0 - center, a.cross(c), p0.distanceTo(center));
}

std::optional<c_Circle> c_Circle::fromCurve(const c_Curve& curve)
{
    if (const auto* ellipse = dynamic_cast<const c_Ellipse*>(&curve); ellipse && ellipse->isCircular())
        return c_Circle(ellipse->center(), ellipse->xAxis(), ellipse->normal(), ellipse->majorRadius());
    if (const auto* spline = dynamic_cast<const c_NURBSCurve*>(&curve))
        return circleOfSpline(*spline);
    return std::nullopt;
}

bool c_Circle::sameCurve(const c_Curve& other) const
{
    // The first axis is not compared, so circles that start at different points can still be the
    // same curve.
    const auto* circle = dynamic_cast<const c_Circle*>(&other);
    return circle == this || (circle && center().isEqual(circle->center()) && normal().isParallel(circle->normal()) &&
                              std::abs(radius() - circle->radius()) < generalTolerance);
}

bool c_Circle::paramInInterval(double t, double t0, double t1, Direction direction) const
{
    return angleInInterval(t, t0, t1, direction, parameterTolerance);
}

bool c_Circle::contains(const aPoint& p) const
{
    // Near the circle, d² - r² is about 2r(d - r), so this bounds the distance from the circle
    // without a square root.
    const double excess = p.squaredDistanceTo(center()) - radius() * radius();
    return std::abs(excess) < 2 * generalTolerance * radius() && isInPlane(p);
}

std::optional<aPoint> c_Circle::closestPoint(const aPoint& p) const
{
    constexpr double kReach = 0.02;
    // Dropping the part along the normal projects the point into the plane. On the axis nothing
    // remains and no direction is nearest, hence the test of the length.
    aVector outwards = normal().decompose(p - center()).across;
    if (std::abs(p.distanceTo(center()) - radius()) < kReach * radius() && outwards.normalize() > 0)
        return center() + radius() * outwards;
    return std::nullopt;
}

} // namespace zkx::sat
