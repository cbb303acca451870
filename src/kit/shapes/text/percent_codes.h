#pragma once

#include "platform/code_page.h"

#include <string>
#include <string_view>
#include <vector>

/// In a text, "%%d", "%%p" and "%%c" stand for the degree, plus-minus and diameter signs, "%%%" for a per cent sign
/// and "%%nnn" for the character of that number; "%%u" and "%%o" turn the underline and the overline on and off.
namespace zkx {

/// Takes one character, escape or code off the front of `text`, which must not be empty. 0 for what shows nothing.
char32_t takeTextCharacter(std::string_view& text, CodePage page);

/// A stretch of a text that has the same lines throughout.
struct TextSpan {
    std::u32string characters;
    bool underlined = false;
    bool overlined = false;
};

/// What a line of drawing text shows. No span is empty.
std::vector<TextSpan> decodeText(std::string_view text, CodePage page);

} // namespace zkx
