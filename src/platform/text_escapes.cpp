#include "platform/text_escapes.h"

#include "platform/ascii.h"
#include "platform/unicode.h"

#include <fmt/core.h>

#include <array>
#include <optional>

namespace zkx {
namespace {

constexpr std::string_view kUnicodePrefix = "\\U+";
constexpr std::string_view kMultibytePrefix = "\\M+";
constexpr std::size_t kDigits = 4;

/// The code pages that the digits 1 to 5 after "\M+" stand for.
constexpr std::array<unsigned, 5> kMultibytePages{932, 950, 949, 1361, 936};

std::optional<unsigned> hexNumberAt(std::string_view text, std::size_t position)
{
    if (text.size() < position + kDigits)
        return std::nullopt;
    const std::string_view digits = text.substr(position, kDigits);
    if (!std::ranges::all_of(digits, [](char c) { return hexDigitValue(c) >= 0; }))
        return std::nullopt;
    return leadingHexValue(digits);
}

std::optional<char32_t> takeUnicodeEscape(std::string_view& text)
{
    const auto unit = hexNumberAt(text, kUnicodePrefix.size());
    if (!unit || !startsWithIgnoreCase(text, kUnicodePrefix))
        return std::nullopt;
    text.remove_prefix(kUnicodePrefix.size() + kDigits);
    return *unit;
}

std::optional<char32_t> takeMultibyteEscape(std::string_view& text)
{
    const auto code = hexNumberAt(text, kMultibytePrefix.size() + 1);
    if (!code || !startsWithIgnoreCase(text, kMultibytePrefix))
        return std::nullopt;
    const auto pageNumber = static_cast<std::size_t>(text[kMultibytePrefix.size()] - '1');
    if (pageNumber >= kMultibytePages.size())
        return std::nullopt;
    text.remove_prefix(kMultibytePrefix.size() + 1 + kDigits);

    const std::array bytes{static_cast<char>(*code >> 8), static_cast<char>(*code)};
    std::string_view encoded(bytes.data(), bytes.size());
    if (bytes.front() == 0)
        encoded.remove_prefix(1);
    return CodePage::fromWindowsNumber(kMultibytePages[pageNumber])->takeCharacter(encoded);
}

} // namespace

char32_t takeDrawingCharacter(std::string_view& text, CodePage page)
{
    if (text.front() == '\\') {
        if (const auto character = takeUnicodeEscape(text))
            return *character;
        if (const auto character = takeMultibyteEscape(text))
            return *character;
    }
    return page.takeCharacter(text);
}

std::u32string drawingTextToUtf32(std::string_view text, CodePage page)
{
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty())
        appendJoiningSurrogates(result, takeDrawingCharacter(text, page));
    return result;
}

std::string drawingTextToUtf8(std::string_view text, CodePage page)
{
    return utf32ToUtf8(drawingTextToUtf32(text, page));
}

void appendDrawingCharacter(std::string& text, char32_t character, CodePage page)
{
    if (page.appendCharacter(text, character))
        return;
    for (const char16_t unit : utf32ToUtf16({&character, 1}))
        text += fmt::format("{}{:04X}", kUnicodePrefix, static_cast<unsigned>(unit));
}

std::string utf8ToDrawingText(std::string_view text, CodePage page)
{
    if (isAscii(text))
        return std::string(text);
    std::string result;
    while (!text.empty())
        appendDrawingCharacter(result, takeUtf8(text), page);
    return result;
}

std::string utf16ToDrawingText(std::u16string_view text, CodePage page)
{
    std::string result;
    for (const char32_t character : utf16ToUtf32(text))
        appendDrawingCharacter(result, character, page);
    return result;
}

} // namespace zkx
