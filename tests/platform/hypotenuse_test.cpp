// What is written of a vector's length must not depend on the platform that wrote it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zkx {
namespace {

TEST(Hypotenuse, LengthsAreRoundedAlikeOnEveryPlatform)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Rounded to the nearest double from the true values.
    const struct {
        double x, y, length;
    } cases[] = {{-434.12504706868947, -399.9533732464246, 590.2772715119444},
                 {-151.97208214421744, 574.173999944989, 593.9455328260976},
                 {-388.587872988679, -947.434869598225, 1024.0280109276657},
                 {3.0, 4.0, 5.0},
                 {1e300, 1e300, 1.4142135623730952e300},
                 {3e-320, 4e-320, 5e-320},
                 {1.0, 1e-200, 1.0},
                 {-0.0, 0.0, 0.0},
                 {infinity, std::numeric_limits<double>::quiet_NaN(), infinity}};
    for (const auto& item : cases) {
        volatile double x = item.x, y = item.y;
        EXPECT_EQ(std::hypot(x, y), item.length) << item.x << ", " << item.y;
    }
}

} // namespace
} // namespace zkx
