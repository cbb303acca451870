#pragma once

#include "acis/model/geom/curve.h"

namespace zkx::sat {

/// Parameters closer than this count as one.
inline constexpr double parameterTolerance = 0.001;

/// The same angle within [-π, π]; NaN when it is not finite.
double normalizeAngle(double angle);

/// What circles and ellipses share. The parameter is the angle from `xAxis()` towards `yAxis()`.
class c_Conic : public c_Curve {
public:
    const aPoint& center() const { return center_; }
    const Frame& frame() const { return frame_; }
    const aVector& xAxis() const { return frame_.u; }
    const aVector& yAxis() const { return frame_.v; }
    const aVector& normal() const { return frame_.w; }
    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }

    aPoint pointAt(double angle) const { return center_ + frame_.radial(angle, majorRadius_, minorRadius_); }
    bool isInPlane(const aPoint& p) const;

    /// Whether `angle` is met on the way from `a` to `b`. Ends closer than `tolerance` mean a full turn.
    static bool angleInInterval(double angle, double a, double b, Direction direction, double tolerance);

    /// Moves the centre and turns the axes; the radii stay.
    void transform(const Matrix4x4& matrix) override;
    double minParam() const override { return -kPi; }
    double maxParam() const override { return kPi; }
    bool isClosed() const override { return true; }
    std::optional<aPoint> getPointAt(double t) const override { return pointAt(t); }
    std::vector<aPoint> samplePoints(const Sampling& sampling) const override;

protected:
    /// Negative radii become 0. When the second radius is the larger, the axes change places and the normal turns.
    c_Conic(const aPoint& center, const Frame& frame, double firstRadius, double secondRadius);

private:
    std::vector<aPoint> sampleArc(double start, double sweep, const Sampling& sampling) const;

    aPoint center_;
    Frame frame_;
    double majorRadius_, minorRadius_;
};

class c_Ellipse final : public c_Conic {
public:
    static constexpr std::string_view kClassName = "c_Ellipse";

    c_Ellipse() : c_Conic(originPoint, {}, 1.5, 1) {}
    c_Ellipse(const aPoint& center, const aVector& majorAxis, const aVector& normal, double major, double minor)
        : c_Conic(center, makeOrthonormalFrame(majorAxis, normal), major, minor)
    {
    }

    std::pair<aPoint, aPoint> foci() const;
    bool isCircular() const;
    aVector tangentAtParameter(double angle) const;

    std::string_view className() const override { return kClassName; }
    bool sameCurve(const c_Curve& other) const override;
    std::unique_ptr<c_Curve> clone() const override { return std::make_unique<c_Ellipse>(*this); }
    bool paramInInterval(double t, double t0, double t1, Direction direction) const override;
    double getParameterOf(const aPoint& p) const override;
    bool contains(const aPoint& p) const override;
    aVector tangentAt(const aPoint& p) const override { return tangentAtParameter(getParameterOf(p)); }
    OldStyleEntity makeOldStyleEntity() const override;
};

} // namespace zkx::sat
