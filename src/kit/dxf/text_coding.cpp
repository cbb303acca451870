/*
 * Converts texts between a file's spelling and the drawing's code page, and turns hexadecimal into
 * bytes. Reading undoes the caret escapes first and converts from UTF-8 last. Writing only
 * escapes, and `fittingLength` measures what `encode` would put out, so the two must agree on what
 * is escaped.
 */
#include "kit/dxf/text_coding.h"

#include "platform/ascii.h"
#include "platform/text_escapes.h"
#include "platform/unicode.h"

namespace zkx::dxf {
namespace {

constexpr char kCaret = '^';

/// A control character is spelt as the character this far after it.
constexpr char kControlShift = '@';

constexpr bool isControl(char c)
{
    // Where `char` is signed, bytes from 0x80 up would be negative and pass for controls without
    // the cast.
    return static_cast<unsigned char>(c) < ' ';
}

bool opensPair(std::string_view text, std::size_t at, CodePage page)
{
    // A lead byte does not claim a control character after it, so that one is still escaped.
    return at + 1 < text.size() && page.isLeadByte(text[at]) && !isControl(text[at + 1]);
}

std::string decodeCarets(std::string_view raw, CodePage page)
{
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        text += raw[i];
        if (opensPair(raw, i, page)) {
            text += raw[++i];
        } else if (raw[i] == kCaret && i + 1 < raw.size()) {
            // For "^J" this is 74 - 64 = 10, a line feed, which replaces the caret already
            // appended. For "^ " the caret stays and the blank is dropped. "^@" would give a
            // terminator and is kept as spelt.
            const auto control = static_cast<char>(raw[i + 1] - kControlShift);
            if (raw[i + 1] == ' ') {
                ++i;
            } else if (isControl(control) && control != '\0') {
                text.back() = control;
                ++i;
            }
        }
    }
    return text;
}

} // namespace

OdString TextCoding::decode(std::string_view raw) const
{
    const bool converts = isUtf8 && !isAscii(raw) && isValidUtf8(raw);
    const bool hasCarets = form == Form::Text && raw.find(kCaret) != std::string_view::npos;
    // Text still in UTF-8 must not be split by the lead bytes of `page`, so the default code page
    // is used until the conversion.
    OdString text = hasCarets ? decodeCarets(raw, converts ? CodePage() : page) : OdString(raw);
    if (converts)
        return utf8ToDrawingText(text, page);
    return text;
}

std::string TextCoding::encode(std::string_view text) const
{
    text = upToTerminator(text);
    if (form == Form::Binary)
        return std::string(text);

    std::string raw;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isEscapedInText(text[i])) {
            raw += kCaret;
            raw += text[i] == kCaret ? ' ' : static_cast<char>(text[i] + kControlShift);
            continue;
        }
        raw += text[i];
        if (opensPair(text, i, page))
            raw += text[++i];
    }
    return raw;
}

std::size_t TextCoding::fittingLength(std::string_view text, std::size_t limit) const
{
    std::size_t used = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t left = rest.size();
        const bool isDoubled = form == Form::Text && isEscapedInText(rest.front());
        takeDrawingCharacter(rest, page);
        used += left - rest.size() + (isDoubled ? 1 : 0);
        // With a limit of 3, "ab^" stops at the caret: it costs two bytes, which makes 4, and the
        // result is 2.
        if (used > limit)
            return text.size() - left;
    }
    return text.size();
}

void TextCoding::appendBytes(OdBinaryData& bytes, std::string_view raw) const
{
    if (form == Form::Binary) {
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return;
    }
    raw = trim(raw);
    // Two digits make a byte, and a single digit left at the end adds none: "0A1" gives one byte,
    // 10.
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(leadingHexValue(raw.substr(i, 2))));
}

} // namespace zkx::dxf
