#pragma once

#include "acis/model/geom/curve.h"

#include <utility>

namespace zkx::sat {

/// A rational Bezier curve over [0, 1]: the pieces into which NURBS curves are cut to be intersected.
class c_RatBezierCurve final : public c_ControlPointCurve {
public:
    static constexpr std::string_view kClassName = "c_RatBezierCurve";

    c_RatBezierCurve() = default;
    explicit c_RatBezierCurve(std::vector<pPoint> points) : c_ControlPointCurve(std::move(points)) {}

    /// The point at `t`, inside the range or not.
    pPoint deCasteljau(double t) const;
    std::pair<c_RatBezierCurve, c_RatBezierCurve> split(double t) const;

    /// Halves both curves while their boxes overlap, then crosses the control polygons of what is left.
    /// Finds at most `capacity` points, and none along a stretch that the curves share.
    std::vector<aPoint> intersect(const c_RatBezierCurve& other, std::size_t capacity) const;

    std::string_view className() const override { return kClassName; }
    int order() const override;
    double minParam() const override { return 0; }
    double maxParam() const override { return 1; }
    std::optional<aPoint> getPointAt(double t) const override;
    double getParameterOf(const aPoint& p) const override;
    /// To 2500 times the point tolerance.
    bool contains(const aPoint& p) const override;
    /// Reports the call, and answers the zero vector.
    aVector tangentAt(const aPoint& p) const override;
    void degreeElevate() override {}
    bool graftC1(const c_ControlPointCurve& /*other*/, CurveEnd /*end*/, double /*tolerance*/) override
    {
        return false;
    }
};

} // namespace zkx::sat
