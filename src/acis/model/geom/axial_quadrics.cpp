/*
 * Answers geometric questions about circular and elliptic cones and cylinders, mostly by way of
 * their rulings, the straight lines on the surface. Each shape supplies the ruling at an angle,
 * and the shared base builds from it the evenly spaced sets and those silhouettes that come from a
 * quadratic. Questions about a point start from its offset from the origin, usually split into
 * parts along and across the axis. The constructors replace degenerate sizes, and later divisions
 * by a radius or a ratio rely on that.
 */
#include "acis/model/geom/axial_quadrics.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/geom/half_angle.h"
#include "acis/model/geom/line.h"

namespace zkx::sat {
namespace {

// Odd angles, so that no ruling falls into a plane of the model.
constexpr double kFirstConeRuling = 0.21678;
constexpr double kFirstCylinderRuling = 0.2162;
constexpr double kFirstApexRuling = 0.1334;

double validHalfAngle(double halfAngle)
{
    constexpr double kLeastHalfAngle = 0.001;
    return halfAngle < kLeastHalfAngle ? kPi / 4 : halfAngle;
}

CurveList listOf(std::initializer_list<c_Line> lines)
{
    CurveList curves;
    for (const c_Line& line : lines)
        curves.push_back(std::make_unique<c_Line>(line));
    return curves;
}

// The direction goes 1 along the axis and tan(halfAngle) sideways at angle 0. With a half angle of
// π/4 and a ratio of 1 every ruling leans 45 degrees from the axis.
c_Line coneRuling(const aPoint& apex, const Frame& frame, double halfAngle, double ratio, double angle)
{
    return {apex, (frame.w + std::tan(halfAngle) * frame.radial(angle, 1, ratio)).unit()};
}

} // namespace

std::optional<aPoint> c_AxialQuadric::project(const aPoint& /*p*/) const
{
    report("c_EllCone::project - NOT YET");
    return std::nullopt;
}

CurveList c_AxialQuadric::evenRulings(double firstAngle, int count) const
{
    CurveList curves;
    // The last ruling stays one step short of the full turn, so the first isn't repeated. A count
    // of 4 steps by π/2; a count of 0 gives an empty list without dividing.
    for (int i = 0; i < count; ++i)
        curves.push_back(std::make_unique<c_Line>(ruling(firstAngle + i * kTwoPi / count)));
    return curves;
}

CurveList c_AxialQuadric::rulingsAtRoots(double a, double b, double c) const
{
    const std::vector<PolyRoot> angles = solveHalfAngleQuadratic(a, b, c).roots;
    if (angles.empty())
        return {};
    // A lone root is completed by the ruling half a turn further on, so the answer holds either no
    // line or two.
    return listOf({ruling(angles[0].value), ruling(angles.size() > 1 ? angles[1].value : angles[0].value + kPi)});
}

CurveList c_AxialQuadric::coneSilhouette(const aVector& view, double halfAngle, double ratio) const
{
    // The normal at angle θ is perpendicular to the view where ratio·cosθ·(u·view) + sinθ·(v·view)
    // = tan(halfAngle)·ratio·(w·view). Putting t = tan(θ/2) gives the quadratic below. Seen along
    // refAxis with ratio 1 it is t² - 1 = 0, so θ is ±π/2; seen along the axis it has no root, as
    // no ruling is an edge.
    const double along = std::tan(halfAngle) * ratio * axis().dot(view), across = ratio * refAxis().dot(view);
    return rulingsAtRoots(along + across, -2 * secondAxis().dot(view), along - across);
}

CurveList c_AxialQuadric::coneRulingsThrough(const aPoint& p, int count) const
{
    // All rulings meet in the apex, so there `count` of them are spread evenly. Elsewhere one line
    // from the apex through p answers, whatever the count, and the test keeps its direction from
    // being zero.
    return p.isEqual(origin_) ? evenRulings(kFirstApexRuling, count) : listOf({c_Line(p, p - origin_)});
}

c_Quadric::Coefficients c_AxialQuadric::coefficientsOf(double scale, double radius) const
{
    const aVector &a = axis(), o = origin_.asVector();
    const double height = o.dot(a);
    const aVector linear = 2 * (height * a - scale * o);
    // Terms come in the order x², y², z², xy, yz, zx, x, y, z, constant. A cylinder of radius 2
    // about the z axis through the world origin gives 1, 1, 0, then zeros and -4, which is x² + y²
    // - 4.
    const double constant = scale * o.squaredLength() - height * height - radius * radius;
    return {scale - a.x * a.x, scale - a.y * a.y, scale - a.z * a.z, -2 * a.x * a.y, -2 * a.y * a.z,
            -2 * a.z * a.x,    linear.x,          linear.y,          linear.z,       constant};
}

c_Cone::c_Cone(const aPoint& apex, const aVector& refAxis, const aVector& axis, double halfAngle, double baseRadius)
    : c_AxialQuadric(apex, refAxis, axis), halfAngle_(validHalfAngle(halfAngle)), baseRadius_(baseRadius)
{
}

c_Line c_Cone::ruling(double angle) const
{
    return coneRuling(origin(), frame(), halfAngle_, 1, angle);
}

CurveList c_Cone::isoCurves(int count) const
{
    return evenRulings(kFirstConeRuling, count);
}

PointSide c_Cone::classifyPoint(const aPoint& p) const
{
    aVector fromApex = p - origin();
    // The apex has no direction to compare, so it counts as on the surface.
    if (fromApex.normalize() < generalTolerance)
        return PointSide::on;
    // Compares cosines, not distances, and the absolute value covers both nappes. For a half angle
    // of π/4 a point on the axis gives 0.707 - 1, negative inside, and one square to the axis at
    // the apex gives 0.707.
    return sideOf(std::cos(halfAngle_) - std::abs(fromApex.dot(axis())));
}

c_Quadric::Coefficients c_Cone::algebraicCoefficients() const
{
    // On the cone ((x - apex)·axis)² equals cos²·|x - apex|², hence this scale and no radius. At
    // π/4 about z the result is (x² + y² - z²)/2.
    return coefficientsOf(std::cos(halfAngle_) * std::cos(halfAngle_), 0);
}

std::optional<aPoint> c_Cone::project(const aPoint& p) const
{
    if (p.isEqual(origin()))
        return p;
    // The generator in the half-plane of p, on the nappe that p faces. On the axis that is the axis itself, and p
    // lies on it.
    const auto [along, across] = partsOf(p);
    // The line runs through both nappes and swaps sides at the apex. For a p behind the apex the
    // sideways part is therefore reversed, so that the backward half of the line passes on p's
    // side.
    const aVector sideways = along.dot(axis()) < 0 ? -across.unit() : across.unit();
    const aVector radial = sideways.dot(refAxis()) * refAxis() + sideways.dot(secondAxis()) * secondAxis();
    return c_Line(origin(), (axis() + std::tan(halfAngle_) * radial).unit()).footOfPerpendicular(p);
}

c_Cylinder::c_Cylinder(const aPoint& origin, const aVector& refAxis, const aVector& axis, double radius)
    : c_AxialQuadric(origin, refAxis, axis), radius_(radius < generalTolerance ? 1 : radius)
{
}

c_Line c_Cylinder::ruling(double angle) const
{
    return {origin() + radius_ * frame().radial(angle), axis()};
}

CurveList c_Cylinder::silhouette(const aVector& view) const
{
    aVector sideways = view.cross(axis());
    // Seen along the axis the cross product vanishes; any perpendicular then serves, so two lines
    // are answered for every view.
    if (sideways.normalize() < generalTolerance)
        sideways = axis().perpendicular().unit();
    return listOf({c_Line(origin() + radius_ * sideways, axis()), c_Line(origin() - radius_ * sideways, axis())});
}

CurveList c_Cylinder::isoCurves(int count) const
{
    return evenRulings(kFirstCylinderRuling, count);
}

std::optional<aPoint> c_Cylinder::project(const aPoint& p) const
{
    auto [along, across] = partsOf(p);
    // Besides testing for the axis, where no direction across is nearest, this makes `across` the
    // unit vector that the radius scales below.
    if (across.normalize() == 0)
        return std::nullopt;
    return origin() + along + radius_ * across;
}

// Takes the minor radius before the major one, while c_EllCylinder takes the major first; all are
// doubles, so the compiler won't notice a swap.
c_EllCone::c_EllCone(const aPoint& apex, const aVector& refAxis, const aVector& axis, double halfAngle, double minor,
                     double major)
    : c_AxialQuadric(apex, refAxis, axis), halfAngle_(validHalfAngle(halfAngle)), minorRadius_(minor),
      majorRadius_(major)
{
    if (minor < generalTolerance || major < generalTolerance || ratio() < generalTolerance)
        minorRadius_ = majorRadius_ = 1;
}

c_Line c_EllCone::ruling(double angle) const
{
    return coneRuling(origin(), frame(), halfAngle_, ratio(), angle);
}

aVector c_EllCone::normalAt(const aPoint& p) const
{
    const aVector v = p - origin();
    const double slope = std::tan(halfAngle_);
    // Half the gradient of x² + (y/ratio)² - (slope·z)² in the cone's frame, made unit length.
    // With slope 1 and ratio 0.5, the point (0, 0.5, 1) gives (0, 2, -1) before that. At the apex
    // the gradient is zero.
    return (v.dot(refAxis()) * refAxis() + v.dot(secondAxis()) / (ratio() * ratio()) * secondAxis() -
            slope * slope * v.dot(axis()) * axis())
        .unit();
}

c_Quadric::Coefficients c_EllCone::algebraicCoefficients() const
{
    report("*** Warning: c_EllCone::algebraicCoefficients not yet implemented.");
    return {};
}

c_EllCylinder::c_EllCylinder(const aPoint& origin, const aVector& refAxis, const aVector& axis, double major,
                             double minor)
    : c_AxialQuadric(origin, refAxis, axis), majorRadius_(major), minorRadius_(minor)
{
    // Radii out of order are replaced, not swapped: major 1 and minor 3 become 2 and 1.
    if (minor < generalTolerance || major < minor) {
        majorRadius_ = 2;
        minorRadius_ = 1;
    }
}

c_Line c_EllCylinder::ruling(double angle) const
{
    return {origin() + frame().radial(angle, majorRadius_, minorRadius_), axis()};
}

aVector c_EllCylinder::normalAt(const aPoint& p) const
{
    const aVector across = partsOf(p).across;
    if (across.length() < generalTolerance)
        return zeroVector;
    // This is the parameter of the ellipse, not the polar angle, hence the division by the radii.
    // Swapping the radii in the next step turns the point (major·cos, minor·sin) into the normal
    // (minor·cos, major·sin).
    const double angle = std::atan2(across.dot(secondAxis()) / minorRadius_, across.dot(refAxis()) / majorRadius_);
    return frame().radial(angle, minorRadius_, majorRadius_);
}

CurveList c_EllCylinder::silhouette(const aVector& view) const
{
    const double across = minorRadius_ * refAxis().dot(view);
    // The edges lie where minor·cosθ·(u·view) + major·sinθ·(v·view) = 0. Without the first term
    // that is sinθ = 0, the rulings at 0 and π; a view along the axis ends here too.
    if (std::abs(across) < generalTolerance)
        return evenRulings(0, 2);
    return rulingsAtRoots(across, -2 * majorRadius_ * secondAxis().dot(view), -across);
}

OldStyleEntity c_EllCylinder::makeOldStyleEntity() const
{
    return CylinderForm{origin(), frame(), (majorRadius_ + minorRadius_) / 2};
}

c_Quadric::Coefficients c_EllCylinder::algebraicCoefficients() const
{
    reportOnOutput("*** Warning (c_EllCylinder::algebraicCoefficients): returning cylinder algebraic coefficients.");
    return coefficientsOf(1, majorRadius_);
}

} // namespace zkx::sat
