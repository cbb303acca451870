// Drawings hold many angles that are multiples of a right angle, and what is written of them must not depend on the
// platform that wrote it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zkx {
namespace {

// EXPECT_EQ compares doubles exactly here, so a result that is off by one unit in the last place
// fails.
TEST(Trigonometry, SineAndCosineAreRoundedAlikeOnEveryPlatform)
{
    // This double lies about 1.22e-16 below the true pi, which is why the sine of pi is expected
    // to be that gap and not 0. Doubling the angle doubles the gap: the sine of 2 * pi is
    // -2.45e-16.
    constexpr double pi = std::numbers::pi;
    // Rounded to the nearest double from the true values.
    const struct {
        double angle, sine, cosine;
    } cases[] = {{pi / 2, 1.0, 6.123233995736766e-17},
                 {pi, 1.2246467991473532e-16, -1.0},
                 {3 * pi / 2, -1.0, -1.8369701987210297e-16},
                 {2 * pi, -2.4492935982947064e-16, 1.0},
                 {-pi / 2, -1.0, 6.123233995736766e-17},
                 {7 * pi / 2, -1.0, -4.286263797015736e-16},
                 {1001 * (pi / 2), 1.0, -4.43163076048424e-15},
                 {pi / 6, 0.49999999999999994, 0.8660254037844387},
                 {pi / 3, 0.8660254037844386, 0.5000000000000001},
                 {pi / 4, 0.7071067811865475, 0.7071067811865476},
                 {0.1, 0.09983341664682815, 0.9950041652780258},
                 {2.5, 0.5984721441039565, -0.8011436155469337},
                 {100.0, -0.5063656411097588, 0.8623188722876839},
                 {1e5, 0.03574879797201651, -0.9993608074382124},
                 {1e-10, 1e-10, 1.0}};
    for (const auto& item : cases) {
        // Through a volatile, so that no compiler folds the calls.
        volatile double angle = item.angle;
        EXPECT_EQ(std::sin(angle), item.sine) << item.angle;
        EXPECT_EQ(std::cos(angle), item.cosine) << item.angle;
    }
}

// The double pi / 2 falls short of the right angle by about 6.12e-17, so its tangent is finite,
// the reciprocal 1.63e16. The division by a tiny cosine makes this case sensitive to the last bits
// of the reduced angle.
TEST(Trigonometry, TangentsAreRoundedAlikeOnEveryPlatform)
{
    constexpr double pi = std::numbers::pi;
    // Rounded to the nearest double from the true values.
    const struct {
        double angle, tangent;
    } cases[] = {{pi / 4, 0.9999999999999999}, {pi / 3, 1.7320508075688767},      {-pi / 3, -1.7320508075688767},
                 {pi / 6, 0.5773502691896257}, {3 * pi / 4, -1.0000000000000002}, {pi / 2, 1.633123935319537e+16},
                 {1.0, 1.5574077246549023},    {2.5, -0.7470222972386603},        {100.0, -0.5872139151569291},
                 {1e5, -0.035771662952898776}, {0.1, 0.10033467208545055},        {1e-10, 1e-10}};
    for (const auto& item : cases) {
        volatile double angle = item.angle;
        EXPECT_EQ(std::tan(angle), item.tangent) << item.angle;
    }
    // Negative and positive zero compare equal, so EXPECT_EQ could not tell them apart; the sign
    // bit can.
    volatile double zero = -0.0;
    EXPECT_TRUE(std::signbit(std::tan(zero)));
}

TEST(Trigonometry, InversesAreRoundedAlikeOnEveryPlatform)
{
    constexpr double pi = std::numbers::pi;
    // Rounded to the nearest double from the true values.
    const struct {
        // In the order of the arguments of atan2, y before x. The signs of both choose the
        // quadrant: two negative values give -2.25, not the 0.90 that their quotient alone would.
        // With x at -1, even the sign of a zero y counts, giving pi or -pi.
        double y, x, angle;
    } arcTangents[] = {{-661.8427645442223, 346.32486507333533, -1.0887036399033272},
                       {-584.3518457932362, -468.5597394110181, -2.246661396134732},
                       {1.0, -1.0, 3 * pi / 4},
                       {0.0, -1.0, pi},
                       {-0.0, -1.0, -pi},
                       {1.0, 0.0, pi / 2},
                       {1e-300, 1.0, 1e-300}};
    for (const auto& item : arcTangents) {
        volatile double y = item.y, x = item.x;
        EXPECT_EQ(std::atan2(y, x), item.angle) << item.y << ", " << item.x;
    }
    // The one-argument form sees only a quotient, so its results stay between -pi / 2 and pi / 2;
    // the two large values come close to the upper end.
    const struct {
        double x, arcTangent;
    } tangents[] = {{387.3160671520427, 1.5682144618458302}, {241.55529823315237, 1.5666565116278603}, {1.0, pi / 4}};
    for (const auto& item : tangents) {
        volatile double x = item.x;
        EXPECT_EQ(std::atan(x), item.arcTangent) << item.x;
    }
    const struct {
        // The arc cosine stands before the arc sine. The two add up to about pi / 2, as in 2.5909
        // - 1.0201 = 1.5708, which helps to check a new row.
        double x, arcCosine, arcSine;
    } sines[] = {{-0.8521789828754944, 2.5909319274396507, -1.020135600644754},
                 {-0.6289917056106851, 2.251051868328368, -0.6802555415334713},
                 {-0.12309725283577477, 1.694206599541018, -0.12341027274612142},
                 {0.5, 1.0471975511965979, 0.5235987755982989},
                 {1.0, 0.0, pi / 2},
                 {-1.0, pi, -pi / 2}};
    for (const auto& item : sines) {
        volatile double x = item.x;
        EXPECT_EQ(std::acos(x), item.arcCosine) << item.x;
        EXPECT_EQ(std::asin(x), item.arcSine) << item.x;
    }
    // Both functions are defined from -1 to 1 only, and 1.5 must give a NaN rather than a number.
    volatile double outside = 1.5, zero = -0.0;
    EXPECT_TRUE(std::isnan(std::acos(outside)));
    EXPECT_TRUE(std::isnan(std::asin(outside)));
    EXPECT_TRUE(std::signbit(std::asin(zero)));
    EXPECT_TRUE(std::signbit(std::atan(zero)));
}

TEST(Trigonometry, AnAngleTooLargeToReduceWellStillHasASineAndACosine)
{
    // Neighbouring doubles of this size lie many full turns apart, so no exact results are asked
    // for, only that they stay in range and finite. 1e19 is already too large for a signed 64-bit
    // integer, and 1.7e308 is near the largest double.
    for (const double huge : {1e19, -1e300, 1.7e308}) {
        volatile double angle = huge;
        EXPECT_LE(std::fabs(std::sin(angle)), 1.0) << huge;
        EXPECT_LE(std::fabs(std::cos(angle)), 1.0) << huge;
        EXPECT_TRUE(std::isfinite(std::tan(angle))) << huge;
    }
}

TEST(Trigonometry, TheSineOfAZeroKeepsItsSign)
{
    for (const double zero : {0.0, -0.0}) {
        volatile double given = zero;
        // Optimised, a sine and a cosine of one angle become one call that gives both.
        const double angle = given;
        // Both calls take the plain copy, because two reads of a volatile could not be merged into
        // one angle.
        const double sine = std::sin(angle), cosine = std::cos(angle);
        EXPECT_EQ(std::signbit(sine), std::signbit(zero)) << zero;
        EXPECT_EQ(cosine, 1.0);
        given = zero;
        // Reading the volatile afresh keeps this sine apart from the pair above, so the call for a
        // sine alone is tried too.
        EXPECT_EQ(std::signbit(std::sin(given)), std::signbit(zero)) << zero;
    }
}

} // namespace
} // namespace zkx
