/*
 * Checks that SOURCE_DATE_EPOCH fixes the current time when it holds a whole number, and that the
 * real time is used otherwise.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zkx {
namespace {

void setFrozenTime(const char* value)
{
#ifdef _WIN32
    // An empty value removes the variable on Windows, so null and "" come to the same there.
    _putenv_s("SOURCE_DATE_EPOCH", value ? value : "");
#else
    if (value)
        setenv("SOURCE_DATE_EPOCH", value, /*overwrite*/ 1);
    else
        unsetenv("SOURCE_DATE_EPOCH");
#endif
}

TEST(Clock, IsFrozenWhereTheEnvironmentSaysSo)
{
    setFrozenTime("1234567890");
    EXPECT_EQ(currentTime(), 1234567890);
    // "12x" begins with digits; a parser content with those would answer 12 and fail here.
    for (const char* ignored : {"12x", "", "soon"}) {
        setFrozenTime(ignored);
        EXPECT_GT(currentTime(), 1700000000) << ignored;
    }
    setFrozenTime(nullptr);
    EXPECT_GT(currentTime(), 1700000000);
}

} // namespace
} // namespace zkx
