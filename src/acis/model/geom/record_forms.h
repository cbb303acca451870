#pragma once

#include "acis/model/geom/points.h"

#include <variant>

/// The analytic curves and surfaces as plain values, which is how the exact intersections take them.
/// Every direction and axis is of length 1.
namespace zkx::sat {

struct LineForm {
    aPoint point;
    aVector direction;

    aPoint pointAt(double t) const { return point + t * direction; }
};

struct PlaneForm {
    aPoint point;
    aVector normal;
};

struct CircleForm {
    aPoint center;
    Frame axes;
    double radius = 0;

    PlaneForm plane() const { return {center, axes.w}; }
};

struct EllipseForm {
    aPoint center;
    Frame axes;
    double a = 0, b = 0;

    PlaneForm plane() const { return {center, axes.w}; }
    aPoint pointAt(double angle) const { return center + axes.radial(angle, a, b); }
};

/// Opens along `axes.v`.
struct ParabolaForm {
    aPoint vertex;
    Frame axes;
    double focalDistance = 0;

    PlaneForm plane() const { return {vertex, axes.w}; }
    aPoint pointAt(double s) const { return vertex + focalDistance * (2 * s * axes.u + s * s * axes.v); }
};

/// Both branches; `axes.u` is the transverse axis.
struct HyperbolaForm {
    aPoint center;
    Frame axes;
    double a = 0, b = 0;

    PlaneForm plane() const { return {center, axes.w}; }
    aPoint pointAt(double angle) const { return center + a / std::cos(angle) * axes.u + b * std::tan(angle) * axes.v; }
};

struct CylinderForm {
    aPoint origin;
    Frame axes;
    double radius = 0;
};

struct SphereForm {
    aPoint center;
    double radius = 0;
};

/// Both nappes; `origin` is the apex.
struct ConeForm {
    aPoint origin;
    Frame axes;
    double halfAngle = 0;
};

/// Any of the forms, or none.
using OldStyleEntity = std::variant<std::monostate, LineForm, CircleForm, EllipseForm, ParabolaForm, HyperbolaForm,
                                    PlaneForm, CylinderForm, SphereForm, ConeForm>;

/// Lengths below this count as zero among the forms.
inline constexpr double kFormTolerance = 1e-7;
/// Cosines nearer than this to 0 or 1 count as such.
inline constexpr double fineTolerance = 1e-8;

/// Tests the direction from the plane's own point to `p`, not the distance.
bool pointOnPlane(const aPoint& p, const PlaneForm& plane, double tolerance = fineTolerance);
bool pointOnCircle(const aPoint& p, const CircleForm& circle);
bool pointOnEllipse(const aPoint& p, const EllipseForm& ellipse);
bool pointOnHyperbola(const aPoint& p, const HyperbolaForm& hyperbola);
bool pointOnParabola(const aPoint& p, const ParabolaForm& parabola);

/// True when two unit vectors are equal or opposite.
bool alongEachOther(const aVector& a, const aVector& b, double tolerance = fineTolerance);
bool planesCoincide(const PlaneForm& first, const PlaneForm& second);

/// The height above the apex, and the angle of the ruling through the point.
struct ConeParameters {
    double height = 0, angle = 0;
};
ConeParameters conePointParameters(const ConeForm& cone, const aPoint& p);

enum class Nappe { apex = -1, lower = 1, upper = 2 };

struct ConeNormal {
    aVector normal;
    Nappe nappe = Nappe::apex;
};
/// The outward normal; level with the apex, the reference direction.
ConeNormal coneNormal(const ConeForm& cone, const aPoint& p);

} // namespace zkx::sat
