/*
 * Turns a drawing's text into plain bytes, replacing escapes for foreign characters on the way.
 * The text is cut at its terminator, converted from the OEM code page if the options say so, and
 * then scanned once from left to right, where each step takes either a whole escape or a single
 * byte.
 */
#include "import/text_decoding.h"

#include "platform/ascii.h"
#include "platform/code_page.h"

namespace zkx {
namespace {

// An escape is `length` bytes long in all, and its last four are the digits. Whether these are
// hexadecimal is not tested here.
struct EscapeForm {
    std::string_view prefix;
    std::size_t length;

    bool occursIn(std::string_view text) const { return text.find(prefix.substr(0, 2)) != std::string_view::npos; }
    bool opens(std::string_view text) const { return text.size() >= length && startsWithIgnoreCase(text, prefix); }
    std::string_view digitsOf(std::string_view text) const { return text.substr(length - 4, 4); }
};

constexpr EscapeForm kUnicode{"\\U+", 7};
// The prefix and four digits make 7, so one more character stands between them, which is skipped
// and never looked at.
constexpr EscapeForm kMultibyte{"\\M+", 8};

void appendUnicodeEscape(std::string& decoded, std::string_view text)
{
    constexpr unsigned kLargestByte = 0xFF;
    const unsigned unit = leadingHexValue(kUnicode.digitsOf(text));
    if (unit <= kLargestByte)
        decoded += static_cast<char>(unit);
    else if (!appendAnsiCharacter(decoded, static_cast<char16_t>(unit)))
        decoded += text.substr(0, kUnicode.length);
}

// "\M+182A0" has the digits "82A0" and gives the bytes 0x82 and 0xA0.
void appendMultibyteEscape(std::string& decoded, std::string_view text)
{
    const std::string_view digits = kMultibyte.digitsOf(text);
    decoded += static_cast<char>(leadingHexValue(digits.substr(0, 2)));
    decoded += static_cast<char>(leadingHexValue(digits.substr(2)));
}

std::string withoutEscapes(std::string_view text)
{
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);

    const bool hasUnicode = kUnicode.occursIn(text);
    const bool hasMultibyte = kMultibyte.occursIn(text);
    std::string decoded;
    // Decoded bytes are not scanned again: "\U+005CU+0041" gives "\U+0041", and stays so.
    while (!text.empty()) {
        if (hasUnicode && kUnicode.opens(text)) {
            appendUnicodeEscape(decoded, text);
            text.remove_prefix(kUnicode.length);
        } else if (hasMultibyte && kMultibyte.opens(text)) {
            appendMultibyteEscape(decoded, text);
            text.remove_prefix(kMultibyte.length);
        } else {
            decoded += text.front();
            text.remove_prefix(1);
        }
    }
    // The caller has already cut the text at its terminator, so this one comes from decoding:
    // "ab\U+0000cd" ends as "ab".
    decoded.resize(upToTerminator(decoded).size());
    return decoded;
}

} // namespace

std::string decodeTextEscapes(std::string_view text, const ImportOptions& options)
{
    text = upToTerminator(text);
    if (options.has(ImportOptions::kRawTexts))
        return std::string(text);
    // The OEM conversion has to come first, since the bytes that escapes turn into must not be
    // converted again.
    return options.has(ImportOptions::kOemTexts) ? withoutEscapes(oemToAnsi(text)) : withoutEscapes(text);
}

} // namespace zkx
