/*
 * Places a point against a torus in the half-plane that runs from the axis through it. There the
 * tube is a circle, and the rest is plane geometry about its centre. The constructor turns the
 * signs of the radii into a kind and the compact flag, and tubeCenter turns the kind back into a
 * sign, so the other methods need no case of their own for lemons.
 */
#include "acis/model/geom/torus.h"

#include "acis/model/geom/circle.h"

namespace zkx::sat {

c_Torus::c_Torus(const aPoint& center, const aVector& refAxis, const aVector& axis, double major, double minor)
    : center_(center), frame_(makeOrthonormalFrame(refAxis, axis)), majorRadius_(std::abs(major)),
      minorRadius_(std::abs(minor))
{
    setCompact(minor >= 0);
    // The sign must come from the argument, as the member has lost it. Major -1 with minor 3 makes
    // a lemon, major 1 with minor 3 an apple.
    if (major < 0)
        kind_ = Kind::lemon;
    else if (majorRadius_ < minorRadius_)
        kind_ = Kind::apple;
}

// `outwards` must have length 1. For a lemon the centre lies across the axis: with radii 1 and 3
// the surface reaches -1 + 3 = 2 outwards.
aPoint c_Torus::tubeCenter(const aVector& outwards) const
{
    return center_ + (kind_ == Kind::lemon ? -majorRadius_ : majorRadius_) * outwards;
}

c_Torus::PointParameters c_Torus::pointParameters(const aPoint& p) const
{
    aVector outwards = awayFromAxis(p);
    if (outwards.normalize() < generalTolerance)
        return {Position::onAxis};
    const double u = frame_.angleOf(outwards);

    const aVector fromTube = p - tubeCenter(outwards);
    const double distance = fromTube.length();
    if (distance < generalTolerance)
        return {Position::onCenterCircle, u};
    // 0 on the outer side of the tube, growing towards the axis direction.
    const double v = std::atan2(fromTube.dot(axis()), fromTube.dot(outwards));
    if (std::abs(distance - minorRadius_) < generalTolerance)
        return {Position::onSurface, u, v};
    return {distance < minorRadius_ ? Position::insideTube : Position::outsideTube, u, v};
}

std::optional<aPoint> c_Torus::closestPoint(const aPoint& p) const
{
    aVector outwards = awayFromAxis(p);
    // Only an exact 0 fails here, so a point within tolerance of the axis still gets an answer,
    // though pointParameters calls it onAxis.
    if (outwards.normalize() == 0)
        return std::nullopt;
    const aPoint tube = tubeCenter(outwards);
    aVector fromTube = p - tube;
    if (fromTube.normalize() == 0)
        return std::nullopt;
    return tube + minorRadius_ * fromTube;
}

aVector c_Torus::normalAt(const aPoint& p) const
{
    const aVector normal = (p - tubeCenter(awayFromAxis(p).unit())).unit();
    return compact() ? normal : -normal;
}

CurveList c_Torus::curvesThrough(const aPoint& p, int /*count*/) const
{
    const aVector across = awayFromAxis(p);
    const aPoint tube = tubeCenter(across.unit());
    CurveList curves;
    // `p - across` is the foot of p on the axis, so this circle keeps the height of p.
    curves.push_back(std::make_unique<c_Circle>(p - across, across, axis(), across.length()));
    curves.push_back(std::make_unique<c_Circle>(tube, p - tube, axis().cross(across), minorRadius_));
    return curves;
}

PointSide c_Torus::classifyPoint(const aPoint& p) const
{
    switch (pointParameters(p).position) {
    case Position::onSurface: return PointSide::on;
    case Position::insideTube:
    case Position::onCenterCircle: return PointSide::inside;
    default: return PointSide::outside;
    }
}

} // namespace zkx::sat
