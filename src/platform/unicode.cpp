#include "platform/unicode.h"

#include <array>
#include <optional>

namespace zkx {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kEndOfSurrogates = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// By the number of continuation bytes: the marker bits of the first byte, and the least character of that length.
constexpr std::array<unsigned, 4> kUtf8Marker{0x00, 0xC0, 0xE0, 0xF0};
constexpr std::array<char32_t, 4> kUtf8Least{0, 0x80, 0x800, kFirstSupplementary};

bool isCharacter(char32_t value)
{
    return value <= kLastCharacter && (value < kFirstHighSurrogate || value >= kEndOfSurrogates);
}

/// Takes a well-formed character, or else one byte.
std::optional<char32_t> tryTakeUtf8(std::string_view& text)
{
    const unsigned first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (first < 0x80)
        return first;

    const std::size_t following = first >= kUtf8Marker[3] ? 3 : first >= kUtf8Marker[2] ? 2 : 1;
    if (first < kUtf8Marker[1] || following > text.size())
        return std::nullopt;

    char32_t character = first - kUtf8Marker[following];
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    if (character < kUtf8Least[following] || !isCharacter(character))
        return std::nullopt;
    text.remove_prefix(following);
    return character;
}

} // namespace

void appendUtf8(std::string& text, char32_t character)
{
    if (!isCharacter(character))
        character = kReplacementCharacter;
    std::size_t following = 3;
    while (character < kUtf8Least[following])
        --following;

    text += static_cast<char>(kUtf8Marker[following] | character >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

char32_t takeUtf8(std::string_view& text)
{
    return tryTakeUtf8(text).value_or(kReplacementCharacter);
}

bool isValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        if (!tryTakeUtf8(text))
            return false;
    }
    return true;
}

std::string utf32ToUtf8(std::u32string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char32_t character : text)
        appendUtf8(result, character);
    return result;
}

std::u32string utf8ToUtf32(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty())
        result += takeUtf8(text);
    return result;
}

std::u16string utf32ToUtf16(std::u32string_view text)
{
    std::u16string result;
    result.reserve(text.size());
    for (const char32_t character : text) {
        if (!isCharacter(character)) {
            result += static_cast<char16_t>(kReplacementCharacter);
        } else if (character < kFirstSupplementary) {
            result += static_cast<char16_t>(character);
        } else {
            result += static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstSupplementary) >> 10));
            result += static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3FF));
        }
    }
    return result;
}

std::u32string utf16ToUtf32(std::u16string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (const char16_t unit : text)
        appendJoiningSurrogates(result, unit);
    for (char32_t& character : result) {
        if (!isCharacter(character))
            character = kReplacementCharacter;
    }
    return result;
}

void appendJoiningSurrogates(std::u32string& text, char32_t unit)
{
    const bool completesPair = unit >= kFirstLowSurrogate && unit < kEndOfSurrogates && !text.empty() &&
                               text.back() >= kFirstHighSurrogate && text.back() < kFirstLowSurrogate;
    if (completesPair)
        text.back() = kFirstSupplementary + ((text.back() - kFirstHighSurrogate) << 10) + (unit - kFirstLowSurrogate);
    else
        text += unit;
}

} // namespace zkx
