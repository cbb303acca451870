#pragma once

#include "export/fit/fit_curve.h"

namespace zkx::fit {

/// A function of a curve's parameter, over its range. It must not outlive the curve.
class CurveFunction : public FitFunction {
protected:
    explicit CurveFunction(const FitCurve& curve) : FitFunction(curve.startParam(), curve.endParam()), curve_(curve) {}

    const FitCurve& curve() const { return curve_; }

private:
    const FitCurve& curve_;
};

/// Twice the rate at which the curve sweeps area about the axis.
class DoubleAreaIntegrand final : public CurveFunction {
public:
    DoubleAreaIntegrand(const FitCurve& curve, const Vector3& axis) : CurveFunction(curve), axis_(axis) {}

    std::unique_ptr<FitFunction> clone() const override { return std::make_unique<DoubleAreaIntegrand>(*this); }
    Result<double> value(double t) const override;

private:
    Vector3 axis_;
};

/// The curve's speed in the XY plane.
class PlanarSpeedFunction final : public CurveFunction {
public:
    explicit PlanarSpeedFunction(const FitCurve& curve) : CurveFunction(curve) {}

    std::unique_ptr<FitFunction> clone() const override { return std::make_unique<PlanarSpeedFunction>(*this); }
    Result<double> value(double t) const override;

    /// `Unsupported` where the curve stands still.
    Result<double> reciprocal(double t) const;
};

/// Zero where the curve's tangent line passes through a point.
class TangentLineFunction final : public CurveFunction {
public:
    TangentLineFunction(const FitCurve& curve, const Vector3& point) : CurveFunction(curve), point_(point) {}

    std::unique_ptr<FitFunction> clone() const override { return std::make_unique<TangentLineFunction>(*this); }
    double period() const override { return curve().period(); }
    Result<ValueAndDerivative> valueAndDerivative(double t) const override;

private:
    Vector3 point_;
};

} // namespace zkx::fit
