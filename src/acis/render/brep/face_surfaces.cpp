/*
 * Builds the kit's surface for a face from the library surface the face stands on. The class name
 * of the library surface sets one flag, and the flag picks the builder. Planes, cylinders and
 * cones have no end of their own, so the face's boundary is measured along their axes and the
 * surface is made a little larger than that. Spheres, tori and NURBS surfaces are built from their
 * own data without a look at the boundary. Converted NURBS surfaces are kept in the caller's
 * cache.
 */
#include "acis/model/geom/nurbs_surface.h"
#include "acis/model/sat/surface_records.h"
#include "acis/render/brep/library_values.h"
#include "acis/render/brep/traversers.h"
#include "kit/base/error.h"
#include "kit/ge/nurb_surface.h"

#include <limits>

namespace zkx {
namespace {

using SurfacePtr = std::shared_ptr<const OdGeSurface>;

/// How much larger than the face a bounded surface is made, at each end.
constexpr double kMargin = 0.05;

/// A face that comes this close to a cone's apex reaches it.
constexpr double kApexHeight = 0.001;

/// How far the face's boundary reaches from `origin` along the unit `direction`; nothing when it has no point.
std::optional<OdGeInterval> extentAlong(const OdBrFace& face, const OdGePoint3d& origin, const OdGeVector3d& direction)
{
    // The interval starts inside out, so the first point sets both ends. If no point is found, the
    // difference of the two is not finite, and the test after the loops catches it.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const OdBrLoop& loop : OdBrFaceLoopTraverser(face)) {
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(loop)) {
            // extremePoint finds only the farthest point, so the lowest one is the farthest along
            // the opposite direction.
            if (const auto lowest = coedge.extremePoint(-direction))
                low = std::min(low, (*lowest - origin).dotProduct(direction));
            if (const auto highest = coedge.extremePoint(direction))
                high = std::max(high, (*highest - origin).dotProduct(direction));
        }
    }
    if (!std::isfinite(high - low))
        return std::nullopt;
    return OdGeInterval(std::min(low, high), std::max(low, high));
}

/// Each bound moves by a share of its own magnitude, so that 0 stays.
OdGeInterval widenHeights(double low, double high)
{
    // The heights -10 to 20 become -10.5 to 21. Since the share is less than the whole, no bound
    // changes its sign, and a cone's heights that lie on one side of the apex stay there.
    return {low - std::abs(low) * kMargin, high + std::abs(high) * kMargin};
}

SurfacePtr makePlane(const OdBrFace& face, const sat::c_Plane& plane)
{
    const OdGePoint3d origin = toKit(plane.origin());
    const OdGeVector3d normal = toKit(plane.normal());
    // With the normal along z and the x axis along x, v is y and u is x, so that u, v and the
    // normal are right-handed. When the x axis is parallel to the normal the product has no
    // direction, and any perpendicular serves instead.
    const OdGeVector3d v = normal.crossProduct(toKit(plane.xAxis())).normalOr(normal.perpVector());
    const OdGeVector3d u = v.crossProduct(normal);
    const auto alongU = extentAlong(face, origin, u), alongV = extentAlong(face, origin, v);
    if (!alongU || !alongV)
        return nullptr;
    auto surface = std::make_shared<OdGePlane>(origin, u, v);
    // Here the margin is a share of the length, not of each bound: 0 to 10 becomes -0.5 to 10.5.
    // The origin of a plane has no special role that would have to be kept.
    surface->setEnvelope({alongU->at(-kMargin), alongU->at(1 + kMargin)},
                         {alongV->at(-kMargin), alongV->at(1 + kMargin)});
    return surface;
}

template <class Cylinder, class... Radii>
SurfacePtr makeCylinder(const OdBrFace& face, const sat::c_AxialQuadric& quadric, Radii... radii)
{
    const OdGePoint3d origin = toKit(quadric.origin());
    const OdGeVector3d axis = toKit(quadric.axis());
    const auto heights = extentAlong(face, origin, axis);
    if (!heights)
        return nullptr;
    auto surface = std::make_shared<Cylinder>(radii..., origin, axis, toKit(quadric.refAxis()),
                                              widenHeights(heights->lowerBound(), heights->upperBound()));
    // The side of the normal is passed as a flag, whereas makeSphere and makeTorus put it into the
    // sign of a radius.
    surface->setOuterNormal(quadric.compact());
    return surface;
}

