/*
 * Reduces a curve near a parameter to a point, line or circle, chosen by its speed and turn rate,
 * and judges whether a step derived from that is too long or too short to use.
 */
#include "export/fit/local_element.h"

namespace zkx::fit {

namespace {

/// A curve that turns by no more than this, in radians for a unit of its parameter, counts as straight.
constexpr double kStraightTurnRate = 0.001;

constexpr double kMaxRangesPerStep = 100;
constexpr double kRelativeRounding = 1e-15;

} // namespace

double LocalElement::angleTo(const Vector3& direction) const
{
    const Vector3 spoke = point - centre;
    return std::atan2(crossZ(spoke, direction), dot(spoke, direction));
}

Result<LocalElement> localElement(const FitCurve& curve, double t)
{
    const auto frame = curve.frameAt(t, kZAxis);
    if (!frame)
        return frame.status();
    LocalElement element{.point = frame->point, .tangent = frame->tangent, .centre = frame->point};
    // The shape stays Point with speed 0, so the step methods, which divide by speed, must not be
    // called on it.
    if (frame->speed <= kZero)
        return element;

    element.speed = frame->speed;
    // The test is on turn per unit of parameter, not on curvature: speed 0.01 with curvature 0.05
    // counts as a line.
    if (std::abs(frame->speed * frame->curvature) <= kStraightTurnRate) {
        element.shape = LocalElement::Shape::Line;
        element.radius = kInfinite;
    } else {
        element.shape = LocalElement::Shape::Circle;
        // The sign is kept: curvature -0.5 gives radius -2, which puts the centre on the right.
        element.radius = 1 / frame->curvature;
        element.centre += leftOf(element.tangent) * element.radius;
    }
    return element;
}

bool isCredibleStep(const FitCurve& curve, double step)
{
    const double period = curve.period();
    return std::abs(step) <= (period != 0 ? period : (curve.endParam() - curve.startParam()) * kMaxRangesPerStep);
}

bool isNegligibleStep(double step, double t)
{
    // The floor of 1 keeps the limit from vanishing near t = 0; at t = 1000 it is 1e-12.
    return std::abs(step) <= kRelativeRounding * std::max(std::abs(t), 1.0);
}

} // namespace zkx::fit
