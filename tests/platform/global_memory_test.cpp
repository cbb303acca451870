/*
 * Checks blocks made in two ways, by globalAlloc and by handing over a ByteBuffer, by reading
 * their bytes back through globalBytes.
 */
#include "platform/global_memory.h"

#include <gmock/gmock.h>

#include <limits>

namespace zkx {
namespace {

TEST(GlobalMemory, ABlockIsZeroedAndHasItsExactSize)
{
    // A size of 0 must still give a handle that can be looked up and freed.
    for (const std::size_t size : {0, 1, 1001}) {
        const HGLOBAL block = globalAlloc(size);
        const auto bytes = globalBytes(block).value();
        EXPECT_EQ(std::vector(bytes.begin(), bytes.end()), std::vector<std::uint8_t>(size));
        EXPECT_TRUE(globalFree(block));
    }
    EXPECT_THROW(globalAlloc(std::numeric_limits<std::size_t>::max()), std::bad_alloc);
}

TEST(GlobalMemory, AGrownBufferBecomesABlockWithAllItsBytes)
{
    ByteBuffer buffer;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        buffer.append(std::to_string(i));
        expected += std::to_string(i);
    }
    // The buffer holds 18890 bytes by now, so the sum would wrap round to 18888. The refusal must
    // leave those bytes untouched.
    EXPECT_THROW(buffer.extend(std::numeric_limits<std::size_t>::max() - 1), std::bad_alloc);

    const HGLOBAL block = globalAdopt(std::move(buffer));
    const auto bytes = globalBytes(block).value();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    globalFree(block);
}

} // namespace
} // namespace zkx