/// The last of the radii is the major one.
template <class Cone, class... Radii>
SurfacePtr makeCone(const OdBrFace& face, const sat::c_AxialQuadric& quadric, double halfAngle, Radii... radii)
{
    // The library's origin is taken as the apex, so the heights measured from it are 0 at the tip
    // and differ in sign on the two halves of the cone.
    const OdGePoint3d apex = toKit(quadric.origin());
    const OdGeVector3d axis = toKit(quadric.axis());
    const auto heights = extentAlong(face, apex, axis);
    if (!heights)
        return nullptr;
    // A boundary that touches the apex may come out as -0.0002 to 5, which would look like a face
    // on both halves and be refused below. Snapped and widened, it is 0 to 5.25.
    const auto snapToApex = [](double height) { return std::abs(height) < kApexHeight ? 0 : height; };
    const OdGeInterval aboveApex = widenHeights(snapToApex(heights->lowerBound()), snapToApex(heights->upperBound()));
    // A negative product means that the face reaches to both sides of the apex, and one cone
    // surface is not built across it. A length of 0 leaves nothing to build.
    if (aboveApex.lowerBound() * aboveApex.upperBound() < 0 || aboveApex.length() == 0)
        return nullptr;

    const double cosine = quadric.compact() ? std::cos(halfAngle) : -std::cos(halfAngle);
    const double sine = quadric.negativeSine() ? -std::sin(halfAngle) : std::sin(halfAngle);
    // The signed height above the apex at which the cone has its major radius. The kit's cone is
    // placed and measured from there: with 45 degrees, a radius of 2 and both signs positive the
    // base is at 2, and heights of 0 to 5.25 become -2 to 3.25.
    const double baseHeight = std::array{radii...}.back() * cosine / sine;
    return std::make_shared<Cone>(
        cosine, sine, apex + axis * baseHeight, radii..., axis, toKit(quadric.refAxis()),
        OdGeInterval(aboveApex.lowerBound() - baseHeight, aboveApex.upperBound() - baseHeight));
}

SurfacePtr makeSphere(const sat::c_Sphere& sphere)
{
    return std::make_shared<OdGeSphere>(sphere.compact() ? sphere.radius() : -sphere.radius(), toKit(sphere.center()),
                                        toKit(sphere.poleAxis()).normalOr(kZAxis), toKit(sphere.refAxis()));
}

/// An apple and a lemon end where the tube meets the axis.
SurfacePtr makeTorus(const sat::c_Torus& torus)
{
    const double major = torus.kind() == sat::c_Torus::Kind::lemon ? -torus.majorRadius() : torus.majorRadius();
    // At the angle t the tube is major + minor * cos t away from the axis, which is 0 where cos t
    // = -major / minor. Radii of 1 and 2 give a reach of 2 pi / 3, or pi / 3 once a lemon's major
    // radius is negated. Radii of 5 and 2 give -2.5, which is clamped to -1, so the reach is pi
    // and the tube is whole.
    const double reach = std::acos(OdGeInterval(-1, 1).clamp(-major / torus.minorRadius()));
    return std::make_shared<OdGeTorus>(major, torus.compact() ? torus.minorRadius() : -torus.minorRadius(),
                                       toKit(torus.center()), toKit(torus.axis()), toKit(torus.refAxis()),
                                       OdGeInterval(-reach, reach));
}

SurfacePtr makeNurbs(const sat::c_NURBSSurface& nurbs)
{
    std::vector<OdGePoint3d> points;
    std::vector<double> weights;
    // The index in v runs fastest, so point (i, j) lands at i * vControlPointCount() + j. The
    // weights follow the same order, and one is stored for each point even if all are equal.
    for (int i = 0; i < nurbs.uControlPointCount(); ++i) {
        for (int j = 0; j < nurbs.vControlPointCount(); ++j) {
            const sat::pPoint point = nurbs.getProjControlPoint(i, j);
            points.push_back(toKit(point.toAffine()));
            weights.push_back(point.w);
        }
    }
    auto surface = std::make_shared<OdGeNurbSurface>();
    surface->set(nurbs.uDegree(), nurbs.vDegree(), nurbs.getUForm(), nurbs.getVForm(), nurbs.uControlPointCount(),
                 nurbs.vControlPointCount(), std::move(points), std::move(weights), toKit(nurbs.uKnots()),
                 toKit(nurbs.vKnots()));
    return surface;
}

