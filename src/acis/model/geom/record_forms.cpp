/*
 * Tests points against the analytic curves, compares planes, and places points on a cone. Each
 * conic is checked by the distance property that defines it, followed by the test for its plane.
 * The dot products stand for cosines and heights only while the directions and axes have length 1.
 */
#include "acis/model/geom/record_forms.h"

namespace zkx::sat {
namespace {

/// The distances of `p` from the two foci, which lie `focalDistance` to either side of the centre.
std::pair<double, double> focalDistances(const aPoint& p, const aPoint& center, const Frame& axes, double focalDistance)
{
    return {p.distanceTo(center - focalDistance * axes.u), p.distanceTo(center + focalDistance * axes.u)};
}

} // namespace

bool pointOnPlane(const aPoint& p, const PlaneForm& plane, double tolerance)
{
    aVector direction = p - plane.point;
    // The dot product is the sine of the angle to the plane, so the distance allowed grows with
    // the distance from the plane's point: 100 units away, the default tolerance admits 1e-6.
    return direction.normalize() <= kFormTolerance || std::abs(direction.dot(plane.normal)) < tolerance;
}

bool pointOnCircle(const aPoint& p, const CircleForm& circle)
{
    const double distance = p.distanceTo(circle.center);
    return distance > kFormTolerance && std::abs(distance - circle.radius) < kFormTolerance &&
           pointOnPlane(p, circle.plane());
}

bool pointOnEllipse(const aPoint& p, const EllipseForm& ellipse)
{
    const auto& [center, axes, a, b] = ellipse;
    // Needs a to be at least b. With a = 5 and b = 3 the foci lie 4 from the centre, and the end
    // of the short axis is 5 from each, which adds up to 2a.
    const auto [first, second] = focalDistances(p, center, axes, std::sqrt(a * a - b * b));
    return std::abs(first + second - 2 * a) < kFormTolerance && pointOnPlane(p, ellipse.plane());
}

bool pointOnHyperbola(const aPoint& p, const HyperbolaForm& hyperbola)
{
    const auto& [center, axes, a, b] = hyperbola;
    const auto [first, second] = focalDistances(p, center, axes, std::hypot(a, b));
    // The inner absolute value accepts both branches. With a = 3 and b = 4 the foci lie at 5, and
    // a vertex is 8 and 2 away, a difference of 2a.
    return std::abs(std::abs(first - second) - 2 * a) < kFormTolerance && pointOnPlane(p, hyperbola.plane());
}

bool pointOnParabola(const aPoint& p, const ParabolaForm& parabola)
{
    const aVector toFocus = parabola.focalDistance * parabola.axes.v;
    // The directrix runs along u through the point opposite the focus, so the part across u is the
    // distance to it.
    const double fromDirectrix = parabola.axes.u.decompose(p - (parabola.vertex - toFocus)).across.length();
    return std::abs(p.distanceTo(parabola.vertex + toFocus) - fromDirectrix) < kFormTolerance &&
           pointOnPlane(p, parabola.plane());
}

bool alongEachOther(const aVector& a, const aVector& b, double tolerance)
{
    return std::abs(1 - std::abs(a.dot(b))) < tolerance;
}

bool planesCoincide(const PlaneForm& first, const PlaneForm& second)
{
    return alongEachOther(first.normal, second.normal) &&
           std::abs((second.point - first.point).dot(first.normal)) < kFormTolerance;
}

ConeParameters conePointParameters(const ConeForm& cone, const aPoint& p)
{
    const double height = (p - cone.origin).dot(cone.axes.w);
    const aVector across = cone.axes.w.decompose(p - cone.origin).across;
    // A ruling passes through the apex to the other side of the axis; turning the vector round
    // below the apex gives both halves the same angle. On the axis the angle would be noise, so it
    // is 0.
    return {height, across.length() < kFormTolerance ? 0 : cone.axes.angleOf(height < 0 ? -across : across)};
}

ConeNormal coneNormal(const ConeForm& cone, const aPoint& p)
{
    const double height = conePointParameters(cone, p).height, cosine = std::cos(cone.halfAngle);
    if (std::abs(height) < kFormTolerance)
        return {cone.axes.u, Nappe::apex};
    // At height h the radius is h·tan, and the normal meets the axis h·tan² further on, at h /
    // cos². With a half angle of 45 degrees and h = 1 that is 2.
    const aPoint normalMeetsAxis = cone.origin + height / (cosine * cosine) * cone.axes.w;
    return {(p - normalMeetsAxis).unit(), height > 0 ? Nappe::upper : Nappe::lower};
}

} // namespace zkx::sat
