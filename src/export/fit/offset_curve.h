#pragma once

#include "export/fit/fit_curve.h"

namespace zkx::fit {

/// The curve at a signed distance from a base curve, in the plane with the given normal: positive is to the left, seen
/// against the normal. It keeps the base's parameter, is exact, and must not outlive the base.
class OffsetCurve final : public FitCurve {
public:
    OffsetCurve(const FitCurve& base, double distance, const Vector3& normal = kZAxis)
        : base_(base), distance_(distance), normal_(normal), start_(base.startParam()), end_(base.endParam())
    {
    }

    CurvePtr clone() const override { return std::make_unique<OffsetCurve>(*this); }
    double startParam() const override { return start_; }
    double endParam() const override { return end_; }
    double period() const override { return base_.period(); }
    int curveTag() const override { return base_.curveTag(); }

    /// `ZeroLength` where the base stands still.
    Result<Vector3> pointAt(double t) const override;
    Result<PointAndDerivative> pointAndDerivativeAt(double t) const override;

    /// Offsets about the axis, not the normal. At a cusp the speed is 0 and the curvature infinite.
    Result<CurveFrame> frameAt(double t, const Vector3& axis) const override;

    Status appendSampleParams(DoubleArray& params, double from, double to) const override;
    Status trim(double a, double b) override;
    Status setStart(double a) override;
    Status setEnd(double b) override;

private:
    const FitCurve& base_;
    double distance_;
    Vector3 normal_;
    double start_;
    double end_;
};

} // namespace zkx::fit