/// Which kind of library surface a face stands on, by the class name of the surface.
struct surfaceCurveData {
    const sat::acis_Surface* record = nullptr;
    const sat::c_Surface* surface = nullptr;
    bool isCone = false, isCylinder = false, isEllCone = false, isEllCylinder = false, isNurbs = false, isPlane = false,
         isSphere = false, isTorus = false;

    /// No kind is set for a face without a library surface.
    void characterize(const sat::acis_Face& face)
    {
        record = face.surface;
        surface = record ? record->getLibrarySurface() : nullptr;
        const std::string_view name = surface ? surface->className() : std::string_view();
        isCone = name == sat::c_Cone::kClassName;
        isCylinder = name == sat::c_Cylinder::kClassName;
        isEllCone = name == sat::c_EllCone::kClassName;
        isEllCylinder = name == sat::c_EllCylinder::kClassName;
        isNurbs = name == sat::c_NURBSSurface::kClassName;
        isPlane = name == sat::c_Plane::kClassName;
        isSphere = name == sat::c_Sphere::kClassName;
        isTorus = name == sat::c_Torus::kClassName;
    }
};

/// By the first kind that is set, in this order: cone, cylinder, elliptical cone, elliptical cylinder, NURBS, plane,
/// sphere, torus. Null for none, or when the face's boundary can't bound the surface.
SurfacePtr makeKitSurface(const OdBrFace& face, const surfaceCurveData& data, SplineSurfaceCache& splines)
{
    // The caller must have made sure that there is a library surface. The static casts below rest
    // on the class name that characterize compared.
    const sat::c_Surface& surface = *data.surface;
    if (data.isCone) {
        const auto& cone = static_cast<const sat::c_Cone&>(surface);
        return makeCone<OdGeCone>(face, cone, cone.halfAngle(), cone.baseRadius());
    }
    if (data.isCylinder) {
        const auto& cylinder = static_cast<const sat::c_Cylinder&>(surface);
        return makeCylinder<OdGeCylinder>(face, cylinder, cylinder.radius());
    }
    if (data.isEllCone) {
        const auto& cone = static_cast<const sat::c_EllCone&>(surface);
        // The minor radius goes first, because makeCone takes the last one for the height of the
        // base.
        return makeCone<OdGeEllipCone>(face, cone, cone.halfAngle(), cone.minorRadius(), cone.majorRadius());
    }
    if (data.isEllCylinder) {
        const auto& cylinder = static_cast<const sat::c_EllCylinder&>(surface);
        return makeCylinder<OdGeEllipCylinder>(face, cylinder, cylinder.minorRadius(), cylinder.majorRadius());
    }
    if (data.isNurbs) {
        const auto* nurbs = static_cast<const sat::c_NURBSSurface*>(&surface);
        // The key is the address of the library surface, so faces on the same spline share one kit
        // surface, and the cache must not be used after the library surfaces are gone. Planes,
        // cylinders and cones can't be shared like this, as their size depends on the face.
        const auto [known, isNew] = splines.try_emplace(nurbs);
        if (isNew)
            known->second = makeNurbs(*nurbs);
        return known->second;
    }
    if (data.isPlane)
        return makePlane(face, static_cast<const sat::c_Plane&>(surface));
    if (data.isSphere)
        return makeSphere(static_cast<const sat::c_Sphere&>(surface));
    if (data.isTorus)
        return makeTorus(static_cast<const sat::c_Torus&>(surface));
    return nullptr;
}

} // namespace

OdBrResult OdBrFace::rotsurToNurbs(std::shared_ptr<const OdGeSurface>& surface) const
{
    surface = std::make_shared<OdGeNurbSurface>();
    return OdBrResult::Unanswerable;
}

OdBrResult OdBrFace::getSurface(std::shared_ptr<const OdGeSurface>& surface, SplineSurfaceCache& splines) const
{
    surface.reset();
    if (isNull())
        return OdBrResult::Unanswerable;
    if (!record_->surface)
        return OdBrResult::Lacking;
    surfaceCurveData data;
    data.characterize(*record_);
    if (!data.surface)
        return record_->surface->isRotationSurface() ? rotsurToNurbs(surface) : OdBrResult::Lacking;
    // When the kit throws, the assignment does not take place and the caller's pointer stays null.
    try {
        surface = makeKitSurface(*this, data, splines);
    } catch (const OdError&) {
        return OdBrResult::Lacking;
    }
    // Null without an exception means that no kind matched or that the boundary gave no usable
    // extent, and it is told apart from a refusal by the kit, which is Lacking.
    return surface ? OdBrResult::Ok : OdBrResult::Unanswerable;
}

} // namespace zkx
