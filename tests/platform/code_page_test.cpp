/*
 * Checks the lookup of code pages, the conversion of text between them and Unicode, and the
 * escapes that carry characters a page lacks. The tables pair bytes with UTF-8 text, so this
 * source must be compiled as UTF-8.
 */
#include "platform/code_page.h"

#include "platform/text_escapes.h"
#include "platform/unicode.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

// An unknown name makes value() throw, so a misspelt page fails its test.
CodePage page(std::string_view name)
{
    return CodePage::fromName(name).value();
}

TEST(CodePage, IndexGivesTheWindowsNumberThatTheHostExpects)
{
    // Indexes outside the table are covered too: -3 gives 0, and 200 gives the same number as 44.
    const std::pair<std::int16_t, int> cases[] = {{-3, 0},    {0, 0},  {1, 0},     {23, 1000},
                                                  {30, 1252}, {43, 0}, {44, 1258}, {200, 1258}};
    for (const auto& [index, number] : cases)
        EXPECT_EQ(codePageFromIndex(index), number) << index;
}

TEST(CodePage, IsFoundByNameInAnyCaseAndByNumber)
{
    EXPECT_EQ(page("ANSI_1251").index(), 29);
    EXPECT_EQ(page("MAC-ROMAN").index(), 23);
    EXPECT_EQ(CodePage::fromWindowsNumber(932)->name(), "ansi_932");
    EXPECT_FALSE(CodePage::fromName("ansi_9999"));
    EXPECT_FALSE(CodePage::fromWindowsNumber(0));
}

TEST(CodePage, ConvertsBothWays)
{
    // The rows are converted in both directions, so they hold characters that survive the round
    // trip. In the ansi_932 row the backslash is the second byte of a character, not one of its
    // own.
    const struct {
        std::string_view page, bytes, utf8;
    } cases[] = {
        {"ansi_1252", "a\x80\xC4\x81", "a€Ä\u0081"},
        {"ansi_1251", "\xC6", "Ж"},
        {"dos850", "\x8E", "Ä"},
        {"ansi_1255", "\xE0\xE1", "אב"},
        {"ansi_932", "\x95\\\xB1", "表ｱ"},
        {"ansi_936", "\xD6\xD0", "中"},
        {"ansi_949", "\xC7\xD1", "한"},
        {"big5", "\xA4\xA4", "中"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page(c.page).toUtf8(c.bytes), c.utf8) << c.page;
        EXPECT_EQ(page(c.page).fromUtf8(c.utf8), c.bytes) << c.page;
    }
    // A character that the page lacks becomes a question mark.
    EXPECT_EQ(page("ansi_1252").fromUtf16(u"Ж!"), "?!");
    // A first byte with no second byte behind it can't be decoded.
    EXPECT_EQ(page("ansi_932").toUtf8("\x95"), "\uFFFD");
    EXPECT_EQ(oemToAnsi("\x8E"), "\xC4");
}

TEST(CodePage, CutsATextOnlyBetweenCharacters)
{
    const CodePage japanese = page("ansi_932");
    // The literal is split because the b would otherwise be read as another digit of the
    // hexadecimal escape before it.
    const std::string_view text = "a\x82\xA0"
                                  "b\x82\xA2"; // a, two-byte, b, two-byte
    EXPECT_EQ(japanese.wholeCharacters(text, 1), "a");
    EXPECT_EQ(japanese.wholeCharacters(text, 2), "a"); // not half of the second character
    EXPECT_EQ(japanese.wholeCharacters(text, 3), "a\x82\xA0");
    // Five bytes would end inside the last character, so the cut falls back to four.
    EXPECT_EQ(japanese.wholeCharacters(text, 5), "a\x82\xA0"
                                                 "b");
    EXPECT_EQ(japanese.wholeCharacters(text, 6), text);
    EXPECT_EQ(japanese.wholeCharacters(text, 99), text);
    EXPECT_EQ(page("ansi_1252")
                  .wholeCharacters("a\x82\xA0"
                                   "b",
                                   2),
              "a\x82");
}

TEST(Unicode, IllFormedUtf8IsReplaced)
{
    // In turn: a sequence cut short, an overlong form, a surrogate, a first byte that UTF-8
    // doesn't allow, and a lone continuation byte.
    for (const std::string_view text : {"\xC4", "\xC0\x80", "\xED\xA0\x80", "\xF8\x88\x80\x80", "\x80"}) {
        EXPECT_FALSE(isValidUtf8(text));
        EXPECT_EQ(utf8ToUtf32(text).front(), kReplacementCharacter);
    }
    EXPECT_EQ(utf32ToUtf16(utf8ToUtf32("aЖ€😀")), u"aЖ€😀");
}

TEST(DrawingText, EscapesWhatThePageLacks)
{
    // Ä exists in the page and stays one byte; the emoji lies beyond 16 bits and takes two
    // escapes, one for each surrogate.
    const std::string_view escaped = "\xC4\\U+0416\\U+D83D\\U+DE00";
    EXPECT_EQ(utf8ToDrawingText("ÄЖ😀", page("ansi_1252")), escaped);
    EXPECT_EQ(drawingTextToUtf8(escaped, page("ansi_1252")), "ÄЖ😀");
}

TEST(DrawingText, OnlyWholeEscapesAreDecoded)
{
    // The digit after the plus selects the page, here 1 for 932 and 5 for 936, and the next four
    // give the two bytes.
    EXPECT_EQ(drawingTextToUtf8("\\M+1955C\\M+5D6D0", {}), "表中");
    // These stay as they are: G is no hexadecimal digit, 9 selects no page, and the last escape is
    // too short.
    EXPECT_EQ(drawingTextToUtf8("\\U+12G4 \\M+9955C \\U+00", {}), "\\U+12G4 \\M+9955C \\U+00");
    // The byte 0x95 takes the backslash as its second half, so no escape begins there.
    EXPECT_EQ(drawingTextToUtf8("\x95\\U+0041", page("ansi_932")), "表U+0041");
}

} // namespace
} // namespace zkx
