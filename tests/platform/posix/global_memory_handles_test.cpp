// On Windows the system decides what a stale handle does; here the module's own table refuses it.

#include "platform/global_memory.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

TEST(GlobalMemory, StaleAndForeignHandlesAreRefused)
{
    const HGLOBAL stale = globalAlloc(8);
    globalFree(stale);
    const HGLOBAL living = globalAlloc(8);
    int onTheStack = 0;
    for (const HGLOBAL handle : {stale, HGLOBAL{}, reinterpret_cast<HGLOBAL>(&onTheStack)}) {
        EXPECT_FALSE(globalBytes(handle));
        EXPECT_FALSE(globalFree(handle));
    }
    EXPECT_TRUE(globalFree(living));
}

} // namespace
} // namespace zkx
