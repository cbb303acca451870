/*
 * Checks fit curves against closed forms, mostly on the parabola y = x^2 over [0, 1]: length,
 * curvature and area, searches, offsets, arc-length curves, transforms, boxes and parameter
 * ranges. Several tests run the same checks on the spline and on a PointsOnly made from it, so
 * that both must meet the same tolerances. Offsets are measured to the left of the tangent, which
 * is why positive distances go inward on the curves used here. Calls that cannot give a value are
 * expected to return a Status.
 */
#include "export/fit/arc_length_curve.h"
#include "export/fit/elementary_curves.h"
#include "export/fit/offset_curve.h"
#include "export/fit/planar_box.h"
#include "export/fit/point_sink.h"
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
    // The casts give both pointers one type, which the braced list needs.
    for (const FitCurve* curve : {static_cast<const FitCurve*>(&spline), static_cast<const FitCurve*>(&general)}) {
        EXPECT_NEAR(*curve->planarLength(), kParabolaLength, 1e-9);
        EXPECT_NEAR(*curve->curvatureAt(0), 2, 1e-9);
        // 2 / (1 + 4 x^2)^1.5 at x = 1/2.
        EXPECT_NEAR(*curve->curvatureAt(0.5), 2 / std::pow(2.0, 1.5), 1e-9);
        // Seen from below the turn is clockwise.
        EXPECT_NEAR(*curve->curvatureAt(0, {0, 0, -1}), -2, 1e-9);
        // The call adds to what is there, so the sum must start at 0. Twice the area is the
        // integral of x dy - y dx = (2x^2 - x^2) dx, which over [0, 1] is 1/3.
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
    // (1, 5) lies straight above the centre (1, 2), a quarter turn from the first axis. The centre
    // itself has no angle and is refused.
    EXPECT_NEAR(*circle.arcAngleOf({1, 5, 0}), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(circle.arcAngleOf({1, 2, 0}).status(), Status::Unsupported);
    EXPECT_TRUE(circle.isClosed());
    // Axes of length 2 and 1 make an ellipse, which has no single radius.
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
        // With t^2 = 1/2 the squared distance is 1/2 + (1/2 - 1)^2 = 3/4.
        EXPECT_NEAR(foot->distance(), std::sqrt(0.75), 1e-9);
        // The tangent at t meets x = 0 at y = -t^2.
        EXPECT_NEAR(*curve->tangentFromPoint({0, -0.25, 0}, 0.3), 0.5, 1e-9);
        EXPECT_TRUE(curve->isPointOn({0.5, 0.25, 0}, 1e-6));
        // The point is 0.05 above the curve and about 0.035 from it, well over the tolerance.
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
    // Comparisons with NaN are false, so a search that looks for a smaller distance must not
    // report its starting value as a find.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(spline.closestPoint({nan, 0, 0}, 1e-9));
    EXPECT_FALSE(spline.closestPointFrom({nan, 0, 0}, 0.5));
    // A curve made without data has no points to search, and asking it for one is an error of its
    // data, not of the argument.
    EXPECT_FALSE(NurbsCurve().closestPoint({0, 0, 0}, 1e-9));
    EXPECT_EQ(NurbsCurve().pointAt(0).status(), Status::InvalidData);
}

TEST(OffsetCurves, AnOffsetIsParallelAndCurvesByTheDistance)
{
    const NurbsCurve spline = parabola();
    const OffsetCurve inner(spline, 0.25);
    // Radius 1/2 at the vertex, less the offset to the left.
    EXPECT_NEAR(*inner.curvatureAt(0), 4, 1e-9);
    // The tangent at the vertex is +x, so left is +y.
    expectNear(*inner.pointAt(0), {0, 0.25, 0}, 1e-12);
    // The offset is below the smallest radius of 1/2, so the nearest point of the base is the one
    // each offset point came from.
    for (const double t : {0.2, 0.5, 0.9}) {
        const auto foot = spline.closestPoint(*inner.pointAt(t), 1e-12);
        ASSERT_TRUE(foot);
        EXPECT_NEAR(foot->distance(), 0.25, 1e-9);
    }
    // The smallest radius is 1/2, at the vertex: 0.4 still fits and 0.6 does not. A negative
    // distance goes to the outer side, where the radius grows, so even -5 is accepted.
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
    // These five parameters are measured, and the curve is held to 1e-9 there. Between them it is
    // an approximation with wider tolerances.
    const auto byLength = ArcLengthCurve::through(spline, {0, 0.25, 0.5, 0.75, 1});
    ASSERT_TRUE(byLength) << static_cast<int>(byLength.status());
    const FitCurve& arc = **byLength;
    EXPECT_NEAR(arc.startParam(), 0, 1e-12);
    EXPECT_NEAR(arc.endParam(), kParabolaLength, 1e-9);
    for (const double x : {0.25, 0.5, 0.75, 1.0})
        expectNear(*arc.pointAt(parabolaLengthTo(x)), {x, x * x, 0}, 1e-9);
    for (const double x : {0.1, 0.4, 0.9}) {
        // Turns the x that was found back into a length, so the error is measured along the curve.
        EXPECT_NEAR(parabolaLengthTo((*arc.pointAt(parabolaLengthTo(x))).x), parabolaLengthTo(x), 1e-3);
        // A curve run by its own length has speed 1; between the measured parameters it may differ
        // a little.
        EXPECT_NEAR(length((*arc.pointAndDerivativeAt(parabolaLengthTo(x))).derivative), 1, 1e-2);
    }

    const auto whole = spline.makeArcLengthCurve(0, 1);
    ASSERT_TRUE(whole);
    EXPECT_NEAR((*whole)->endParam(), kParabolaLength, 1e-9);
    expectNear(*(*whole)->endPoint(), {1, 1, 0}, 1e-9);
    // Two equal parameters span no length.
    EXPECT_EQ(ArcLengthCurve::through(spline, {0.5, 0.5}).status(), Status::BadArgument);
}

TEST(OffsetCurves, AnOffsetOfACircleIsTheConcentricCircleUntilItTurnsInsideOut)
{
    // Counter-clockwise, radius 2, speed 2: left of the tangent is inward.
    const ArcCurve circle({}, {2, 0, 0}, {0, 2, 0}, -std::numbers::pi, std::numbers::pi);
    // With base curvature k = 1/2 and base speed 2, the expected curvature is k / (1 - k d) and
    // the speed 2 |1 - k d|. For d = -1 that is 0.5 / 1.5 = 1/3 and 2 x 1.5 = 3; for d = 2 the
    // divisor is 0.
    const struct {
        double distance;
        double curvature;
        double speed;
        bool isReversed;
    } cases[] = {
        {1, 1, 1, false},          // radius 1
        {-1, 1.0 / 3, 3, false},   // radius 3
        {2, -kInfinite, 0, false}, // shrunk to the centre
        {3, -1, 1, true},          // radius 1, run clockwise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const OffsetCurve offset(circle, c.distance);
        const double t = 0.6;
        // The factor 2 - d turns negative at d = 3, which puts the point on the opposite side of
        // the centre.
        const Vector3 expected = Vector3{std::cos(t), std::sin(t), 0} * (2 - c.distance);
        expectNear(*offset.pointAt(t), expected, 1e-12);
        const auto frame = offset.frameAt(t, kZAxis);
        ASSERT_TRUE(frame);
        expectNear(frame->point, expected, 1e-12);
        EXPECT_NEAR(frame->curvature, c.curvature, 1e-12);
        EXPECT_NEAR(frame->speed, c.speed, 1e-12);
        // At distance 2 the derivative is zero but a tangent is still expected, so it cannot be
        // had by scaling the derivative to length 1.
        expectNear(frame->tangent, Vector3{-std::sin(t), std::cos(t), 0} * (c.isReversed ? -1 : 1), 1e-12);

        // The derivative is that of the concentric circle, which keeps the base's parameter.
        const auto moving = offset.pointAndDerivativeAt(t);
        ASSERT_TRUE(moving);
        expectNear(moving->point, expected, 1e-12);
        expectNear(moving->derivative, Vector3{-std::sin(t), std::cos(t), 0} * (2 - c.distance), 1e-12);
    }
}

TEST(OffsetCurves, AreTrimmedOnTheirOwnAndFailWhereTheBaseStandsStill)
{
    const ArcCurve circle({}, {2, 0, 0}, {0, 2, 0}, 0, 4);
    OffsetCurve offset(circle, 1);
    // trim() accepts an empty range but not a reversed one. setStart() and setEnd() are stricter
    // and also refuse a value equal to the other end.
    EXPECT_EQ(offset.trim(1, 1), Status::Ok);
    EXPECT_EQ(offset.trim(2, 1), Status::BadArgument);
    ASSERT_EQ(offset.trim(1, 3), Status::Ok);
    EXPECT_EQ(offset.setStart(3), Status::BadArgument);
    EXPECT_EQ(offset.setEnd(1), Status::BadArgument);
    ASSERT_EQ(offset.setStart(0.5), Status::Ok);
    EXPECT_EQ(offset.startParam(), 0.5);
    EXPECT_EQ(offset.endParam(), 3);
    // The trims above changed the offset's own range and left the base as it was.
    EXPECT_EQ(circle.startParam(), 0);

    // A clone follows the same base.
    const CurvePtr copy = offset.clone();
    // A tolerance of 0: the copy must give the very same numbers.
    expectNear(*copy->pointAt(2), *offset.pointAt(2), 0);
    DoubleArray samples;
    ASSERT_EQ(offset.appendSampleParams(samples, 1, 2), Status::Ok);
    EXPECT_EQ(samples.count(), 5);

    // The second argument is a direction. With a zero one the line stays at (1, 1, 0), has no
    // tangent and so no left side to offset to.
    const LineCurve still({1, 1, 0}, {0, 0, 0});
    const OffsetCurve nowhere(still, 1);
    EXPECT_EQ(nowhere.pointAt(0.5).status(), Status::ZeroLength);
    EXPECT_EQ(nowhere.pointAndDerivativeAt(0.5).status(), Status::ZeroLength);
}

/// (x, y) -> (x, y + x^2): a map that no matrix gives.
class Bend final : public FitTransform {
public:
    Result<Vector3> transformPoint(const Vector3& p) const override { return Vector3{p.x, p.y + p.x * p.x, p.z}; }
};

TEST(Transforms, ACurveMovesItselfUnderAMatrixAndIsWrappedUnderAnythingElse)
{
    const NurbsCurve curve = parabola();
    const MatrixTransform shift(kIdentityMatrix, {0, 5, 0});
    const auto moved = curve.transformedCopy(shift);
    ASSERT_TRUE(moved);
    // The matrix is applied to the spline itself, so the copy is still a spline and keeps all that
    // splines can do.
    EXPECT_EQ((*moved)->kind(), CurveKind::Nurbs);
    expectNear(*(*moved)->pointAt(0.5), {0.5, 5.25, 0}, 1e-12);

    const Bend bend;
    const auto bent = curve.transformedCopy(bend);
    ASSERT_TRUE(bent);
    const FitCurve& wrapped = **bent;
    expectNear(*wrapped.pointAt(0.5), {0.5, 0.5, 0}, 1e-12); // y = 2 x^2
    // Bend maps points and says nothing of derivatives, so the wrapped curve can give points but
    // no frame.
    EXPECT_EQ(wrapped.frameAt(0.5, kZAxis).status(), Status::Unsupported);
    PointCollector sink;
    // Sampling works all the same, as points are enough for it. The 1e-4 governs how close the
    // samples lie; each of them is still on the curve, hence the much finer check below.
    ASSERT_EQ(wrapped.sampleAll(1e-4, nullptr, sink), Status::Ok);
    for (const Vector3& point : sink.takePoints())
        EXPECT_NEAR(point.y, 2 * point.x * point.x, 1e-12);

    // A matrix maps whole arrays, into a target that has room.
    const MatrixTransform turn({0, -1, 0, 1, 0, 0, 0, 0, 1}, {1, 0, 0});
    PointArray points{{1, 0, 0}, {0, 2, 0}};
    PointArray shortTarget(1);
    EXPECT_EQ(turn.transformInto(points, shortTarget), Status::BadArgument);
    // The size is checked before anything is written, so the target that is too short keeps its
    // zeros. A longer one, as below, is accepted.
    expectNear(shortTarget[0], {0, 0, 0}, 0);
    PointArray target(3);
    ASSERT_EQ(turn.transformInto(points, target), Status::Ok);
    // The matrix sends (x, y) to (-y, x), then 1 is added to x: (0, 2) becomes (-2, 0) and then
    // (-1, 0).
    expectNear(target[1], {-1, 0, 0}, 1e-15);
    // Works in place: from here on points holds the turned ones, which the inverse below starts
    // from.
    turn.transformAll(points);
    expectNear(points[0], {1, 1, 0}, 1e-15);

    // Undoing the turn brings every point back.
    MatrixTransform back;
    ASSERT_EQ(back.setInverseOf(turn), Status::Ok);
    expectNear(*back.transformPoint(points[0]), {1, 0, 0}, 1e-15);
    expectNear(*back.transformPoint(points[1]), {0, 2, 0}, 1e-15);
}

TEST(PlanarBoxes, OverlapAcrossAGapBelowTheResolutionAndNeverWhenEmpty)
{
    PlanarBox box;
    // The heights 5 and -5 play no part; the boxes compared with this one lie at 0.
    box.includePoint({0, 0, 5});
    box.includePoint({1, 1, -5});
    const auto boxFrom = [](double x) {
        PlanarBox other;
        other.includePoint({x, 0, 0});
        other.includePoint({x + 1, 1, 0});
        return other;
    };
    // The gap of 5e-7 is still bridged and the one of 2e-6 is not, and the answer is the same from
    // either side.
    EXPECT_TRUE(box.overlaps(boxFrom(1 + 5e-7)));
    EXPECT_TRUE(boxFrom(1 + 5e-7).overlaps(box));
    EXPECT_FALSE(box.overlaps(boxFrom(1 + 2e-6)));
    // A box without points overlaps nothing, whichever of the two is asked.
    EXPECT_FALSE(box.overlaps(PlanarBox()));
    EXPECT_FALSE(PlanarBox().overlaps(box));
}

/// The unit circle once round for each 2 of its parameter, over [0, 2].
class TurnEveryTwo final : public FitCurve {
public:
    CurvePtr clone() const override { return std::make_unique<TurnEveryTwo>(*this); }
    double startParam() const override { return 0; }
    double endParam() const override { return 2; }
    double period() const override { return 2; }
    Result<Vector3> pointAt(double t) const override
    {
        return Vector3{std::cos(std::numbers::pi * t), std::sin(std::numbers::pi * t), 0};
    }
};

TEST(CurveParameters, AreBroughtIntoTheRangeOrRefused)
{
    const TurnEveryTwo periodic;
    const LineCurve segment({0, 0, 0}, {1, 0, 0});
    // A hair past the end, 2.0000000001 goes to the end 2 and is not wrapped to the start. Whole
    // periods are taken off or added: 5 - 2 x 2 = 1 and -3 + 2 x 2 = 1. 1999 is still brought
    // back, but 3000 is too many periods away and is refused. The segment has no period: -1e-10 is
    // moved to 0 and -1e-8 is refused.
    const struct {
        const FitCurve& curve;
        double t;
        std::optional<double> expected;
    } cases[] = {
        {periodic, 2.0000000001, 2}, {periodic, 5, 1},     {periodic, -3, 1},
        {periodic, 1999, 1},         {periodic, 3000, {}}, {segment, -1e-10, 0},
        {segment, 1 + 1e-10, 1},     {segment, -1e-8, {}}, {segment, 0.25, 0.25},
    };
    for (const auto& c : cases) {
        const auto t = c.curve.normalizeParam(c.t);
        // Compares whether there is a value at all before either side is read.
        ASSERT_EQ(t.has_value(), c.expected.has_value()) << c.t;
        if (t) {
            EXPECT_NEAR(*t, *c.expected, 1e-9) << c.t;
        }
    }

    // Ends 2e-9 apart leave the line open; at 5e-10 they count as one point.
    EXPECT_FALSE(LineCurve({0, 0, 0}, {2e-9, 0, 0}).isClosed());
    EXPECT_TRUE(LineCurve({0, 0, 0}, {5e-10, 0, 0}).isClosed());
    // TurnEveryTwo does not define its samples, so these are the ones that FitCurve gives: five,
    // evenly spaced, with both ends.
    const auto params = periodic.sampleParams();
    ASSERT_TRUE(params);
    EXPECT_THAT(std::vector<double>(params->begin(), params->end()),
                testing::Pointwise(testing::DoubleNear(1e-15), std::vector<double>{0, 0.5, 1, 1.5, 2}));
}

TEST(ArcLength, AGeneralCurveIsMeasuredOverTheRangeAsked)
{
    const PointsOnly general(parabola());
    const auto byLength = general.makeArcLengthCurve(0.5, 1);
    ASSERT_TRUE(byLength) << static_cast<int>(byLength.status());
    const FitCurve& arc = **byLength;
    // The range is part of the curve, so the length expected is the difference of two lengths from
    // 0. The tolerance is wider than for the spline measured directly.
    EXPECT_NEAR(arc.endParam() - arc.startParam(), parabolaLengthTo(1) - parabolaLengthTo(0.5), 1e-6);
    // The ends must be those of the range asked, not those of the whole curve.
    expectNear(*arc.startPoint(), {0.5, 0.25, 0}, 1e-9);
    expectNear(*arc.endPoint(), {1, 1, 0}, 1e-9);
}

} // namespace
} // namespace zkx::fit
