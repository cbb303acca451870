#include "export/fit/elementary_curves.h"
#include "export/fit/fit_transform.h"
#include "tests/export/fit/curves.h"

#include <gmock/gmock.h>

#include <limits>

namespace zkx::fit {
namespace {

using test::clampedKnots;
using test::expectNear;
using test::parabola;

NurbsCurve wavyCubic()
{
    return *NurbsCurve::fromParts(clampedKnots(3, 7, 4),
                                  {{0, 0, 0}, {1, 2, 0}, {2, -1, 1}, {3, 3, 0}, {4, 0, 2}, {5, 1, 0}, {6, 0, 0}});
}

/// The largest distance between the two curves at the same parameter, at 101 places of the first one's range.
double largestGap(const FitCurve& a, const FitCurve& b)
{
    double gap = 0;
    for (int i = 0; i <= 100; ++i) {
        const double t = a.startParam() + (a.endParam() - a.startParam()) * i / 100;
        gap = std::max(gap, distance(*a.pointAt(t), *b.pointAt(t)));
    }
    return gap;
}

TEST(KnotVectors, SpansAreFoundByTheRuleAndFarParametersAreRefused)
{
    const KnotVector knots = clampedKnots(3, 7, 4);
    EXPECT_EQ(*knots.findSpan(0), 3);
    EXPECT_EQ(*knots.findSpan(0.5), 3);
    EXPECT_EQ(*knots.findSpan(1), 4);
    EXPECT_EQ(*knots.findSpan(3.999), 6);
    // The last span takes its end, and beyond the ends the nearest span serves.
    EXPECT_EQ(*knots.findSpan(4), 6);
    EXPECT_EQ(*knots.findSpan(-1), 3);
    EXPECT_EQ(*knots.findSpan(1e300), 6);
    EXPECT_FALSE(knots.findSpan(std::numeric_limits<double>::quiet_NaN()));

    // A periodic vector repeats its turn, for eight turns either way.
    KnotVector periodic = *KnotVector::create(3, 4);
    for (int i = 0; i <= 4; ++i)
        periodic.setKnot(i, i);
    EXPECT_EQ(*periodic.findSpan(5.5), 5); // an index of the endless sequence
    EXPECT_EQ(*periodic.findSpan(-0.5), -1);
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, 1e300, 40.0})
        EXPECT_FALSE(periodic.findSpan(bad)) << bad;

    // The basis of a span is a partition of unity.
    const BasisRow row = knots.basis(4, 1.3);
    double sum = 0;
    for (int i = 0; i <= 3; ++i)
        sum += row[i];
    EXPECT_NEAR(sum, 1, 1e-15);
    EXPECT_EQ(KnotVector::create(kMaxDegree + 1, 20).status(), Status::InvalidData);
    EXPECT_EQ(KnotVector::create(3, kMaxKnots + 1).status(), Status::InvalidData);
}

TEST(KnotVectors, ValidationRefusesKnotsThatDescendOrRepeatTooOften)
{
    KnotVector descending = clampedKnots(3, 6, 3);
    descending.setKnot(4, 0.5);
    descending.setKnot(5, 0.4);
    EXPECT_EQ(descending.validate(), Status::InvalidData);

    KnotVector repeated = clampedKnots(3, 8, 5);
    for (int i = 4; i < 8; ++i)
        repeated.setKnot(i, 2);
    EXPECT_EQ(repeated.validate(), Status::InvalidData);

    KnotVector near = clampedKnots(3, 6, 3);
    near.setKnot(4, 2 - 1e-10);
    near.setKnot(5, 2);
    EXPECT_EQ(near.validate(), Status::Ok);
    EXPECT_EQ(near.fitKnotAt(4), near.fitKnotAt(5)); // snapped together
}

TEST(NurbsCurves, BadPartsAreRefused)
{
    const PointArray four{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}};
    EXPECT_EQ(NurbsCurve::fromParts(clampedKnots(3, 4), {{0, 0, 0}, {1, 0, 0}}).status(), Status::InvalidData);
    EXPECT_EQ(NurbsCurve::fromParts(clampedKnots(3, 4), {{0, 0, 0}, {1, 0, 0}, {HUGE_VAL, 0, 0}, {3, 0, 0}}).status(),
              Status::InvalidData);
    EXPECT_EQ(NurbsCurve::fromParts(clampedKnots(3, 4), four, {1, 0, 1, 1}).status(), Status::InvalidData);
    EXPECT_EQ(NurbsCurve::fromParts(clampedKnots(3, 4), four, {1, 1}).status(), Status::InvalidData);
}

