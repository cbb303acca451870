/*
 * Turns the contents string of a multiline text into a stream of characters, tabs, stacks, formats
 * and paragraph ends. readMText() walks the string once from front to back and hands each piece to
 * an MTextReader; parseMText() runs the same pass with a reader that collects. The take helpers
 * cut what they recognise off the front of a view and leave the rest for the next step. A format
 * is reported just before an item that needs it, and items name it by index. Stack halves keep
 * their escapes until unescapeStackPart() removes them.
 */
#include "kit/shapes/text/mtext_parser.h"

#include "kit/shapes/text/font_names.h"
#include "kit/shapes/text/percent_codes.h"
#include "platform/ascii.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace zkx {
namespace {

constexpr std::size_t kMaxGroupDepth = 64;
constexpr std::size_t kMaxTabStops = 32;
constexpr std::size_t kLongestFontName = 255;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr double kSteepestOblique = 85.0;
constexpr std::string_view kStackEscapes = "\\/#^;{}";

/// Takes a finite number off the front of `text`.
std::optional<double> takeNumber(std::string_view& text)
{
    // std::from_chars accepts a minus sign but no plus, so "+0.5" would fail without this.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", which would otherwise get into sizes and
    // indents.
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// Folds only the text's letter, so `wanted` must be given in lower case: 'x' matches both "x" and
// "X", but 'X' would match neither.
bool takeIf(std::string_view& text, char wanted)
{
    const bool found = !text.empty() && toLowerAscii(text.front()) == wanted;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Takes what stands before the first of `stops`, which stays. It is neither escaped nor the second half of a
/// double-byte character.
std::string_view takeUntil(std::string_view& text, std::string_view stops, CodePage page)
{
    std::size_t at = 0;
    while (at < text.size() && stops.find(text[at]) == stops.npos)
        at += text[at] == '\\' || page.isLeadByte(text[at]) ? 2 : 1;
    const std::string_view taken = text.substr(0, at);
    // `at` can be one past the end when the text stops at a backslash or a lead byte. substr()
    // clamps that, so the length to remove comes from `taken`.
    text.remove_prefix(taken.size());
    return taken;
}

// Takes nothing when no letter matches, so that a caller can read a number from the same place, as
// readTabStops() does for "3" as against "c8".
std::optional<HorizontalAlignment> takeAlignment(std::string_view& text)
{
    if (takeIf(text, 'c'))
        return HorizontalAlignment::Center;
    if (takeIf(text, 'r'))
        return HorizontalAlignment::Right;
    if (takeIf(text, 'l') || takeIf(text, 'j') || takeIf(text, 'd'))
        return HorizontalAlignment::Left;
    return std::nullopt;
}

// Good for one pass over one text. It keeps references to the style and the reader, so both must
// outlive it.
class MTextParser {
public:
    MTextParser(std::string_view text, const OdGiTextStyle& style, CodePage page, MTextReader& reader)
        : text_(text), base_(style), page_(page), format_{style}, reader_(reader)
    {
    }

    void parse()
    {
        while (!text_.empty())
            readNext();
        // The last paragraph has no end mark of its own. Empty contents therefore still give one
        // paragraph, and "a\P" gives two, the second without items.
        endParagraph();
    }

private:
    void readNext()
    {
        if (takeIf(text_, '{'))
            openGroup();
        else if (takeIf(text_, '}'))
            closeGroup();
        else if (takeIf(text_, '\n') || takeCaret('J'))
            endParagraph();
        else if (takeIf(text_, '\t') || takeCaret('I'))
            add({.kind = MTextItem::Kind::Tab});
        else if (!takeIf(text_, '\r') && !readCode())
            readCharacter();
    }

    // Unlike takeIf(), this heeds case: "^J" is a line end, while "^j" is left to be read as text.
    bool takeCaret(char letter)
    {
        const bool found = text_.size() > 1 && text_[0] == '^' && text_[1] == letter;
        text_.remove_prefix(found ? 2 : 0);
        return found;
    }

    void readCharacter()
    {
        const std::string_view before = text_;
        const char32_t character = takeTextCharacter(text_, page_);
        if (character != 0)
            add({.character = character, .text = before.substr(0, before.size() - text_.size())});
    }

    /// False, with nothing taken, unless a format code comes next.
    bool readCode()
    {
        if (text_.size() < 2 || text_.front() != '\\')
            return false;
        // Kept so that an unknown code can be put back whole; readNext() then passes its backslash
        // to readCharacter().
        const std::string_view before = text_;
        text_.remove_prefix(2);
        const char code = before[1];
        if (code == '\\' || code == '{' || code == '}')
            add({.character = static_cast<char32_t>(code), .text = before.substr(1, 1)});
        else if (!readTextCode(code) && !readFormatCode(code))
            text_ = before;
        return text_.size() != before.size();
    }

    bool readTextCode(char code)
    {
        switch (code) {
        case 'P':
        case 'N':
        case 'X': endParagraph(); break;
        // The character tells the reader not to break here, while the text spells it as a plain
        // blank.
        case '~': add({.character = kNoBreakSpace, .text = " "}); break;
        case 'S': readStack(); break;
        case 'p': readParagraphFormat(takeArgument()); break;
        default: return false;
        }
        return true;
    }

    bool readFormatCode(char code)
    {
        switch (code) {
        case 'L':
        case 'l': format_.style.underlined = code == 'L'; break;
        case 'O':
        case 'o': format_.style.overlined = code == 'O'; break;
        case 'K':
        case 'k': format_.struckOut = code == 'K'; break;
        case 'H': readFactor(format_.style.textSize); break;
        case 'W': readFactor(format_.style.xScale); break;
        // The value is dropped, but it has to be taken or its digits would show up as text.
        case 'T': takeValue(); break;
        case 'Q': readOblique(); break;
        case 'A': readAlignment(); break;
        case 'C': readColorIndex(); break;
        case 'c': readTrueColor(); break;
        case 'F':
        case 'f': readFont(code, takeArgument()); break;
        default: return false;
        }
        // Set even when the value was rejected or changes nothing, as add() compares the formats
        // before it reports one.
        formatChanged_ = true;
        return true;
    }

    // Without a semicolon the argument runs to the end of the contents. An escaped semicolon does
    // not end it.
    std::string_view takeArgument()
    {
        const std::string_view argument = takeUntil(text_, ";", page_);
        takeIf(text_, ';');
        return argument;
    }

    struct Value {
        double number;
        bool relative;
    };

    /// The closing semicolon is often left out.
    std::optional<Value> takeValue()
    {
        const std::optional<double> number = takeNumber(text_);
        const bool relative = takeIf(text_, 'x');
        takeIf(text_, ';');
        return number ? std::optional(Value{*number, relative}) : std::nullopt;
    }

    // Callers cast the result to an integer type, which is only defined for values in its range,
    // so the check has to come first. A trailing x is taken but has no effect.
    std::optional<double> takeValueWithin(double low, double high)
    {
        const auto value = takeValue();
        return value && value->number >= low && value->number <= high ? std::optional(value->number) : std::nullopt;
    }

    void readFactor(double& field)
    {
        if (const auto value = takeValue()) {
            // Relative values build on the current one: at a height of 2.5, "\H0.5x;" gives 1.25
            // and a second one 0.625, until the group closes.
            const double result = value->relative ? field * value->number : value->number;
            // Turns down zero, negative and subnormal results as well as a product that
            // overflowed; the field then keeps its value.
            if (std::isnormal(result) && result > 0.0)
                field = result;
        }
    }

    void readOblique()
    {
        if (const auto value = takeValue()) {
            // Brings the angle into -180 to 180 before the limit is applied: 345 becomes -15 and
            // is accepted, while 200 becomes -160 and leaves the old angle.
            const double degrees = std::remainder(value->number, 360.0);
            if (std::abs(degrees) <= kSteepestOblique)
                format_.style.obliquingAngle = degrees * std::numbers::pi / 180.0;
        }
    }

    void readAlignment()
    {
        // The number is used as the enumerator's value, so renumbering VerticalAlignment would
        // change what "\A" does. Fractions are cut off.
        if (const auto value = takeValueWithin(0, static_cast<int>(VerticalAlignment::Top)))
            format_.alignment = static_cast<VerticalAlignment>(static_cast<int>(*value));
    }

    void readColorIndex()
    {
        if (const auto index = takeValueWithin(OdCmColor::kByBlock, OdCmColor::kByLayer))
            format_.color = OdCmColor::fromIndex(static_cast<std::int16_t>(*index));
    }

    /// Red is the low byte.
    void readTrueColor()
    {
        if (const auto value = takeValueWithin(0, UINT32_MAX)) {
            const auto byte = [word = static_cast<std::uint32_t>(*value)](int shift) {
                return static_cast<std::uint8_t>(word >> shift);
            };
            format_.color = OdCmColor::fromRgb({byte(0), byte(8), byte(16)});
        }
    }

    /// "\fArial|b1|i0|c0|p34" names a typeface, "\Fromans,gbcbig|c134" a font file and its big font.
    void readFont(char code, std::string_view argument)
    {
        OdGiTextStyle& style = format_.style;
        std::string_view name = trim(takeUntil(argument, "|", page_));
        if (name.empty() || name.size() > kLongestFontName)
            return;
        // A dot marks a file even after a lower-case f, so "\farial.ttf;" sets fontFileName and
        // not the typeface.
        const bool isFile = code == 'F' || name.find('.') != name.npos;
        style.typeface = isFile ? "" : name;
        // This cuts `name` down to what follows the file name, which the next line relies on:
        // "romans,gbcbig" leaves ",gbcbig". With no comma, the big font of the entity's style is
        // used.
        style.fontFileName = isFile ? takeUntil(name, ",", page_) : "";
        style.bigFontFileName = !isFile ? "" : takeIf(name, ',') ? name : std::string_view(base_.bigFontFileName);
        style.bold = !isFile && argument.find("|b1") != argument.npos;
        style.italic = !isFile && argument.find("|i1") != argument.npos;
        if (hasSameFont(style, base_))
            copyFont(style, base_);
    }

    void readStack()
    {
        std::string_view lower = takeArgument();
        // An escaped separator does not split: "1\/2/3" gives "1\/2" above and "3" below. With no
        // separator at all, everything is the upper half of a tolerance.
        MTextItem stack{.kind = MTextItem::Kind::Tolerance, .text = takeUntil(lower, "/#^", page_)};
        if (takeIf(lower, '/'))
            stack.kind = MTextItem::Kind::Fraction;
        else if (takeIf(lower, '#'))
            stack.kind = MTextItem::Kind::DiagonalFraction;
        else if (takeIf(lower, '^'))
            takeIf(lower, ' ');
        stack.lower = lower;
        add(stack);
    }

    /// "xi-3,l3,qc,t3,c8": once an x has been met, lengths are multiples of the entity's text height.
    void readParagraphFormat(std::string_view argument)
    {
        // With a text height of 2.5, the example gives a first line indent of -7.5, a left indent
        // of 7.5, centered lines, and tab stops at 7.5 and, centered, at 20. Fields that are not
        // named keep what an earlier code set.
        while (!argument.empty()) {
            const char key = argument.front();
            argument.remove_prefix(1);
            switch (key) {
            case 'x': indentUnit_ = base_.textSize; break;
            case 'i': paragraphFormat_.firstLineIndent = takeIndent(argument); break;
            case 'l': paragraphFormat_.leftIndent = takeIndent(argument); break;
            case 'r': paragraphFormat_.rightIndent = takeIndent(argument); break;
            case 'q': paragraphFormat_.alignment = takeAlignment(argument); break;
            // Tab stops are themselves separated by commas, so the rest of the argument belongs to
            // them.
            case 't': return readTabStops(argument);
            case ',': break;
            default: takeUntil(argument, ",", page_);
            }
        }
    }

    double takeIndent(std::string_view& argument) const { return takeNumber(argument).value_or(0.0) * indentUnit_; }

    void readTabStops(std::string_view list)
    {
        std::vector<MTextTabStop>& stops = paragraphFormat_.tabStops;
        // A new list replaces the old one, so a "t" without any number removes all stops.
        stops.clear();
        do {
            std::string_view stop = takeUntil(list, ",", page_);
            const HorizontalAlignment alignment = takeAlignment(stop).value_or(HorizontalAlignment::Left);
            if (const auto position = takeNumber(stop))
                stops.push_back({*position * indentUnit_, alignment});
        } while (takeIf(list, ',') && stops.size() < kMaxTabStops);
    }

    void openGroup()
    {
        // `enclosing_` holds the smaller of `depth_` and kMaxGroupDepth formats. Deeper groups are
        // only counted, which bounds the memory and still pairs the braces.
        if (depth_++ < kMaxGroupDepth)
            enclosing_.push_back(format_);
    }

    void closeGroup()
    {
        // A stray closing brace is ignored. Closing the 65th level leaves a depth of 64 and
        // restores nothing; closing the 64th leaves 63 and pops the format saved for it.
        if (depth_ > 0 && --depth_ < kMaxGroupDepth) {
            format_ = std::move(enclosing_.back());
            enclosing_.pop_back();
            formatChanged_ = true;
        }
    }

    void add(MTextItem item)
    {
        // Codes with no item between them, such as "\L\l", report nothing if they lead back to the
        // last format. Only that one is compared, so going from A to B and back to A reports
        // three.
        if (std::exchange(formatChanged_, false) && (formats_ == 0 || lastFormat_ != format_)) {
            lastFormat_ = format_;
            ++formats_;
            reader_.format(format_);
        }
        item.format = formats_ - 1;
        reader_.item(item);
    }

    // The paragraph format goes out at the end, so a "\p" code anywhere in a paragraph governs all
    // of it.
    void endParagraph() { reader_.endParagraph(paragraphFormat_, format_.style.textSize); }

    std::string_view text_;
    const OdGiTextStyle& base_;
    CodePage page_;
    MTextFormat format_;
    // Starts as true so that a format precedes the first item; otherwise `formats_ - 1` would wrap
    // around.
    bool formatChanged_ = true;
    std::vector<MTextFormat> enclosing_;
    std::size_t depth_ = 0;
    // Stays in force for the rest of the text once an x has set it; closing a group restores
    // neither this nor `paragraphFormat_`.
    double indentUnit_ = 1.0;
    MTextParagraphFormat paragraphFormat_;
    MTextReader& reader_;
    MTextFormat lastFormat_;
    std::size_t formats_ = 0;
};

class ContentsReader final : public MTextReader {
public:
    void format(const MTextFormat& format) override { contents.formats.push_back(format); }
    void item(const MTextItem& item) override { items_.push_back(item); }
    void endParagraph(const MTextParagraphFormat& format, double emptyHeight) override
    {
        // Leaves `items_` empty for the next paragraph.
        contents.paragraphs.push_back({format, std::exchange(items_, {}), emptyHeight});
    }

    MTextContents contents;

private:
    std::vector<MTextItem> items_;
};

} // namespace

void readMText(std::string_view contents, const OdGiTextStyle& style, CodePage page, MTextReader& reader)
{
    MTextParser(contents, style, page, reader).parse();
}

// The items' text consists of views into `contents`, so the string must outlive the result.
MTextContents parseMText(std::string_view contents, const OdGiTextStyle& style, CodePage page)
{
    ContentsReader reader;
    readMText(contents, style, page, reader);
    // A member of a local is not moved implicitly; without std::move the whole contents would be
    // copied.
    return std::move(reader.contents);
}

std::string unescapeStackPart(std::string_view part, CodePage page)
{
    std::string text;
    while (!part.empty()) {
        // Only the backslash goes here, and the character after it is copied unseen, so two
        // backslashes give one. Before any character not in kStackEscapes the backslash stays.
        if (part.size() > 1 && part[0] == '\\' && kStackEscapes.find(part[1]) != part.npos)
            part.remove_prefix(1);
        // Copies a double-byte character whole, as its second byte may equal a backslash.
        const std::string_view character = part.substr(0, page.isLeadByte(part.front()) ? 2 : 1);
        text += character;
        part.remove_prefix(character.size());
    }
    return text;
}

} // namespace zkx
