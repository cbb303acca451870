#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Case folding and trimming that touch ASCII only, so that they depend on no locale and on no code page.
namespace zkx {

constexpr char toUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char toLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string toUpperAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = toUpperAscii(c);
    return result;
}

inline std::string toLowerAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = toLowerAscii(c);
    return result;
}

constexpr bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr bool isDecimalDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

/// 0 to 15, or -1 for a character that is no hexadecimal digit.
constexpr int hexDigitValue(char c)
{
    if (isDecimalDigit(c))
        return c - '0';
    c = toUpperAscii(c);
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

/// The value of the hexadecimal digits that `text` begins with; 0 when there are none.
constexpr unsigned leadingHexValue(std::string_view text)
{
    unsigned value = 0;
    for (std::size_t i = 0; i < text.size() && hexDigitValue(text[i]) >= 0; ++i)
        value = value * 16 + static_cast<unsigned>(hexDigitValue(text[i]));
    return value;
}

constexpr bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return toUpperAscii(x) == toUpperAscii(y); });
}

constexpr bool lessIgnoreCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(toUpperAscii(x)) < static_cast<unsigned char>(toUpperAscii(y));
    });
}

constexpr bool startsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool endsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

/// `text` without the blanks, tabs and line ends around it.
constexpr std::string_view trim(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == std::string_view::npos ? std::string_view{}
                                           : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// `text` as a C caller would see it: up to its first zero byte.
constexpr std::string_view upToTerminator(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

/// For unordered containers whose keys are names. Both are transparent: a lookup by view allocates nothing.
struct HashIgnoreCase {
    using is_transparent = void;
    constexpr std::size_t operator()(std::string_view text) const
    {
        std::uint64_t hash = 0xCBF29CE484222325; // FNV-1a
        for (const char c : text)
            hash = (hash ^ static_cast<unsigned char>(toUpperAscii(c))) * 0x100000001B3;
        return static_cast<std::size_t>(hash);
    }
};

struct EqualIgnoreCase {
    using is_transparent = void;
    constexpr bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoreCase(a, b); }
};

} // namespace zkx