TEST(NurbsCurves, EqualWeightsAreDroppedWithoutMovingTheCurve)
{
    const NurbsCurve plain = wavyCubic();
    PointArray weighted;
    for (int i = 0; i < plain.controlPointCount(); ++i)
        weighted.append(plain.controlPointAt(i) * 2.5);
    const auto curve = NurbsCurve::fromParts(plain.knots(), weighted, DoubleArray{2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5});
    ASSERT_TRUE(curve);
    EXPECT_FALSE(curve->isRational());
    EXPECT_LT(largestGap(plain, *curve), 1e-12);
}

TEST(NurbsCurves, ARationalQuadraticDrawsACircularArc)
{
    // A quarter circle of radius 2: weights 1, cos 45 degrees, 1, with the middle point stored premultiplied.
    const double w = std::sqrt(0.5);
    const auto arc = NurbsCurve::fromParts(clampedKnots(2, 3), {{2, 0, 0}, Vector3{2, 2, 0} * w, {0, 2, 0}}, {1, w, 1});
    ASSERT_TRUE(arc);
    EXPECT_TRUE(arc->isRational());
    for (int i = 0; i <= 20; ++i)
        EXPECT_NEAR(length(*arc->pointAt(i / 20.0)), 2, 1e-12);
    EXPECT_NEAR(*arc->curvatureAt(0.3), 0.5, 1e-9);
    EXPECT_NEAR(*arc->planarLength(), std::numbers::pi, 1e-9);
}

TEST(NurbsCurves, KnotInsertionAndReversalMoveNoPoint)
{
    const NurbsCurve original = wavyCubic();
    NurbsCurve refined = original;
    ASSERT_EQ(refined.insertKnot(1.5, 0), Status::Ok);
    EXPECT_EQ(refined.controlPointCount(), original.controlPointCount() + 3);
    ASSERT_EQ(refined.insertKnot(2, 1), Status::Ok);
    EXPECT_LT(largestGap(original, refined), 1e-12);
    // At a knot of continuity 0 the curve passes through a control point.
    const Result<Vector3> atKnot = refined.pointAt(1.5);
    bool throughControlPoint = false;
    for (int i = 0; i < refined.controlPointCount(); ++i)
        throughControlPoint |= distance(refined.controlPointAt(i), *atKnot) < 1e-12;
    EXPECT_TRUE(throughControlPoint);

    // Reversed, the curve runs over a range of the same length, from its old end.
    NurbsCurve reversed = original;
    ASSERT_EQ(reversed.reverse(), Status::Ok);
    EXPECT_NEAR(reversed.endParam() - reversed.startParam(), original.endParam() - original.startParam(), 1e-15);
    double gap = 0;
    for (int i = 0; i <= 100; ++i) {
        const double t = original.endParam() * i / 100;
        gap = std::max(gap, distance(*original.pointAt(t), *reversed.pointAt(reversed.endParam() - t)));
    }
    EXPECT_LT(gap, 1e-12);
}

TEST(NurbsCurves, TrimmingKeepsThePartAndItsParameter)
{
    const NurbsCurve original = wavyCubic();
    NurbsCurve part = original;
    ASSERT_EQ(part.trimmedSelf(0.7, 2.9), Status::Ok);
    EXPECT_DOUBLE_EQ(part.startParam(), 0.7);
    EXPECT_DOUBLE_EQ(part.endParam(), 2.9);
    EXPECT_LT(largestGap(part, original), 1e-12);
    expectNear(part.controlPointAt(0), *original.pointAt(0.7), 1e-12);
}

