#pragma once

#include "acis/model/geom/nurbs_curve.h"
#include "acis/model/sat/subtype.h"
#include "acis/model/sat/surface_records.h"
#include "acis/model/sat/values.h"

#include <array>

namespace zkx::sat {

/// A curve in the parameter space of a surface, with u and v in x and y. Either may be missing.
struct CurveOnSurface {
    const c_NURBSCurve* curve = nullptr;
    const acis_Surface* surface = nullptr;

    std::optional<aPoint> pointAt(double t) const;
    /// Of a point in space; or `NO_PARAMETER`.
    double parameterOf(const aPoint& p) const;
    bool contains(const aPoint& p) const;
    /// By a chord over 4 % of the range; zero when there is none.
    aVector tangentAt(const aPoint& p) const;
    bool isClosedOnSurface() const;
};

/// What all intcurve subtypes share: an approximating B-spline, and up to two surfaces with the curve in their
/// parameter spaces, its sides. The approximation answers the queries; without one, a single side does.
class acis_int_cur final : public acis_Subtype {
public:
    static constexpr std::string_view kTypeName = "int_cur";
    /// The subtype whose approximation is itself a curve in the parameter space of its one surface.
    static constexpr std::string_view kExplicitPCurve = "exppc";
    enum class SaveLevel { full, summary, none };

    /// Null for a name that is not that of an intcurve subtype.
    static std::unique_ptr<acis_int_cur> makeIntCur(std::string_view name);
    explicit acis_int_cur(std::string_view name) : isExplicitPCurve_(name == kExplicitPCurve) {}

    std::string_view typeName() const override { return kTypeName; }
    void read(SatReader& in) override;

    SaveLevel saveLevel() const { return saveLevel_; }
    const c_NURBSCurve* approxCurve() const { return approxCurve_.get(); }
    std::span<const double> summaryKnots() const { return summaryKnots_; }
    const acis_Interval& range() const { return range_; }
    const acis_Interval& secondRange() const { return secondRange_; }

    std::array<CurveOnSurface, 2> getSides() const;
    /// The only side that has a surface; or, of two, the first with a curve whose library surface is that of
    /// `faceSurface` (none, where both have none), else the one that alone is of its class. The side has a surface,
    /// but may lack its curve.
    std::optional<CurveOnSurface> pcurveForSurface(const acis_Surface* faceSurface = nullptr) const;
    /// The curve whose parameter this one has: the approximation, or else that of the only side; or null.
    const c_NURBSCurve* parameterCurve() const;

    std::optional<aPoint> getPointAt(double t) const;
    double getParameterOf(const aPoint& p) const;
    bool contains(const aPoint& p) const;
    aVector tangentAt(const aPoint& p) const;
    bool isClosed() const;
    bool paramInInterval(double t, double t0, double t1, Direction direction) const;

private:
    void readApproximation(SatReader& in);
    CurveOnSurface onlySide() const { return pcurveForSurface().value_or(CurveOnSurface{}); }

    bool isExplicitPCurve_;
    SaveLevel saveLevel_ = SaveLevel::full;
    std::unique_ptr<c_NURBSCurve> approxCurve_, pcurve1_, pcurve2_;
    std::unique_ptr<acis_Surface> surface1_, surface2_;
    std::vector<double> summaryKnots_;
    acis_Interval range_, secondRange_;
};

} // namespace zkx::sat
