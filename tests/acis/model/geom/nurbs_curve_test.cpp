/*
 * Checks the spline curve: finding knot spans, setting up and refusing data, evaluation and
 * derivatives, inversion from point to parameter, knot operations, and exact arcs of circles and
 * ellipses. Most tests start from twisted, an uneven rational curve on which a mistake with
 * weights or knot spacing shows. Operations that should keep the shape are compared with the
 * original at equal parameters by expectSameShape. Curves that cannot be built are expected to be
 * empty and to answer queries with an empty result or a status. Where a call reports a problem as
 * text, writtenBy captures it for an exact comparison.
 */
#include "acis/model/geom/nurbs_curve.h"

#include "acis/model/geom/bezier_curve.h"
#include "acis/model/geom/circle.h"
#include "acis/model/geom/matrices.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "tests/acis/model/geometry_matchers.h"

#include <numeric>

namespace zkx::sat {
namespace {

using testing::Optional;
using NurbsCurve = GeometryTest;

/// A rational cubic over [0, 4] with uneven knots.
c_NURBSCurve twisted()
{
    // Ten knots less six control points give order 4. The fourfold end knots make the curve start
    // and end on its outer control points, and the inner knots 1 and 2.5 are single.
    return {std::vector<pPoint>{
                {{0, 0, 0}, 1}, {{1, 2, 0}, 2}, {{3, 3, 1}, 0.5}, {{4, 0, 2}, 1}, {{6, 1, 0}, 3}, {{7, 4, 1}, 1}},
            {0, 0, 0, 0, 1, 2.5, 4, 4, 4, 4}};
}

// Samples the part over its own range and looks up the same parameters in the whole, so it suits
// operations that keep the parametrisation as well as the shape.
void expectSameShape(const c_NURBSCurve& part, const c_NURBSCurve& whole)
{
    ASSERT_FALSE(part.empty());
    for (int i = 0; i < 17; ++i) {
        const double t = part.range().sample(i, 17);
        EXPECT_THAT(part.getPointAt(t), Optional(IsAt(whole.getPointAt(t).value()))) << t;
    }
}

TEST_F(NurbsCurve, SpansHaveAMillionthOfTheRangeToSpare)
{
    const c_BSplineBasisFcns basis(3, {0, 0, 0, 1, 1, 2, 2, 2, 2});
    // The range is 2, so a millionth of it is 2e-6. Thus -1e-6 is taken as 0 while -1e-5 is
    // refused with -1, and 1 - 1e-6 counts as the knot 1 and falls in the span after it. The end,
    // 2, belongs to the last span that has a width, the one from index 4 to 5. NaN gives no span.
    const std::pair<double, int> cases[] = {{-1e-6, 2}, {-1e-5, -1}, {0.5, 2}, {1 - 1e-6, 4},
                                            {2, 4},     {2.001, -1}, {NAN, -1}};
    for (const auto& [u, span] : cases)
        EXPECT_EQ(basis.findSpan(u), span) << u;
    EXPECT_EQ(basis.multiplicityOf(1).count, 2);
    // No knot equals 1.5, and first is then the index of the next larger one, the first 2.
    EXPECT_EQ(basis.multiplicityOf(1.5).first, 5);
}

TEST_F(NurbsCurve, DataThatMakesNoCurveGivesAnEmptyOne)
{
    // For two control points these are in turn a falling sequence, a range without width, too few
    // knots (order 0), too many (order 4 needs four control points), and a NaN.
    const std::vector<double> knotCases[] = {{0, 0, 1, 0.5}, {1, 1, 1, 1}, {0, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, NAN, 1}};
    for (const auto& knots : knotCases) {
        const c_NURBSCurve curve(std::vector<pPoint>(2), knots);
        EXPECT_EQ(curve.order(), 0);
        EXPECT_FALSE(curve.getPointAt(0) || curve.derivatives(0, 1) || curve.split(0.5) || curve.contains({}));
        EXPECT_EQ(curve.invert({}).status, tgp_NoKnots);
    }
}

TEST_F(NurbsCurve, ACurveIsSpecifiedFirstAndFilledInAfter)
{
    c_NURBSCurve curve = twisted();
    // The curve already has its data, which is replaced all the same; the warning does not stop
    // the call.
    EXPECT_EQ(writtenBy([&] { curve.specifyNCtlPtsAndOrder(2, 2); }),
              (Written{"", "*** Warning: c_NURBSCurve::specifyNCtlPtsAndOrder: Overriding previous settings.\n"}));
    EXPECT_EQ(std::tuple(curve.controlPointCount(), curve.order(), curve.knotCount()), std::tuple(2, 2, 4));
    EXPECT_THAT(curve.getProjControlPoint(1), IsAt(originPoint));
    EXPECT_EQ(curve.getProjControlPoint(1).w, 1);
    EXPECT_THAT(std::vector(curve.knots().begin(), curve.knots().end()), testing::Each(0.0));
    // With its knots still equal the curve has no range, so it cannot be evaluated until real
    // knots are set.
    EXPECT_FALSE(curve.getPointAt(0));

    curve.setControlPoints({{{1, 0, 0}, 1}, {{3, 0, 0}, 1}});
    curve.setKnots({0, 0, 2, 2});
    // 0.5 is a quarter of the range from 0 to 2, and a quarter of the way from x = 1 to x = 3 is
    // 1.5.
    EXPECT_THAT(curve.getPointAt(0.5), Optional(IsAt(1.5, 0, 0)));
    // The order stays 2, so the knots no longer fit the two control points. The curve drops its
    // data rather than keep a mismatch.
    curve.setKnots({0, 1, 2}); // for one control point
    EXPECT_TRUE(curve.empty());
    EXPECT_EQ(curve.controlPointCount(), 0);

    const std::pair<std::pair<int, int>, std::string> emptyCases[] = {
        {{0, 3}, "*** Warning: c_NURBSCurve::allocateArrays: mNumberCtlPts=0.\n"},
        {{3, 0}, "*** Warning: c_NURBSCurve::allocateArrays: order=0.\n"},
    };
    for (const auto& [sizes, warning] : emptyCases) {
        c_NURBSCurve unset;
        EXPECT_EQ(writtenBy([&] { unset.specifyNCtlPtsAndOrder(sizes.first, sizes.second); }), (Written{"", warning}));
        EXPECT_TRUE(unset.empty() && unset.controlPointCount() == 0);
    }
}

TEST_F(NurbsCurve, DegreeElevationAndGraftingSayThatTheyAreNotThere)
{
    c_NURBSCurve curve = twisted();
    EXPECT_EQ(writtenBy([&] { curve.degreeElevate(); }), (Written{"", "c_NURBSCurve::degreeElevate() called.\n"}));
    // It starts as true so that the false checked below must come from the call.
    bool grafted = true;
    EXPECT_EQ(writtenBy([&] { grafted = curve.graftC1(twisted(), CurveEnd::end, 1e-6); }),
              (Written{"", "c_NURBSCurve::graftC1 called.\n"}));
    EXPECT_FALSE(grafted);
    expectSameShape(curve, twisted());
    EXPECT_EQ(curve.order(), 4);

    // The same calls on a Bezier curve write nothing, and the order stays as it was.
    c_RatBezierCurve bezier({{{0, 0, 0}, 1}, {{1, 1, 0}, 1}});
    EXPECT_EQ(writtenBy([&] {
                  bezier.degreeElevate();
                  grafted = bezier.graftC1(curve, CurveEnd::start, 1e-6);
              }),
              Written{});
    EXPECT_FALSE(grafted);
    EXPECT_EQ(bezier.order(), 2);
}

TEST_F(NurbsCurve, EachDerivativeIsTheSlopeOfTheOneBefore)
{
    const c_NURBSCurve curve = twisted();
    // These parameters keep clear of the knots 1 and 2.5, where the third derivative of a cubic
    // may jump and a difference taken across the knot would be wrong.
    for (const double t : {0.3, 1.7, 3.2}) {
        const auto here = curve.derivatives(t, 4).value();
        const auto before = curve.derivatives(t - 1e-5, 4).value(), after = curve.derivatives(t + 1e-5, 4).value();
        EXPECT_THAT(here[0], IsAt(curve.getPointAt(t).value()));
        // The slope is the central difference over ±1e-5. The tolerance grows with the length of
        // the derivative, since higher ones can be large. The fourth is not simply zero, because
        // the curve is rational.
        for (int k = 1; k <= 4; ++k)
            EXPECT_THAT(here[k], IsAt((after[k - 1] - before[k - 1]) / 2e-5, 1e-6 * (1 + here[k].length()))) << k;
    }
    // Orders 0 and 5 are outside what is offered, and the parameter 5 is outside the range.
    EXPECT_FALSE(curve.derivatives(1, 0) || curve.derivatives(1, 5) || curve.derivatives(5, 1));
}

TEST_F(NurbsCurve, OnlyAClosedCurveGoesOnBeyondItsRange)
{
    // A whole circle repeats after 1, so 1.25 stands for 0.25, a quarter turn. The open curve
    // gives no point at 4.1.
    EXPECT_THAT(c_NURBSEllipse(c_Circle(), 0, 0, KnotMode::unit).getPointAt(1.25), Optional(IsAt(0, 1, 0)));
    EXPECT_FALSE(twisted().getPointAt(4.1));
}

TEST_F(NurbsCurve, InversionFindsPointsAndFeetOfPerpendiculars)
{
    const c_NURBSCurve curve = twisted();
    // The ends and the knot 2.5 are among the values, as a search can easily stop short or pick
    // the wrong span there.
    for (const double t : {0.0, 0.77, 2.5, 4.0})
        EXPECT_NEAR(curve.getParameterOf(curve.getPointAt(t).value()), t, 1e-5);

    const c_NURBSCurve segment(aPoint{0, 0, 0}, aPoint{2, 0, 0});
    // The foot of the perpendicular is at x = 0.7 on a segment of length 2, hence 0.35. The status
    // tells that the point is off the curve and this is the nearest place.
    EXPECT_NEAR(segment.invert({0.7, 1, 0}).parameter, 0.35, 1e-12);
    EXPECT_EQ(segment.invert({0.7, 1, 0}).status, tgp_ZeroCosine);
    EXPECT_FALSE(segment.contains({0.7, 1, 0}));
    // Beyond the end the parameter stops at the end of the range.
    EXPECT_EQ(segment.getParameterOf({5, 0, 0}), 1);
}

TEST_F(NurbsCurve, InversionStaysOnTheRightTurnOfATightCoil)
{
    std::vector<pPoint> points;
    for (int i = 0; i < 300; ++i)
        points.emplace_back(aPoint{10 * std::cos(i * 0.2), 10 * std::sin(i * 0.2), i * 0.05}, 1);
    // Four more knots than control points make a cubic. Evenly spaced, the knots 0 to 303 give a
    // usable range from 3 to 300, and the parameters tested stay well inside it.
    std::vector<double> knots(points.size() + 4);
    std::iota(knots.begin(), knots.end(), 0);
    const c_NURBSCurve coil(points, knots);
    for (double t = 10; t < 290; t += 7.3)
        EXPECT_NEAR(coil.getParameterOf(coil.getPointAt(t).value()), t, 1e-3);
}

TEST_F(NurbsCurve, BoxAndClosednessFollowTheControlPoints)
{
    c_NURBSCurve curve = c_NURBSEllipse(c_Circle(), 0, 0, KnotMode::unit);
    // Asking before the changes matters: an answer or a box kept from here would be out of date
    // after the transform and show up below.
    ASSERT_TRUE(curve.isClosed() && curve.contains({1, 0, 0}));
    // Half a turn about (5, 0, 0) takes (1, 0, 0) to (9, 0, 0).
    curve.transform(Matrix4x4(Matrix3x3::rotation(zAxisVector, kPi), {5, 0, 0}));
    EXPECT_TRUE(curve.contains({9, 0, 0}));
    // Moving the first control point alone pulls the start away from the end, which opens the
    // curve. The start still lies on its control point, so the curve now reaches (20, 0, 0).
    curve.setAffControlPoint(0, {20, 0, 0}, 1);
    EXPECT_FALSE(curve.isClosed());
    EXPECT_TRUE(curve.contains({20, 0, 0}));
}

TEST_F(NurbsCurve, ControlPointsAreHandedOutWithTheirWeights)
{
    const c_NURBSCurve curve = twisted();
    // The point comes back with the weight divided out: (3, 3, 1), not (1.5, 1.5, 0.5).
    const auto [point, weight] = curve.getAffControlPointAndWeight(2);
    EXPECT_THAT(point, IsAt(3, 3, 1));
    EXPECT_EQ(weight, 0.5);
    // Just before the first and just after the last of six. Besides the warning the caller gets
    // the origin with weight 1, a pair that can be used without dividing by zero.
    for (const int index : {-1, 6}) {
        c_ControlPointCurve::AffineControlPoint outside;
        EXPECT_EQ(writtenBy([&] { outside = curve.getAffControlPointAndWeight(index); }),
                  (Written{"", "Invalid index (" + std::to_string(index) +
                                   ") in c_NURBSCurve::getProjControlPoint(int index)\n"}));
        EXPECT_THAT(outside.point, IsAt(originPoint));
        EXPECT_EQ(outside.weight, 1);
    }
}

TEST_F(NurbsCurve, OnlyPointsNearTheBoxOfTheControlPointsMayLieOnIt)
{
    // The box runs from (0, 0, 0) to (7, 4, 2); the distances outside it along the axes add up to less than 8e-6 of 7.
    const c_NURBSCurve curve = twisted();
    // The limit is 7 · 8e-6 = 5.6e-5. So 5e-5 on one axis passes, as does 2.7e-5 on two axes,
    // 5.4e-5 together. Twice 3e-5 makes 6e-5 and fails, although neither part would fail alone.
    EXPECT_TRUE(curve.mayContain({3.5, 2, 1}));
    EXPECT_TRUE(curve.mayContain({7 + 5e-5, 4, 2}));
    EXPECT_TRUE(curve.mayContain({-2.7e-5, 4 + 2.7e-5, 1}));
    EXPECT_FALSE(curve.mayContain({7, 4 + 3e-5, 2 + 3e-5}));
    EXPECT_FALSE(curve.mayContain({-6e-5, 0, 0}));
}

TEST_F(NurbsCurve, KnotOperationsKeepTheShape)
{
    const c_NURBSCurve curve = twisted();
    // Of the ten values, -1 and 9 lie outside the range, and the curve gains eight control points.
    // The list also repeats values and names the existing knot 1.
    const c_NURBSCurve refined = curve.insertKnots(std::vector<double>{-1, 0, 0.2, 1, 1, 3, 3, 3, 4, 9});
    EXPECT_EQ(refined.controlPointCount(), curve.controlPointCount() + 8);
    expectSameShape(refined, curve);

    // One cut falls on a knot and one between knots. The halves keep the parameters of the whole
    // curve, which is what makes the comparison at equal parameters possible.
    for (const double t : {1.0, 1.8}) {
        const auto [first, second] = curve.split(t).value();
        EXPECT_EQ(std::tuple(first.minParam(), first.maxParam(), second.minParam(), second.maxParam()),
                  std::tuple(0.0, t, t, 4.0));
        expectSameShape(first, curve);
        expectSameShape(second, curve);
    }
    // A cut at the end, or too near it, would leave a piece without usable width, so no pair is
    // returned.
    EXPECT_FALSE(curve.split(0) || curve.split(3.999) || curve.split(-1));

    // Reversing maps t to 4 - t on the range from 0 to 4.
    EXPECT_THAT(curve.reversedCopy().getPointAt(0.5), Optional(IsAt(curve.getPointAt(3.5).value())));
    // Index 4 is the knot 1, so the piece covers 1 to 2.5 and has its own range from 0 to 1: 0.2
    // stands for 1 + 0.2 · 1.5 = 1.3.
    EXPECT_THAT(curve.extractBezier(4).value().getPointAt(0.2), Optional(IsAt(curve.getPointAt(1.3).value())));
    // The new knot narrows that span to 0.0005, too little for a piece of its own.
    EXPECT_FALSE(curve.insertKnot(1.0005).extractBezier(4));
}

TEST_F(NurbsCurve, AnEmptyTargetRangeKeepsTheKnots)
{
    c_NURBSCurve curve = twisted();
    // A target without width would collapse the knots, so the call changes nothing.
    curve.reparametrize(2, 2);
    EXPECT_EQ(curve.maxParam(), 4);
    curve.reparametrize(-1, 1);
    // Index 4 held the knot 1, a quarter of the way from 0 to 4, which becomes -1 + 2/4 = -0.5.
    EXPECT_EQ(curve.knots()[4], -0.5);
}

TEST_F(NurbsCurve, ArcsAreCutIntoEqualSegmentsOfAtMostAQuarterTurn)
{
    const c_Circle circle({1, 0, 0}, zAxisVector, 2);
    struct Case {
        double start, end;
        int minSegments, segments;
    };
    // Equal angles mean a whole turn, cut into four. A quarter turn needs one segment unless more
    // are asked for. The last case runs through 0, from 3π/2 up to π/2, which is half a turn and
    // two segments.
    for (const auto& [start, end, minSegments, segments] :
         {Case{0, 0, 1, 4}, {0, kPi / 2, 1, 1}, {0, kPi / 2, 3, 3}, {3 * kPi / 2, kPi / 2, 1, 2}}) {
        const c_NURBSEllipse arc(circle, start, end, KnotMode::unit, minSegments);
        ASSERT_EQ(arc.segmentCount(), segments);
        ASSERT_NE(arc.exactConic(), nullptr);
        const double sweep = end > start ? end - start : end - start + kTwoPi;
        EXPECT_NEAR(arc.segmentAngle(), sweep / segments, 1e-12);

        std::vector<double> weights, knots{0, 0, 0};
        // Control points alternate between joints, with weight 1, and corners, with the cosine of
        // half the segment angle. For a quarter turn the corner weighs cos 45°, about 0.707.
        for (int i = 0; i <= 2 * segments; ++i)
            weights.push_back(i % 2 == 0 ? 1 : std::cos(sweep / segments / 2));
        // Inner joints appear twice and the last three times, like the first. Two segments thus
        // give 0, 0, 0, 0.5, 0.5, 1, 1, 1.
        for (int joint = 1; joint <= segments; ++joint)
            knots.insert(knots.end(), joint < segments ? 2 : 3, static_cast<double>(joint) / segments);
        std::vector<double> arcWeights;
        for (const pPoint& control : arc.controlPoints())
            arcWeights.push_back(control.w);
        EXPECT_THAT(arcWeights, testing::Pointwise(testing::DoubleNear(1e-12), weights));
        EXPECT_THAT(std::vector(arc.knots().begin(), arc.knots().end()),
                    testing::Pointwise(testing::DoubleNear(1e-12), knots));
        for (int joint = 0; joint <= segments; ++joint)
            EXPECT_THAT(arc.getPointAt(static_cast<double>(joint) / segments),
                        Optional(IsAt(circle.pointAt(start + joint * sweep / segments))));
    }

    // Two whole turns are more than an arc can cover. Nothing is left to invert on, and the
    // parameter asked for is -1.
    const c_NURBSEllipse failed(circle, 0, 2 * kTwoPi, KnotMode::unit);
    EXPECT_EQ(failed.exactConic(), nullptr);
    EXPECT_EQ(failed.getParameterOf(circle.pointAt(1)), -1);
}

TEST_F(NurbsCurve, ArcsLieOnTheirEllipseAndInvertInClosedForm)
{
    const c_Ellipse ellipse({1, 2, 3}, {1, 1, 0}, {1, -1, 2}, 3, 1);
    struct Case {
        double start, end;
        int minSegments, controlPoints;
    };
    // A curve of n segments has 2n + 1 control points. From 5 to 1 the arc goes through 2π, a
    // sweep of about 2.28, hence two segments and five points; in the last case the minimum of six
    // segments decides.
    for (const auto& [start, end, minSegments, controlPoints] :
         {Case{0, kPi / 2, 1, 3}, {0.3, 1.1, 3, 7}, {5, 1, 1, 5}, {-2.7, 2.9, 6, 13}}) {
        const c_NURBSEllipse arc(ellipse, start, end, KnotMode::angles, minSegments);
        EXPECT_EQ(arc.controlPointCount(), controlPoints);
        EXPECT_THAT(arc.getPointAt(start), Optional(IsAt(ellipse.pointAt(start))));
        // maxParam stands in for end because an arc from 5 to 1 has a range that goes up past 5.
        EXPECT_THAT(arc.getPointAt(arc.maxParam()), Optional(IsAt(ellipse.pointAt(end))));
        for (int i = 0; i < 12; ++i) {
            const double t = arc.range().sample(i, 12);
            const aPoint p = arc.getPointAt(t).value();
            EXPECT_TRUE(ellipse.contains(p));
            EXPECT_NEAR(arc.getParameterOf(p), t, 1e-9);
        }
        // A point just before the start is on the ellipse but not on the arc. It gets start - 1, a
        // value outside the range that callers can tell from a real parameter.
        EXPECT_EQ(arc.getParameterOf(ellipse.pointAt(start - 0.1)), start - 1);
    }
    // More than one turn forward, or an end that is not finite, gives an empty curve. A finite end
    // far below the start is still accepted, as the check after the loop shows.
    for (const double end : {2 * kTwoPi, HUGE_VAL, -HUGE_VAL, double{NAN}})
        EXPECT_TRUE(c_NURBSEllipse(ellipse, 0, end, KnotMode::angles).empty()) << end;
    EXPECT_FALSE(c_NURBSEllipse(ellipse, 0, -1e300, KnotMode::unit).empty());
}

} // namespace
} // namespace zkx::sat