TEST(NurbsCurves, TransformsMoveTheCurveAndItsBox)
{
    NurbsCurve curve = parabola();
    // A quarter turn about z, then a shift.
    const MatrixTransform turn({0, -1, 0, 1, 0, 0, 0, 0, 1}, {10, 0, 0});
    ASSERT_EQ(curve.transformInPlace(turn), Status::Ok);
    expectNear(*curve.pointAt(0.5), {10 - 0.25, 0.5, 0}, 1e-12);

    PlanarBox box;
    ASSERT_EQ(curve.tightExtents(box, nullptr), Status::Ok);
    EXPECT_NEAR(box.minX, 9, 1e-9);
    EXPECT_NEAR(box.maxX, 10, 1e-9);
    EXPECT_NEAR(box.minY, 0, 1e-9);
    EXPECT_NEAR(box.maxY, 1, 1e-9);

    MatrixTransform back;
    ASSERT_EQ(back.setInverseOf(MatrixTransform({0, -1, 0, 1, 0, 0, 0, 0, 1})), Status::Ok);
    expectNear(*back.transformPoint({0, 1, 0}), {1, 0, 0}, 1e-15);
    EXPECT_EQ(back.setInverseOf(MatrixTransform({1, 0, 0, 2, 0, 0, 0, 0, 1})), Status::Degenerate);
    EXPECT_NEAR(matrixDeterminant({2, 0, 0, 0, 3, 0, 1, 1, 4}), 24, 1e-15);
}

TEST(NurbsCurves, SamplingStaysWithinTheTolerance)
{
    const NurbsCurve curve = wavyCubic();
    for (const double tolerance : {1e-1, 1e-3, 1e-5}) {
        PointCollector sink;
        ASSERT_EQ(curve.sampleAll(tolerance, nullptr, sink), Status::Ok);
        const std::vector<Vector3> points = sink.takePoints();
        expectNear(points.front(), *curve.startPoint(), 0);
        expectNear(points.back(), *curve.endPoint(), 1e-15);
        // Every point of the curve lies near a chord.
        for (int i = 0; i <= 400; ++i) {
            const Vector3 p = *curve.pointAt(4.0 * i / 400);
            double nearest = HUGE_VAL;
            for (std::size_t k = 0; k + 1 < points.size(); ++k) {
                const Vector3 chord = points[k + 1] - points[k];
                const double s = std::clamp(dot(p - points[k], chord) / squaredLength(chord), 0.0, 1.0);
                nearest = std::min(nearest, distance(p, points[k] + chord * s));
            }
            EXPECT_LE(nearest, tolerance * 1.01) << "at " << 4.0 * i / 400;
        }
    }
}

/// Keeps each point with its parameter.
class ParamSink final : public FitPointSink {
public:
    Status addPoint(const Vector3& point, double t) override
    {
        samples.emplace_back(point, t);
        return Status::Ok;
    }
    bool hasPoints() const override { return !samples.empty(); }

    std::vector<std::pair<Vector3, double>> samples;
};

TEST(NurbsCurves, ABezierIsEvaluatedAtItsMiddleAsTheBlendOfItsControlPoints)
{
    const Vector3 p[] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    const NurbsCurve bezier = *NurbsCurve::fromParts(clampedKnots(3, 4), {p[0], p[1], p[2], p[3]});
    const Vector3 middle = *bezier.pointAt(0.5);
    const Vector3 expected = (p[0] + p[1] * 3 + p[2] * 3 + p[3]) / 8;
    EXPECT_EQ(middle.x, expected.x);
    EXPECT_EQ(middle.y, expected.y);
    EXPECT_EQ(middle.z, expected.z);
}

TEST(NurbsCurves, SamplesLieOnTheCurveAtTheirParametersAndEveryKnotIsOne)
{
    // y = x^2 with x the parameter, and a quarter circle of radius 2, each in three spans.
    NurbsCurve polynomial = parabola();
    const double w = std::sqrt(0.5);
    NurbsCurve arc =
        *NurbsCurve::fromParts(clampedKnots(2, 3), {{2, 0, 0}, Vector3{2, 2, 0} * w, {0, 2, 0}}, {1, w, 1});
    for (NurbsCurve* curve : {&polynomial, &arc})
        for (const double knot : {0.25, 0.625})
            ASSERT_EQ(curve->insertKnot(knot, curve->degree() - 1), Status::Ok);

    const auto samplesOf = [](const NurbsCurve& curve) {
        ParamSink sink;
        EXPECT_EQ(curve.sampleAll(1e-5, nullptr, sink), Status::Ok);
        std::vector<double> params;
        for (const auto& sample : sink.samples)
            params.push_back(sample.second);
        for (const double knot : {0.0, 0.25, 0.625, 1.0})
            EXPECT_THAT(params, testing::Contains(knot));
        EXPECT_GT(sink.samples.size(), 3u * 10);
        return sink.samples;
    };
    // Sums of differences stray a little from the curve, by far less than the tolerance.
    for (const auto& [point, t] : samplesOf(polynomial)) {
        EXPECT_NEAR(point.x, t, 1e-10);
        EXPECT_NEAR(point.y, t * t, 1e-10);
    }
    for (const auto& [point, t] : samplesOf(arc))
        EXPECT_NEAR(length(point), 2, 1e-10) << t;
}

