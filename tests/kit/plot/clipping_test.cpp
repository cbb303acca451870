/*
 * Cuts chains, rings and lines to a box or an outline, and cuts chains into dashes, comparing the
 * pieces point by point. The order of the points matters as well as their position, since pieces
 * keep the direction of the chain they come from. The box is a shared constant from (0, 0) to (10,
 * 10), and it also bounds the outlines tested as regions.
 */
#include "kit/plot/clip_box.h"
#include "kit/plot/clip_region.h"
#include "kit/plot/dash_pattern.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace zkx::plot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Cut points are computed, so they are compared within 1e-9 and not for equality.
MATCHER_P2(IsPoint, x, y, "")
{
    return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9;
}

const ClipBox kBox{{0, 0}, {10, 10}};

TEST(ClipBox, KeepsThePartsOfAChainThatAreInside)
{
    // In, out through the right side, back in through the top: two parts, cut where the chain crosses.
    const DevicePoint chain[] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}, {2, 2}};
    const std::vector<DeviceChain> parts = kBox.clipChain(chain);
    ASSERT_THAT(parts, SizeIs(2));
    EXPECT_THAT(parts[0], ElementsAre(IsPoint(5, 5), IsPoint(10, 5)));
    EXPECT_THAT(parts[1], ElementsAre(IsPoint(5, 10), IsPoint(5, 5), IsPoint(2, 2)));

    const DevicePoint outside[] = {{-5, -5}, {-1, 20}};
    EXPECT_THAT(kBox.clipChain(outside), IsEmpty());
    // A chain of one point has no segment to cut, yet it must survive as a dot.
    const DevicePoint dot[] = {{3, 3}};
    EXPECT_THAT(kBox.clipChain(dot), ElementsAre(ElementsAre(IsPoint(3, 3))));
}

TEST(ClipBox, CutsARingToTheBoxAndDropsOneOutside)
{
    // A square that overlaps the box's corner leaves the square of their overlap.
    const DevicePoint ring[] = {{5, 5}, {20, 5}, {20, 20}, {5, 20}};
    // Rings do not repeat their first point, neither going in nor coming out.
    EXPECT_THAT(kBox.clipRing(ring), ElementsAre(IsPoint(5, 5), IsPoint(10, 5), IsPoint(10, 10), IsPoint(5, 10)));
    const DevicePoint away[] = {{20, 20}, {30, 20}, {30, 30}};
    EXPECT_THAT(kBox.clipRing(away), IsEmpty());
}

TEST(ClipBox, CutsInfiniteLinesAndRaysToTheBox)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The last two arguments bound the parameter along the direction: infinite both ways for a
    // line, from 0 for a ray.
    const auto line = kBox.clipLine({5, 5}, {1, 1}, -kInfinity, kInfinity);
    ASSERT_TRUE(line);
    EXPECT_THAT(line->first, IsPoint(0, 0));
    EXPECT_THAT(line->second, IsPoint(10, 10));

    // The direction has no X part, so this ray never crosses the left or right side. It starts
    // inside, and its first point stays where it is.
    const auto ray = kBox.clipLine({5, 2}, {0, 1}, 0, kInfinity);
    ASSERT_TRUE(ray);
    EXPECT_THAT(ray->first, IsPoint(5, 2));
    EXPECT_THAT(ray->second, IsPoint(5, 10));

    EXPECT_FALSE(kBox.clipLine({5, 20}, {1, 0}, -kInfinity, kInfinity)) << "a line that passes above";
    EXPECT_FALSE(kBox.clipLine({5, 5}, {0, 0}, -kInfinity, kInfinity)) << "no direction";
}

TEST(ClipRegion, CutsChainsToAConcaveOutlineAndRingsToAConvexOne)
{
    // An L: the box's lower half, and the left half of its upper half.
    const ClipRegion ell{kBox, {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}};
    const DevicePoint across[] = {{-5, 8}, {15, 8}};
    // At y = 8 the L reaches just from x = 0 to 5, although the box goes on to 10.
    EXPECT_THAT(ell.clipChain(across), ElementsAre(ElementsAre(IsPoint(0, 8), IsPoint(5, 8))));
    const DevicePoint down[] = {{8, 20}, {8, -20}};
    // The chain runs downwards, so the piece starts at the inner corner's height, 5, and ends at
    // 0.
    EXPECT_THAT(ell.clipChain(down), ElementsAre(ElementsAre(IsPoint(8, 5), IsPoint(8, 0))));
    EXPECT_TRUE(ell.contains({2, 8}));
    EXPECT_FALSE(ell.contains({8, 8}));
    // The answer is no even though the square at (2, 2) lies within the L.
    EXPECT_FALSE(ell.containsSquare({2, 2}, 1)) << "an arc within an outline is cut as a chain";

    const ClipRegion triangle{kBox, {{0, 0}, {10, 0}, {0, 10}}};
    const DevicePoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The corner (10, 10) is cut off. The sides next to it meet the triangle at single points,
    // which must not appear twice.
    EXPECT_THAT(triangle.clipRing(square), ElementsAre(IsPoint(0, 0), IsPoint(10, 0), IsPoint(0, 10)));
}

TEST(DashPattern, CutsAChainIntoDashesAndDotsAcrossItsCorners)
{
    // Dash 2, gap 1, dot, gap 1: a period of 4 along an L of length 6 + 4.
    const DashPattern pattern{{2, -1, 0, -1}};
    const DevicePoint chain[] = {{0, 0}, {6, 0}, {6, 4}};
    // Distance is counted along the chain: the dash from 4 to 6 ends at the corner, the dot at 7
    // is (6, 1), and the last dash runs from 8 to 10.
    EXPECT_THAT(cutIntoDashes(chain, pattern),
                ElementsAre(ElementsAre(IsPoint(0, 0), IsPoint(2, 0)), ElementsAre(IsPoint(3, 0), IsPoint(3, 0)),
                            ElementsAre(IsPoint(4, 0), IsPoint(6, 0)), ElementsAre(IsPoint(6, 1), IsPoint(6, 1)),
                            ElementsAre(IsPoint(6, 2), IsPoint(6, 4))));
}

TEST(DashPattern, DrawsAPatternTooDenseOrWithoutGapsAsTheWholeLine)
{
    const DevicePoint chain[] = {{0, 0}, {1000, 0}};
    // A period of 0.002 would cut this line into 500,000 dashes, so it stays whole with its two
    // ends.
    EXPECT_THAT(cutIntoDashes(chain, DashPattern{{0.001, -0.001}}), ElementsAre(SizeIs(2)));
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_TRUE((DashPattern{{3, 2}}.isContinuous(1.0)));
    // Against the limit 1.0 a period of 0.4 is too fine to show, while the period of 4 below is
    // not.
    EXPECT_TRUE((DashPattern{{0.2, -0.2}}.isContinuous(1.0)));
    EXPECT_FALSE((DashPattern{{2, -2}}.isContinuous(1.0)));
}

} // namespace
} // namespace zkx::plot
