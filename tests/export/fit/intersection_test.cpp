/*
 * Checks the curve fitting code against answers that can be worked out by hand: crossings,
 * self-crossings, rounded corners, conversion to cubic splines, linear systems, root finding and
 * array helpers. A test builds its curves, asks for parameters, and compares either those
 * parameters or the points they lead back to. PointsOnly wrappers and degree 1 splines send shapes
 * with a known answer through the general searches. FaultyWave, LineWithAGap and Cusp supply
 * curves whose points fail, are no numbers, or have no speed. The tests share only constants,
 * helpers and small types, so they can run in any order.
 */
#include "export/fit/curve_intersector.h"
#include "export/fit/curve_pair_solver.h"
#include "export/fit/fit_matrix.h"
#include "export/fit/line_crossing.h"
#include "export/fit/offset_curve.h"
#include "tests/export/fit/curves.h"

#include <gmock/gmock.h>

#include <limits>

namespace zkx::fit {
namespace {

using test::expectNear;
using test::invertedParabola;
using test::parabola;
using testing::DoubleNear;
using testing::UnorderedElementsAre;

constexpr double kPi = std::numbers::pi;

// Copies the library's array into a standard vector, which the gmock container matchers can
// compare and print element by element.
std::vector<double> values(const DoubleArray& array)
{
    return {array.begin(), array.end()};
}

TEST(CurveIntersection, TwoParabolasCrossOnceAtEachRootOfTheirDifference)
{
    // x^2 = 0.75 - (1 - x)^2 at x = (2 -+ sqrt 2) / 4; both curves have x as their parameter.
    const double low = (2 - std::sqrt(2.0)) / 4, high = (2 + std::sqrt(2.0)) / 4;
    const NurbsCurve a = parabola(), b = invertedParabola();
    const test::PointsOnly generalA(a), generalB(b);
    // The first pair runs as splines, the second as curves that only offer points, and both must
    // give the same roots. The pair type is spelled out with base pointers because the addresses
    // have different derived types.
    for (const auto& [first, second] : {std::pair<const FitCurve*, const FitCurve*>{&a, &b}, {&generalA, &generalB}}) {
        DoubleArray listA, listB;
        ASSERT_EQ(intersectCurves(*first, *second, listA, listB, 1e-9), Status::Ok);
        // The matcher ignores order, so a search may list its hits in whatever sequence it finds
        // them, but a third or repeated hit fails.
        EXPECT_THAT(values(listA), UnorderedElementsAre(DoubleNear(low, 1e-8), DoubleNear(high, 1e-8)));
        EXPECT_THAT(values(listB), UnorderedElementsAre(DoubleNear(low, 1e-8), DoubleNear(high, 1e-8)));
    }
}

TEST(CurveIntersection, ClosedFormsFindLineAndCircleCrossings)
{
    // The line runs from its first argument along the second over [0, 1], so x = -5 + 10t. The
    // crossing at x = -sqrt 3 therefore has t = (5 - sqrt 3) / 10, about 0.327.
    const LineCurve line({-5, 1, 0}, {10, 0, 0});
    // The arc's parameter is the angle: its point is the centre plus cos t times the first axis
    // plus sin t times the second. Running from -pi to pi sets the range in which the expected
    // angles must lie.
    const ArcCurve circle({}, {2, 0, 0}, {0, 2, 0}, -kPi, kPi);
    DoubleArray onLine, onCircle;
    ASSERT_EQ(intersectCurves(line, circle, onLine, onCircle, 1e-9), Status::Ok);
    // y = 1 meets the circle of radius 2 at x = -+sqrt 3, angles 150 and 30 degrees.
    EXPECT_THAT(values(onLine), UnorderedElementsAre(DoubleNear((5 - std::sqrt(3.0)) / 10, 1e-12),
                                                     DoubleNear((5 + std::sqrt(3.0)) / 10, 1e-12)));
    EXPECT_THAT(values(onCircle), UnorderedElementsAre(DoubleNear(kPi / 6, 1e-12), DoubleNear(5 * kPi / 6, 1e-12)));

    // Two circles of radius 2 whose centres lie 2 apart meet at 60 degrees either side of the line between them.
    const ArcCurve other({2, 0, 0}, {2, 0, 0}, {0, 2, 0}, -kPi, kPi);
    DoubleArray onFirst, onOther;
    ASSERT_EQ(intersectCurves(circle, other, onFirst, onOther, 1e-9), Status::Ok);
    EXPECT_THAT(values(onFirst), UnorderedElementsAre(DoubleNear(kPi / 3, 1e-12), DoubleNear(-kPi / 3, 1e-12)));
    // The common points are (1, -+sqrt 3). Seen from the other centre at (2, 0) they lie at x =
    // -1, which turns 60 degrees into 120.
    EXPECT_THAT(values(onOther), UnorderedElementsAre(DoubleNear(2 * kPi / 3, 1e-12), DoubleNear(-2 * kPi / 3, 1e-12)));

    const LineCurve parallel({-5, 0, 0}, {10, 0, 0});
    DoubleArray a, b;
    // Parallel lines are an ordinary answer with no crossings, so the status is Ok and not an
    // error.
    ASSERT_EQ(intersectCurves(line, parallel, a, b, 1e-9), Status::Ok);
    EXPECT_TRUE(a.empty());
}

TEST(CurveIntersection, EquallyCurvedSplinesThatCrossGiveBothCrossings)
{
    // Two unit circles, as splines, crossing at right angles.
    const ArcCurve first({}, {1, 0, 0}, {0, 1, 0}, -kPi, kPi);
    // This circle starts and ends at angle -pi, which is the point (0, 1), one of the two
    // crossings. The count of 2 below thus also checks that a hit on the seam is not listed once
    // for each end.
    const ArcCurve second({1, 1, 0}, {1, 0, 0}, {0, 1, 0}, -kPi, kPi);
    const auto splineA = first.toNurbs(1e-4), splineB = second.toNurbs(1e-4);
    ASSERT_TRUE(splineA);
    ASSERT_TRUE(splineB);
    DoubleArray a, b;
    ASSERT_EQ(intersectCurves(**splineA, **splineB, a, b, 1e-7), Status::Ok);
    ASSERT_EQ(a.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const Vector3 p = *(*splineA)->pointAt(a[i]);
        // The splines may each stray 1e-4 from their circles, which moves the crossings by about
        // as much, so the points are held to 1e-3 and not to the 1e-7 of the search.
        EXPECT_TRUE(distance(p, {1, 0, 0}) < 1e-3 || distance(p, {0, 1, 0}) < 1e-3) << p.x << ", " << p.y;
    }
}

TEST(CurveIntersection, ASelfCrossingLoopIsFound)
{
    // Reversing the control points gives the same points with y negated, so the curve at 3 - t
    // mirrors the curve at t. Its two strands therefore cross on the x axis, at parameters that
    // add up to 3.
    const auto figureEight = NurbsCurve::fromParts(
        test::clampedKnots(3, 6, 3), {{-2, -1, 0}, {0, 0, 0}, {2, 1, 0}, {2, -1, 0}, {0, 0, 0}, {-2, 1, 0}});
    ASSERT_TRUE(figureEight);
    DoubleArray crossings;
    ASSERT_EQ(figureEight->selfIntersections(crossings, 1e-9), Status::Ok);
    // One self-crossing is reported as two entries in a single list, the two parameters at which
    // the curve passes through the same point. A count of 2 is one crossing, not two.
    ASSERT_EQ(crossings.count(), 2);
    expectNear(*figureEight->pointAt(crossings[0]), *figureEight->pointAt(crossings[1]), 1e-7);
}

TEST(CurveIntersection, TheCosineSineEquationHasItsTwoRoots)
{
    // The arguments are the factors of cos a and sin a and a constant, with the sum set to zero,
    // hence -1 for a right side of 1.
    const auto roots = solveCosSin(1, 1, -1); // cos a + sin a = 1
    ASSERT_TRUE(roots);
    EXPECT_THAT(values(*roots), UnorderedElementsAre(DoubleNear(0, 1e-12), DoubleNear(kPi / 2, 1e-12)));
    // cos a = -2 has no solution and gives an empty list. With both factors zero there is no
    // unknown left, and that is refused with a status instead.
    EXPECT_TRUE(solveCosSin(1, 0, 2)->empty());
    EXPECT_EQ(solveCosSin(0, 0, 1).status(), Status::Unsupported);
}

TEST(CornerRounding, AnArcOfTheRadiusTouchesBothLegsOfASquareCorner)
{
    const LineCurve in({0, 0, 0}, {10, 0, 0});
    const LineCurve out({10, 0, 0}, {0, 10, 0});
    // Swapping is forbidden because the cuts are read below with a on the incoming leg and b on
    // the outgoing one.
    const auto intersector = createIntersector(in, out, Swapping::Forbidden);
    // In a right-angled corner the arc touches each leg one radius away from the corner, so radius
    // 2 cuts the legs at (8, 0) and (10, 2).
    const auto corner = intersector->roundCorner(0.5, 0.5, 2);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->radius, 2);
    expectNear(*in.pointAt(corner->cut.a), {8, 0, 0}, 1e-12);
    expectNear(*out.pointAt(corner->cut.b), {10, 2, 0}, 1e-12);
    // Where the radius does not fit, the largest that does: the legs are 10 long, half of each may be used.
    EXPECT_NEAR(intersector->roundCorner(0.5, 0.5, 8)->radius, 5, 1e-12);
    // A zero here is refused with a status; it does not come back as a corner of radius zero.
    EXPECT_EQ(intersector->roundCorner(0, 0.5, 2).status(), Status::Unsupported);

