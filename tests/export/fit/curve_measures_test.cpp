#include "export/fit/arc_length_curve.h"
#include "export/fit/elementary_curves.h"
#include "export/fit/offset_curve.h"
#include "tests/export/fit/curves.h"

#include <gmock/gmock.h>

#include <limits>

namespace zkx::fit {
namespace {

using test::expectNear;
using test::parabola;
using test::PointsOnly;

/// The length of y = x^2 over [0, 1]: sqrt(5) / 2 + asinh(2) / 4.
const double kParabolaLength = std::sqrt(5.0) / 2 + std::asinh(2.0) / 4;

TEST(CurveMeasures, TheParabolaHasItsClosedFormLengthCurvatureAndArea)
{
    const NurbsCurve spline = parabola();
    const PointsOnly general(spline);
    for (const FitCurve* curve : {static_cast<const FitCurve*>(&spline), static_cast<const FitCurve*>(&general)}) {
        EXPECT_NEAR(*curve->planarLength(), kParabolaLength, 1e-9);
        EXPECT_NEAR(*curve->curvatureAt(0), 2, 1e-9);
        // 2 / (1 + 4 x^2)^1.5 at x = 1/2.
        EXPECT_NEAR(*curve->curvatureAt(0.5), 2 / std::pow(2.0, 1.5), 1e-9);
        // Seen from below the turn is clockwise.
        EXPECT_NEAR(*curve->curvatureAt(0, {0, 0, -1}), -2, 1e-9);
        double doubleArea = 0;
        ASSERT_EQ(curve->addDoubleArea(doubleArea), Status::Ok);
        EXPECT_NEAR(doubleArea, 1.0 / 3, 1e-12);
    }
}

TEST(CurveMeasures, ArcsHaveTheirRadiusLengthAndPeriod)
{
    const ArcCurve circle({1, 2, 0}, {3, 0, 0}, {0, 3, 0}, 0, 2 * std::numbers::pi);
    EXPECT_EQ(circle.arcRadius(), 3);
    EXPECT_NEAR(circle.period(), 2 * std::numbers::pi, 1e-15);
    EXPECT_NEAR(*circle.planarLength(), 6 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(*circle.curvatureAt(1), 1.0 / 3, 1e-12);
    EXPECT_NEAR(*circle.arcAngleOf({1, 5, 0}), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(circle.arcAngleOf({1, 2, 0}).status(), Status::Unsupported);
    EXPECT_TRUE(circle.isClosed());
    EXPECT_EQ(ArcCurve({}, {2, 0, 0}, {0, 1, 0}, 0, 1).arcRadius(), std::nullopt);
}

TEST(CurveSearches, TheClosestPointAndTheTangentFromAPointMatchTheirClosedForms)
{
    const NurbsCurve spline = parabola();
    const PointsOnly general(spline);
    for (const FitCurve* curve : {static_cast<const FitCurve*>(&spline), static_cast<const FitCurve*>(&general)}) {
        // d/dt (t^2 + (t^2 - 1)^2) = 0 at t^2 = 1/2.
        const auto foot = curve->closestPoint({0, 1, 0}, 1e-12);
        ASSERT_TRUE(foot);
        EXPECT_NEAR(foot->t, std::sqrt(0.5), 1e-7);
        EXPECT_NEAR(foot->distance(), std::sqrt(0.75), 1e-9);
        // The tangent at t meets x = 0 at y = -t^2.
        EXPECT_NEAR(*curve->tangentFromPoint({0, -0.25, 0}, 0.3), 0.5, 1e-9);
        EXPECT_TRUE(curve->isPointOn({0.5, 0.25, 0}, 1e-6));
        EXPECT_FALSE(curve->isPointOn({0.5, 0.3, 0}, 1e-3));
    }
    // 4t^3 - 10t - 6 < 0 on [0, 1]: the end is nearest.
    const auto end = spline.closestPointOrEnd({3, 3, 0}, StartPoint::Counts);
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->t, 1, 1e-9);
}

TEST(CurveSearches, ASearchThatFindsNothingSaysSo)
{
    const NurbsCurve spline = parabola();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(spline.closestPoint({nan, 0, 0}, 1e-9));
    EXPECT_FALSE(spline.closestPointFrom({nan, 0, 0}, 0.5));
    EXPECT_FALSE(NurbsCurve().closestPoint({0, 0, 0}, 1e-9));
    EXPECT_EQ(NurbsCurve().pointAt(0).status(), Status::InvalidData);
}

TEST(OffsetCurves, AnOffsetIsParallelAndCurvesByTheDistance)
{
    const NurbsCurve spline = parabola();
    const OffsetCurve inner(spline, 0.25);
    // Radius 1/2 at the vertex, less the offset to the left.
    EXPECT_NEAR(*inner.curvatureAt(0), 4, 1e-9);
    expectNear(*inner.pointAt(0), {0, 0.25, 0}, 1e-12);
    for (const double t : {0.2, 0.5, 0.9}) {
        const auto foot = spline.closestPoint(*inner.pointAt(t), 1e-12);
        ASSERT_TRUE(foot);
        EXPECT_NEAR(foot->distance(), 0.25, 1e-9);
    }
    EXPECT_EQ(spline.checkOffsetDistance(0.4), Status::Ok);
    EXPECT_EQ(spline.checkOffsetDistance(0.6), Status::OffsetTooLarge);
    EXPECT_EQ(spline.checkOffsetDistance(-5), Status::Ok);

    const auto made = spline.makeOffset(-0.25);
    ASSERT_NE(made, nullptr);
    expectNear(*made->pointAt(0), {0, -0.25, 0}, 1e-12);
}

/// The length of y = x^2 from 0 to x.
double parabolaLengthTo(double x)
{
    return x * std::sqrt(1 + 4 * x * x) / 2 + std::asinh(2 * x) / 4;
}

TEST(ArcLength, TheArcLengthCurveIsExactAtItsMeasuredParametersAndCloseBetween)
{
    const NurbsCurve spline = parabola();
    const auto byLength = ArcLengthCurve::through(spline, {0, 0.25, 0.5, 0.75, 1});
    ASSERT_TRUE(byLength) << static_cast<int>(byLength.status());
    const FitCurve& arc = **byLength;
    EXPECT_NEAR(arc.startParam(), 0, 1e-12);
    EXPECT_NEAR(arc.endParam(), kParabolaLength, 1e-9);
    for (const double x : {0.25, 0.5, 0.75, 1.0})
        expectNear(*arc.pointAt(parabolaLengthTo(x)), {x, x * x, 0}, 1e-9);
    for (const double x : {0.1, 0.4, 0.9}) {
        EXPECT_NEAR(parabolaLengthTo((*arc.pointAt(parabolaLengthTo(x))).x), parabolaLengthTo(x), 1e-3);
        EXPECT_NEAR(length((*arc.pointAndDerivativeAt(parabolaLengthTo(x))).derivative), 1, 1e-2);
    }

    const auto whole = spline.makeArcLengthCurve(0, 1);
    ASSERT_TRUE(whole);
    EXPECT_NEAR((*whole)->endParam(), kParabolaLength, 1e-9);
    expectNear(*(*whole)->endPoint(), {1, 1, 0}, 1e-9);
    EXPECT_EQ(ArcLengthCurve::through(spline, {0.5, 0.5}).status(), Status::BadArgument);
}

} // namespace
} // namespace zkx::fit
