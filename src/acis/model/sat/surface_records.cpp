/*
 * Reads the surface records and answers geometric questions about them. The analytic kinds turn
 * their fields into a library surface while reading, and a cone picks its shape from its half
 * angle. A spline keeps a pointer to a subtype and passes each question on to that subtype or its
 * NURBS surface, with a neutral answer where there is none. Fields are read in a fixed order, with
 * the sense before the ranges.
 */
#include "acis/model/sat/surface_records.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/sat/rotsur.h"
#include "acis/model/sat/sat_reader.h"

#include <fmt/core.h>

namespace zkx::sat {
namespace {

/// A sine or cosine of the half angle below this makes a cone a cylinder or a plane.
constexpr double kDegenerateCone = 0.006;

// The tolerance is relative: radii 100 and 99.95 differ by 0.05, within the 0.1 allowed, and count
// as round. The major radius must be the larger one, since the difference keeps its sign.
bool isRound(const c_Ellipse& base)
{
    constexpr double kRoundness = 0.001;
    return base.majorRadius() - base.minorRadius() <= kRoundness * base.majorRadius();
}

std::unique_ptr<c_AxialQuadric> makeCylinder(const c_Ellipse& base)
{
    if (isRound(base))
        return std::make_unique<c_Cylinder>(base.center(), base.xAxis(), base.normal(), base.majorRadius());
    return std::make_unique<c_EllCylinder>(base.center(), base.xAxis(), base.normal(), base.majorRadius(),
                                           base.minorRadius());
}

std::unique_ptr<c_AxialQuadric> makeCone(const c_Ellipse& base, double sine, double cosine)
{
    // The apex lies where the radius shrinks to nothing. With radius 3, sine 0.6 and cosine 0.8 it
    // is 4 behind the centre along the normal; a negative sine puts it in front. The caller has
    // ruled out a sine near zero, by which this divides.
    const aPoint apex = base.center() - base.majorRadius() * cosine / sine * base.normal();
    // Absolute values keep the angle between 0 and a right angle. The sign of the sine is handed
    // over below, that of the cosine in acis_Cone::readData.
    const double halfAngle = std::atan2(std::abs(sine), std::abs(cosine));
    std::unique_ptr<c_AxialQuadric> cone;
    if (isRound(base))
        cone = std::make_unique<c_Cone>(apex, base.xAxis(), base.normal(), halfAngle, base.majorRadius());
    else
        cone = std::make_unique<c_EllCone>(apex, base.xAxis(), base.normal(), halfAngle, base.minorRadius(),
                                           base.majorRadius());
    cone->setNegativeSine(sine < 0);
    return cone;
}

double boundOf(const c_NURBSSurface* surface, double (c_NURBSSurface::*bound)() const)
{
    return surface ? (surface->*bound)() : NO_PARAMETER;
}

} // namespace

aVector acis_Surface::normalAt(const aPoint& p) const
{
    const c_Surface* surface = getLibrarySurface();
    return surface ? surface->normalAt(p) : zeroVector;
}

// An unknown word is consumed and gives Sense::bad without an error, so the fields after it can
// still be read.
void acis_Surface::readSense(SatReader& in)
{
    const std::string_view word = in.nextString();
    if (word == "forward" || word == "forward_v" || word == "0")
        sense = Sense::forward;
    else if (word == "reversed" || word == "reverse_v" || word == "1")
        sense = Sense::reversed;
    else
        sense = Sense::bad;
}

void acis_Surface::readRanges(SatReader& in)
{
    // Older data has no ranges here, and both keep their defaults.
    if (in.version() >= 106) {
        uRange = acis_Interval(in);
        vRange = acis_Interval(in);
    }
}

std::optional<SurfaceParameters> acis_Plane::getParametersOf(const aPoint& p) const
{
    // Uses the same v axis as getPointAt, so the two agree. On a reversed plane at the origin with
    // axes X and Y, the point (3, 2, 0) has u = 3 and v = -2.
    const aVector offset = p - plane.origin();
    return SurfaceParameters{offset.dot(plane.xAxis()), offset.dot(vAxis())};
}

std::optional<aPoint> acis_Plane::getPointAt(double u, double v) const
{
    return plane.origin() + u * plane.xAxis() + v * vAxis();
}

void acis_Plane::readData(SatReader& in)
{
    // The order of the reads rests on the braces; arguments in parentheses could be evaluated in
    // any order.
    plane = c_Plane{in.readPoint(), in.readVector(), in.readVector()};
    readSense(in);
    readRanges(in);
}

void acis_Sphere::readData(SatReader& in)
{
    const aPoint center = in.readPoint();
    const double radius = in.readDouble();
    const aVector refAxis = in.readVector(), poleAxis = in.readVector();
    // The sign of the radius is a flag: -5 gives a sphere of radius 5 that is not compact.
    sphere = c_Sphere(center, std::abs(radius), refAxis, poleAxis);
    sphere.setCompact(radius >= 0);
    readSense(in);
    readRanges(in);
}

void acis_Torus::readData(SatReader& in)
{
    const aPoint center = in.readPoint();
    const aVector axis = in.readVector();
    const double majorRadius = in.readDouble(), minorRadius = in.readDouble();
    referenceDirection = in.readVector();
    torus = c_Torus(center, referenceDirection, axis, majorRadius, minorRadius);
    readSense(in);
    readRanges(in);
}

const c_Surface* acis_Cone::getLibrarySurface() const
{
    if (plane)
        return &*plane;
    return quadric.get();
}

std::optional<aPoint> acis_Cone::project(const aPoint& p) const
{
    return quadric ? quadric->project(p) : std::nullopt;
}

void acis_Cone::readData(SatReader& in)
{
    baseEllipse.readData(in);
    sine = in.readDouble();
    cosine = in.readDouble();
    if (in.version() >= 400)
        uScale = in.readDouble();
    readSense(in);
    readRanges(in);

    // The cosine is tested first, so a nearly flat cone becomes a plane before the sine matters.
    // Otherwise a small sine, say 0.001, gives a cylinder, which also keeps makeCone from dividing
    // by it. All fields have been read by now, so the early return leaves none behind.
    if (std::abs(cosine) < kDegenerateCone) {
        plane = baseEllipse.exactPlane();
        return;
    }
    const c_Ellipse& base = baseEllipse.ellipse;
    quadric = std::abs(sine) < kDegenerateCone ? makeCylinder(base) : makeCone(base, sine, cosine);
    quadric->setCompact(cosine > 0);
}

const c_Surface* acis_Spline::getLibrarySurface() const
{
    return getNurbsSurface();
}

const c_NURBSSurface* acis_Spline::getNurbsSurface() const
{
    // Null both without a subtype and with one that has no surface; the bounds and queries below
    // rely on this one test.
    return subtype ? subtype->surface() : nullptr;
}

bool acis_Spline::isRotationSurface() const
{
    // Asks what the definition is, not its geometry, so it can hold even when no NURBS surface
    // exists.
    return dynamic_cast<const rotsur*>(subtype) != nullptr;
}

double acis_Spline::minUParam() const
{
    return boundOf(getNurbsSurface(), &c_NURBSSurface::uStart);
}

double acis_Spline::maxUParam() const
{
    return boundOf(getNurbsSurface(), &c_NURBSSurface::uEnd);
}

double acis_Spline::minVParam() const
{
    return boundOf(getNurbsSurface(), &c_NURBSSurface::vStart);
}

double acis_Spline::maxVParam() const
{
    return boundOf(getNurbsSurface(), &c_NURBSSurface::vEnd);
}

bool acis_Spline::validParameters(double u, double v) const
{
    return hasNurbsSurface() && getNurbsSurface()->paramsInRange(u, v);
}

bool acis_Spline::contains(const aPoint& p) const
{
    return hasNurbsSurface() && getNurbsSurface()->contains(p);
}

std::optional<SurfaceParameters> acis_Spline::getParametersOf(const aPoint& p) const
{
    return hasNurbsSurface() ? std::optional(getNurbsSurface()->getParametersOf(p).at) : std::nullopt;
}

std::optional<aPoint> acis_Spline::getPointAt(double u, double v) const
{
    return hasNurbsSurface() ? getNurbsSurface()->getPointAt(u, v) : std::nullopt;
}

aVector acis_Spline::normalAt(const aPoint& p) const
{
    // Goes through the subtype rather than straight to its NURBS surface, because normalAt is
    // virtual there and a subtype may answer in its own way.
    return subtype ? subtype->normalAt(p) : zeroVector;
}

void acis_Spline::readData(SatReader& in)
{
    readSense(in);
    const acis_Subtype* read = in.readSubtype();
    // The cast depends on this flag, since readSubtype may also return a curve's definition. Such
    // a subtype is reported and left out, and the ranges are still read.
    if (read && read->isSurfaceSubtype())
        subtype = static_cast<const acis_spl_sur*>(read);
    else if (read)
        report(fmt::format("acis_Spline::readData: REJECTION!! {}", read->typeName()));
    readRanges(in);
}

} // namespace zkx::sat
