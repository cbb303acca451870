/*
 * Compares evaluated points, recovered parameters and sample counts of lines, arcs and NURBS
 * curves with values that can be worked out by hand. Two of the NURBS tests build their own copy
 * of one rational circle, so reversing it in one leaves the other alone. The last test gives the
 * constructor data it must refuse with OdError.
 */
#include "kit/base/error.h"
#include "kit/ge/curve2d.h"
#include "kit/ge/curve3d.h"
#include "kit/ge/nurb_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace zkx {
namespace {

/// The unit circle as four rational quarters over [0, 4].
OdGeNurbCurve2d nurbCircle()
{
    // The weight cos 45° on the corner points makes each quadratic quarter an exact circular arc.
    // Nine points of degree 2 need 9 + 2 + 1 = 12 knots.
    const double w = std::sqrt(0.5);
    return {2,
            {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4},
            {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}},
            {1, w, 1, w, 1, w, 1, w, 1}};
}

TEST(LineSeg, IsNotClampedToItsInterval)
{
    const OdGeLineSeg3d line(OdGePoint3d{1, 2, 3}, kXAxis);
    EXPECT_EQ(line.evalPoint(-5), (OdGePoint3d{-4, 2, 3}));
    // Only the offset along X counts: 11 - 1 = 10, and the distance off the line is dropped.
    EXPECT_EQ(line.paramOf({11, 7, 7}), 10);
    EXPECT_EQ(line.getSamplePoints(1e-9).size(), 2u);
}

TEST(Arc, SampleCountFollowsTheDeviationWithinBounds)
{
    const OdGeCircArc3d circle({}, kZAxis, 10);
    // With radius 10 and deviation 0.01 a chord may span 2 acos(0.999) = 0.08945 rad, so the turn
    // takes 71 chords and 72 points. Zero, negative and NaN deviations fall back to 24 chords of
    // 15°, and the extremes stop at 8 and 4096 chords.
    const std::pair<double, std::size_t> cases[] = {
        {0, 25}, {-1, 25}, {std::numeric_limits<double>::quiet_NaN(), 25}, {0.01, 72}, {1e6, 9}, {1e-300, 4097}};
    for (const auto& [deviation, count] : cases)
        EXPECT_EQ(circle.getSamplePoints(deviation).size(), count) << deviation;
}

TEST(Arc, AFlatEllipseTurnsByAtMostFifteenDegreesASegment)
{
    const auto points = OdGeEllipArc3d({}, kXAxis, kYAxis, 10, 1).getSamplePoints(0);
    for (std::size_t i = 2; i < points.size(); ++i)
        EXPECT_LE((points[i] - points[i - 1]).angleTo(points[i - 1] - points[i - 2]), toRadians(15));
}

TEST(Arc, ParametersCountFromANegativeStart)
{
    const OdGeEllipArc3d arc({}, kXAxis, kYAxis, 4, 2, -0.5, 1);
    EXPECT_EQ(arc.paramOf(arc.startPoint()), -0.5);
    EXPECT_EQ(arc.paramOf(arc.endPoint()), 1);
    // This point lies at -π/2, which is before the start at -0.5, so its parameter is one turn
    // later.
    EXPECT_NEAR(arc.paramOf({0, -2, 0}), 1.5 * kPi, 1e-12);
}

TEST(Arc, InThePlaneRunsFromZeroToItsSweepEitherWay)
{
    // An end angle below the start is reached by passing zero, so parameter π/2 stands for the
    // angle 3π/2.
    const OdGeCircArc2d lowerHalf({}, 2, kPi, 0);
    EXPECT_TRUE(lowerHalf.evalPoint(kHalfPi).isEqualTo({0, -2}));
    const OdGeCircArc2d clockwise({}, 2, kHalfPi, kPi, {1, 0}, true);
    EXPECT_EQ(clockwise.getInterval(), OdGeInterval(0, kHalfPi));
    EXPECT_TRUE(clockwise.startPoint().isEqualTo({0, -2}));
    EXPECT_TRUE(clockwise.endPoint().isEqualTo({-2, 0}));
}

TEST(Arc, PassesThroughThreePointsUnlessTheyAreCollinear)
{
    const auto arc = OdGeCircArc3d::throughPoints({3, 1, 5}, {1, -1, 5}, {1, 3, 5});
    ASSERT_TRUE(arc);
    EXPECT_TRUE(arc->center().isEqualTo({1, 1, 5}));
    EXPECT_TRUE(arc->normal().isEqualTo(-kZAxis));
    // Seen from the centre the points lie at 0°, -90° and 90°, so passing through them in order
    // takes 270° clockwise.
    EXPECT_NEAR(arc->sweep(), 1.5 * kPi, 1e-12);
    EXPECT_FALSE(OdGeCircArc3d::throughPoints({}, {1, 1, 1}, {2, 2, 2}));
    EXPECT_FALSE(OdGeCircArc3d::throughPoints({}, {1, 1, 1}, {}));
}

TEST(NurbCurve, AClosedOneIsSampledAcrossItsStartAndBackwards)
{
    std::vector<OdGePoint2d> points;
    std::vector<double> params;
    // Parameter 5 wraps to 1 on [0, 4], and the run down to 3 crosses the seam at 4.
    nurbCircle().getSamplePoints(5, 3, 1e-3, points, &params);
    EXPECT_EQ(params.front(), 5);
    EXPECT_EQ(params.back(), 3);
    EXPECT_TRUE(points.front().isEqualTo({0, 1}));
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].asVector().length(), 1, 1e-12);
        // A chord strays furthest from its arc at the midpoint, so this measures the deviation.
        EXPECT_NEAR(lerp(points[i - 1], points[i], 0.5).asVector().length(), 1, 1e-3);
    }
}

TEST(NurbCurve, ProjectsPointsAndReversesByNegation)
{
    OdGeNurbCurve2d circle = nurbCircle();
    for (double angle = 0.01; angle < kTwoPi; angle += 0.37) {
        const OdGeVector2d direction = OdGeVector2d::fromAngle(angle);
        const OdGePoint2d found = circle.evalPoint(circle.paramOf(OdGePoint2d() + direction * 1.01));
        EXPECT_LT((found.asVector() - direction).length(), 1e-8);
    }
    circle.reverseParam();
    EXPECT_EQ(circle.getInterval(), OdGeInterval(-4, 0));
    EXPECT_TRUE(circle.evalPoint(-1).isEqualTo({0, 1}));
}

TEST(NurbCurve, RefusesWhatCannotBeEvaluated)
{
    const std::vector<OdGePoint2d> two{{0, 0}, {1, 0}};
    // The five knots fit two points of degree 2, but that degree needs three points. The cases
    // below have a missing knot, falling knots, an empty range and a zero weight.
    EXPECT_THROW(OdGeNurbCurve2d(2, {0, 0, 0, 1, 1}, two), OdError);
    EXPECT_THROW(OdGeNurbCurve2d(1, {0, 0, 1}, two), OdError);
    EXPECT_THROW(OdGeNurbCurve2d(1, {0, 1, 0, 1}, two), OdError);
    EXPECT_THROW(OdGeNurbCurve2d(1, {1, 1, 1, 1}, two), OdError);
    EXPECT_THROW(OdGeNurbCurve2d(1, {0, 0, 1, 1}, two, {1, 0}), OdError);
}

} // namespace
} // namespace zkx
