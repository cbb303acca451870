#pragma once

#include "platform/code_page.h"

#include <string>
#include <string_view>

/// Drawing text is bytes in the drawing's code page, in which a character that the page lacks is spelt "\U+XXXX"
/// (a UTF-16 unit) or "\M+nXXXX" (two bytes of the n-th Asian code page). A malformed escape is ordinary text.
namespace zkx {

/// Takes one character off the front of `text`, which must not be empty. An escape may give half a surrogate pair.
char32_t takeDrawingCharacter(std::string_view& text, CodePage page);

std::u32string drawingTextToUtf32(std::string_view text, CodePage page);
std::string drawingTextToUtf8(std::string_view text, CodePage page);

/// Appends `character` as the page's bytes or, when it has none, as an escape.
void appendDrawingCharacter(std::string& text, char32_t character, CodePage page);

std::string utf8ToDrawingText(std::string_view text, CodePage page);
std::string utf16ToDrawingText(std::u16string_view text, CodePage page);

} // namespace zkx
