#include "kit/db/handle_table.h"

#include <gtest/gtest.h>

#include <functional>

namespace zkx {
namespace {

struct Pattern {
    const char* name;
    std::function<std::uint64_t(std::uint64_t)> handle;
};

// Enough handles to grow the table several times. Handles that all land in one place would take each look-up through
// every one before it, so a pattern that the hash fails on does not finish in any reasonable time.
constexpr std::uint64_t kCount = 40'000;

class HandleTablePatterns : public testing::TestWithParam<Pattern> {};

TEST_P(HandleTablePatterns, FindsEachStubUnderItsHandleAndNothingUnderOthers)
{
    OdDbHandleTable table;
    std::vector<OdDbStub*> stubs;
    for (std::uint64_t i = 0; i < kCount; ++i)
        stubs.push_back(&table.add(nullptr, OdDbHandle(GetParam().handle(i))));

    for (std::uint64_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(table.find(OdDbHandle(GetParam().handle(i))), stubs[i]) << i;
        ASSERT_EQ(stubs[i]->handle.value(), GetParam().handle(i));
    }
    EXPECT_EQ(table.find(OdDbHandle(0x7000'0000'0000'0007)), nullptr);
}

/// Scattered over all 64 bits, as a damaged file may have them.
std::uint64_t randomHandle(std::uint64_t i)
{
    std::uint64_t z = (i + 1) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

/// Its multiples times the golden ratio lie close to whole numbers, so a golden-ratio hash would give them all one
/// place.
constexpr std::uint64_t kFibonacci45 = 1'134'903'170;

INSTANTIATE_TEST_SUITE_P(
    HandleTable, HandleTablePatterns,
    testing::Values(Pattern{"Consecutive", [](std::uint64_t i) { return i + 1; }},
                    Pattern{"Descending", [](std::uint64_t i) { return kCount - i; }},
                    Pattern{"RunsWithGaps", [](std::uint64_t i) { return i / 5 * 37 + i % 5 + 0x20; }},
                    Pattern{"MultiplesOfSixteen", [](std::uint64_t i) { return (i + 1) * 16; }},
                    Pattern{"MultiplesOfAMillion", [](std::uint64_t i) { return (i + 1) << 20; }},
                    Pattern{"HighBitsOnly", [](std::uint64_t i) { return (i + 1) << 44; }},
                    Pattern{"FibonacciSteps", [](std::uint64_t i) { return (i + 1) * kFibonacci45 << 4; }},
                    Pattern{"RunsAtFibonacciSteps",
                            [](std::uint64_t i) { return (i / 16 + 1) * kFibonacci45 << 4 | i % 16; }},
                    Pattern{"Random", randomHandle}),
    [](const testing::TestParamInfo<Pattern>& info) { return info.param.name; });

TEST(HandleTable, FindsAStubByTheHandleAssignedAfterwards)
{
    OdDbHandleTable table;
    OdDbStub& waiting = table.add(nullptr, {});
    for (std::uint64_t handle = 1; handle <= 1000; ++handle)
        table.add(nullptr, OdDbHandle(handle));
    table.assign(waiting, OdDbHandle(0x5000));

    EXPECT_EQ(table.find(OdDbHandle(0x5000)), &waiting);
    EXPECT_EQ(table.find(OdDbHandle(500))->handle.value(), 500u);
}

} // namespace
} // namespace zkx
