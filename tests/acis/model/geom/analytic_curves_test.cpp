/*
 * Checks frames, matrices, boxes, lines, ellipses and circles against results that can be worked
 * out by hand. Each test builds its own objects, so the tests need no order among themselves.
 * Points are compared through IsAt, which allows a tolerance, while counts and a few simple
 * parameters must match exactly. Degenerate input such as zero vectors, collinear points and
 * infinite ranges is covered next to the ordinary cases, because callers depend on the fallback or
 * the empty result it gives.
 */
#include "acis/model/geom/circle.h"
#include "acis/model/geom/line.h"
#include "acis/model/geom/matrices.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "tests/acis/model/geometry_matchers.h"

namespace zkx::sat {
namespace {

using testing::Optional;
using AnalyticCurves = GeometryTest;

TEST_F(AnalyticCurves, FramesAreRightHandedWhateverTheyAreGiven)
{
    // In turn: a slanted u, a u parallel to w, no u, and no w. The second and third give no
    // direction across w, so the frame has to choose one; the last falls back to the z axis for w.
    const std::pair<aVector, aVector> cases[] = {
        {{1, 1, 1}, {0, 0, 5}}, {{3, 6, 9}, {1, 2, 3}}, {{}, {0, -2, 0}}, {{1, 0, 0}, {}}};
    for (const auto& [u, w] : cases) {
        const Frame frame = makeOrthonormalFrame(u, w);
        EXPECT_NEAR(frame.u.length(), 1, 1e-12);
        EXPECT_NEAR(frame.u.dot(frame.w), 0, 1e-12);
        EXPECT_THAT(frame.u.cross(frame.v), IsAt(w.length() > 0 ? w.unit() : zAxisVector));
    }
    EXPECT_THAT(makeOrthonormalFrame(zeroVector, zAxisVector).u, IsAt(xAxisVector));
}

TEST_F(AnalyticCurves, LargestOffsetIsTheFirstUnbrokenRun)
{
    // The offsets along x are 1, 3, 3, 2, 3. The largest is 3 and its run covers indices 1 to 2;
    // the 3 at index 4 stays out because the 2 breaks the run.
    const aPoint points[] = {{1}, {3}, {3}, {2}, {3}};
    const MaxOffset best = maxOffsetOfPoints(originPoint, xAxisVector, points);
    EXPECT_EQ(std::tuple(best.offset, best.first, best.last), std::tuple(3.0, 1, 2));
}

TEST_F(AnalyticCurves, RotationAboutAPointKeepsThatPoint)
{
    // The axis has length 7 to show that it need not be a unit vector. Seen from the centre (1,
    // 1), the point (2, 1) is at (1, 0), which turns to (0, 1) and so lands on (1, 2); z is
    // untouched.
    const Matrix4x4 quarter(Matrix3x3::rotation({0, 0, 7}, kPi / 2), {1, 1, 0});
    EXPECT_THAT(quarter.transformPoint({2, 1, 3}), IsAt(1, 2, 3));
    EXPECT_THAT(quarter.transformProjPoint({{1, 1, 0}, 2}).toAffine(), IsAt(1, 1, 0));
    EXPECT_THAT(quarter.transformVector(xAxisVector), IsAt(yAxisVector));
    // A zero axis turns nothing, whatever the angle.
    EXPECT_THAT(Matrix3x3::rotation(zeroVector, 1).apply({1, 2, 3}), IsAt(1, 2, 3));
}

TEST_F(AnalyticCurves, BoxTolerancesFollowItsSize)
{
    BoundingBox box(originPoint);
    box.extend({2, 1, 1});
    // Past the face at x = 2, a distance of 1e-5 is still near and 1e-4 is not. For two boxes,
    // 9e-6 still overlaps and 2e-5 does not.
    EXPECT_TRUE(box.isNear({2.00001, 0.5, 0}));
    EXPECT_FALSE(box.isNear({2.0001, 0.5, 0}));
    EXPECT_TRUE(box.overlaps(BoundingBox(aPoint{2.000009, 0, 0})));
    EXPECT_FALSE(box.overlaps(BoundingBox(aPoint{2.00002, 0, 0})));

    // The range is in true lengths although the direction given has length √2. The line enters at
    // (0, 0) after √2 and leaves at (1, 1), where y reaches its limit before x does, after 2√2.
    const ParamRange inside = box.clipLine({-1, -1, 0.5}, {1, 1, 0}).value();
    EXPECT_NEAR(inside.low, std::sqrt(2), 1e-12);
    EXPECT_NEAR(inside.high, 2 * std::sqrt(2), 1e-12);
    EXPECT_FALSE(box.clipLine({3, 0, 0}, zAxisVector));
}

TEST_F(AnalyticCurves, LineMeasuresInLengthsOfItsUnitDirection)
{
    const c_Line line({1, 1, 0}, {2, 0, 0});
    // The offset (3, 4, 0) projected on the unit x direction gives 3, not the 1.5 that the
    // direction of length 2 would give. The tangent, in contrast, keeps the given length.
    EXPECT_EQ(line.getParameterOf({4, 5, 0}), 3);
    EXPECT_THAT(line.getPointAt(3), Optional(IsAt(4, 1, 0)));
    EXPECT_THAT(line.tangentAt({}), IsAt(2, 0, 0));
    EXPECT_TRUE(line.sameCurve(c_Line({9, 1, 0}, {-1, 0, 0})));
    // A direction of length 1e-7 is too short to use, and the z axis takes its place.
    EXPECT_THAT(c_Line({}, {1e-7, 0, 0}).direction(), IsAt(zAxisVector));
}

TEST_F(AnalyticCurves, SegmentsMeetOnlyBetweenTheirEnds)
{
    const Segment base{{0, 0, 0}, {2, 0, 0}};
    EXPECT_THAT(c_Line::segmentIntersection(base, {{1, -1, 0}, {1, 1, 0}}), Optional(IsAt(1, 0, 0)));
    EXPECT_THAT(c_Line::segmentIntersection(base, {{2, 0, 0}, {2, 1, 0}}), Optional(IsAt(2, 0, 0)));
    // The first passes beyond the end of the base, the second crosses one unit above it, and the
    // last coincides with it, so no single point can be named.
    for (const Segment& other : {Segment{{3, -1, 0}, {3, 1, 0}}, Segment{{1, -1, 1}, {1, 1, 1}}, base})
        EXPECT_FALSE(c_Line::segmentIntersection(base, other));
}

TEST_F(AnalyticCurves, EllipsePutsItsLongerAxisFirst)
{
    // The radius along x is 1 and the one across it is 2, so the axes change places. With y now
    // first and x second, the normal turns over to -z.
    const c_Ellipse ellipse(originPoint, xAxisVector, zAxisVector, 1, 2);
    EXPECT_THAT(ellipse.pointAt(0), IsAt(0, 2, 0));
    EXPECT_THAT(ellipse.normal(), IsAt(0, 0, -1));
    // Parameters come back between -π and π, so 4 returns as 4 - 2π, about -2.28.
    EXPECT_NEAR(ellipse.getParameterOf(ellipse.pointAt(4)), 4 - kTwoPi, 1e-12);
    EXPECT_TRUE(ellipse.contains(ellipse.pointAt(1)));
    EXPECT_FALSE(ellipse.contains({1, 1, 0}));
    // Going up from 2, the interval crosses π and ends at -2 + 2π, about 4.28, so it holds 3.
    // Going down it runs through 0 and misses 3.
    EXPECT_TRUE(ellipse.paramInInterval(3, 2, -2, Direction::increasing));
    EXPECT_FALSE(ellipse.paramInInterval(3, 2, -2, Direction::decreasing));
}

TEST_F(AnalyticCurves, ArcsAreSampledToTheChordTolerance)
{
    const c_Circle circle;
    // Tolerance 0 gives eight points. With 1e-3 on radius 1, a step may span 2·acos(0.999), about
    // 0.0895, and 2π / 0.0895 is 70.2, rounded up to 71.
    EXPECT_EQ(circle.samplePoints({0, 100}).size(), 8u);
    EXPECT_EQ(circle.samplePoints({1e-3, 100}).size(), 71u);
    EXPECT_THAT(circle.samplePoints({0, 1}), testing::ElementsAre(IsAt(-1, 0, 0)));
    // Going down from 0 to π/2 takes the long way, three quarters of a turn, so four points are a
    // quarter turn apart.
    EXPECT_THAT(circle.samplePoints({0, 4, Direction::decreasing, ParamRange{0, kPi / 2}}),
                testing::ElementsAre(IsAt(1, 0, 0), IsAt(0, -1, 0), IsAt(-1, 0, 0), IsAt(0, 1, 0)));
    // A huge but finite end still gives points; an infinite one gives none.
    EXPECT_EQ(circle.samplePoints({0, 9, Direction::increasing, ParamRange{0, 1e300}}).size(), 8u);
    EXPECT_TRUE(circle.samplePoints({0, 9, Direction::increasing, ParamRange{0, HUGE_VAL}}).empty());
}

TEST_F(AnalyticCurves, CircleThroughThreePointsRunsThroughThemInOrder)
{
    // The three points lie at distance 2 from (1, 1). The first sits at parameter 0 and the second
    // at π/2, which makes the circle run clockwise as seen from above.
    const c_Circle circle = c_Circle::throughThreePoints({3, 1, 0}, {1, -1, 0}, {-1, 1, 0}).value();
    EXPECT_THAT(circle.center(), IsAt(1, 1, 0));
    EXPECT_THAT(circle.pointAt(kPi / 2), IsAt(1, -1, 0));
    EXPECT_FALSE(c_Circle::throughThreePoints({0, 0, 0}, {1, 1, 1}, {3, 3, 3}));
    EXPECT_FALSE(c_Circle::throughThreePoints({}, {}, {}));
}

TEST_F(AnalyticCurves, CircleDrawsOnlyNearPointsOntoItself)
{
    // This point is about 0.051 away and is accepted, while the next is 0.03 away and refused: an
    // offset within the plane is held to a tighter limit than one out of it.
    EXPECT_THAT(c_Circle().closestPoint({1.01, 0, 0.05}), Optional(IsAt(1, 0, 0)));
    EXPECT_FALSE(c_Circle().closestPoint({1.03, 0, 0}));
}

TEST_F(AnalyticCurves, CirclesAreRecognisedInOtherCurves)
{
    const c_Circle circle({1, 2, 3}, {1, 1, 1}, 4);
    EXPECT_TRUE(c_Circle::fromCurve(c_NURBSEllipse(circle, 0, kPi / 2, KnotMode::unit)).value().sameCurve(circle));
    // Equal start and end stand for the whole turn.
    EXPECT_TRUE(c_Circle::fromCurve(c_NURBSEllipse(circle, 0, 0, KnotMode::unit)).value().sameCurve(circle));
    EXPECT_TRUE(c_Circle::fromCurve(c_Ellipse({}, xAxisVector, zAxisVector, 1.00005, 1)));
    EXPECT_FALSE(c_Circle::fromCurve(c_NURBSEllipse(c_Ellipse(), 0, 2, KnotMode::unit)));
}

} // namespace
} // namespace zkx::sat
