// The calls that the Linux library adds for its host; on Windows the system's own take their place.
#ifndef _WIN32

#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <array>
#include <span>

namespace zkx {
namespace {

TEST(PlatformCalls, ABstrHoldsItsUnitsWithTheirLengthAndAZeroBehind)
{
    // The second unit doesn't fit in one byte, so a copy that passed through narrow text would
    // show.
    const std::array<std::uint16_t, 4> units{'p', 0x440, 'w', 0};
    const ZkxBstr whole = zkxSysAllocString(units.data());
    // The source has 'w' after these two units, so the zero found at index 2 must come from the
    // call itself.
    const ZkxBstr part = zkxSysAllocStringLen(units.data(), 2);
    ASSERT_TRUE(whole && part);
    EXPECT_NE(whole, units.data()) << "it is a copy";
    // The length leaves out the closing zero: 3 for an array of four units.
    EXPECT_EQ(zkxSysStringLen(whole), 3U);
    EXPECT_THAT(std::span(whole, 4), testing::ElementsAreArray(units));
    EXPECT_EQ(zkxSysStringLen(part), 2U);
    EXPECT_EQ(part[2], 0U);

    EXPECT_EQ(zkxSysAllocString(nullptr), nullptr);
    EXPECT_EQ(zkxSysAllocStringLen(nullptr, 3), nullptr);
    EXPECT_EQ(zkxSysStringLen(nullptr), 0U);
    zkxSysFreeString(whole);
    zkxSysFreeString(part);
    zkxSysFreeString(nullptr);
}

TEST(PlatformCalls, AUserValueIsCutToTheBufferAndAnswersTheSizeThatTheWholeNeeds)
{
    // The text has 8 characters, so with its closing zero the whole needs 9 bytes, the answer
    // expected from the calls below whatever the buffer's size.
    ASSERT_EQ(zkxSetUserValue("CurDrawingName", "plan.dwg", ZKX_SCOPE_PROCESS), 1);
    // Filled with letters so that a missing zero would show; five bytes leave room for "plan" and
    // the zero.
    std::array<char, 5> small{'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(zkxGetUserValue("curdrawingname", small.data(), small.size()), 9U) << "names ignore case";
    EXPECT_STREQ(small.data(), "plan");
    std::array<char, 16> large{};
    EXPECT_EQ(zkxGetUserValue("CurDrawingName", large.data(), large.size()), 9U);
    EXPECT_STREQ(large.data(), "plan.dwg");
    EXPECT_EQ(zkxGetUserValue("CurDrawingName", nullptr, 0), 9U);

    // A null value removes the entry, and the size then reads as 0.
    ASSERT_EQ(zkxSetUserValue("CurDrawingName", nullptr, ZKX_SCOPE_PROCESS), 1);
    EXPECT_EQ(zkxGetUserValue("CurDrawingName", large.data(), large.size()), 0U);
    EXPECT_EQ(zkxGetUserValue(nullptr, large.data(), large.size()), 0U);
}

} // namespace
} // namespace zkx

#endif
