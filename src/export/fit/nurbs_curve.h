#pragma once

#include "export/fit/fit_curve.h"

#include <functional>

namespace zkx::fit {

/// No sampling of a spline gives more points.
inline constexpr int kMaxSamples = 32767;

/// A B-spline curve, clamped or periodic, and rational when it has weights.
///
/// Control points are stored multiplied by their weights, and their indices wrap. Beyond its knots a clamped curve
/// continues its first and last span. A copy starts with the tag of a new curve.
class NurbsCurve final : public FitCurve {
public:
    /// An empty curve, which answers `InvalidData` to whatever needs a point.
    NurbsCurve() = default;
    NurbsCurve(const NurbsCurve& other);
    NurbsCurve(NurbsCurve&&) = default;
    NurbsCurve& operator=(NurbsCurve&&) = default;

    /// `InvalidData` unless the knots are valid and each has a finite point, and a weight of at least `kZero` if any
    /// has. The points come multiplied by their weights. Weights that are all equal are divided out and dropped.
    static Result<NurbsCurve> fromParts(KnotVector knots, PointArray points, DoubleArray weights = {});

    /// A cubic that follows a bounded curve within the tolerance, with its parameter and its tag.
    static Result<NurbsCurve> approximating(const FitCurve& source, double tolerance);

    const KnotVector& knots() const { return knots_; }
    int degree() const { return knots_.degree(); }
    int controlPointCount() const { return points_.count(); }

    double weightAt(int index) const { return isRational() ? weights_.at(index) : 1; }
    /// Leaves the stored point as it is. `BadArgument` when the curve has no weights.
    Status setWeightAt(int index, double weight);
    Vector3 controlPointAt(int index) const { return points_.at(index) / weightAt(index); }
    /// Stores the point for its present weight, or for the one that `setWeightAt` is to give it.
    void setControlPointAt(int index, const Vector3& point, std::optional<double> weight = {});

    /// Adds knots at t until the curve need only be `continuity` times differentiable there. No point of it moves.
    Status insertKnot(double t, int continuity);
    /// Exchanges knots, points and weights, but neither range nor tag.
    void swapParts(NurbsCurve& other);
    void resetFields() { *this = NurbsCurve(); }

    CurvePtr clone() const override { return std::make_unique<NurbsCurve>(*this); }
    double startParam() const override { return range_.start; }
    double endParam() const override { return range_.end; }
    double period() const override { return range_.period; }
    CurveKind kind() const override { return CurveKind::Nurbs; }
    int complexityEstimate() const override;
    int curveTag() const override { return tag_; }
    bool isRational() const override { return !weights_.empty(); }

    Result<Vector3> pointAt(double t) const override;
    Result<PointAndDerivative> pointAndDerivativeAt(double t) const override;
    Result<Derivatives> derivativesAt(double t) const override;
    Result<HomogeneousPoint> homogeneousPointAt(double t) const override;

    /// Loose bounds are those of the control points.
    Status extents(Bounds bounds, PlanarBox& box, const FitTransform* transform) const override;
    Result<double> integrate(const FitFunction& function, double a, double b) const override;

    bool isPointOn(const Vector3& point, double tolerance) const override;
    Status selfIntersections(DoubleArray& params, double tolerance) const override;
    Status intersectionsWith(const FitCurve& other, ZeroParam zero, ParamExtremes& extremes) const override;
    Status addCrossingCount(const FitCurve& other, int& count) const override;

    /// Equal steps in each span, as many as the bends of its control polygon ask for, by forward differences. Every
    /// knot is a sample. No span gets more than its share of a quarter of `kMaxSamples`, whatever the tolerance.
    Status sample(double a, double b, double tolerance, const FitTransform* transform,
                  FitPointSink& sink) const override;
    Status appendSampleParams(DoubleArray& params, double from, double to) const override;

    Result<DoubleArray> breakParams(int continuity) const override;
    Result<double> nextBreakAfter(double t) const override;

    Status trim(double a, double b) override;
    Status setStart(double a) override;
    Status setEnd(double b) override;
    /// Becomes a new, clamped curve over [a, b].
    Status trimmedSelf(double a, double b) override;
    /// Sets the first or last control point as it is stored.
    void moveEndPoint(CurveEnd which, const Vector3& point) override;
    Status reverse() override;
    Status translate(const Vector3& offset) override;
    bool canTransformInPlace() const override { return true; }
    Status transformInPlace(const FitTransform& transform) override;

    Status checkOffsetDistance(double distance) const override;
    Result<CurvePtr> makeArcLengthCurve(double a, double b) const override;
    Result<CurvePtr> toNurbs(double) const override { return clone(); }

    /// The kind, the range and period, the knots and the stored points; not the weights.
    Status serialize(ByteBuffer& buffer) const override;
    int serializedSize() const override;
    Status accept(FitVisitor& visitor) const override { return visitor.visitNurbs(*this); }
    Status acceptAlternate(FitVisitor& visitor) const override { return visitor.visitNurbsAlternate(*this); }

private:
    NurbsCurve(KnotVector knots, PointArray points, DoubleArray weights);

    Status validate();
    Result<std::vector<KnotSpan>> spans() const { return knots_.spansWithin(range_.start, range_.end); }
    HomogeneousPoint combine(int span, const BasisRow& basis) const;

    /// Moves `count` control points from `first` on, so that the curve meets the source at their Greville parameters.
    Status refitControlPoints(const FitCurve& source, int first, int count);
    Status fitClampedTo(const FitCurve& source);

    /// Is given each step's number, its point and its parameter.
    using SpanVisitor = std::function<Status(int step, const HomogeneousPoint& point, double t)>;
    /// Walks across a span in equal steps, from its start (step 0) to its end (step `steps`). The first points, up
    /// to the degree, and the end are evaluated; those between come from forward differences of the first, since
    /// the curve is a polynomial within a span. A visit that fails ends the walk with its status.
    Status walkSpan(const KnotSpan& span, int steps, const SpanVisitor& visit) const;
    /// The homogeneous point of the curve moved by -`origin`: w(t) (C(t) - origin), with the weight w(t). Points near
    /// the origin keep digits that a curve far from it would round away.
    Result<HomogeneousPoint> homogeneousPointFrom(const Vector3& origin, double t) const;

    double segmentCount(int first, double tolerance) const;
    int segmentsInSpan(int span, double tolerance) const;
    PlanarBox controlBox(int first, int count) const;
    Result<DoubleArray> crossingParamsOn(const FitCurve& other) const;

    KnotVector knots_;
    PointArray points_;
    DoubleArray weights_;
    KnotVector::Range range_;
    int tag_ = 1;
};

} // namespace zkx::fit
