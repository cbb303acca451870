#pragma once

#include "acis/model/geom/bspline_basis.h"
#include "acis/model/geom/nurbs_curve.h"
#include "acis/model/geom/surface.h"

namespace zkx::sat {

/// A tensor-product rational B-spline surface. A net and bases that do not fit together, or a control point that is
/// not finite, make an empty surface, which has no point at any parameters.
/// Finding parameters fills caches, so one surface is for one thread at a time.
class c_NURBSSurface final : public c_Surface {
public:
    static constexpr std::string_view kClassName = "c_NURBSSurface";
    /// A surface whose net would multiply out to more points than this is not made.
    static constexpr std::size_t kMaxMadeNet = 1 << 20;

    c_NURBSSurface() = default;
    /// Control point (i, j) stands at i + j·(count in u).
    c_NURBSSurface(std::vector<pPoint> net, c_BSplineBasisFcns uBasis, c_BSplineBasisFcns vBasis);

    /// `curve` moved from `offsetA` to `offsetB` while u runs over `range`.
    static c_NURBSSurface makeExtrudedInU(const aVector& offsetA, const aVector& offsetB, const ParamRange& range,
                                          const c_NURBSCurve& curve);
    static c_NURBSSurface makeExtrudedInV(const c_NURBSCurve& curve, const aVector& offsetA, const aVector& offsetB,
                                          const ParamRange& range);
    /// a(u) + b(v) - origin.
    static c_NURBSSurface makeSum(const c_NURBSCurve& a, const c_NURBSCurve& b, const aPoint& origin);
    /// u runs along the profile, v over the angles.
    static c_NURBSSurface makeRevolved(const aPoint& axisPoint, const aVector& axisDirection,
                                       const c_NURBSCurve& profile, const ParamRange& angles);
    /// Moves the control net along its own normals, which only approximates the offset of a curved surface.
    /// The knots are mapped onto the ranges; an empty range keeps them.
    static c_NURBSSurface makeOffset(const c_NURBSSurface& source, double distance, const ParamRange& uRange,
                                     const ParamRange& vRange);

    bool empty() const { return net_.empty(); }
    int uOrder() const { return uBasis_.order(); }
    int vOrder() const { return vBasis_.order(); }
    int uDegree() const { return uBasis_.degree(); }
    int vDegree() const { return vBasis_.degree(); }
    int uControlPointCount() const { return uBasis_.controlPointCount(); }
    int vControlPointCount() const { return vBasis_.controlPointCount(); }
    std::span<const double> uKnots() const { return uBasis_.knots(); }
    std::span<const double> vKnots() const { return vBasis_.knots(); }
    int uKnotCount() const { return uBasis_.knotCount(); }
    int vKnotCount() const { return vBasis_.knotCount(); }
    double uStart() const { return uBasis_.startParam(); }
    double uEnd() const { return uBasis_.endParam(); }
    double vStart() const { return vBasis_.startParam(); }
    double vEnd() const { return vBasis_.endParam(); }
    bool paramsInRange(double u, double v) const { return uBasis_.paramInRange(u) && vBasis_.paramInRange(v); }

    /// Outside the net, the origin with weight 1.
    pPoint getProjControlPoint(int i, int j) const;
    aPoint getAffControlPoint(int i, int j) const { return getProjControlPoint(i, j).toAffine(); }

    /// Sums of `FormBit`s.
    int getUForm() const { return uForm_; }
    int getVForm() const { return vForm_; }
    void setUForm(int form) { uForm_ = form; }
    void setVForm(int form) { vForm_ = form; }
    /// Whether the first and the last control points in that direction are equal, all along the other.
    bool isClosedU() const { return closedU(getPointTolerance()); }
    bool isClosedV() const { return closedV(getPointTolerance()); }

    std::optional<pPoint> getProjPointAt(double u, double v) const;
    std::optional<aPoint> getPointAt(double u, double v) const;
    /// [k][l] is the derivative k times in u and l times in v.
    using Derivatives = std::array<std::array<aVector, 3>, 3>;
    /// Those with k + l up to `count`, which is 1 or 2.
    std::optional<Derivatives> derivatives(double u, double v, int count) const;

    struct Inversion {
        SurfaceParameters at;
        bool found = false;
    };
    /// A point on a boundary gets that boundary's parameter exactly. Any other gets the foot of its perpendicular, by
    /// Newton's method from the nearest point of a grid; when that fails, `at` is where it stopped.
    Inversion getParametersOf(const aPoint& p) const;
    bool contains(const aPoint& p) const;

    /// The curve along which u is constant; empty outside the range.
    c_NURBSCurve curveAtU(double u) const;
    c_NURBSCurve curveAtV(double v) const;
    c_NURBSCurve boundaryAtUStart() const { return curveAtU(uStart()); }
    c_NURBSCurve boundaryAtUEnd() const { return curveAtU(uEnd()); }
    c_NURBSCurve boundaryAtVStart() const { return curveAtV(vStart()); }
    c_NURBSCurve boundaryAtVEnd() const { return curveAtV(vEnd()); }

    /// None where `c_NURBSCurve::split` has none.
    std::optional<std::pair<c_NURBSSurface, c_NURBSSurface>> splitU(double u) const;
    std::optional<std::pair<c_NURBSSurface, c_NURBSSurface>> splitV(double v) const;

    std::string_view className() const override { return kClassName; }
    aVector normalAt(const aPoint& p) const override;
    /// The lines of constant u, then those of constant v; the boundaries are not among them.
    CurveList isoCurves(int count) const override;
    CurveList curvesThrough(const aPoint& p, int count) const override;

private:
    /// What every search for parameters starts from.
    struct SearchCache;
    /// Where a grid of samples is laid.
    struct Window {
        ParamRange u, v;
        int uCount, vCount;
    };

    const pPoint& at(int i, int j) const { return net_[i + static_cast<std::size_t>(j) * uControlPointCount()]; }
    pPoint combine(int uSpan, const BasisValues& uValues, int vSpan, const BasisValues& vValues) const;
    c_NURBSSurface transposed() const;
    bool closedU(double tolerance) const;
    bool closedV(double tolerance) const;
    aVector netNormal(int i, int j) const;

    const SearchCache& searchCache() const;
    Window wholeWindow() const;
    std::optional<SurfaceParameters> onEdge(const aPoint& p) const;
    std::vector<aPoint> gridOver(const Window& window) const;
    static SurfaceParameters initialGuess(const aPoint& p, const Window& window, std::span<const aPoint> grid);
    Inversion try_getParameterOf(const aPoint& p, SurfaceParameters start) const;

    std::vector<pPoint> net_;
    c_BSplineBasisFcns uBasis_, vBasis_;
    int uForm_ = 0, vForm_ = 0;
    mutable std::shared_ptr<const SearchCache> searchCache_;
};

} // namespace zkx::sat
