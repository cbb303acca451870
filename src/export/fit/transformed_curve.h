#pragma once

#include "export/fit/fit_curve.h"

namespace zkx::fit {

/// The image of a curve that cannot move its own data. It has points but no derivatives, and must outlive neither the
/// base nor the transform.
class TransformedCurve final : public FitCurve {
public:
    TransformedCurve(const FitCurve& base, const FitTransform& transform) : base_(base), transform_(transform) {}

    CurvePtr clone() const override { return std::make_unique<TransformedCurve>(*this); }
    double startParam() const override { return base_.startParam(); }
    double endParam() const override { return base_.endParam(); }
    double period() const override { return base_.period(); }
    int curveTag() const override { return base_.curveTag(); }

    Result<Vector3> pointAt(double t) const override
    {
        const auto point = base_.pointAt(t);
        return point ? transform_.transformPoint(*point) : point;
    }

private:
    const FitCurve& base_;
    const FitTransform& transform_;
};

} // namespace zkx::fit
