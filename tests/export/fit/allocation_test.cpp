/*
 * Replaces the global operator new of the whole test program so that one chosen allocation fails,
 * and checks that fitPolylineCurve answers with an error code instead of an exception. The test
 * fails the first allocation, then the second and so on, until a run gets by without reaching the
 * chosen one.
 */
#include "export/fit/polyline_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

/// The allocation of this number, counted from 1 since the count was last set, fails; none fails at 0.
std::size_t failingAllocation = 0;
std::size_t allocations = 0;

void failAllocation(std::size_t number)
{
    failingAllocation = number;
    allocations = 0;
}

} // namespace

void* operator new(std::size_t size)
{
    if (failingAllocation != 0 && ++allocations == failingAllocation)
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like memory running out.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace zkx::fit {
namespace {

TEST(PolylineFit, MemoryThatRunsOutCostsTheCurveAndThrowsNothing)
{
    std::vector<Vector3> loop;
    for (int i = 0; i < 12; ++i)
        loop.push_back({10 * std::cos(i * 0.5), 7 * std::sin(i * 0.5), 3});
    for (const int kind : {1, 2, 4}) {
        const FittedOutline whole = fitPolylineCurve(kind, true, loop);
        ASSERT_EQ(whole.errorCode, 0);
        bool failed = true;
        for (std::size_t number = 1; failed; ++number) {
            failAllocation(number);
            FittedOutline outline;
            EXPECT_NO_THROW(outline = fitPolylineCurve(kind, true, loop)) << kind << ", allocation " << number;
            // Read before the next call resets the count. A smaller count means that the chosen
            // allocation was not reached, so this run was complete and the loop ends.
            failed = allocations >= number;
            failAllocation(0);
            if (failed) {
                EXPECT_EQ(outline.errorCode, -2) << kind << ", allocation " << number;
                EXPECT_TRUE(outline.points.empty());
                // The elevation is known even when the points are lost.
                EXPECT_EQ(outline.elevation, 3);
            } else {
                EXPECT_EQ(outline.points, whole.points) << kind;
            }
        }
    }
}

} // namespace
} // namespace zkx::fit
