#include "export/fit/polyline_fit.h"
#include "export/fit/spline_sampling.h"
#include "tests/export/fit/curves.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zkx::fit {
namespace {

using test::expectNear;

const std::vector<Vector3> kSquare{{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}};

constexpr int kQuadratic = 4;
constexpr int kCubicFrame = 2;
constexpr int kInterpolation = 1;

TEST(PolylineFit, ACubicFrameIsSampledFifteenTimesASpanFromTheBSplineOnIt)
{
    // Each span of a uniform cubic starts at (P0 + 4 P1 + P2) / 6 of its three frame points.
    const FittedOutline closed = fitPolylineCurve(kCubicFrame, true, kSquare);
    ASSERT_EQ(closed.points.size(), 61u);
    expectNear(closed.points[0], {5, 5, 0}, 1e-12);
    expectNear(closed.points[15], {1, 5, 0}, 1e-12);
    expectNear(closed.points[60], {5, 5, 0}, 1e-12);

    // Open, one clamped span from the first vertex to the last: the Bezier of the four.
    const FittedOutline open = fitPolylineCurve(kCubicFrame, false, {{{0, 0, 0}, {0, 9, 0}, {9, 9, 0}, {9, 0, 0}}});
    ASSERT_EQ(open.points.size(), 16u);
    expectNear(open.points[0], {0, 0, 0}, 1e-12);
    expectNear(open.points[5], {7.0 / 3, 6, 0}, 1e-12);
    expectNear(open.points[15], {9, 0, 0}, 1e-12);
}

TEST(PolylineFit, AnOpenFrameWhoseEndsMeetIsPeriodicWithoutAClosingPoint)
{
    std::vector<Vector3> frame = kSquare;
    frame.push_back(frame.front());
    const FittedOutline outline = fitPolylineCurve(kCubicFrame, false, frame);
    ASSERT_EQ(outline.points.size(), 15u * 4);
    expectNear(outline.points[0], {5, 5, 0}, 1e-12);
    expectNear(outline.points[59], {5, 5, 0}, 0.5); // one step before the start, which is not repeated
}

TEST(PolylineFit, AQuadraticFrameJoinsArcsAtTheMidpointsOfItsLegs)
{
    const FittedOutline closed = fitPolylineCurve(kQuadratic, true, kSquare);
    ASSERT_EQ(closed.points.size(), 1u + 17 * 4);
    expectNear(closed.points[0], {3, 0, 0}, 1e-12);
    // Step 9 of 18 of the arc from (3, 0) round (6, 0) to (6, 3).
    expectNear(closed.points[9], {5.25, 0.75, 0}, 1e-12);
    expectNear(closed.points[17], {6, 3, 0}, 1e-12);
    expectNear(closed.points.back(), {3, 0, 0}, 1e-12);

    const FittedOutline open = fitPolylineCurve(kQuadratic, false, {{{0, 0, 2}, {6, 0, 3}, {6, 6, 4}}});
    ASSERT_EQ(open.points.size(), 18u);
    expectNear(open.points.front(), {0, 0, 0}, 0);
    expectNear(open.points.back(), {6, 6, 0}, 0);
    EXPECT_EQ(open.elevation, 2);
}

TEST(PolylineFit, AClosedInterpolationOfACircleStaysOnIt)
{
    std::vector<Vector3> octagon;
    for (int i = 0; i < 8; ++i)
        octagon.push_back({10 * std::cos(i * std::numbers::pi / 4), 10 * std::sin(i * std::numbers::pi / 4), 7});
    const FittedOutline outline = fitPolylineCurve(kInterpolation, true, octagon);
    ASSERT_EQ(outline.errorCode, 0);
    EXPECT_THAT(outline.points.size(), testing::AllOf(testing::Ge(150u), testing::Le(175u)));
    EXPECT_EQ(outline.elevation, 7);
    expectNear(outline.points.front(), outline.points.back(), 1e-9);

    double doubleArea = 0;
    for (std::size_t i = 0; i + 1 < outline.points.size(); ++i) {
        const Vector3& p = outline.points[i];
        EXPECT_THAT(length(p), testing::AllOf(testing::Ge(9.977), testing::Le(10.002)));
        EXPECT_EQ(p.z, 0);
        doubleArea += crossZ(p, outline.points[i + 1]);
    }
    EXPECT_NEAR(doubleArea / 2, 313.64, 0.03);
}

/// How far the outline turns at each of its points, in radians, anticlockwise; at the first, from the last chord to
/// the first.
std::vector<double> turnsOf(const std::vector<Vector3>& loop)
{
    std::vector<double> turns;
    const std::size_t count = loop.size() - 1; // the last point repeats the first
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 arriving = loop[i] - loop[(i + count - 1) % count];
        const Vector3 leaving = loop[i + 1] - loop[i];
        turns.push_back(std::atan2(crossZ(arriving, leaving), dot(arriving, leaving)));
    }
    return turns;
}

