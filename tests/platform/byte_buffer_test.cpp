#include "platform/byte_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace zkx {
namespace {

/// Bytes that differ from one position to the next, so that a block copied to the wrong place shows.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; ++at)
        bytes[at] = static_cast<char>(at * 7 + at / 4099);
    return bytes;
}

TEST(ByteBuffer, KeepsItsBytesWhileItGrowsAndShrinksThroughEverySize)
{
    // From a few bytes to many megabytes, by appends of an odd size, and back by reserving and shrinking.
    const std::string expected = pattern(6'000'001);
    ByteBuffer buffer;
    for (std::size_t at = 0; at < expected.size(); at += 40'009)
        buffer.append(std::string_view(expected).substr(at, 40'009));
    ASSERT_EQ(buffer.text(), expected);

    buffer.reserve(20'000'000);
    buffer.resize(3'000'000);
    buffer.shrinkToFit();
    EXPECT_EQ(buffer.text(), std::string_view(expected).substr(0, 3'000'000));
    buffer.resize(1'000);
    buffer.shrinkToFit();
    EXPECT_EQ(buffer.text(), std::string_view(expected).substr(0, 1'000));

    ByteBuffer moved = std::move(buffer);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(moved.text(), std::string_view(expected).substr(0, 1'000));
    moved.shrinkToFit();
    moved.clear();
    moved.shrinkToFit();
    EXPECT_EQ(moved.data(), nullptr);
}

} // namespace
} // namespace zkx
