/*
 * Checks how escapes in a drawing's text become single bytes, and how flags alter or stop that.
 */
#include "import/text_decoding.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

TEST(TextDecoding, EscapesBecomeTheHostsBytes)
{
    // An escape with no byte stays as written, a zero ends the text, and a lower-case one counts
    // only after an upper-case one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"A\\U+00C4-", "A\xC4-"},   {"\\U+20AC", "\x80"},       {"\\U+0416", "\\U+0416"},
        {"x\\u+0041", "x\\u+0041"}, {"\\U+0041\\u+0042", "AB"}, {"\\M+18140", "\x81\x40"},
        {"ab\\U+00", "ab\\U+00"},   {"\\U+0000tail", ""},       {"\\U+12G4", "\x12"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(decodeTextEscapes(text, {}), decoded) << text;
}

TEST(TextDecoding, TheFlagsAskForOemConversionOrForNothing)
{
    EXPECT_EQ(decodeTextEscapes("\x8E", {.flags = 0x0004}), "\xC4");
    EXPECT_EQ(decodeTextEscapes("\x8E\\U+0041", {.flags = 0x0204}), "\x8E\\U+0041");
}

} // namespace
} // namespace zkx
