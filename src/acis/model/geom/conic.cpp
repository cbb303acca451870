/*
 * Holds what circles and ellipses share, and the tests of the ellipse. The constructor puts the
 * larger radius first, and the foci, the roundness test and the sampling rely on that order.
 * Sampling turns a range of angles into a signed sweep, then chooses the number of points from the
 * chord tolerance and places them evenly in the angle. The parameter of an ellipse is the angle
 * that `pointAt` takes, which differs from the direction seen from the centre.
 */
#include "acis/model/geom/conic.h"

#include "acis/model/geom/matrices.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// The angle whose chord stays within `tolerance` of an arc of that radius.
double stepAngle(double tolerance, double radius)
{
    constexpr double kStepForTinyTolerance = 0.05;
    // A chord over the angle s leaves its arc by r(1 - cos(s/2)), solved here for s: radius 1 and
    // tolerance 0.01 give about 0.283. A tolerance outside the open range from 0 to the radius
    // gives half a turn.
    const double step = 0 < tolerance && tolerance < radius ? 2 * std::acos(1 - tolerance / radius) : kPi;
    return step < parameterTolerance ? kStepForTinyTolerance : step;
}

} // namespace

double normalizeAngle(double angle)
{
    // Rounds to the nearest whole turn, so 3π/2 becomes -π/2.
    return std::remainder(angle, kTwoPi);
}

c_Conic::c_Conic(const aPoint& center, const Frame& frame, double firstRadius, double secondRadius)
    : center_(center), frame_(frame), majorRadius_(std::max(firstRadius, 0.0)),
      minorRadius_(std::max(secondRadius, 0.0))
{
    if (majorRadius_ < minorRadius_) {
        std::swap(majorRadius_, minorRadius_);
        // Exchanging two axes mirrors the frame; turning the third keeps its handedness.
        frame_ = {frame.v, frame.u, -frame.w};
    }
}

bool c_Conic::isInPlane(const aPoint& p) const
{
    return std::abs((p - center_).dot(normal())) < generalTolerance;
}

bool c_Conic::angleInInterval(double angle, double a, double b, Direction direction, double tolerance)
{
    if (std::abs(a - b) < tolerance)
        return true;
    // The way down from `a` to `b` passes the same angles as the way up from `b` to `a`.
    if (direction == Direction::decreasing)
        std::swap(a, b);
    // When `a` is not below `b`, the way crosses the seam at ±π: from 3 to -3 it holds 3.1 but not
    // 0. The angles are not normalized here, so callers must give all three within one turn.
    return a < b ? a <= angle && angle <= b : angle >= a || angle <= b;
}

void c_Conic::transform(const Matrix4x4& matrix)
{
    center_ = matrix.transformPoint(center_);
    for (aVector* axis : {&frame_.u, &frame_.v, &frame_.w})
        *axis = matrix.transformVector(*axis).unit();
}

std::vector<aPoint> c_Conic::samplePoints(const Sampling& sampling) const
{
    const double start = sampling.range ? normalizeAngle(sampling.range->low) : -kPi;
    double sweep = sampling.range ? normalizeAngle(sampling.range->high) - start : 0;
    // An infinite or NaN bound has become NaN by now, and would otherwise reach the conversion to
    // a count.
    if (!std::isfinite(sweep))
        return {};

    const double turn = sampling.direction == Direction::increasing ? kTwoPi : -kTwoPi;
    // Measured as a length along the arc, so that the radius counts. Without a range the sweep is
    // 0, and this test makes it a full turn.
    const bool endsMeet = std::abs(sweep) * majorRadius_ < generalTolerance / 10;
    // A sweep against the asked direction is led round the other way: increasing from 3 to -3, -6
    // becomes about 0.283.
    if (endsMeet || sweep * turn < 0)
        sweep += turn;
    return sampleArc(start, sweep, sampling);
}

std::vector<aPoint> c_Conic::sampleArc(double start, double sweep, const Sampling& sampling) const
{
    constexpr int kMinCount = 8;
    const auto steps =
        static_cast<int>(std::lround(std::abs(sweep) / stepAngle(sampling.chordTolerance, majorRadius_)));
    // There is one more point than steps. `maxCount` is applied last and so overrides the minimum
    // of 8.
    const int count = std::min(std::max(steps + 1, kMinCount), sampling.maxCount);

    const ParamRange angles{start, start + sweep};
    std::vector<aPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(pointAt(angles.sample(i, count)));
    return points;
}

std::pair<aPoint, aPoint> c_Ellipse::foci() const
{
    // The root is real because the constructor orders the radii.
    const aVector offset = std::sqrt(majorRadius() * majorRadius() - minorRadius() * minorRadius()) * xAxis();
    return {center() - offset, center() + offset};
}

bool c_Ellipse::isCircular() const
{
    constexpr double kRoundness = 1e-4;
    return majorRadius() - minorRadius() < kRoundness * majorRadius();
}

aVector c_Ellipse::tangentAtParameter(double angle) const
{
    return (minorRadius() * std::cos(angle) * yAxis() - majorRadius() * std::sin(angle) * xAxis()).unit();
}

bool c_Ellipse::sameCurve(const c_Curve& other) const
{
    const auto* ellipse = dynamic_cast<const c_Ellipse*>(&other);
    return ellipse == this || (ellipse && center().isEqual(ellipse->center()) && xAxis().isParallel(ellipse->xAxis()) &&
                               yAxis().isParallel(ellipse->yAxis()) &&
                               std::abs(majorRadius() - ellipse->majorRadius()) < generalTolerance &&
                               std::abs(minorRadius() - ellipse->minorRadius()) < generalTolerance);
}

bool c_Ellipse::paramInInterval(double t, double t0, double t1, Direction direction) const
{
    // Dividing by the radius turns the tolerance from a length into an angle.
    return angleInInterval(t, t0, t1, direction, parameterTolerance / majorRadius());
}

double c_Ellipse::getParameterOf(const aPoint& p) const
{
    const aVector v = p - center();
    // This is atan2(y/b, x/a) with both arguments multiplied by ab, which avoids the divisions.
    // With radii 2 and 1, the point (1.414, 0.707) gives π/4, although it is seen from the centre
    // at about 26.6°.
    return std::atan2(v.dot(yAxis()) * majorRadius(), v.dot(xAxis()) * minorRadius());
}

bool c_Ellipse::contains(const aPoint& p) const
{
    const auto [first, second] = foci();
    // On an ellipse the distances to the foci add up to twice the major radius. That holds in the
    // plane alone, since other points in space have the same sum.
    return std::abs(p.distanceTo(first) + p.distanceTo(second) - 2 * majorRadius()) < generalTolerance && isInPlane(p);
}

OldStyleEntity c_Ellipse::makeOldStyleEntity() const
{
    return EllipseForm{center(), frame(), majorRadius(), minorRadius()};
}

} // namespace zkx::sat