TEST(PolylineFit, AClosedInterpolationTurnsAtItsSeamAsTheCircleThroughItsNeighboursDoes)
{
    const std::vector<Vector3> anticlockwise{{0, 0, 0}, {5, -1, 0}, {8, 3, 0}, {4, 7, 0}, {-2, 4, 0}};
    const std::vector<Vector3> clockwise{{0, 0, 0}, {-2, 4, 0}, {4, 7, 0}, {8, 3, 0}, {5, -1, 0}};
    std::vector<Vector3> closedByItsPoints = anticlockwise;
    closedByItsPoints.push_back(anticlockwise.front());
    for (const auto& [loop, sense] : {std::pair(anticlockwise, 1.0), {clockwise, -1.0}, {closedByItsPoints, 1.0}}) {
        const FittedOutline outline = fitPolylineCurve(kInterpolation, true, loop);
        ASSERT_EQ(outline.errorCode, 0);
        const std::vector<double> turns = turnsOf(outline.points);
        double largest = 0, total = 0;
        for (const double turn : turns) {
            EXPECT_GT(turn * sense, 0) << loop.size(); // a simple convex loop, without a cusp or a kink back
            largest = std::max(largest, std::abs(turn));
            total += turn;
        }
        EXPECT_NEAR(total, sense * 2 * std::numbers::pi, 1e-9) << loop.size();
        EXPECT_LE(std::abs(turns.front()), 0.5 * largest) << loop.size(); // as smooth as anywhere
    }
    const auto points = [](const std::vector<Vector3>& loop) {
        return fitPolylineCurve(kInterpolation, true, loop).points;
    };
    EXPECT_EQ(points(closedByItsPoints), points(anticlockwise));
}

TEST(PolylineFit, ASeamThatBendsBelowTheHostsAngleResolutionIsFittedAsAStraightOne)
{
    // The chord into the seam rises by 8e-7, an angle that the host takes for 0, and the chord out falls by 5e-7: the
    // bisectors of the two lie 5e-7 from parallel, so no circle passes through the three points and the ends are
    // natural, as at a seam between chords in one line. Without that rounding the circle would have a radius of some
    // 770000, and its tangent would hold the seam's direction.
    const FittedOutline bent =
        fitPolylineCurve(kInterpolation, true, {{{0, 0, 0}, {1, -5e-7, 0}, {0, 1, 0}, {-1, -8e-7, 0}}});
    const FittedOutline straight =
        fitPolylineCurve(kInterpolation, true, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}});
    ASSERT_EQ(bent.errorCode, 0);
    ASSERT_EQ(bent.points.size(), straight.points.size());
    for (std::size_t i = 0; i < bent.points.size(); ++i)
        expectNear(bent.points[i], straight.points[i], 1e-5);
}

TEST(PolylineFit, FramesThatMakeNoCurveGiveNoPointsAndTheirCode)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::int32_t kind;
        std::vector<Vector3> vertices;
        int code;
    } cases[] = {
        {kInterpolation, {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, -1},
        {kInterpolation, {{0, 0, 0}, {nan, 1, 0}, {2, 0, 0}}, -1},
        {kCubicFrame, {{0, 0, 0}, {1, 0, 0}}, -1},
        {kCubicFrame, {{0, 0, 0}, {1, HUGE_VAL, 0}, {2, 0, 0}}, -1},
        {kQuadratic, {{0, 0, 0}}, -1},
        {kInterpolation, {}, -1},
    };
    for (const auto& c : cases) {
        const FittedOutline outline = fitPolylineCurve(c.kind, false, c.vertices);
        EXPECT_TRUE(outline.points.empty()) << c.kind << " with " << c.vertices.size();
        EXPECT_EQ(outline.errorCode, c.code);
    }
}

