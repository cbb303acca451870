/*
 * Exercises windByNesting, which works in place on a set of rings: outlines and islands must come
 * out counter-clockwise and the holes between them clockwise. Each test builds rings with square,
 * some of them turned the wrong way, and compares each one with the square it should have become.
 * Since whole point lists are compared, the starting corner counts as well as the direction.
 */
#include "kit/plot/dwf/contour_winding.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zkx::plot::dwf {
namespace {

using Ring = std::vector<StreamPoint>;

Ring square(std::int32_t left, std::int32_t bottom, std::int32_t side, bool counterClockwise)
{
    // Listed counter-clockwise from the lower left; the reversed ring therefore starts at the
    // upper left, as 0,100 100,100 100,0 0,0 for a side of 100.
    Ring ring{{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
    if (!counterClockwise)
        std::ranges::reverse(ring);
    return ring;
}

TEST(DwfContourWinding, TurnsOutlinesAgainstHolesByHowDeepTheyNest)
{
    // An outline, a hole in it, an island in the hole, and a second outline beside them, all turned wrongly or not.
    std::vector<Ring> rings{square(0, 0, 100, false), square(10, 10, 80, true), square(20, 20, 10, false),
                            square(200, 0, 50, false)};
    windByNesting(rings);
    EXPECT_EQ(rings[0], square(0, 0, 100, true));
    EXPECT_EQ(rings[1], square(10, 10, 80, false));
    EXPECT_EQ(rings[2], square(20, 20, 10, true));
    EXPECT_EQ(rings[3], square(200, 0, 50, true));
}

TEST(DwfContourWinding, TellsHolesFromIslandsAmongHundredsOfRings)
{
    // A grid of holes in one outline, each hole with an island in it.
    std::vector<Ring> rings{square(0, 0, 2000, false)};
    // Makes 400 holes and 400 islands, 801 rings in all; each island directly follows its hole,
    // which the checks below rely on.
    for (std::int32_t row = 0; row < 20; ++row)
        for (std::int32_t column = 0; column < 20; ++column) {
            rings.push_back(square(100 * column + 10, 100 * row + 10, 80, true));
            rings.push_back(square(100 * column + 30, 100 * row + 30, 40, false));
        }
    windByNesting(rings);
    EXPECT_EQ(rings[0], square(0, 0, 2000, true));
    std::size_t i = 1;
    for (std::int32_t row = 0; row < 20; ++row)
        for (std::int32_t column = 0; column < 20; ++column) {
            EXPECT_EQ(rings[i++], square(100 * column + 10, 100 * row + 10, 80, false)) << row << ", " << column;
            EXPECT_EQ(rings[i++], square(100 * column + 30, 100 * row + 30, 40, true)) << row << ", " << column;
        }
}

TEST(DwfContourWinding, JudgesAreasFarFromTheOrigin)
{
    // The far corner, 2.1 billion, still fits 32 bits, but coordinate products exceed 4e18, where
    // doubles lie 512 apart and the inner area of 100 would vanish.
    const std::int32_t far = 2'000'000'000;
    std::vector<Ring> rings{square(far, far, 100'000'000, false), square(far + 10, far + 10, 10, false)};
    windByNesting(rings);
    EXPECT_EQ(rings[0], square(far, far, 100'000'000, true));
    EXPECT_EQ(rings[1], square(far + 10, far + 10, 10, false));
}

} // namespace
} // namespace zkx::plot::dwf
