#pragma once

#include "kit/ge/curve.h"
#include "kit/ge/knot_vector.h"

#include <utility>

namespace zkx {

/// A NURBS curve. On a closed one, parameters beyond the interval wrap; on an open one they are clamped.
template <class Point> class OdGeNurbCurve final : public OdGeCurve<Point> {
public:
    using typename OdGeCurve<Point>::Vector;

    /// The origin, over [0, 1].
    OdGeNurbCurve() = default;

    /// The knots are complete: points + degree + 1 of them. The points are not multiplied by their weights, of which
    /// there are none unless the curve is rational. `periodic` only says that the curve is closed. An impossible
    /// degree, knot vector or weight raises OdResult::InvalidInput.
    OdGeNurbCurve(int degree, const OdGeKnotVector& knots, std::vector<Point> controlPoints,
                  std::vector<double> weights = {}, bool periodic = false);

    void set(int degree, const OdGeKnotVector& knots, std::vector<Point> controlPoints,
             std::vector<double> weights = {}, bool periodic = false)
    {
        *this = OdGeNurbCurve(degree, knots, std::move(controlPoints), std::move(weights), periodic);
    }

    int degree() const { return basis_.degree(); }
    const OdGeKnotVector& knots() const { return basis_.knots(); }
    const std::vector<Point>& controlPoints() const { return points_; }
    const std::vector<double>& weights() const { return weights_; }
    bool isRational() const { return !weights_.empty(); }

    /// t becomes -t, so [a, b] becomes [-b, -a].
    void reverseParam();
    void translateBy(const Vector& offset);

    OdGeEntityType type() const override
    {
        return this->typeByDimension(OdGeEntityType::NurbCurve2d, OdGeEntityType::NurbCurve3d);
    }
    OdGeInterval getInterval() const override { return basis_.range(); }
    bool isClosed() const override { return closed_; }
    Point evalPoint(double t) const override { return evaluate(t).first; }
    double paramOf(const Point& point) const override;

    /// The point and the first derivative.
    std::pair<Point, Vector> evaluate(double t) const;

private:
    void appendInnerParams(double low, double high, double deviation, std::vector<double>& params) const override;
    double descendFrom(double t, const Point& point) const;

    OdGeBSplineBasis basis_;
    std::vector<Point> points_{Point(), Point()};
    std::vector<double> weights_;
    bool closed_ = false;
};

using OdGeNurbCurve2d = OdGeNurbCurve<OdGePoint2d>;
using OdGeNurbCurve3d = OdGeNurbCurve<OdGePoint3d>;

extern template class OdGeNurbCurve<OdGePoint2d>;
extern template class OdGeNurbCurve<OdGePoint3d>;

} // namespace zkx
