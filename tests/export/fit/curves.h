#pragma once

#include "export/fit/nurbs_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zkx::fit::test {

/// Clamped knots for `count` control points of the degree, over [0, end] in equal spans.
inline KnotVector clampedKnots(int degree, int count, double end = 1)
{
    KnotVector knots = *KnotVector::create(degree, count);
    const int spans = count - degree;
    for (int i = 0; i < count; ++i)
        knots.setKnot(i, i <= degree ? 0 : end * (i - degree) / spans);
    knots.setKnot(count, end);
    return knots;
}

/// The cubic Bezier x = t, y = t^2 over [0, 1]: the parabola y = x^2.
inline NurbsCurve parabola()
{
    return *NurbsCurve::fromParts(clampedKnots(3, 4), {{0, 0, 0}, {1.0 / 3, 0, 0}, {2.0 / 3, 1.0 / 3, 0}, {1, 1, 0}});
}

/// The cubic Bezier x = t, y = 0.75 - (1 - t)^2 over [0, 1].
inline NurbsCurve invertedParabola()
{
    return *NurbsCurve::fromParts(clampedKnots(3, 4),
                                  {{0, -0.25, 0}, {1.0 / 3, -0.25 + 2.0 / 3, 0}, {2.0 / 3, 0.75, 0}, {1, 0.75, 0}});
}

/// A curve that only has points, so that every search and measure runs on the library's defaults.
class PointsOnly final : public FitCurve {
public:
    explicit PointsOnly(const FitCurve& curve) : curve_(curve.clone()) {}
    PointsOnly(const PointsOnly& other) : curve_(other.curve_->clone()) {}
    CurvePtr clone() const override { return std::make_unique<PointsOnly>(*this); }
    double startParam() const override { return curve_->startParam(); }
    double endParam() const override { return curve_->endParam(); }
    double period() const override { return curve_->period(); }
    Result<Vector3> pointAt(double t) const override { return curve_->pointAt(t); }
    Result<PointAndDerivative> pointAndDerivativeAt(double t) const override { return curve_->pointAndDerivativeAt(t); }
    Result<Derivatives> derivativesAt(double t) const override { return curve_->derivativesAt(t); }

private:
    CurvePtr curve_;
};

/// y = amplitude sin(frequency x) over [0, 2 pi].
class Wave final : public FitCurve {
public:
    Wave(double amplitude, double frequency) : amplitude_(amplitude), frequency_(frequency) {}
    CurvePtr clone() const override { return std::make_unique<Wave>(*this); }
    double startParam() const override { return 0; }
    double endParam() const override { return 2 * std::numbers::pi; }
    double period() const override { return 0; }
    Result<Vector3> pointAt(double t) const override { return Vector3{t, amplitude_ * std::sin(frequency_ * t), 0}; }
    Result<PointAndDerivative> pointAndDerivativeAt(double t) const override
    {
        return PointAndDerivative{*pointAt(t), {1, amplitude_ * frequency_ * std::cos(frequency_ * t), 0}};
    }

private:
    double amplitude_;
    double frequency_;
};

inline void expectNear(const Vector3& actual, const Vector3& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace zkx::fit::test
