#pragma once

#include "acis/model/geom/axial_quadrics.h"
#include "acis/model/geom/plane.h"
#include "acis/model/geom/sphere.h"
#include "acis/model/geom/torus.h"
#include "acis/model/sat/curve_records.h"
#include "acis/model/sat/entity.h"
#include "acis/model/sat/values.h"

namespace zkx::sat {

class acis_spl_sur;
class c_NURBSSurface;

/// The record that gives a face its surface. Only planes and splines answer in terms of parameters.
struct acis_Surface : acis_Entity {
    Sense sense = Sense::unset;
    acis_Interval uRange, vRange;

    virtual std::string_view typeName() const = 0;
    /// Lives as long as the parser. Null for a spline whose surface is neither saved nor can be built.
    virtual const c_Surface* getLibrarySurface() const = 0;
    virtual const c_NURBSSurface* getNurbsSurface() const { return nullptr; }
    bool hasNurbsSurface() const { return getNurbsSurface() != nullptr; }

    virtual bool isSpline() const { return false; }
    virtual bool isRotationSurface() const { return false; }
    virtual bool isReversed() const { return false; }

    virtual double minUParam() const { return 0; }
    virtual double maxUParam() const { return 1; }
    virtual double minVParam() const { return 0; }
    virtual double maxVParam() const { return 1; }
    virtual bool validParameters(double /*u*/, double /*v*/) const { return true; }

    virtual bool contains(const aPoint& /*p*/) const { return false; }
    virtual std::optional<SurfaceParameters> getParametersOf(const aPoint& /*p*/) const { return std::nullopt; }
    virtual std::optional<aPoint> getPointAt(double /*u*/, double /*v*/) const { return std::nullopt; }
    /// That of the library surface, whatever the sense.
    virtual aVector normalAt(const aPoint& p) const;
    /// The nearest point of an analytic surface.
    virtual std::optional<aPoint> project(const aPoint& /*p*/) const { return std::nullopt; }

protected:
    void readSense(SatReader& in);
    void readRanges(SatReader& in);
};

/// Its sense is that of v alone.
struct acis_Plane final : acis_Surface {
    c_Plane plane;

    std::string_view typeName() const override { return "plane"; }
    const c_Surface* getLibrarySurface() const override { return &plane; }
    bool contains(const aPoint& p) const override { return plane.classifyPoint(p) == PointSide::on; }
    std::optional<SurfaceParameters> getParametersOf(const aPoint& p) const override;
    std::optional<aPoint> getPointAt(double u, double v) const override;
    std::optional<aPoint> project(const aPoint& p) const override { return plane.projectPoint(p); }
    void readData(SatReader& in) override;

private:
    aVector vAxis() const { return sense == Sense::reversed ? -plane.yAxis() : plane.yAxis(); }
};

struct acis_Sphere final : acis_Surface {
    c_Sphere sphere;

    std::string_view typeName() const override { return "sphere"; }
    const c_Surface* getLibrarySurface() const override { return &sphere; }
    std::optional<aPoint> project(const aPoint& p) const override { return sphere.project(p); }
    void readData(SatReader& in) override;
};

struct acis_Torus final : acis_Surface {
    c_Torus torus;
    aVector referenceDirection = xAxisVector;

    std::string_view typeName() const override { return "torus"; }
    const c_Surface* getLibrarySurface() const override { return &torus; }
    bool isReversed() const override { return !torus.compact(); }
    std::optional<aPoint> project(const aPoint& p) const override { return torus.closestPoint(p); }
    void readData(SatReader& in) override;
};

/// A cone or a cylinder, circular or elliptic; or the plane into which a very flat cone turns.
struct acis_Cone final : acis_Surface {
    acis_Ellipse baseEllipse;
    /// Of the half angle.
    double sine = 0, cosine = 1;
    double uScale = 1;
    /// One of these two is present.
    std::unique_ptr<c_AxialQuadric> quadric;
    std::optional<c_Plane> plane;

    std::string_view typeName() const override { return "cone"; }
    const c_Surface* getLibrarySurface() const override;
    bool isReversed() const override { return cosine < 0; }
    std::optional<aPoint> project(const aPoint& p) const override;
    void readData(SatReader& in) override;
};

/// Without a NURBS surface its parameter bounds are `NO_PARAMETER`.
struct acis_Spline final : acis_Surface {
    /// May be shared with other records, or null.
    const acis_spl_sur* subtype = nullptr;

    std::string_view typeName() const override { return "spline"; }
    const c_Surface* getLibrarySurface() const override;
    const c_NURBSSurface* getNurbsSurface() const override;
    bool isSpline() const override { return true; }
    bool isRotationSurface() const override;
    bool isReversed() const override { return sense == Sense::reversed; }
    double minUParam() const override;
    double maxUParam() const override;
    double minVParam() const override;
    double maxVParam() const override;
    bool validParameters(double u, double v) const override;
    bool contains(const aPoint& p) const override;
    /// Where the search did not converge, its last estimate.
    std::optional<SurfaceParameters> getParametersOf(const aPoint& p) const override;
    std::optional<aPoint> getPointAt(double u, double v) const override;
    aVector normalAt(const aPoint& p) const override;
    void readData(SatReader& in) override;
};

} // namespace zkx::sat
