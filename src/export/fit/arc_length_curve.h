#pragma once

#include "export/fit/nurbs_curve.h"

namespace zkx::fit {

/// A curve's parameter as a function of its arc length: exact at the lengths given, and piecewise linear-fractional
/// between them.
class ArcLengthMap final : public FitFunction {
public:
    /// From ascending lengths s, their parameters t, and dt/ds there. `BadArgument` unless there are at least two and
    /// t is strictly monotone.
    static Result<std::unique_ptr<ArcLengthMap>> create(const DoubleArray& lengths, const DoubleArray& params,
                                                        const DoubleArray& rates);

    /// The parameter is x / y of the curve's point.
    explicit ArcLengthMap(NurbsCurve map) : FitFunction(map.startParam(), map.endParam()), map_(std::move(map)) {}

    std::unique_ptr<FitFunction> clone() const override { return std::make_unique<ArcLengthMap>(*this); }

    /// Clamps s to the domain, which `valueAndDerivative` does not.
    Result<double> value(double s) const override;
    Result<ValueAndDerivative> valueAndDerivative(double s) const override;

private:
    NurbsCurve map_;
};

/// A curve with its planar arc length as the parameter. It has no second derivative, and must not outlive its base.
class ArcLengthCurve final : public FitCurve {
public:
    /// The base from the first of the parameters to the last, measured at each of them. `Unsupported` when it stands
    /// still at one.
    static Result<CurvePtr> through(const FitCurve& base, const DoubleArray& params);

    ArcLengthCurve(const FitCurve& base, ArcLengthMap map) : base_(base), map_(std::move(map)) {}

    CurvePtr clone() const override { return std::make_unique<ArcLengthCurve>(*this); }
    double startParam() const override { return map_.lo(); }
    double endParam() const override { return map_.hi(); }
    double period() const override { return 0; }
    int curveTag() const override { return base_.curveTag(); }
    Result<Vector3> pointAt(double s) const override;
    Result<PointAndDerivative> pointAndDerivativeAt(double s) const override;

private:
    const FitCurve& base_;
    ArcLengthMap map_;
};

} // namespace zkx::fit