    // The same corner through the general search, which finds the crossing of the inner offsets.
    const NurbsCurve splineIn = *NurbsCurve::fromParts(test::clampedKnots(1, 2), {{0, 0, 0}, {10, 0, 0}});
    // A degree 1 spline with two control points runs evenly over [0, 1], so its parameters match
    // those of the line legs: 2 of 10 units from the corner is 0.8 on the way in and 0.2 on the
    // way out.
    const NurbsCurve splineOut = *NurbsCurve::fromParts(test::clampedKnots(1, 2), {{10, 0, 0}, {10, 10, 0}});
    const auto general = CurveIntersector(splineIn, splineOut).roundCorner(0.5, 0.5, 2);
    ASSERT_TRUE(general) << static_cast<int>(general.status());
    // The radius fits at once, so it must come back exactly as given. The cuts come from a
    // numerical search and get a looser bound than the closed form above.
    EXPECT_EQ(general->radius, 2);
    EXPECT_NEAR(general->cut.a, 0.8, 1e-9);
    EXPECT_NEAR(general->cut.b, 0.2, 1e-9);
}

TEST(KnotPlacement, ACircleConvertedToACubicStaysWithinTheTolerance)
{
    const ArcCurve circle({3, 4, 0}, {1, 0, 0}, {0, 1, 0}, 0, 2 * kPi);
    for (const double tolerance : {1e-2, 1e-4}) {
        const auto converted = circle.toNurbs(tolerance);
        ASSERT_TRUE(converted) << static_cast<int>(converted.status());
        const FitCurve& cubic = **converted;
        EXPECT_TRUE(cubic.isClosed());
        double worst = 0;
        for (int i = 0; i <= 2000; ++i) {
            const double t = cubic.startParam() + (cubic.endParam() - cubic.startParam()) * i / 2000;
            // The error is measured from the centre, so it is the distance to the circle as a
            // shape, whatever point of the circle the cubic's parameter corresponds to.
            worst = std::max(worst, std::abs(distance(*cubic.pointAt(t), {3, 4, 0}) - 1));
        }
        EXPECT_LE(worst, tolerance) << "at tolerance " << tolerance;
    }
    const auto knots = circle.knotSequence(1e-4);
    ASSERT_TRUE(knots);
    EXPECT_FALSE(knots->isClamped()); // a circle closes smoothly
}

// Joining the end back to the start would pull the curve away from its end points, so the two ends
// and the middle are checked against the line.
TEST(KnotPlacement, AStraightOpenCurveIsNotTakenForClosed)
{
    const LineCurve line({0, 0, 0}, {5, 5, 0});
    const auto converted = line.toNurbs(1e-6);
    ASSERT_TRUE(converted);
    expectNear(*(*converted)->startPoint(), {0, 0, 0}, 1e-9);
    expectNear(*(*converted)->endPoint(), {5, 5, 0}, 1e-9);
    expectNear(*(*converted)->pointAt((*converted)->startParam() * 0.5 + (*converted)->endParam() * 0.5), {2.5, 2.5, 0},
               1e-6);
}

/// A wave whose first few points inside its range cannot be had, or whose points near one place are no numbers.
class FaultyWave final : public FitCurve {
public:
    // The default gap of -1 lies outside [0, 2 pi] by more than the gap's half width, so it means
    // no gap at all.
    explicit FaultyWave(int failures, double gapAt = -1) : failures_(failures), gapAt_(gapAt) {}
    CurvePtr clone() const override { return std::make_unique<FaultyWave>(*this); }
    double startParam() const override { return wave_.startParam(); }
    double endParam() const override { return wave_.endParam(); }
    double period() const override { return 0; }
    Result<Vector3> pointAt(double t) const override
    {
        // Only points strictly inside the range use up a failure; the two end points can always be
        // had. The counter is mutable because pointAt is const, so it runs down over the life of
        // one object and a clone takes over what is left. Each use therefore needs a fresh
        // FaultyWave.
        if (t > startParam() && t < endParam() && failures_ > 0) {
            --failures_;
            return Status::Degenerate;
        }
        // The call succeeds but carries a NaN, so a caller that looks only at the status does not
        // notice it.
        if (std::abs(t - gapAt_) < 1e-2)
            return Vector3{t, std::numeric_limits<double>::quiet_NaN(), 0};
        return wave_.pointAt(t);
    }

private:
    test::Wave wave_{1, 3};
    mutable int failures_;
    double gapAt_;
};

std::vector<double> knotsOf(const KnotVector& knots)
{
    std::vector<double> all;
    // A spline of degree p with n control points has n + p + 1 knots, hence the inclusive upper
    // bound: 4 control points of a cubic give indices 0 to 7.
    for (int i = 0; i <= knots.count() + kCubic; ++i)
        all.push_back(knots.fitKnotAt(i));
    return all;
}

TEST(KnotPlacement, AWalkThatLosesAPointIsTriedAgainWithFourTimesTheTolerance)
{
    constexpr double kTolerance = 1e-4;
    // Each walk ends at the first point it loses, so the number of failures is also the number of
    // retries. One failure leads to a tolerance of 4e-4; nine lead to 4^9 times 1e-4, about 26.2.
    for (const int failures : {1, 9}) {
        const auto knots = FaultyWave(failures).knotSequence(kTolerance);
        ASSERT_TRUE(knots) << failures << ": " << static_cast<int>(knots.status());
        const auto relaxed = FaultyWave(0).knotSequence(kTolerance * std::pow(4, failures));
        // The knots are compared exactly, so a retry must start afresh and keep nothing of the
        // lost walk. Multiplying by 4 is exact in binary floating point, so repeated steps and pow
        // arrive at the same tolerance.
        EXPECT_EQ(knotsOf(*knots), knotsOf(*relaxed)) << failures;
    }
    // A looser tolerance needs fewer control points. Without this difference the equality above
    // would hold even if the tolerance were never raised.
    EXPECT_LT(FaultyWave(0).knotSequence(4 * kTolerance)->count(), FaultyWave(0).knotSequence(kTolerance)->count());
    // Ten failures use up the last attempt, and the status of the lost point is passed on to the
    // caller.
    EXPECT_EQ(FaultyWave(10).knotSequence(kTolerance).status(), Status::Degenerate);
}

TEST(KnotPlacement, SpansThatMeetNoNumberOrANegativeToleranceAreRefused)
{
    // The NaN stretch reaches from 1.99 to 2.01. The walk still has to arrive at the end of the
    // range with its knots in order.
    const auto knots = FaultyWave(0, 2).knotSequence(1e-4);
    ASSERT_TRUE(knots) << static_cast<int>(knots.status());
    const std::vector<double> all = knotsOf(*knots);
    EXPECT_TRUE(std::ranges::is_sorted(all));
    // The last knot must equal the end parameter exactly, with no rounding error gathered from the
    // spans before it.
    EXPECT_EQ(all.back(), 2 * kPi);
    // A knot this close to 2 lies well inside the NaN stretch, where no span can be judged a good
    // fit.
    EXPECT_TRUE(std::ranges::any_of(all, [](double knot) { return std::abs(knot - 2) < 2e-3; }));

    EXPECT_EQ(test::Wave(1, 3).knotSequence(-1e-4).status(), Status::Unsupported);
    // The same wave succeeds with the sign changed, so the refusal above is due to the negative
    // tolerance alone.
    EXPECT_TRUE(test::Wave(1, 3).knotSequence(1e-4));
}

TEST(KnotPlacement, APointThatIsNoNumberRefusesItsSpanWhicheverSampleItIs)
{
    // A straight line, which every span follows exactly, but for one point that is no number.
    class LineWithAGap final : public FitCurve {
    public:
        explicit LineWithAGap(double gapAt) : gapAt_(gapAt) {}
        CurvePtr clone() const override { return std::make_unique<LineWithAGap>(*this); }
        double startParam() const override { return 0; }
        double endParam() const override { return 8; }
        double period() const override { return 0; }
        Result<Vector3> pointAt(double t) const override
        {
            // Comparing with == works because the range [0, 8] puts the samples on whole numbers,
            // which a double holds exactly.
            return Vector3{t, t == gapAt_ ? std::numeric_limits<double>::quiet_NaN() : 2 * t, 0};
        }

    private:
        double gapAt_;
    };
    // A gap at -1 is outside the range, so this is the plain line and shows that the span is
    // otherwise accepted.
    EXPECT_TRUE(LineWithAGap(-1).spanError(0, 8, 1e-6));
    // The coarse estimate takes the even samples, the finer ones the odd samples of the span and of its second half.
    for (const double gapAt : {0.0, 1.0, 4.0, 5.0, 7.0}) {
        // A NaN compares false with everything, so a test for an error above the tolerance would
        // pass it, and std::max(worst, error) would drop it. The span must be refused explicitly,
        // whichever sample carries it.
        const auto error = LineWithAGap(gapAt).spanError(0, 8, 1e-6);
        EXPECT_EQ(error.status(), Status::NoResult) << gapAt;
    }
}

TEST(KnotPlacement, CurvesOfEachClassConvertWithinTheTolerance)
{
    const NurbsCurve spline = parabola();
    const ArcCurve halfCircle({0, 0, 0}, {3, 0, 0}, {0, 3, 0}, 0, kPi);
    const test::Wave wave(1, 3);
    const OffsetCurve offset(spline, 0.1, kZAxis);
    const auto byLength = spline.makeArcLengthCurve(0, 1);
    ASSERT_TRUE(byLength);
    const std::pair<const char*, const FitCurve*> curves[] = {
        {"half circle", &halfCircle}, {"wave", &wave}, {"offset", &offset}, {"by length", byLength->get()}};
    for (const auto& [name, source] : curves) {
        constexpr double kTolerance = 1e-4;
        const auto converted = source->toNurbs(kTolerance);
        ASSERT_TRUE(converted) << name << ": " << static_cast<int>(converted.status());
        const FitCurve& cubic = **converted;
        // The ends are held to 1e-9 although the tolerance is 1e-4: the conversion may stray
        // between its ends but has to meet them.
        expectNear(*cubic.startPoint(), *source->startPoint(), 1e-9);
        expectNear(*cubic.endPoint(), *source->endPoint(), 1e-9);
        double worst = 0;
        for (int i = 0; i <= 200; ++i) {
            const double t = cubic.startParam() + (cubic.endParam() - cubic.startParam()) * i / 200;
            // Both curves are read at the same parameter, which is stricter than the distance
            // between shapes: the cubic must keep the source's range and its pace along the curve.
            worst = std::max(worst, distance(*cubic.pointAt(t), *source->pointAt(t)));
        }
        EXPECT_LE(worst, kTolerance) << name;
    }
}

/// The tridiagonal system of 1, 4, 1 rows with the solution 1, 2, ..., n.
template <class Matrix> void fillTridiagonal(Matrix& matrix, DoubleArray& side, int n)
{
    // The right side is made anew with n entries, so one array can serve systems of different
    // sizes.
    side = DoubleArray(n);
    for (int row = 0; row < n; ++row) {
        matrix.element(row, row) = 4;
        if (row > 0)
            matrix.element(row, row - 1) = 1;
        if (row + 1 < n)
            matrix.element(row, row + 1) = 1;
        // This is the row times the solution: 4 (row + 1) plus the neighbours row and row + 2
        // where they exist. For n = 5 the rows give 6, 12, 18, 24 and 24.
        side[row] = 4.0 * (row + 1) + (row > 0 ? row : 0) + (row + 1 < n ? row + 2 : 0);
    }
}

TEST(LinearSystems, BandAndDenseSystemsSolveToTheirKnownAnswer)
{
    constexpr int n = 50;
    BandMatrix band(n, 1);
    DoubleArray side;
    fillTridiagonal(band, side, n);
    ASSERT_EQ(band.factor(), Status::Ok);
    // The solution replaces the right side in place, and the matrix has to be factored first.
    band.solveValues(side);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(side[i], i + 1, 1e-12);

    DenseMatrix dense(5);
    fillTridiagonal(dense, side, 5);
    ASSERT_EQ(dense.factor(), Status::Ok);
    dense.solveValues(side);
    EXPECT_THAT(values(side), testing::Pointwise(DoubleNear(1e-12), std::vector<double>{1, 2, 3, 4, 5}));

    // An empty system has nothing to eliminate and counts as solved, not as singular.
    EXPECT_EQ(DenseMatrix(0).factor(), Status::Ok);
}

TEST(LinearSystems, ASingularSystemStaysRefused)
{
    // A band of 4 rows with a border of 1 makes a 5 by 5 system, so index 4 is the border's row
    // and column.
    BorderedBandMatrix bordered(BandMatrix(4, 1), 1);
    for (int i = 0; i < 5; ++i)
        bordered.element(i, i) = 1;
    bordered.element(4, 4) = 0; // the dense corner is singular
    EXPECT_EQ(bordered.factor(), Status::Unsupported);
    // The second call must refuse again; a failed first attempt may not leave the matrix marked as
    // factored.
    EXPECT_EQ(bordered.factor(), Status::Unsupported);
    // An element outside the band reads as zero, and writing it changes nothing.
    BandMatrix band(6, 1);
    band.element(0, 3) = 7;
    EXPECT_EQ(band.element(0, 3), 0);
}

/// f(t) = t^2 - 2, or a function whose value is not a number.
class Square final : public FitFunction {
public:
    // The domain is fixed at [-10, 10], the range that keepInDomain is tested against. A NaN
    // offset makes each value NaN while the derivative stays finite.
    explicit Square(double offset) : FitFunction(-10, 10), offset_(offset) {}
    std::unique_ptr<FitFunction> clone() const override { return std::make_unique<Square>(*this); }
    Result<double> value(double t) const override { return t * t - offset_; }
    Result<ValueAndDerivative> valueAndDerivative(double t) const override
    {
        return ValueAndDerivative{t * t - offset_, 2 * t};
    }

private:
    double offset_;
};

TEST(ScalarFunctions, NewtonFindsARootAndSaysWhenItCannot)
{
    EXPECT_NEAR(*Square(2).newtonSolve(1), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Square(-1).newtonSolve(1).status(), Status::NoResult); // no real root
    // A NaN value must end the iteration with a status, just as a function without a real root
    // does.
    EXPECT_EQ(Square(std::numeric_limits<double>::quiet_NaN()).newtonSolve(1).status(), Status::NoResult);
    // Six-point Gauss-Legendre integrates polynomials up to the eleventh degree exactly.
    EXPECT_NEAR(*gaussLegendre(Square(2), 0, 3), 9 - 6, 1e-12);

    // The record is carried from call to call, because whether a step may be pulled back depends
    // on which end was left the time before.
    FitFunction::DomainHits hits;
    double t = HUGE_VAL;
    // An infinite parameter is refused and not pulled back to 10. It also does not count as
    // leaving through the upper end, since the 30 that follows is still accepted.
    EXPECT_FALSE(Square(2).keepInDomain(t, hits));
    t = 30;
    EXPECT_TRUE(Square(2).keepInDomain(t, hits));
    EXPECT_EQ(t, 10);
    t = 31;
    EXPECT_FALSE(Square(2).keepInDomain(t, hits)); // out through the same end twice running
}

TEST(Arrays, RingIndicesWrapAndRemovalsStayInside)
{
    int index = -1;
    // The return value is the number of whole turns and the index becomes the remainder: -1 = -1 *
    // 5 + 4. A ring of size 0 has no turns and leaves the index alone, which avoids dividing by
    // zero.
    EXPECT_EQ(wrapIndex(index, 5), -1);
    EXPECT_EQ(index, 4);
    index = 7;
    EXPECT_EQ(wrapIndex(index, 0), 0);
    EXPECT_EQ(index, 7);

    DoubleArray five{1, 2, 3, 4, 5};
    EXPECT_EQ(five.at(-1), 5);
    // Four elements are asked for from index 3 but only two are there, so 4 and 5 go and the
    // removal stops at the end.
    EXPECT_EQ(five.removeAt(3, 4), 3);
    EXPECT_THAT(values(five), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(five.removeAt(0, 3), 0);
    // An empty array has no element to wrap round to and reads as 0.
    EXPECT_EQ(DoubleArray().at(3), 0);

    DoubleArray sorted{1, 2, 4};
    // The value lies within the tolerance of the 2 at index 1, so that index is returned and
    // nothing is added. The exact match below shows that the old 2 is kept and not overwritten.
    EXPECT_EQ(sorted.insertUnique(2 + 1e-12, 1e-9), 1);
    EXPECT_EQ(sorted.insertUnique(3, 1e-9), 2);
    EXPECT_THAT(values(sorted), testing::ElementsAre(1, 2, 3, 4));
}

TEST(CurveIntersection, CrossingSegmentsMeetOnlyWithinBothRanges)
{
    const LineCurve along({0, 0, 0}, {4, 0, 0});
    const struct {
        LineCurve other;
        std::vector<double> onAlong;
        std::vector<double> onOther;
    } cases[] = {
        {LineCurve({1, -1, 0}, {0, 2, 0}), {0.25}, {0.5}},
        {LineCurve({3, 3, 0}, {-2, -6, 0}), {0.5}, {0.5}},
        {LineCurve({5, -1, 0}, {0, 2, 0}), {}, {}}, // beyond the end of the first
        {LineCurve({1, 1, 0}, {0, 2, 0}), {}, {}},  // beyond the start of the second
    };
    for (const auto& c : cases) {
        DoubleArray a, b;
        ASSERT_EQ(intersectCurves(along, c.other, a, b, 1e-9), Status::Ok);
        // Pointwise also compares the lengths, so an empty expected list demands that there are no
        // hits.
        EXPECT_THAT(values(a), testing::Pointwise(DoubleNear(1e-12), c.onAlong));
        EXPECT_THAT(values(b), testing::Pointwise(DoubleNear(1e-12), c.onOther));
    }
}

TEST(CurveIntersection, CirclesOfUnequalRadiiAndAnEllipseKeepTheCallersOrder)
{
    // Radii 2 and 1, centres 2 apart: they meet where x = 7/4.
    const ArcCurve large({}, {2, 0, 0}, {0, 2, 0}, -kPi, kPi);
    const ArcCurve small({2, 0, 0}, {1, 0, 0}, {0, 1, 0}, -kPi, kPi);
    // Subtracting the circle equations gives 4x - 4 = 3, so x = 7/4. On the large circle cos =
    // (7/4) / 2 = 7/8; on the small one cos = 7/4 - 2 = -1/4, hence the angle pi - acos(1/4).
    const double onLarge = std::acos(7.0 / 8), onSmall = kPi - std::acos(1.0 / 4);
    DoubleArray a, b;
    ASSERT_EQ(intersectCurves(large, small, a, b, 1e-9), Status::Ok);
    EXPECT_THAT(values(a), UnorderedElementsAre(DoubleNear(onLarge, 1e-12), DoubleNear(-onLarge, 1e-12)));
    EXPECT_THAT(values(b), UnorderedElementsAre(DoubleNear(onSmall, 1e-12), DoubleNear(-onSmall, 1e-12)));

    // An ellipse of half axes 3 and 1 about the origin meets the unit circle about (3, 0) where it crosses x = 2.5.
    const ArcCurve ellipse({}, {3, 0, 0}, {0, 1, 0}, -kPi, kPi);
    const ArcCurve circle({3, 0, 0}, {1, 0, 0}, {0, 1, 0}, -kPi, kPi);
    DoubleArray onEllipse, onCircle;
    ASSERT_EQ(intersectCurves(ellipse, circle, onEllipse, onCircle, 1e-9), Status::Ok);
    // Without this check an empty result would skip the loop and pass.
    ASSERT_FALSE(onEllipse.empty());
    // The lists are parallel: entry i of each must name the same point, which fails if they are
    // sorted apart or exchanged.
    for (int i = 0; i < onEllipse.count(); ++i)
        expectNear(*ellipse.pointAt(onEllipse[i]), *circle.pointAt(onCircle[i]), 1e-7);
}

TEST(CurveIntersection, TheCrossingsOnAnotherCurveGiveTheirExtremesAndCount)
{
    // The line through the origin with slope 1/2 crosses y = x^2 at its parameters 0 and 1/2.
    const NurbsCurve spline = parabola();
    const test::PointsOnly general(spline);
    // The line's point is (t, t / 2), so its parameter equals x, as on the parabola. The range
    // starts at -1 to place the crossing at 0 inside it and not at its end.
    const LineCurve line({0, 0, 0}, {1, 0.5, 0}, -1, 1);
    for (const FitCurve* curve : {static_cast<const FitCurve*>(&spline), static_cast<const FitCurve*>(&general)}) {
        ParamExtremes counted;
        // When zero counts it belongs to both sides: it is the smallest positive parameter and
        // also both extremes of the non-positive ones.
        ASSERT_EQ(curve->intersectionsWith(line, ZeroParam::Counts, counted), Status::Ok);
        EXPECT_NEAR(counted.minPositive, 0, 1e-12);
        EXPECT_NEAR(counted.maxPositive, 0.5, 1e-12);
        EXPECT_NEAR(counted.maxNonPositive, 0, 1e-12);
        EXPECT_NEAR(counted.minNonPositive, 0, 1e-12);

        ParamExtremes skipped;
        ASSERT_EQ(curve->intersectionsWith(line, ZeroParam::Skipped, skipped), Status::Ok);
        EXPECT_NEAR(skipped.minPositive, 0.5, 1e-12);
        // With zero left out nothing remains on the non-positive side, and its maximum stays at
        // minus infinity, the sign that no crossing was found there.
        EXPECT_EQ(skipped.maxNonPositive, -kInfinite);
    }

    // Starting at 1 shows that crossings are added to the caller's count and do not replace it: 1
    // + 2 = 3, then 3 + 2 = 5. The line y = 2 passes above the curve and adds none.
    int count = 1;
    ASSERT_EQ(spline.addCrossingCount(line, count), Status::Ok);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(spline.addCrossingCount(invertedParabola(), count), Status::Ok);
    EXPECT_EQ(count, 5);
    ASSERT_EQ(spline.addCrossingCount(LineCurve({0, 2, 0}, {1, 0, 0}), count), Status::Ok);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(spline.addCrossingCount(LineCurve({0, 2, 0}, {0, 0, 0}), count), Status::ZeroLength);
}

TEST(LineCrossing, TellsWhereAPathOfPointsCrossesTheLine)
{
    // The line through the origin along (2, 0): its parameter is x / 2.
    const struct {
        Vector3 from, to;
        std::optional<double> lineT;
        // The weight is the share of the first point: crossing = weight * from + (1 - weight) *
        // to. From y = -1 to y = 3 the line is met a quarter of the way along, so the weight is
        // 0.75.
        double weight = 0;
    } cases[] = {
        {{1, -1, 0}, {3, 1, 0}, 1, 0.5},      {{0, -1, 0}, {0, 3, 0}, 0, 0.75}, {{4, 3, 0}, {6, -1, 0}, 2.75, 0.25},
        {{1, 1, 0}, {2, 3, 0}, std::nullopt}, {{1, 1, 0}, {3, 0, 0}, 1.5, 0}, // ends on the line
    };
    for (const auto& c : cases) {
        // The object remembers the point before, so each case needs a new one; otherwise its first
        // point would be joined to the last case's path. The expected 2.75 shows that the line
        // counts as endless in this test.
        LineCrossingTest test(LineCurve({0, 0, 0}, {2, 0, 0}));
        ASSERT_EQ(test.status(), Status::Ok);
        EXPECT_FALSE(test.crossingAt(c.from)) << "the first point has nothing before it";
        const auto crossing = test.crossingAt(c.to);
        ASSERT_EQ(crossing.has_value(), c.lineT.has_value()) << c.to.x;
        if (crossing) {
            EXPECT_DOUBLE_EQ(crossing->lineT, *c.lineT);
            EXPECT_DOUBLE_EQ(crossing->weight, c.weight);
        }
    }
    EXPECT_EQ(LineCrossingTest(LineCurve({1, 1, 0}, {0, 0, 0})).status(), Status::ZeroLength);
}

TEST(CornerRounding, WhereTheTangentsAgreeTheCurvaturesGiveTheSide)
{
    const LineCurve in({0, 0, 0}, {1, 0, 0});
    // Three arcs that start at (1, 0): on to the left, on to the right, and back to the left of the way in.
    const ArcCurve left({1, 1, 0}, {0, -1, 0}, {1, 0, 0}, 0, 1);
    const ArcCurve right({1, -1, 0}, {0, 1, 0}, {1, 0, 0}, 0, 1);
    const ArcCurve back({1, 1, 0}, {0, -1, 0}, {-1, 0, 0}, 0, 1);
    // The pair names the end of the way in and the start of the way out. There the tangents are
    // parallel, so the turn between them has no sign and the bend of the arc decides.
    EXPECT_EQ(*cornerSide(in, left, {1, 0}), Side::Left);
    EXPECT_EQ(*cornerSide(in, right, {1, 0}), Side::Right);
    EXPECT_EQ(*cornerSide(in, back, {1, 0}), Side::Left);
    // Here the directions differ, and the turn from +x to -y alone gives the side.
    EXPECT_EQ(*cornerSide(in, LineCurve({1, 0, 0}, {0, -1, 0}), {1, 0}), Side::Right);
}

TEST(CornerRounding, TheGeneralSearchHalvesARadiusThatDoesNotFitTwiceAtMost)
{
    const NurbsCurve in = *NurbsCurve::fromParts(test::clampedKnots(1, 2), {{0, 0, 0}, {10, 0, 0}});
    const NurbsCurve out = *NurbsCurve::fromParts(test::clampedKnots(1, 2), {{10, 0, 0}, {10, 10, 0}});
    const CurveIntersector corner(in, out);
    // Half of each leg, 5, may be used: 16 fits once halved twice, 50 does not.
    const auto halved = corner.roundCorner(0.5, 0.5, 16);
    ASSERT_TRUE(halved);
    // 16 is halved to 8 and then to 4, the first value within 5. The line pair's closed form would
    // give the full 5 instead. From 50 the halvings end at 12.5, which is still too large.
    EXPECT_EQ(halved->radius, 4);
    EXPECT_NEAR(halved->cut.a, 0.6, 1e-9);
    EXPECT_NEAR(halved->cut.b, 0.4, 1e-9);
    EXPECT_EQ(corner.roundCorner(0.5, 0.5, 50).status(), Status::NoResult);
    EXPECT_EQ(corner.roundCorner(0.5, 1.5, 1).status(), Status::Unsupported);
}

/// (t^2, t^3) moved to a place, over [-1, 1]: it stands still at t = 0 and leaves along +x.
class Cusp final : public FitCurve {
public:
    explicit Cusp(const Vector3& at) : at_(at) {}
    CurvePtr clone() const override { return std::make_unique<Cusp>(*this); }
    double startParam() const override { return -1; }
    double endParam() const override { return 1; }
    double period() const override { return 0; }
    Result<Vector3> pointAt(double t) const override { return at_ + Vector3{t * t, t * t * t, 0}; }
    Result<PointAndDerivative> pointAndDerivativeAt(double t) const override
    {
        return PointAndDerivative{*pointAt(t), {2 * t, 3 * t * t, 0}};
    }
    Result<Derivatives> derivativesAt(double t) const override
    {
        // At t = 0 the first derivative vanishes and only the second, (2, 0), still gives a
        // direction.
        return Derivatives{*pointAt(t), {2 * t, 3 * t * t, 0}, {2, 6 * t, 0}};
    }

private:
    Vector3 at_;
};

TEST(CurveIntersection, WhereACurveStandsStillItMeetsWhatPassesThroughThatPoint)
{
    const Cusp atOrigin({0, 0, 0});
    const auto frame = atOrigin.frameAt(0, kZAxis);
    ASSERT_TRUE(frame);
    // The tangent comes from the second derivative and must be exact, while speed 0 and infinite
    // curvature mark the point as one where the curve stands still.
    expectNear(frame->tangent, {1, 0, 0}, 0);
    EXPECT_EQ(frame->speed, 0);
    EXPECT_EQ(frame->curvature, kInfinite);

    const LineCurve upright({0, -1, 0}, {0, 2, 0});
    // The start is the still point itself and a poor guess on the line. With no speed on the cusp
    // its parameter cannot be improved by a step along the tangent, so the answer is where the
    // line passes through that point: -1 + 2t = 0 at 0.5.
    const auto onLine = localIntersection(atOrigin, upright, {0, 0.9}, 1e-9);
    ASSERT_TRUE(onLine);
    EXPECT_NEAR(onLine->b, 0.5, 1e-12);
    const auto swapped = localIntersection(upright, atOrigin, {0.1, 0}, 1e-9);
    ASSERT_TRUE(swapped);
    EXPECT_NEAR(swapped->a, 0.5, 1e-12);

    const ArcCurve circle({}, {2, 0, 0}, {0, 2, 0}, -kPi, kPi);
    // The still point (0, 2) lies on the circle at a quarter turn, far from the starting guess of
    // 0.
    const auto onCircle = localIntersection(Cusp({0, 2, 0}), circle, {0, 0}, 1e-9);
    ASSERT_TRUE(onCircle);
    EXPECT_NEAR(onCircle->b, kPi / 2, 1e-12);
    // The centre is 2 away from the circle in every direction, so no angle is nearest and none
    // meets it.
    EXPECT_EQ(localIntersection(atOrigin, circle, {0, 0}, 1e-9).status(), Status::NoResult) << "at the centre";
    // When both curves stand still neither gives a direction to search along, and there is no
    // result although the points coincide.
    EXPECT_EQ(localIntersection(atOrigin, Cusp({0, 0, 0}), {0, 0}, 1e-9).status(), Status::NoResult);
}

TEST(CurveIntersection, AGeneralCurveFindsWhereItCrossesItself)
{
    const auto figureEight = NurbsCurve::fromParts(
        test::clampedKnots(3, 6, 3), {{-2, -1, 0}, {0, 0, 0}, {2, 1, 0}, {2, -1, 0}, {0, 0, 0}, {-2, 1, 0}});
    ASSERT_TRUE(figureEight);
    // The wrapper hides the spline, so this takes the default search for curves that only offer
    // points.
    const test::PointsOnly general(*figureEight);
    // Judged by its speed midway, the curve moves less than 3 between the two parameters of its crossing.
    for (const double tolerance : {1e-9, 3.0}) {
        DoubleArray crossings;
        ASSERT_EQ(general.selfIntersections(crossings, tolerance), Status::Ok);
        ASSERT_EQ(crossings.count(), 2) << tolerance;
        expectNear(*general.pointAt(crossings[0]), *general.pointAt(crossings[1]), 1e-7);
    }
    DoubleArray bySpans; // the spline's own search passes over a crossing so short a chord apart
    ASSERT_EQ(figureEight->selfIntersections(bySpans, 3), Status::Ok);
    EXPECT_TRUE(bySpans.empty());

    DoubleArray none;
    // A curve that never meets itself gives Ok and an empty list, not an error.
    ASSERT_EQ(test::PointsOnly(parabola()).selfIntersections(none, 1e-9), Status::Ok);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace zkx::fit
