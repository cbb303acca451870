/*
 * Feeds ACIS text built in memory to ACISDataToProxy and checks the 32-bit words of the block that
 * comes back. proxyOf copies the block out and frees it, so the tests compare plain vectors and
 * see a null answer as an empty one. Word 0 is the length of the block in bytes, word 1 is zero,
 * and the records follow.
 */
#include "tests/acis/io/save_data.h"
#include "tests/acis/render/sat_body.h"
#include "zkxfiles/zkxfiles.h"

#include "platform/global_memory.h"

#include <cstring>

namespace zkx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The result block as 32-bit words; empty when there is none.
std::vector<std::uint32_t> proxyOf(const std::string& data)
{
    ZkxGlobal block = ACISDataToProxy(data.data(), static_cast<std::int32_t>(data.size()));
    if (!block)
        return {};
    // The span views the memory of the block, so the words have to be copied out before
    // globalFree.
    const std::span<std::uint8_t> bytes = *globalBytes(block);
    std::vector<std::uint32_t> words(bytes.size() / 4);
    std::memcpy(words.data(), bytes.data(), bytes.size());
    globalFree(block);
    return words;
}

std::vector<std::uint32_t> recordTypes(const std::vector<std::uint32_t>& words)
{
    // The walk starts behind the two words of the header. A record begins with its own size in
    // bytes, then its type, so a size of 24 would step 6 words on.
    std::vector<std::uint32_t> types;
    for (std::size_t at = 2; at < words.size(); at += words[at] / 4)
        types.push_back(words[at + 1]);
    return types;
}

TEST(SolidEntry, GivesOneShellRecordForEachFaceBehindTheLength)
{
    const auto box = proxyOf(plate(2, 3, 4).text());
    ASSERT_EQ(box.size() * 4, 1160u);
    EXPECT_EQ(box[0], 1160u);
    EXPECT_EQ(box[1], 0u);

    // The transform puts a record 29 before the faces and a 31 behind them, which adds 1304 - 1160
    // = 144 bytes.
    const auto placed = proxyOf(plate(2, 3, 4).text("1 0 0 0 1 0 0 0 1 5 5 5 2"));
    EXPECT_EQ(placed.at(0), 1304u);
    EXPECT_THAT(recordTypes(placed), ElementsAre(29, 9, 9, 9, 9, 9, 9, 31));
    // A result without records is still a block, 8 bytes of header, and not a null answer.
    EXPECT_THAT(proxyOf(SatBody().text()), ElementsAre(8, 0));
}

TEST(SolidEntry, DrawsEveryBodyOfTheData)
{
    // The first plate has no transform, so its six records stand bare before the 29 of the second.
    const auto both = proxyOf(joinBodies({plate(2, 3, 4).text(), plate(1, 1, 1).text("1 0 0 0 1 0 0 0 1 5 5 5 1")}));
    EXPECT_THAT(recordTypes(both), ElementsAre(9, 9, 9, 9, 9, 9, 29, 9, 9, 9, 9, 9, 9, 31));
}

TEST(SolidEntry, GivesTheSameMeshForEveryFormOfABody)
{
    const std::string text = plate(10, 10, 2, {{5, 5}}, 2).text();
    for (const ACIS::SaveFormat& format : {ACIS::binary(20800), ACIS::SaveFormat{ACIS::SaveForm::Text, 106},
                                           ACIS::SaveFormat{ACIS::SaveForm::Text, 700}})
        EXPECT_EQ(proxyOf(ACIS::rewrite(text, format)), proxyOf(text));
}

TEST(SolidEntry, AnswersNullAndSaysWhy)
{
    EXPECT_TRUE(proxyOf("22300 0 1 0\n1 p 1 v 1 d\n1 1e-06 1e-10\nvertex no pointer #\n").empty());
    EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("22300"));
    EXPECT_TRUE(proxyOf("").empty());
    for (const std::string& bodiless :
         {std::string("1 2 3 4 5 6 7\n"), ACIS::sat(700, "straight-curve $-1 -1 $-1 0 0 0 1 0 0 I I #")}) {
        EXPECT_TRUE(proxyOf(bodiless).empty()) << bodiless;
        EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("no body"));
    }
    EXPECT_EQ(ACISDataToProxy("400", -1), nullptr);
    EXPECT_EQ(SatToProxy("no such folder/part.sat"), nullptr);
    EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("part.sat"));
}

} // namespace
} // namespace zkx::test
