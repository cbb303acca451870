/*
 * Finds the slope of a smooth cubic at each fit point, then writes the curve as B-spline control
 * points and clamped knots. The points are first rid of repeats and non-finite values, because the
 * solver divides by the distance between neighbours. The overload for hatch edges lifts the edge
 * to z = 0, runs the same steps and copies the result back.
 */
#include "kit/shapes/spline_fitting.h"

#include <algorithm>
#include <optional>

namespace zkx {
namespace {

constexpr int kCubic = 3;
/// The pull of a point on a cubic's slope falls to a half or less with each span, so beyond this many it is nil.
constexpr std::size_t kSeamReach = 48;

using Tangent = std::optional<OdGeVector3d>;

// A zero or non-finite tangent counts as not given. Others are cut to unit length, since the
// parameter is chord length and slopes are therefore about 1 long.
Tangent givenTangent(const OdGeVector3d& tangent)
{
    return tangent.isFinite() && !tangent.isZeroLength() ? Tangent(tangent.normal()) : std::nullopt;
}

/// The first derivatives at `points` that make the curve's second derivative continuous: a tridiagonal system.
std::vector<OdGeVector3d> solveSlopes(const std::vector<OdGePoint3d>& points, const Tangent& start, const Tangent& end)
{
    // Row i states below * slope[i-1] + diagonal * slope[i] + above * slope[i+1] = right.
    struct Row {
        double below, diagonal, above;
        OdGeVector3d right;
    };
    // Needs at least two points, and no two neighbours in the same place.
    const std::size_t last = points.size() - 1;
    const auto span = [&](std::size_t i) { return points[i].distanceTo(points[i + 1]); };
    const auto chord = [&](std::size_t i) { return (points[i + 1] - points[i]) / span(i); };

    // A given tangent fixes the slope outright. Otherwise 2 * slope[0] + slope[1] = 3 * chord
    // makes the second derivative zero at this end; the last row mirrors it.
    std::vector<Row> rows{start ? Row{0, 1, 0, *start} : Row{0, 2, 1, chord(0) * 3}};
    // With both neighbouring spans 1 long, the row is 1, 4, 1 and its right side three times the
    // sum of the two chords.
    for (std::size_t i = 1; i < last; ++i)
        rows.push_back(
            {span(i), 2 * (span(i - 1) + span(i)), span(i - 1), (chord(i - 1) * span(i) + chord(i) * span(i - 1)) * 3});
    rows.push_back(end ? Row{0, 1, 0, *end} : Row{1, 2, 0, chord(last - 1) * 3});

    // Forward elimination without exchanging rows, which works because each diagonal outweighs the
    // other two entries of its row.
    for (std::size_t i = 1; i <= last; ++i) {
        const double factor = rows[i].below / rows[i - 1].diagonal;
        rows[i].diagonal -= factor * rows[i - 1].above;
        rows[i].right -= rows[i - 1].right * factor;
    }
    std::vector<OdGeVector3d> slopes(points.size());
    // Its first value has no effect, as `above` is 0 in the last row.
    OdGeVector3d next;
    for (std::size_t i = points.size(); i-- > 0;)
        next = slopes[i] = (rows[i].right - next * rows[i].above) / rows[i].diagonal;
    return slopes;
}

/// The slope at the first point of a ring, whose last point repeats it.
OdGeVector3d seamSlope(const std::vector<OdGePoint3d>& ring)
{
    const std::size_t count = ring.size() - 1;
    std::vector<OdGePoint3d> unrolled;
    // Walks round the ring from 48 points before the seam to 48 after it, so that the free ends no
    // longer sway the middle. The added multiple of `count` keeps the unsigned index from going
    // below zero: with 5 points the walk starts at 192 % 5 = 2 and meets the seam at 240 % 5 = 0.
    for (std::size_t i = 0; i <= 2 * kSeamReach; ++i)
        unrolled.push_back(ring[(i + kSeamReach * count - kSeamReach) % count]);
    return solveSlopes(unrolled, {}, {})[kSeamReach];
}

std::vector<OdGePoint3d> distinctFitPoints(const SplineFields& spline)
{
    std::vector<OdGePoint3d> points;
    // Compares with the last point kept, not the last read, so a non-finite point between two
    // equal ones doesn't hide the repeat.
    for (const OdGePoint3d& point : spline.fitPoints)
        if (point.isFinite() && (points.empty() || !points.back().isEqualTo(point)))
            points.push_back(point);
    if (points.size() > 2 && (spline.flags & SplineFields::kClosed) && !points.back().isEqualTo(points.front()))
        points.push_back(points.front());
    return points;
}

// The end parameters stand four times each: 0, 2, 5 gives 0 0 0 0 2 5 5 5 5. These 9 knots need 5
// control points, two more than there are parameters.
void setClampedKnots(SplineFields& spline, const std::vector<double>& params)
{
    spline.degree = kCubic;
    spline.weights.clear();
    setFlag(spline.flags, SplineFields::kRational | SplineFields::kPeriodic, false);
    spline.knots.assign(kCubic, params.front());
    spline.knots.insert(spline.knots.end(), params.begin(), params.end());
    spline.knots.insert(spline.knots.end(), kCubic, params.back());
}

} // namespace

void fitSpline(SplineFields& spline)
{
    const std::vector<OdGePoint3d> points = distinctFitPoints(spline);
    if (points.empty())
        return;
    // One point becomes a cubic that stays there, with four equal control points over 0 to 1.
    if (points.size() == 1) {
        setClampedKnots(spline, {0.0, 1.0});
        spline.controlPoints.assign(kCubic + 1, points.front());
        return;
    }

    Tangent start = givenTangent(spline.startTangent);
    Tangent end = givenTangent(spline.endTangent);
    // Goes by the points and not by the closed flag, so an open curve that ends where it began is
    // smooth there too. One given tangent is enough to skip this.
    if (!start && !end && points.size() > kCubic && points.front().isEqualTo(points.back()))
        start = end = seamSlope(points);
    const std::vector<OdGeVector3d> slopes = solveSlopes(points, start, end);

    std::vector<double> params{0.0};
    spline.controlPoints.assign(1, points.front());
    spline.controlPoints.push_back(points[0] + slopes[0] * (points[0].distanceTo(points[1]) / 3));
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double before = points[i - 1].distanceTo(points[i]);
        // After the last point the length 0 leaves `second` itself as the control point. Points at
        // 0, 3 and 9 on a straight line, with slope 1, give control points 0, 1, 4, 7 and 9.
        const double after = i + 1 < points.size() ? points[i].distanceTo(points[i + 1]) : 0.0;
        params.push_back(params.back() + before);
        // The span's inner Bezier points, whose line leads on to the next control point.
        const OdGePoint3d first = points[i - 1] + slopes[i - 1] * (before / 3);
        const OdGePoint3d second = points[i] - slopes[i] * (before / 3);
        spline.controlPoints.push_back(second + (second - first) * (after / before));
    }
    spline.controlPoints.push_back(points.back());
    setClampedKnots(spline, params);
}

void fitSpline(HatchSplineEdge& edge)
{
    if (!edge.controlPoints.empty() || edge.fitPoints.empty())
        return;
    SplineFields spline;
    for (const OdGePoint2d& point : edge.fitPoints)
        spline.fitPoints.push_back({point.x, point.y, 0.0});
    spline.startTangent = {edge.startTangent.x, edge.startTangent.y, 0.0};
    spline.endTangent = {edge.endTangent.x, edge.endTangent.y, 0.0};
    fitSpline(spline);

    edge.degree = spline.degree;
    edge.isRational = edge.isPeriodic = false;
    edge.weights.clear();
    edge.knots = spline.knots;
    for (const OdGePoint3d& point : spline.controlPoints)
        edge.controlPoints.push_back({point.x, point.y});
    edge.fitPoints.clear();
    edge.startTangent = edge.endTangent = {};
}

} // namespace zkx
