#pragma once

#include <string>
#include <string_view>

/// Conversions among UTF-8, UTF-16 and UTF-32. What is ill-formed becomes `kReplacementCharacter`.
namespace zkx {

constexpr char32_t kReplacementCharacter = 0xFFFD;

void appendUtf8(std::string& text, char32_t character);

/// Takes one character off the front of `text`, which must not be empty.
char32_t takeUtf8(std::string_view& text);

bool isValidUtf8(std::string_view text);

std::string utf32ToUtf8(std::u32string_view text);
std::u32string utf8ToUtf32(std::string_view text);
std::u16string utf32ToUtf16(std::u32string_view text);
std::u32string utf16ToUtf32(std::u16string_view text);

/// Appends a character or a UTF-16 unit; the second half of a surrogate pair joins the first.
void appendJoiningSurrogates(std::u32string& text, char32_t unit);

} // namespace zkx