TEST(PolylineFit, StatusesMapToTheModulesCodes)
{
    EXPECT_EQ(fitErrorCode(Status::Ok), 0);
    EXPECT_EQ(fitErrorCode(Status::BadArgument), -1);
    EXPECT_EQ(fitErrorCode(Status::OutOfMemory), -2);
    EXPECT_EQ(fitErrorCode(Status::OffsetTooLarge), 933);
    EXPECT_EQ(fitErrorCode(Status::TooMany), -3);
    EXPECT_EQ(fitErrorCode(Status::Unsupported), -3);
}

TEST(CubicInterpolation, ThreePointsGiveTheClampedCubicOfChordLengths)
{
    // Chords of 5 and 5, natural ends; the values follow from the tridiagonal system by hand.
    EndTangents tangents;
    const auto curve = buildFitSystem({{{0, 0, 0}, {3, 4, 0}, {6, 0, 0}}}, 0, tangents, Closure::Open);
    ASSERT_TRUE(curve) << static_cast<int>(curve.status());
    std::vector<double> knots;
    for (int i = 0; i < curve->controlPointCount() + 4; ++i)
        knots.push_back(curve->knots().fitKnotAt(i));
    EXPECT_THAT(knots, testing::ElementsAre(0, 0, 0, 0, 5, 10, 10, 10, 10));
    const Vector3 expected[] = {{0, 0, 0}, {1, 2, 0}, {3, 6, 0}, {5, 2, 0}, {6, 0, 0}};
    ASSERT_EQ(curve->controlPointCount(), 5);
    for (int i = 0; i < 5; ++i)
        expectNear(curve->controlPointAt(i), expected[i], 1e-12);
    expectNear(*curve->pointAt(2.5), {1.5, 2.75, 0}, 1e-12);
    expectNear(*curve->pointAt(5), {3, 4, 0}, 1e-12);
}

TEST(CubicInterpolation, APeriodicFitPassesThroughEveryPointSmoothly)
{
    std::vector<Vector3> points;
    for (int i = 0; i <= 6; ++i)
        points.push_back({std::cos(i * std::numbers::pi / 3), std::sin(i * std::numbers::pi / 3), 0});
    EndTangents tangents;
    const auto curve = buildFitSystem(points, 0, tangents, Closure::Periodic);
    ASSERT_TRUE(curve);
    for (const Vector3& point : points) {
        const auto foot = curve->closestPoint(point, 1e-12);
        ASSERT_TRUE(foot);
        EXPECT_LT(foot->distance(), 1e-9);
    }
    const auto start = curve->pointAndDerivativeAt(curve->startParam());
    const auto end = curve->pointAndDerivativeAt(curve->endParam());
    expectNear(start->derivative, end->derivative, 1e-9);
    expectNear(tangents.start, tangents.end, 1e-12);
}

TEST(CubicInterpolation, TooFewDistinctPointsAreRefused)
{
    EndTangents tangents;
    EXPECT_EQ(buildFitSystem({{{1, 1, 0}, {1, 1, 0}}}, 0, tangents, Closure::Open).status(), Status::BadArgument);
    EXPECT_EQ(buildFitSystem({{{0, 0, 0}, {1, 1, 0}, {0, 0, 0}}}, 0, tangents, Closure::Periodic).status(),
              Status::BadArgument);
    // A point within the minimum distance of the one kept before is no fit point.
    const auto fit = buildFitSystem({{{0, 0, 0}, {1e-10, 0, 0}, {1, 0, 0}}}, 1e-9, tangents, Closure::Open);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->controlPointCount(), 4);
}

TEST(SplineSampling, TheSamplesHoldEveryKnotAndTooManyAreRefused)
{
    const NurbsCurve curve = *NurbsCurve::fromParts(
        test::clampedKnots(3, 6, 3), {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 3, 0}, {4, 0, 0}, {5, 1, 0}});
    const auto samples = sampleSpline(curve, 4);
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->size(), 3u * 4 + 1);
    for (int knot = 0; knot <= 3; ++knot)
        expectNear((*samples)[4 * knot], *curve.pointAt(knot), 1e-12);
    EXPECT_EQ(sampleSpline(curve, kMaxSamples / 3 + 1).status(), Status::TooMany);
    EXPECT_EQ(approximateCurve(curve, 0).status(), Status::BadArgument);
}

} // namespace
} // namespace zkx::fit
