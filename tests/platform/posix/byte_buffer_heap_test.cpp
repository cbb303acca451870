// What a large buffer leaves in the C heap, which only the heap of the C library on Linux can tell.

#include "platform/byte_buffer.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace zkx {
namespace {

TEST(ByteBuffer, ALargeBufferLeavesNoRoomBehindInTheHeap)
{
    // A large block freed first, as the bytes of a file that has been read, makes the heap serve large blocks itself
    // and keep the room that they leave.
    void* volatile file = std::malloc(16 << 20);
    std::free(file);

    const std::size_t heapBefore = mallinfo2().arena;
    {
        ByteBuffer document;
        while (document.size() < std::size_t{48} << 20)
            std::fill_n(document.extend(4096), 4096, 1);
    }
    const std::size_t heapAfter = mallinfo2().arena;
    EXPECT_LT(heapAfter, heapBefore + (2 << 20));
}

} // namespace
} // namespace zkx
