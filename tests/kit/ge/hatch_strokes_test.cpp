/*
 * Cuts evenly and unevenly spaced vertical lines against a square with a diamond hole and checks
 * the strokes left inside, with the boundary segments that end them.
 */
#include "kit/ge/hatch_strokes.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

/// The square from -2 to 2 with a diamond hole whose corners lie on the axes.
const std::vector<OdGeBoundarySegment> kBoundary{{{-2, -2}, {2, -2}}, {{2, -2}, {2, 2}}, {{2, 2}, {-2, 2}},
                                                 {{-2, 2}, {-2, -2}}, {{1, 0}, {0, 1}},  {{0, 1}, {-1, 0}},
                                                 {{-1, 0}, {0, -1}},  {{0, -1}, {1, 0}}};

TEST(HatchStrokes, CountASharedVertexOnceAndKeepOnlyTheLeftEdge)
{
    std::vector<std::array<double, 5>> found;
    // Lines stand at 10 + 2k, so x = -2, 0 and 2 meet the square.
    for (const OdGeStroke& s : odGeHatchStrokes(kBoundary, OdGeEqualStepHatchStrokes(10, 2), 1e-10))
        found.push_back({s.x, s.yLow, s.yHigh, double(s.lowSegment), double(s.highSegment)});
    // At x = 0 the line passes through two diamond corners. Each counts once, for the segment on
    // its right (7 below, 4 above), and the right edge at x = 2 gives nothing.
    const std::vector<std::array<double, 5>> expected{{-2, -2, 2, 0, 2}, {0, -2, -1, 0, 7}, {0, 1, 2, 4, 2}};
    EXPECT_EQ(found, expected);
}

TEST(HatchStrokes, ImpossibleStepsAndLinesJustOutsideGiveNothing)
{
    for (double step : {0.0, -1.0, 1e-300, double(INFINITY), std::nan("")})
        EXPECT_TRUE(odGeHatchStrokes(kBoundary, OdGeEqualStepHatchStrokes(0, step), 1e-10).empty()) << step;
    EXPECT_TRUE(odGeHatchStrokes(kBoundary, OdGeNonEqualStepHatchStrokes({-2 - 1e-9, 2 + 1e-9}), 1e-10).empty());
}

} // namespace
} // namespace zkx