TEST(NurbsCurves, SamplesFarFromTheOriginStayOnTheCurve)
{
    // A fine tolerance takes about two thousand steps through the span, and a survey's coordinates are large.
    const Vector3 far{1e7, -3e6, 0};
    const NurbsCurve bezier = *NurbsCurve::fromParts(
        clampedKnots(3, 4), {far, far + Vector3{1, 2, 0}, far + Vector3{3, -1, 0}, far + Vector3{4, 1, 0}});
    ParamSink sink;
    ASSERT_EQ(bezier.sampleAll(1e-9, nullptr, sink), Status::Ok);
    EXPECT_GT(sink.samples.size(), 1000u);
    double worst = 0;
    for (const auto& [point, t] : sink.samples)
        worst = std::max(worst, distance(point, *bezier.pointAt(t)));
    EXPECT_LT(worst, 1e-7);
}

TEST(GeneralCurves, DefaultSamplingIsBoundedAndSaysWhenItStoppedShort)
{
    const test::Wave gentle(1, 1);
    PointCollector sink;
    ASSERT_EQ(gentle.sampleAll(1e-3, nullptr, sink), Status::Ok);
    const std::vector<Vector3> points = sink.takePoints();
    EXPECT_GT(points.size(), 10u);
    expectNear(points.back(), {2 * std::numbers::pi, 0, 0}, 1e-12);

    const test::Wave wild(1, 5000);
    PointCollector many;
    EXPECT_EQ(wild.sampleAll(1e-9, nullptr, many), Status::TooMany);
    EXPECT_LE(many.takePoints().size(), 4096u);
}

TEST(NurbsCurves, BreakWhereTheyPassThroughACornerOfTheirControlPolygon)
{
    // Polylines through three points: a corner at t = 1, or a straight run through the middle.
    NurbsCurve corner = *NurbsCurve::fromParts(clampedKnots(1, 3, 2), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    const NurbsCurve straight = *NurbsCurve::fromParts(clampedKnots(1, 3, 2), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(*corner.nextBreakAfter(0), 1);
    EXPECT_EQ(corner.nextBreakAfter(1).status(), Status::NoResult);
    const auto none = straight.nextBreakAfter(0);
    EXPECT_EQ(none.status(), Status::NoResult);
    EXPECT_EQ(*none, 2);
    // A cubic passes through no control point inside.
    EXPECT_EQ(wavyCubic().nextBreakAfter(0).status(), Status::NoResult);

    int count = 0;
    const auto piece = corner.splitAtNextBreak(count);
    ASSERT_TRUE(piece);
    EXPECT_EQ(count, 1);
    EXPECT_EQ((*piece)->endParam(), 1);
    expectNear(*(*piece)->endPoint(), {1, 0, 0}, 1e-15);
    EXPECT_EQ(corner.startParam(), 1);
    EXPECT_EQ(corner.splitAtNextBreak(count).status(), Status::NoResult);
    EXPECT_EQ(count, 2);
}

TEST(NurbsCurves, TrimKeepsARangeOfMoreThanTheResolution)
{
    NurbsCurve curve = parabola();
    EXPECT_EQ(curve.trim(0.2, 0.2000005), Status::Unsupported);
    ASSERT_EQ(curve.trim(0.2, 0.3), Status::Ok);
    EXPECT_EQ(curve.setStart(0.4), Status::Unsupported);
    EXPECT_EQ(curve.setEnd(0.1), Status::Unsupported);
    ASSERT_EQ(curve.setEnd(0.9), Status::Ok);
    expectNear(*curve.startPoint(), {0.2, 0.04, 0}, 1e-12);
    expectNear(*curve.endPoint(), {0.9, 0.81, 0}, 1e-12);
}

} // namespace
} // namespace zkx::fit
