#pragma once

#include "export/fit/fit_curve.h"

namespace zkx::fit {

/// A curve whose derivatives have a closed form, over a range that is given.
class ElementaryCurve : public FitCurve {
public:
    double startParam() const final { return start_; }
    double endParam() const final { return end_; }
    Result<Vector3> pointAt(double t) const final;
    Result<PointAndDerivative> pointAndDerivativeAt(double t) const final;

protected:
    ElementaryCurve(double start, double end) : start_(start), end_(end) {}

private:
    double start_;
    double end_;
};

/// base + t direction.
class LineCurve final : public ElementaryCurve {
public:
    LineCurve(const Vector3& base, const Vector3& direction, double start = 0, double end = 1)
        : ElementaryCurve(start, end), base_(base), direction_(direction)
    {
    }

    const Vector3& base() const { return base_; }
    const Vector3& direction() const { return direction_; }

    CurvePtr clone() const override { return std::make_unique<LineCurve>(*this); }
    CurveKind kind() const override { return CurveKind::Line; }
    double period() const override { return 0; }
    Result<Derivatives> derivativesAt(double t) const override;

private:
    Vector3 base_;
    Vector3 direction_;
};

/// centre + u cos t + v sin t: circular when the axes are perpendicular and equally long.
class ArcCurve final : public ElementaryCurve {
public:
    ArcCurve(const Vector3& centre, const Vector3& u, const Vector3& v, double start, double end)
        : ElementaryCurve(start, end), centre_(centre), u_(u), v_(v)
    {
    }

    const Vector3& centre() const { return centre_; }
    const Vector3& u() const { return u_; }
    const Vector3& v() const { return v_; }

    /// Nothing when the axes differ in length by more than `kResolution`.
    std::optional<double> arcRadius() const;

    /// The angle under which a point is seen from the centre; `Unsupported` for the centre itself.
    Result<double> arcAngleOf(const Vector3& point) const;

    CurvePtr clone() const override { return std::make_unique<ArcCurve>(*this); }
    CurveKind kind() const override { return CurveKind::Arc; }
    double period() const override;
    Result<Derivatives> derivativesAt(double t) const override;

private:
    Vector3 centre_;
    Vector3 u_;
    Vector3 v_;
};

} // namespace zkx::fit
