/*
 * Builds the kit's surface for a surface definition. makeKitSurface tests for the concrete type
 * and hands the definition to the maker for that type. A cone may come out as a plane, cylinder or
 * cone, with a circular or elliptic base for the last two. A spline surface is built from the
 * B-spline in its subtype, with points and knots rearranged as the kit takes them.
 */
#include "acis/io/defs/kit_surface.h"

#include "acis/io/subtypes/spline_surface.h"
#include "kit/ge/nurb_surface.h"

namespace zkx::ACIS {
namespace {

/// A cone whose half angle has a smaller cosine is a plane; with a smaller sine, a cylinder.
constexpr double kNegligibleSlope = 0.006;

/// A base whose radii differ by no more than this share is a circle.
constexpr double kCircleTolerance = 0.001;

std::unique_ptr<OdGeSurface> makePlane(const PlaneDef& plane)
{
    // Any perpendicular serves as u axis. Taking v as normal x u makes u x v point along the
    // stored normal.
    const OdGeVector3d uAxis = plane.normal.normal().perpVector();
    return std::make_unique<OdGePlane>(plane.root, uAxis, plane.normal.crossProduct(uAxis));
}

std::unique_ptr<OdGeSurface> makeSphere(const SphereDef& sphere)
{
    // The sign of the radius carries the sense: a radius of 5 is passed as -5 unless reverseV is
    // set.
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
    // The kit's flag has the opposite meaning, so a reversed cone passes false.
    cylinder->setOuterNormal(!cone.reversed);
    return cylinder;
}

std::unique_ptr<OdGeSurface> makeCone(const ConeDef& cone)
{
    const OdGePoint3d& centre = cone.base.centre;
    const AxisFrame& frame = cone.base.frame;
    // A cosine below 0.006 means a half angle within about 0.34 degrees of a right angle. This has
    // to be settled before the radii are looked at, since a plane needs none.
    if (std::abs(cone.cosine) < kNegligibleSlope)
        return std::make_unique<OdGePlane>(centre, frame.zAxis);

    const double major = cone.scale;
    const double minor = cone.scale * cone.base.radiusRatio;
    // The tolerance scales with the major radius: for radius 10 and ratio 0.9995 the radii differ
    // by 0.005, within the allowed 0.01, so the base is a circle. With ratio 0.99 they differ by
    // 0.1 and it stays an ellipse.
    const bool isCircular = std::abs(major - minor) <= kCircleTolerance * major;
    if (std::abs(cone.sine) < kNegligibleSlope) {
        if (isCircular)
            return withSenseOf(cone, std::make_unique<OdGeCylinder>(major, centre, frame.zAxis, frame.xAxis));
        // The elliptic constructors take the minor radius before the major one.
        return withSenseOf(cone, std::make_unique<OdGeEllipCylinder>(minor, major, centre, frame.zAxis, frame.xAxis));
    }
    if (isCircular)
        return std::make_unique<OdGeCone>(cone.cosine, cone.sine, centre, major, frame.zAxis, frame.xAxis);
    return std::make_unique<OdGeEllipCone>(cone.cosine, cone.sine, centre, minor, major, frame.zAxis, frame.xAxis);
}

unsigned propertiesOf(AUXEnumBs_Form closure, AUXEnumBs_Sing singularity)
{
    using enum OdGeNurbSurface::Property;
    // Periodic includes closed, so both flags are set for it.
    const unsigned shape = closure == AUXEnumBs_Form::Periodic ? kClosed | kPeriodic
                           : closure == AUXEnumBs_Form::Closed ? kClosed
                                                               : kOpen;
    switch (singularity) {
    case AUXEnumBs_Sing::Low: return shape | kPoleAtLow;
    case AUXEnumBs_Sing::High: return shape | kPoleAtHigh;
    case AUXEnumBs_Sing::Both: return shape | kPoleAtBoth;
    default: return shape | kNoPoles;
    }
}

std::unique_ptr<OdGeSurface> makeNurbs(const BS3_Surface& bs)
{
    const std::int64_t uCount = bs.u.pointCount(), vCount = bs.v.pointCount();
    // The loops below index the points without checks, so their number must match exactly: 3 by 2
    // needs 6. Anything else counts as no approximation and gives null.
    if (bs.kind == SplineKind::Null || uCount < 1 || vCount < 1 || bs.points.size() != std::size_t(uCount * vCount))
        return nullptr;
    // The kit runs through v fastest; the data through u.
    std::vector<OdGePoint3d> points;
    std::vector<double> weights;
    for (std::int64_t i = 0; i < uCount; ++i) {
        for (std::int64_t j = 0; j < vCount; ++j) {
            // With uCount 3, the point at i = 1, j = 1 is number 1 * 3 + 1 = 4 in the data. The
            // outer loop over u makes v run fastest in the new list.
            const ControlPoint& point = bs.points[static_cast<std::size_t>(j * uCount + i)];
            points.push_back(point.position);
            // For a polynomial surface the weights stay empty and are passed on that way.
            if (bs.kind == SplineKind::Rational)
                weights.push_back(point.weight);
        }
    }
    auto surface = std::make_unique<OdGeNurbSurface>();
    // completeKnots adds the end knots that the data leaves out, so the knots fit the point counts
    // given here.
    surface->set(bs.u.degree, bs.v.degree, propertiesOf(bs.u.closure, bs.uSingularity),
                 propertiesOf(bs.v.closure, bs.vSingularity), static_cast<std::size_t>(uCount),
                 static_cast<std::size_t>(vCount), std::move(points), std::move(weights), completeKnots(bs.u),
                 completeKnots(bs.v));
    return surface;
}

std::unique_ptr<OdGeSurface> makeSpline(const SplineDef& spline)
{
    const auto* subtype = dynamic_cast<const Spl_sur*>(spline.subtype);
    // A missing subtype, one of another kind and one without a B-spline all give null.
    return subtype && subtype->bsSurface ? makeNurbs(*subtype->bsSurface) : nullptr;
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
    if (const auto* spline = dynamic_cast<const SplineDef*>(&surface))
        return makeSpline(*spline);
    // Reached by the kinds not tested above.
    return nullptr;
}

} // namespace zkx::ACIS
