/*
 * Turns drawing text into the characters it shows. takeTextCharacter eats one code or character
 * off the front of the view it is given, and decodeText calls it until that view is empty, opening
 * a new span where a line code changes the underline or overline.
 */
#include "kit/shapes/text/percent_codes.h"

#include "platform/ascii.h"
#include "platform/text_escapes.h"
#include "platform/unicode.h"

#include <charconv>
#include <optional>

namespace zkx {
namespace {

constexpr std::string_view kCodeMark = "%%";
constexpr char32_t kDegreeSign = 0xB0;
constexpr char32_t kPlusMinusSign = 0xB1;
/// The slashed O, which far more fonts have than the diameter sign proper.
constexpr char32_t kDiameterSign = 0xD8;

// Nothing means no letter code, so a number may still follow; 0 means a code that is used up but
// shows nothing.
std::optional<char32_t> letterCode(char letter)
{
    switch (toLowerAscii(letter)) {
    case 'd': return kDegreeSign;
    case 'p': return kPlusMinusSign;
    case 'c': return kDiameterSign;
    case '%': return U'%';
    case 'u':
    case 'o':
    case 'k': return 0;
    default: return std::nullopt;
    }
}

/// The old stroke fonts keep their three signs at 127 to 129.
char32_t numberedCharacter(unsigned number, CodePage page)
{
    constexpr unsigned kFirstSign = 127;
    constexpr char32_t kSigns[] = {kDegreeSign, kPlusMinusSign, kDiameterSign};
    // The subtraction is unsigned, so numbers below 127 wrap to huge values and fail the test; 128
    // gives index 1, the plus-minus sign.
    if (number - kFirstSign < std::size(kSigns))
        return kSigns[number - kFirstSign];
    if (number > 0xFF)
        return number;
    const char byte = static_cast<char>(number);
    std::string_view text(&byte, 1);
    return page.takeCharacter(text);
}

} // namespace

char32_t takeTextCharacter(std::string_view& text, CodePage page)
{
    // Strictly longer, because code.front() needs a character after the mark.
    if (text.size() > kCodeMark.size() && text.starts_with(kCodeMark)) {
        // At most three digits count: "%%1234" is character 123 followed by an ordinary "4".
        const std::string_view code = text.substr(kCodeMark.size(), 3);
        if (const auto character = letterCode(code.front())) {
            text.remove_prefix(kCodeMark.size() + 1);
            return *character;
        }
        unsigned number = 0;
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
        if (error == std::errc{}) {
            text.remove_prefix(static_cast<std::size_t>(end - text.data()));
            return numberedCharacter(number, page);
        }
    }
    return takeDrawingCharacter(text, page);
}

std::vector<TextSpan> decodeText(std::string_view text, CodePage page)
{
    std::vector<TextSpan> spans(1);
    const auto toggle = [&](bool TextSpan::* line) {
        if (!spans.back().characters.empty())
            spans.push_back({{}, spans.back().underlined, spans.back().overlined});
        spans.back().*line = !(spans.back().*line);
    };
    while (!text.empty()) {
        // The toggle only looks ahead; takeTextCharacter then removes the code and returns 0, so
        // nothing is appended.
        if (startsWithIgnoreCase(text, "%%u"))
            toggle(&TextSpan::underlined);
        else if (startsWithIgnoreCase(text, "%%o"))
            toggle(&TextSpan::overlined);
        if (const char32_t character = takeTextCharacter(text, page))
            appendJoiningSurrogates(spans.back().characters, character);
    }
    // Only the last span can be empty, as for an empty text or one that ends in "%%u".
    if (spans.back().characters.empty())
        spans.pop_back();
    return spans;
}

} // namespace zkx
