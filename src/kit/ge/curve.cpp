#include "kit/ge/curve.h"

#include <algorithm>

namespace zkx {
namespace {

/// However coarse the deviation, an arc keeps its shape, and no step of it can be taken for a jump across a seam.
constexpr double kMaxArcStep = toRadians(45);

/// Angles that differ by no more than this are the same, but for rounding.
constexpr double kAngleTolerance = 1e-9;

/// Appends the inner ends of the fewest equal steps from `low` to `high` that are no longer than `step`, and of
/// `maxSteps` at the most.
void appendEqualSteps(double low, double high, double step, int maxSteps, std::vector<double>& params)
{
    const double wanted = std::ceil((high - low) / step - kAngleTolerance);
    const int count = wanted < maxSteps ? static_cast<int>(wanted) : maxSteps;
    for (int i = 1; i < count; ++i)
        params.push_back(low + (high - low) * i / count);
}

/// How far the tangent of the ellipse with the radii `a` and `b` turns from one eccentric angle to another.
double tangentTurn(double a, double b, double from, double to)
{
    const OdGeVector2d s{-a * std::sin(from), b * std::cos(from)}, t{-a * std::sin(to), b * std::cos(to)};
    return std::atan2(s.crossProduct(t), s.dotProduct(t));
}

} // namespace

template <class Point>
void OdGeCurve<Point>::getSamplePoints(double from, double to, double deviation, std::vector<Point>& points,
                                       std::vector<double>* params) const
{
    std::vector<double> samples{std::min(from, to)};
    if (std::isfinite(to - from) && from != to)
        appendInnerParams(samples.front(), std::max(from, to), std::isnormal(deviation) ? std::max(deviation, 0.0) : 0,
                          samples);
    samples.push_back(std::max(from, to));
    if (from > to)
        std::reverse(samples.begin(), samples.end());
    for (double t : samples)
        points.push_back(evalPoint(t));
    if (params)
        params->insert(params->end(), samples.begin(), samples.end());
}

template <class Point> std::vector<Point> OdGeCurve<Point>::getSamplePoints(double deviation) const
{
    std::vector<Point> points;
    getSamplePoints(getInterval().lowerBound(), getInterval().upperBound(), deviation, points);
    return points;
}

template <class Point>
OdGeEllipArc<Point>::OdGeEllipArc(const Point& center, const Vector& majorAxis, const Vector& minorAxis,
                                  double majorRadius, double minorRadius, double startAngle, double endAngle)
    : center_(center), majorAxis_(majorAxis.normalOr({1, 0})), minorAxis_(minorAxis.normalOr({0, 1})),
      majorRadius_(majorRadius), minorRadius_(minorRadius)
{
    setAngles(startAngle, endAngle);
}

template <class Point> void OdGeEllipArc<Point>::setAngles(double startAngle, double endAngle)
{
    angles_ = {startAngle, endAngle < startAngle ? startAngle + wrapAngle(endAngle - startAngle) : endAngle};
}

template <class Point> Point OdGeEllipArc<Point>::evalPoint(double t) const
{
    return center_ + (majorAxis_ * (majorRadius_ * std::cos(t)) + minorAxis_ * (minorRadius_ * std::sin(t)));
}

template <class Point> double OdGeEllipArc<Point>::paramOf(const Point& point) const
{
    const Vector offset = point - center_;
    const double angle =
        std::atan2(offset.dotProduct(minorAxis_) / minorRadius_, offset.dotProduct(majorAxis_) / majorRadius_);
    const double turned = wrapAngle(angle - angles_.lowerBound());
    if (turned < kAngleTolerance || turned > kTwoPi - kAngleTolerance)
        return angles_.lowerBound();
    return std::abs(turned - sweep()) < kAngleTolerance ? angles_.upperBound() : angles_.lowerBound() + turned;
}

template <class Point>
void OdGeEllipArc<Point>::appendInnerParams(double low, double high, double deviation,
                                            std::vector<double>& params) const
{
    const double a = std::abs(majorRadius_), b = std::abs(minorRadius_);
    if (deviation > 0) {
        const double radius = std::max({a, b, deviation});
        const double step = std::min(2 * std::acos(1 - deviation / radius), kMaxArcStep);
        return appendEqualSteps(low, high, step, this->kMaxSegments, params);
    }
    const std::size_t first = params.size();
    appendEqualSteps(low, high, this->kDefaultTurn, this->kMaxSegments, params);
    if (a != b)
        halveSharpSteps(low, high, first, params);
}

/// An ellipse turns fastest at the ends of its long axis, so it is there that equal steps turn too far.
template <class Point>
void OdGeEllipArc<Point>::halveSharpSteps(double low, double high, std::size_t first, std::vector<double>& params) const
{
    constexpr double kFinestStep = toRadians(0.25);
    const double a = std::abs(majorRadius_), b = std::abs(minorRadius_);
    std::vector<double> pending{high};
    pending.insert(pending.end(), params.rbegin(), params.rend() - first);
    params.resize(first);
    for (double reached = low; !pending.empty();) {
        const double next = pending.back(), middle = reached + (next - reached) / 2;
        const bool maySplit = next - reached > kFinestStep && params.size() + pending.size() < this->kMaxSegments;
        if (maySplit && tangentTurn(a, b, reached, next) > this->kDefaultTurn + 2 * kAngleTolerance) {
            pending.push_back(middle);
        } else {
            params.push_back(reached = next);
            pending.pop_back();
        }
    }
    params.pop_back();
}

template class OdGeCurve<OdGePoint2d>;
template class OdGeCurve<OdGePoint3d>;
template class OdGeEllipArc<OdGePoint2d>;
template class OdGeEllipArc<OdGePoint3d>;

} // namespace zkx
