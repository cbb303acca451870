/*
 * Checks that a dimension variable is found by its group code, and that the combined numbers
 * dimunit and dimfit split into two separate variables and join again.
 */
#include "kit/db/dimension_variables.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

TEST(DimensionVariables, AreFoundByTheirGroupCode)
{
    ASSERT_NE(findDimensionVariable(140), nullptr);
    EXPECT_EQ(findDimensionVariable(140)->name, "DIMTXT");
    EXPECT_EQ(findDimensionVariable(49), nullptr);
    EXPECT_EQ(findDimensionVariable(999), nullptr);
}

TEST(DimensionVariables, SplitAndJoinTheCombinedNumbersOfOldReleases)
{
    DimensionVariables variables;
    variables.setDimunit(6);
    EXPECT_EQ(variables.dimlunit, 4);
    EXPECT_EQ(variables.dimfrac, 2);
    variables.setDimfit(4);
    EXPECT_EQ(variables.dimatfit, 3);
    EXPECT_EQ(variables.dimtmove, 1);

    // Two different numbers that split into the same pair could not both come back, so the round
    // trip also shows that the pairs are distinct.
    for (std::int16_t unit = 1; unit <= 8; ++unit) {
        variables.setDimunit(unit);
        EXPECT_EQ(variables.dimunit(), unit);
    }
    for (std::int16_t fit = 0; fit <= 5; ++fit) {
        variables.setDimfit(fit);
        EXPECT_EQ(variables.dimfit(), fit);
    }
}

} // namespace
} // namespace zkx
