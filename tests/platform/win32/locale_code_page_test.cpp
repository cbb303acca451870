#include "platform/code_page.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace zkx {
namespace {

// The system's default locale sets the ANSI code page of every program on the machine, whatever the user's locale is.
TEST(LocaleCodePage, IsTheDefaultAnsiCodePageOfTheSystemsLocale)
{
    EXPECT_EQ(localeAnsiCodePageText(), std::to_string(GetACP()));
}

} // namespace
} // namespace zkx
