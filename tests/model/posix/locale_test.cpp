#include "model/doc_header.h"

#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

// Here the host's ANSI code page stands for the locale's, so a test can choose it; on Windows the system answers.
TEST(DocHeader, TheLocaleGivesTheFirstPageWithItsNumber)
{
    const CodePage usual = ansiCodePage();
    setAnsiCodePage(*CodePage::fromWindowsNumber(932));
    EXPECT_EQ(codePageIndexFromLocale(), 22);
    setAnsiCodePage(usual);
    EXPECT_EQ(codePageIndexFromLocale(), 30);
}

} // namespace
} // namespace zkx
