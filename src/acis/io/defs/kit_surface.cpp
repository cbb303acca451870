#include "acis/io/defs/kit_surface.h"

namespace zkx::ACIS {
namespace {

/// A cone whose half angle has a smaller cosine is a plane; with a smaller sine, a cylinder.
constexpr double kNegligibleSlope = 0.006;

/// A base whose radii differ by no more than this share is a circle.
constexpr double kCircleTolerance = 0.001;

std::unique_ptr<OdGeSurface> makePlane(const PlaneDef& plane)
{
    const OdGeVector3d uAxis = plane.normal.normal().perpVector();
    return std::make_unique<OdGePlane>(plane.root, uAxis, plane.normal.crossProduct(uAxis));
}

std::unique_ptr<OdGeSurface> makeSphere(const SphereDef& sphere)
{
    const double radius = sphere.reverseV ? sphere.radius : -sphere.radius;
    return std::make_unique<OdGeSphere>(radius, sphere.centre, sphere.poleDirection, sphere.uDirection);
}

std::unique_ptr<OdGeSurface> makeTorus(const TorusDef& torus)
{
    return std::make_unique<OdGeTorus>(torus.majorRadius, torus.minorRadius, torus.centre, torus.frame.zAxis,
                                       torus.frame.xAxis);
}

std::unique_ptr<OdGeSurface> withSenseOf(const ConeDef& cone, std::unique_ptr<OdGeRuledQuadric> cylinder)
{
    cylinder->setOuterNormal(!cone.reversed);
    return cylinder;
}

std::unique_ptr<OdGeSurface> makeCone(const ConeDef& cone)
{
    const OdGePoint3d& centre = cone.base.centre;
    const AxisFrame& frame = cone.base.frame;
    if (std::abs(cone.cosine) < kNegligibleSlope)
        return std::make_unique<OdGePlane>(centre, frame.zAxis);

    const double major = cone.scale;
    const double minor = cone.scale * cone.base.radiusRatio;
    const bool isCircular = std::abs(major - minor) <= kCircleTolerance * major;
    if (std::abs(cone.sine) < kNegligibleSlope) {
        if (isCircular)
            return withSenseOf(cone, std::make_unique<OdGeCylinder>(major, centre, frame.zAxis, frame.xAxis));
        return withSenseOf(cone, std::make_unique<OdGeEllipCylinder>(minor, major, centre, frame.zAxis, frame.xAxis));
    }
    if (isCircular)
        return std::make_unique<OdGeCone>(cone.cosine, cone.sine, centre, major, frame.zAxis, frame.xAxis);
    return std::make_unique<OdGeEllipCone>(cone.cosine, cone.sine, centre, minor, major, frame.zAxis, frame.xAxis);
}

} // namespace

std::unique_ptr<OdGeSurface> makeKitSurface(const SurfaceDef& surface)
{
    if (const auto* plane = dynamic_cast<const PlaneDef*>(&surface))
        return makePlane(*plane);
    if (const auto* sphere = dynamic_cast<const SphereDef*>(&surface))
        return makeSphere(*sphere);
    if (const auto* torus = dynamic_cast<const TorusDef*>(&surface))
        return makeTorus(*torus);
    if (const auto* cone = dynamic_cast<const ConeDef*>(&surface))
        return makeCone(*cone);
    return nullptr;
}

} // namespace zkx::ACIS
