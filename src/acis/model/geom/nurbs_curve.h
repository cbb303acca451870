#pragma once

#include "acis/model/geom/bspline_basis.h"
#include "acis/model/geom/curve.h"

#include <utility>

namespace zkx::sat {

class c_Conic;
class c_Line;
class c_Plane;
class c_RatBezierCurve;

/// Why the search for the parameter of a point ended.
enum InversionStatus {
    tgp_Coincident = 0,
    tgp_NoKnots = -1,
    tgp_FirstDenomZero = -2,
    tgp_ZeroCosine = -3,
    tgp_SecondDenomZero = -4,
    tgp_SmallStep = -5,
    tgp_NoConvergence = -6,
};

/// A rational B-spline curve. Control points and knots that do not fit together make an empty curve: order 0, range
/// [0, 0], and no point at any parameter.
class c_NURBSCurve : public c_ControlPointCurve {
public:
    static constexpr std::string_view kClassName = "c_NURBSCurve";

    c_NURBSCurve() = default;
    /// The order is the number of knots less the number of points.
    c_NURBSCurve(std::vector<pPoint> points, std::vector<double> knots);
    /// The segment from `start` at 0 to `end` at 1.
    c_NURBSCurve(const aPoint& start, const aPoint& end);
    explicit c_NURBSCurve(const c_RatBezierCurve& bezier);

    bool empty() const { return basis_.empty(); }
    const c_BSplineBasisFcns& basis() const { return basis_; }
    std::span<const double> knots() const { return basis_.knots(); }
    int knotCount() const { return basis_.knotCount(); }
    int spanCount() const { return empty() ? 0 : controlPointCount() - degree(); }
    int order() const override { return basis_.order(); }

    /// A sum of `FormBit`s.
    int getForm() const { return form_; }
    void setForm(int form) { form_ = form; }
    /// By the form code when there is one, else by the weights.
    bool isRational() const override;
    /// Declares the curve closed, wherever its ends lie.
    void setClosed() { declaredClosed_ = true; }
    /// Ignored unless the count stays the same.
    void setControlPoints(std::vector<pPoint> points);

    /// Makes the curve one of `count` control points at the origin with weight 1, and of `order`, over knots that are
    /// all 0 and so give no point yet: the caller fills both in, by `setControlPoints` and `setKnots`. A curve that had
    /// control points warns that they are overridden; a count or an order below 1 warns that it makes none.
    void specifyNCtlPtsAndOrder(int count, int order);
    /// Knots that make no basis for the control points leave the curve empty.
    void setKnots(std::vector<double> knots);
    /// Leaves the curve empty.
    void freeArrays();

    /// A closed curve also answers for one period to either side of its range.
    std::optional<pPoint> getProjPointAt(double t) const;
    using Derivatives = std::array<aVector, kMaxDerivative + 1>;
    /// The point and its derivatives up to `count`, which is from 1 to `kMaxDerivative`.
    std::optional<Derivatives> derivatives(double t, int count) const;
    /// Of length 1, or zero where there is none.
    aVector tangentAtParameter(double t) const;

    struct Inversion {
        double parameter = 0;
        InversionStatus status = tgp_NoKnots;
    };
    /// Newton's method from the nearest of 100 samples or more. It finds a near point, not certainly the nearest.
    Inversion invert(const aPoint& p) const;
    /// Whether `p` lies near enough the box of the control points for the curve to pass through it: false rules the
    /// point out without an inversion.
    bool mayContain(const aPoint& p) const { return boundingBox().isNear(p); }
    /// The parameter of `p`, if the curve passes within `tolerance` of it.
    std::optional<double> locate(const aPoint& p, double tolerance = getPointTolerance()) const;

    /// The same curve with more knots, given in ascending order. Those outside the range are left out.
    c_NURBSCurve insertKnots(std::span<const double> values) const;
    c_NURBSCurve insertKnot(double t) const { return insertKnots({&t, 1}); }
    /// The parts before and after `t`; none at the start, or within a thousandth of the range from the end.
    std::optional<std::pair<c_NURBSCurve, c_NURBSCurve>> split(double t) const;
    /// The piece from knot `span` to the next; none when they are closer than 0.001.
    std::optional<c_RatBezierCurve> extractBezier(int span) const;
    BoundingBox spanControlPointBox(int span) const;
    void reverse();
    c_NURBSCurve reversedCopy() const;
    /// See `c_BSplineBasisFcns::reparametrize`.
    void reparametrize(double first, double last) { basis_.reparametrize(first, last); }

    static constexpr double planeTolerance = 5 * generalTolerance;
    /// The plane from which no control point is farther than `tolerance`, if there is one.
    std::optional<c_Plane> isPlanar(double tolerance = planeTolerance) const;
    /// At most 20 points, found between 80 samples.
    std::vector<aPoint> intersectPlane(const c_Plane& plane) const;
    /// At most `capacity` points. Spans shorter than 0.001 are not searched.
    std::vector<aPoint> intersectCurve(const c_NURBSCurve& other, std::size_t capacity) const;
    /// 20 points or more are taken for an overlap, and answered as none.
    std::vector<aPoint> intersectLine(const c_Line& line) const;
    /// A conic in the curve's own plane is not searched.
    std::vector<aPoint> intersectConic(const c_Conic& conic) const;

    std::string_view className() const override { return kClassName; }
    std::unique_ptr<c_Curve> clone() const override { return std::make_unique<c_NURBSCurve>(*this); }
    void transform(const Matrix4x4& matrix) override;
    double minParam() const override { return basis_.startParam(); }
    double maxParam() const override { return basis_.endParam(); }
    bool validParameter(double t) const override { return basis_.paramInRange(t); }
    bool paramInInterval(double t, double t0, double t1, Direction direction) const override;
    /// Declared so, or the first and the last control point are equal.
    bool isClosed() const override;
    std::optional<aPoint> getPointAt(double t) const override;
    double getParameterOf(const aPoint& p) const override { return invert(p).parameter; }
    bool contains(const aPoint& p) const override { return locate(p).has_value(); }
    aVector tangentAt(const aPoint& p) const override { return tangentAtParameter(getParameterOf(p)); }
    /// At most 20 points, at equal steps of the parameter.
    std::vector<aPoint> samplePoints(const Sampling& sampling) const override;
    const c_NURBSCurve* nurbsCurve() const override { return this; }

    /// Says that it was called.
    void degreeElevate() override;
    /// Says that it was called.
    bool graftC1(const c_ControlPointCurve& other, CurveEnd end, double tolerance) override;

private:
    void reportBadIndex(int index, std::string_view operation) const override;
    void allocateArrays(int count, int order);
    pPoint combine(int span, const BasisValues& values) const;
    using WeightedDerivatives = std::array<pPoint, kMaxDerivative + 1>;
    std::optional<WeightedDerivatives> homogeneousDerivatives(double t, int count) const;
    bool closedWithin(double tolerance) const;
    double findStartParameter(const aPoint& p, const ParamRange& window) const;
    Inversion try_getParameterOf(const aPoint& p, const ParamRange& window) const;

    c_BSplineBasisFcns basis_;
    int form_ = 0;
    bool declaredClosed_ = false;
};

} // namespace zkx::sat
