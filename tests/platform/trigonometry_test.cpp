// Drawings hold many angles that are multiples of a right angle, and what is written of them must not depend on the
// platform that wrote it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zkx {
namespace {

TEST(Trigonometry, SineAndCosineAreRoundedAlikeOnEveryPlatform)
{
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
    volatile double zero = -0.0;
    EXPECT_TRUE(std::signbit(std::tan(zero)));
}

TEST(Trigonometry, TheSineOfAZeroKeepsItsSign)
{
    for (const double zero : {0.0, -0.0}) {
        volatile double given = zero;
        // Optimised, a sine and a cosine of one angle become one call that gives both.
        const double angle = given;
        const double sine = std::sin(angle), cosine = std::cos(angle);
        EXPECT_EQ(std::signbit(sine), std::signbit(zero)) << zero;
        EXPECT_EQ(cosine, 1.0);
        given = zero;
        EXPECT_EQ(std::signbit(std::sin(given)), std::signbit(zero)) << zero;
    }
}

} // namespace
} // namespace zkx
