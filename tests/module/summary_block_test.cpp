/*
 * Checks both directions between a drawing's summary properties and a flat block in which names
 * and values alternate, with a zero behind each.
 */
#include "module/summary_block.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

using namespace std::string_view_literals;
using Properties = OdArray<OdDbSummaryInfo::Property>;

TEST(SummaryBlock, HoldsTheFilledStandardItemsThenEveryCustomProperty)
{
    // The author holds a zero inside, which would end the value early in the block, so just "Me"
    // is expected; the name of the last saver doesn't appear there at all.
    const OdDbSummaryInfo summary{
        .title = "Plan", .author = OdString("Me\0too"sv), .lastSavedBy = "You", .custom = {{"Job", "7"}, {"Note", ""}}};
    char* block = nullptr;
    const auto length = static_cast<std::size_t>(summaryInfoToBlock(summary, block));
    EXPECT_EQ(std::string_view(block, length), "Title\0Plan\0Author\0Me\0Job\0007\0Note\0\0"sv);

    // The pointer still holds the earlier block, so the null below must come from this call.
    EXPECT_EQ(summaryInfoToBlock({}, block), 0);
    EXPECT_EQ(block, nullptr);
}

TEST(SummaryBlock, OnlyCompletePairsBecomeProperties)
{
    // "Orphan" has no value and "B" no closing zero, so both pairs are dropped, while an empty
    // name or value still counts.
    const std::pair<std::string_view, Properties> cases[] = {{"Author2\0Me\0Orphan\0"sv, {{"Author2", "Me"}}},
                                                             {"Title\0\0\0x\0"sv, {{"Title", ""}, {"", "x"}}},
                                                             {"A\0B"sv, {}},
                                                             {{}, {}}};
    for (const auto& [block, properties] : cases) {
        OdDbSummaryInfo summary;
        blockToCustomSummaryInfo(summary, block);
        EXPECT_EQ(summary, OdDbSummaryInfo{.custom = properties});
    }
}

} // namespace
} // namespace zkx
