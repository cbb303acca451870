/*
 * Turns an arc of a circle or an ellipse into an exact rational quadratic curve, and finds the
 * parameter of a point on it without iterating. The sweep is first cut into equal segments, from
 * which the control points and evenly spaced knots are built, so segment s owns control points 2s
 * to 2s + 2. The way back relies on both: the angle on the stored conic picks the segment, and a
 * linear equation gives the place within it.
 */
#include "acis/model/geom/nurbs_ellipse.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// The same angle within [0, 2π].
double positiveAngle(double angle)
{
    const double rest = std::fmod(angle, kTwoPi);
    return rest < 0 ? rest + kTwoPi : rest;
}

} // namespace

int segmentCountForSweep(double sweep)
{
    return sweep <= kPi / 2 ? 1 : sweep <= kPi ? 2 : sweep <= 3 * kPi / 2 ? 3 : 4;
}

std::optional<ArcSegments> ArcSegments::setupSegments(double start, double end, int minSegments)
{
    // Equal angles give a full turn, since positiveAngle(0) is 0. From 3π/2 to 0 the sweep is 2π -
    // 3π/2 = π/2.
    const double sweep = end > start ? end - start : kTwoPi - positiveAngle(start - end);
    const int count = std::max(segmentCountForSweep(sweep), minSegments);
    // Written as a negation so that a NaN sweep is turned down as well.
    if (!(sweep / count < kPi))
        return std::nullopt;
    return ArcSegments{start, start + sweep, count};
}

std::vector<pPoint> ArcSegments::buildControlPoints(const aPoint& center, const aVector& xArm,
                                                    const aVector& yArm) const
{
    // The tangents at the ends of a segment meet above its middle, 1 / cos(half angle) as far out.
    const double halfAngle = segmentAngle() / 2, cornerWeight = std::cos(halfAngle);
    std::vector<pPoint> points;
    points.reserve(2 * segmentCount + 1);
    for (int i = 0; i <= 2 * segmentCount; ++i) {
        const double angle = startAngle + i * halfAngle, weight = i % 2 == 0 ? 1 : cornerWeight;
        points.emplace_back(center + (std::cos(angle) * xArm + std::sin(angle) * yArm) / weight, weight);
    }
    return points;
}

std::vector<double> ArcSegments::buildKnots(const ParamRange& range) const
{
    // With one more knot at each end the end knots are triple, so the curve starts and ends on its
    // outer control points. Two segments over [0, 1] give 0, 0, 0, 0.5, 0.5, 1, 1, 1: eight knots
    // for five points of order 3.
    std::vector<double> knots{range.low};
    for (int joint = 0; joint <= segmentCount; ++joint)
        knots.insert(knots.end(), 2, range.sample(joint, segmentCount + 1));
    knots.push_back(range.high);
    return knots;
}

c_NURBSEllipse::c_NURBSEllipse(const c_Conic& conic, double startAngle, double endAngle, KnotMode mode, int minSegments,
                               const ParamRange& givenRange)
    : segments_(ArcSegments::setupSegments(startAngle, endAngle, minSegments).value_or(ArcSegments{startAngle}))
{
    if (segments_.segmentCount == 0)
        return;
    ParamRange range{0, 1};
    if (mode == KnotMode::angles)
        range = {segments_.startAngle, segments_.endAngle};
    else if (mode == KnotMode::givenRange && givenRange.length() > 0)
        range = givenRange;
    constexpr int kConicOrder = 3;
    specifyNCtlPtsAndOrder(2 * segments_.segmentCount + 1, kConicOrder);
    std::vector<pPoint> points = segments_.buildControlPoints(conic.center(), conic.majorRadius() * conic.xAxis(),
                                                              conic.minorRadius() * conic.yAxis());
    if (!std::ranges::all_of(points, &pPoint::isFinite)) {
        freeArrays();
        return;
    }
    setControlPoints(std::move(points));
    setKnots(segments_.buildKnots(range));
    // Set last, so it stays null after either early return; parameterOfPoint tells by this that
    // there is no curve.
    exactConic_.emplace(conic.center(), conic.xAxis(), conic.normal(), conic.majorRadius(), conic.minorRadius());
}

double c_NURBSEllipse::parameterOfPoint(const aPoint& p) const
{
    constexpr double kRoundingError = 1e-9;
    const double outside = minParam() - 1;
    if (!exactConic_)
        return outside;
    double angle = positiveAngle(exactConic_->getParameterOf(p) - segments_.startAngle);
    // Rounding can put the start point just before the start, which comes out as almost 2π and
    // would count as beside the arc.
    if (angle > kTwoPi - kRoundingError)
        angle = 0;
    if (empty() || !(angle <= segments_.endAngle - segments_.startAngle + kRoundingError))
        return outside;

    const int count = segments_.segmentCount;
    // The end angle belongs to the last segment: on a half circle of two segments, π / (π/2) = 2
    // is held down to 1.
    const int segment = static_cast<int>(std::min(angle / segments_.segmentAngle(), count - 1.0));
    const double local =
        conicSegmentParameter(p, controlPoints().subspan(2 * segment).first<3>(), exactConic_->normal());
    return std::lerp(minParam(), maxParam(), (segment + std::clamp(local, 0.0, 1.0)) / count);
}

double conicSegmentParameter(const aPoint& p, std::span<const pPoint, 3> segment, const aVector& normal)
{
    // Seen from p, the segment is q0 + q1·t + q2·t², and passes through zero. Across q2 that is linear in t.
    const auto fromP = [&](int i) { return segment[i].weighted() - segment[i].w * p.asVector(); };
    const aVector q0 = fromP(0), q1 = 2 * (fromP(1) - q0), q2 = q0 - 2 * fromP(1) + fromP(2);
    // At right angles to q2 within the plane, so the dot products lose the t² term. The middle of
    // a unit quarter circle gives -0.828 / -1.657 = 0.5.
    const aVector across = normal.cross(q2);
    return -q0.dot(across) / q1.dot(across);
}

} // namespace zkx::sat
