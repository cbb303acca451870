/*
 * Explodes multi-line texts and checks the single-line texts and lines they fall into, then checks
 * the layout beneath. The MText tests put an entity into the fixture's drawing and read its pieces
 * back; expected widths come from a TextMeter at height 1, so no font's measures are written down.
 * The MTextPieces tests lay out one text twice, once returned whole and once handed piece by piece
 * to PiecesKept, and compare the two by index. The last test decodes percent codes without a
 * drawing.
 */
#include "kit/shapes/text/percent_codes.h"
#include "kit/shapes/text/text_placement.h"
#include "tests/kit/shapes/drawing_fixture.h"

namespace zkx {
namespace {

using namespace ::testing;

class MText : public DrawingFixture {
protected:
    std::vector<TextFields> textsOf(MTextFields fields)
    {
        return piecesOf<OdDbText>(add<OdDbMText>(std::move(fields)));
    }

    // One entry per text piece, not per line: a change of format, a tab or a fraction gives one
    // line several entries. Width 0 leaves the text unwrapped.
    std::vector<std::string> linesOf(std::string contents, double width = 0)
    {
        std::vector<std::string> lines;
        for (const TextFields& text : textsOf({.height = 1, .width = width, .contents = std::move(contents)}))
            lines.push_back(text.text);
        return lines;
    }

