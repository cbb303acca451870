#pragma once

#include "acis/model/sat/curve_records.h"
#include "acis/model/sat/int_cur.h"

namespace zkx::sat {

struct acis_Intcurve;

/// Stands for an intcurve record that has no approximating curve, where a library curve is wanted. It gives points
/// only: asked about a point, it reports the call and answers false or zero.
class acis_IntCrvIF final : public c_Curve {
public:
    explicit acis_IntCrvIF(const acis_Intcurve& record) : record_(record) {}

    std::string_view className() const override { return "acis_IntCrvIF"; }
    double minParam() const override;
    double maxParam() const override;
    bool isClosed() const override;
    std::optional<aPoint> getPointAt(double t) const override;
    double getParameterOf(const aPoint& p) const override;
    bool contains(const aPoint& p) const override;
    aVector tangentAt(const aPoint& p) const override;
    const c_NURBSCurve* nurbsCurve() const override;
    std::optional<SurfaceData> getSurfaceData() const override;

private:
    const acis_Intcurve& record_;
};

/// A free-form curve. What its subtype cannot tell is answered as false, none, zero or `NO_PARAMETER`.
struct acis_Intcurve final : acis_Curve {
    /// May be shared with other records, or null.
    const acis_int_cur* subtype = nullptr;
    bool reversed = false;

    const c_NURBSCurve* approximatingCurve() const { return subtype ? subtype->approxCurve() : nullptr; }

    std::string_view typeName() const override { return "intcurve"; }
    const c_Curve* getLibraryCurve() const override;
    bool isReversed() const override { return reversed; }
    double minParam() const override;
    double maxParam() const override;
    bool isClosed() const override { return subtype && subtype->isClosed(); }
    bool contains(const aPoint& p) const override { return subtype && subtype->contains(p); }
    double getParameterOf(const aPoint& p) const override;
    std::optional<aPoint> getPointAt(double t) const override;
    aVector tangentAt(const aPoint& p) const override;
    bool paramInInterval(double t, double t0, double t1, Direction direction) const override;
    /// Through three of its points, whether the curve is flat or not.
    std::optional<c_Plane> getPlane() const override;
    void readData(SatReader& in) override;

private:
    acis_IntCrvIF adapter_{*this};
};

/// The approximating curve of a record that is an intcurve and has one; else null.
const c_NURBSCurve* approximationOf(const acis_Curve* record);

/// The curve of a coedge in the parameter space of its face.
struct acis_PCurve final : acis_Entity {
    /// 0 when the record has a subtype of its own; else the side of `intcurve` that it stands for, 1 or 2.
    int curveSide = 0;
    bool forward = true;
    const acis_int_cur* subtype = nullptr;
    acis_Intcurve* intcurve = nullptr;
    /// To be added to every point of the curve.
    double uOffset = 0, vOffset = 0;

    std::string_view typeName() const { return "pcurve"; }
    /// Its own subtype, or that of the intcurve; or null.
    const acis_int_cur* getIntCur() const;
    CurveOnSurface fetchLibraryCurve() const;
    /// Of a point in space; or `NO_PARAMETER`.
    double getParameterOf(const aPoint& p) const { return fetchLibraryCurve().parameterOf(p); }
    void readData(SatReader& in) override;

private:
    void readOwnCurve(SatReader& in);

    /// The oldest versions write the subtype without braces, and give it no number.
    std::unique_ptr<acis_int_cur> unbracedSubtype_;
};

} // namespace zkx::sat