    // Measures at height 1 in the default style, the height linesOf gives its texts. The two must
    // stay equal, or the wrap widths below no longer fit.
    double widthOf(std::string_view text) { return TextMeter({.textSize = 1}, {}).width(text); }
};

TEST_F(MText, FormatCodesAreRemovedAndEscapesKept)
{
    // A piece ends where the format changes, so the brace after "b" in the H2x case starts a third
    // piece. Underlining goes into the piece's text as %%u. In the fraction case the first S
    // splits 1/2 in two, while the escaped slash stays in "a/b" and the caret does the splitting.
    // Stray closing braces and codes with unusable values vanish, but \d is no code and a lone
    // backslash at the end is text, so both stay. Empty or blank paragraphs give no piece.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"A\\U+00C4\\PB", {"A\\U+00C4", "B"}},
        {"\\A1;{\\T1.1;a}b\\~c", {"ab c"}},
        {"\\\\ \\{x\\} 45%%d", {"\\ {x} 45%%d"}},
        {"a{\\H2x;b}c", {"a", "b", "c"}},
        {"a\\Lb\\lc\\Od", {"a", "%%ub", "c", "%%od"}},
        {"1\\S1/2;\\Sa\\/b^ c;", {"1", "1", "2", "a/b", "c"}},
        {"\\pxi-3,l3,t3;1.\tone\\P\\P  \\Ptwo", {"1.", "one", "two"}},
        {"}}{\\Hx;\\W-1;\\C999;\\Q90;ok\\", {"ok\\"}},
        {"C:\\dir", {"C:\\dir"}},
        {"", {}},
    };
    for (const auto& [contents, expected] : cases)
        EXPECT_EQ(linesOf(contents), expected) << contents;
}

TEST_F(MText, SecondByteOfADoubleByteCharacterIsNoCode)
{
    // In this code page 0x95 and 0x83 each begin a two-byte character. Their second bytes here
    // have the values of a backslash and an opening brace, so reading byte by byte would find \P
    // and break the line, then open a group.
    database.header().dwgcodepage = static_cast<std::int16_t>(CodePage::fromName("ansi_932")->index());
    EXPECT_THAT(linesOf("\x95\x5CP\x83\x7B"), ElementsAre("\x95\x5CP\x83\x7B"));
}

TEST_F(MText, LinesWrapAtSpacesAndBetweenIdeographs)
{
    // The width has room for "one two" and one more letter but not for "three"; the space at the
    // break is dropped.
    EXPECT_THAT(linesOf("one two three", widthOf("one two t")), ElementsAre("one two", "three"));
    // A word wider than the box is not cut, and \~ holds "x" and "y" together although neither
    // fits in 0.1.
    EXPECT_THAT(linesOf("overlong x\\~y", 0.1), ElementsAre("overlong", "x y"));
    // Ideographs part without a space, but the full stop U+3002 may not begin a line and stays
    // with the character before it.
    EXPECT_THAT(linesOf("\\U+4E00\\U+4E8C\\U+3002", 0.1), ElementsAre("\\U+4E00", "\\U+4E8C\\U+3002"));
}

TEST_F(MText, AParagraphCodeHoldsForTheLinesBeforeIt)
{
    // The width fits "aaa bbb" exactly. The left indent of 1 takes its room from that, so even as
    // the last code of the paragraph it drives "bbb" to a line of its own.
    EXPECT_THAT(linesOf("aaa bbb ccc", widthOf("aaa bbb")), ElementsAre("aaa bbb", "ccc"));
    EXPECT_THAT(linesOf("aaa bbb ccc\\pxl1;", widthOf("aaa bbb")), ElementsAre("aaa", "bbb", "ccc"));
}

TEST_F(MText, BlanksEndNoLineAndLongTextsStayWhole)
{
    // The two blanks at the very end are dropped, hence length minus 2; those before "y" go as
    // well once the line breaks there.
    const std::string letters = std::string(100'000, 'x') + "  y  ";
    EXPECT_THAT(linesOf(letters), ElementsAre(letters.substr(0, letters.size() - 2)));
    EXPECT_THAT(linesOf(letters, 1), ElementsAre(std::string(100'000, 'x'), "y"));
    // Blanks at the end of a run are kept while the line goes on, so "a  " and "b  " keep theirs;
    // "c" stands before \P and loses them.
    EXPECT_THAT(linesOf("a  {\\H2x;b  }c  \\Pd"), ElementsAre("a  ", "b  ", "c", "d"));
}

TEST_F(MText, AttachmentPlacesTheBoxAndJustifiesItsLines)
{
    // Two lines of height 3 stand 5 apart, so the box is 8 high.
    const struct {
        OdDbAttachment attachment;
        OdDbTextHorzMode mode;
        // Top of the box less the height of 3: it lies at 20 for TopLeft, at 20 + 4 for
        // MiddleCenter and at 20 + 8 for BottomRight, which gives 17, 21 and 25.
        double firstBaseline;
    } cases[] = {{OdDbAttachment::TopLeft, OdDbTextHorzMode::Left, 17},
                 {OdDbAttachment::MiddleCenter, OdDbTextHorzMode::Center, 21},
                 {OdDbAttachment::BottomRight, OdDbTextHorzMode::Right, 25}};
    for (const auto& c : cases) {
        const auto texts = textsOf({.location = {10, 20, 0},
                                    .height = 3,
                                    .width = 99,
                                    .attachment = c.attachment,
                                    .contents = "long line\\Pb"});
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].horizontalMode, c.mode);
        // Each line is aligned at the attachment's own x, so 10 holds for all three modes and no
        // line width enters the numbers.
        EXPECT_THAT(texts[0].alignmentPoint, IsAt(10, c.firstBaseline));
        EXPECT_THAT(texts[1].alignmentPoint, IsAt(10, c.firstBaseline - 5));
    }
}

TEST_F(MText, PiecesLieInItsPlaneAndCarryItsProperties)
{
    auto& text = add<OdDbMText>(MTextFields{.location = {1, 2, 3},
                                            .normal = -kZAxis,
                                            .direction = kYAxis,
                                            .height = 2,
                                            .contents = "a\\P{\\C3;\\fArial|b1;b}"});
    text.setColorIndex(1);
    text.setLayer(database.layers().getOrAdd("NOTES").objectId());
    EntityList pieces;
    text.explode(pieces);

    ASSERT_EQ(pieces.size(), 2u);
    // Up is normal cross direction, here +X. The baseline lies one height of 2 below the location,
    // so x goes from 1 to -1; the second point is 2 along +Y and the third 2 up, back at x = 1.
    EXPECT_THAT(draw(*pieces[0]).front().points, ElementsAre(IsAt(-1, 2, 3), IsAt(-1, 4, 3), IsAt(1, 2, 3)));
    // The first piece has no colour code and takes the entity's colour; \C3 in the second goes
    // before it.
    EXPECT_EQ(pieces[0]->colorIndex(), 1);
    EXPECT_EQ(pieces[1]->colorIndex(), 3);
    EXPECT_EQ(pieces[1]->layer(), "NOTES");
    // A single-line text names no font itself, so the effect of \f has to be read from the style
    // its piece refers to.
    const OdDbFont font =
        OdDbText::cast(pieces[1].get())->textStyle().openObjectChecked<OdDbTextStyleTableRecord>().font();
    EXPECT_EQ(font.typeface, "Arial");
    EXPECT_TRUE(font.isBold);
}

TEST_F(MText, RunsFollowEachOtherAndAFractionHasItsBar)
{
    // Four texts come out: "12", "3", "16" and "x". The fraction is half as high as the rest, so
    // its bar is as long as "16", the wider part, at half size. The bar lies 0.5 above the
    // baseline, and "x" follows at its end, back on that baseline.
    auto& text = add<OdDbMText>(MTextFields{.height = 1, .contents = "12{\\H0.5x;\\S3/16;}x"});
    const auto texts = piecesOf<OdDbText>(text);
    const double start = widthOf("12");
    const double end = start + widthOf("16") / 2;
    ASSERT_EQ(texts.size(), 4u);
    const double middle = texts[0].position.y + 0.5;
    EXPECT_THAT(piecesOf<OdDbLine>(text), ElementsAre(IsLine(start, middle, end, middle)));
    EXPECT_GT(texts[1].position.y, middle);
    EXPECT_LT(texts[2].position.y + texts[2].height, middle);
    EXPECT_THAT(texts[3].position, IsAt(end, texts[0].position.y));
}

TEST_F(MText, SingleLineTextIsPlacedByItsJustification)
{
    const double width = 2 * widthOf("text");
    TextFields text{.alignmentPoint = {10, 0, 0},
                    .height = 2,
                    .rotation = kHalfPi,
                    .horizontalMode = OdDbTextHorzMode::Right,
                    .verticalMode = OdDbTextVertMode::Top};
    // Turned by 90 degrees, the text runs along +Y and its up is -X. Right justification puts the
    // start one width back, at -width, and Top puts the baseline 2 below the point, at x = 12.
    EXPECT_THAT(placeText(text, "text", &database).position, IsAt(12, -width));
    text.generation = TextFields::kBackward;
    // Backward text runs the other way from the same point, so its start changes sides.
    EXPECT_THAT(placeText(text, "text", &database).position, IsAt(12, width));

    // The assignment replaces the whole struct, so rotation and the backward flag are gone. The
    // two points are now three widths apart: Fit stretches the letters to xScale 3, Aligned
    // enlarges the height from 2 to 6.
    text = {.alignmentPoint = {0, 3 * width, 0}, .height = 2, .horizontalMode = OdDbTextHorzMode::Fit};
    EXPECT_NEAR(placeText(text, "text", &database).style.xScale, 3, 1e-9);
    text.horizontalMode = OdDbTextHorzMode::Aligned;
    EXPECT_NEAR(placeText(text, "text", &database).style.textSize, 6, 1e-9);
}

/// Keeps what it is handed, as the whole layout holds it.
class PiecesKept final : public MTextPieces {
public:
    // Adds to both vectors in one call, so heights[n] belongs to runs[n].
    void run(const MTextLayout::Run& run, const MTextFormat& format) override
    {
        runs.push_back(run);
        heights.push_back(format.style.textSize);
    }
    void rule(const MTextLayout::Rule& rule, const MTextFormat&) override { rules.push_back(rule); }

    std::vector<MTextLayout::Run> runs;
    std::vector<double> heights; ///< Of each run's format.
    std::vector<MTextLayout::Rule> rules;
};

/// `unit` again and again, until the text is too long to be held piece by piece.
std::string longTextOf(std::string_view unit, std::size_t count = 0)
{
    std::string contents;
    // Both conditions must be met: longer than kShortText and at least `count` units.
    for (std::size_t n = 0; contents.size() <= kShortText || n < count; ++n)
        contents += unit;
    return contents;
}

TEST(MTextPieces, ALongTextIsHandedOnLineByLineWhereTheWholeLayoutPutsIt)
{
    std::string contents = "\\pxi1,l2,tr8,c12;";
    while (contents.size() <= kShortText)
        contents += "one \\S1/2; {\\C1;two}\tthree {\\K4}\\~five\\Psix seven\\P";
    // With Bottom, the place of the first line depends on the height of all lines, so nothing can
    // be placed rightly before the last line is known.
    for (const MTextFrame frame : {MTextFrame{.width = 14, .horizontal = HorizontalAlignment::Center},
                                   MTextFrame{.vertical = VerticalAlignment::Bottom}}) {
        const MTextLayout whole = layOutMText(contents, {.textSize = 1}, frame, {});
        PiecesKept kept;
        layOutMText(contents, {.textSize = 1}, frame, {}, kept);
        ASSERT_EQ(kept.runs.size(), whole.runs.size());
        ASSERT_EQ(kept.rules.size(), whole.rules.size());
        for (std::size_t n = 0; n < whole.runs.size(); ++n) {
            EXPECT_EQ(kept.runs[n].text, whole.runs[n].text) << n;
            // Compared without tolerance: both ways must do the same arithmetic in the same order.
            EXPECT_EQ(kept.runs[n].position, whole.runs[n].position) << n;
        }
        for (std::size_t n = 0; n < whole.rules.size(); ++n)
            EXPECT_EQ(kept.rules[n].start, whole.rules[n].start) << n;
    }
}

/// Each word a little higher than the one before, in paragraphs that hold many of them, the first fewer.
TEST(MTextPieces, EachRunOfALongTextOfThousandsOfLooksHasItsOwn)
{
    std::string contents;
    for (const int words : {400, 800, 800, 800, 800}) {
        // The factors multiply, so the last of the 3600 words is about 1.43 times as high as the
        // text size and no two words share a format.
        for (int word = 0; word < words; ++word)
            contents += "\\H1.0001x;word ";
        contents += "\\P";
    }
    for (const MTextFrame frame : {MTextFrame{}, MTextFrame{.width = 14}}) {
        const MTextLayout whole = layOutMText(contents, {.textSize = 1}, frame, {});
        ASSERT_EQ(whole.formats.size(), 3600u);
        PiecesKept kept;
        layOutMText(contents, {.textSize = 1}, frame, {}, kept);
        ASSERT_EQ(kept.runs.size(), whole.runs.size());
        for (std::size_t n = 0; n < whole.runs.size(); ++n) {
            EXPECT_EQ(kept.runs[n].text, whole.runs[n].text) << n;
            EXPECT_EQ(kept.runs[n].position, whole.runs[n].position) << n;
            // Compares the heights and not the format indices, as `kept` holds no table of formats
            // to look an index up in.
            EXPECT_EQ(kept.heights[n], whole.formats[whole.runs[n].format].style.textSize) << n;
        }
    }
}

/// A line that may not break, of a word whose letters are underlined by turns, holds no more than 65536 cells: the
/// rest goes on in the next line.
TEST(MTextPieces, ALongTextEndsALineOfTooManyCellsWhereItCanNotBreak)
{
    // Each unit gives two runs, 70,000 in all: 65,536 fill the first line and 4,464 go to the
    // second. The width of 10 changes nothing, since the word offers no break.
    const std::string contents = longTextOf("a\\Lb\\l", 35'000);
    for (const MTextFrame frame : {MTextFrame{}, MTextFrame{.width = 10}}) {
        PiecesKept kept;
        layOutMText(contents, {.textSize = 1}, frame, {}, kept);
        ASSERT_EQ(kept.runs.size(), 70'000u);
        const double firstBaseline = kept.runs.front().position.y;
        EXPECT_EQ(kept.runs[65'535].position.y, firstBaseline);
        EXPECT_LT(kept.runs[65'536].position.y, firstBaseline);
        EXPECT_EQ(kept.runs[65'536].position.x, kept.runs.front().position.x);
        EXPECT_EQ(kept.runs.back().position.y, kept.runs[65'536].position.y);
    }
}

TEST(PercentCodes, GiveSignsAndLines)
{
    // Letters of codes count in either case, and %%u switches underlining on and off. Of five
    // percent signs three give "%" and the other two begin %%065, the character "A". A pair with
    // nothing after it stays as text.
    EXPECT_THAT(decodeText("%%C5%%p%%%%%065 %%uon%%U 9%%", {}),
                ElementsAre(FieldsAre(U"Ø5±%A ", false, false), FieldsAre(U"on", true, false),
                            FieldsAre(U" 9%%", false, false)));
}

} // namespace
} // namespace zkx
