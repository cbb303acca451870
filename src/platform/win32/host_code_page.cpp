/*
 * Reports the ANSI code page of the host and converts text between it, the OEM page and UTF-16.
 * Conversions to and from ANSI go through CP_ACP, the page whose number hostAnsiCodePageNumber
 * answers.
 */
#include "platform/code_page.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace zkx {

unsigned hostAnsiCodePageNumber()
{
    return GetACP();
}

std::string localeAnsiCodePageText()
{
    std::array<char, 12> text{};
    if (GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, text.data(),
                       static_cast<int>(text.size())) == 0)
        return {};
    text.back() = '\0';
    return text.data();
}

std::u16string hostTextToUtf16(std::string_view text)
{
    // MultiByteToWideChar treats a length of 0 as an error.
    if (text.empty())
        return {};
    const auto length = static_cast<int>(text.size());
    // The first call only measures; a failure gives 0 and thus an empty result.
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::u16string units(static_cast<std::size_t>(std::max(size, 0)), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, reinterpret_cast<wchar_t*>(units.data()), size);
    return units;
}

std::string oemToAnsi(std::string_view text)
{
    std::string converted(text);
    // Converts in place, and stops at a zero byte: the rest, if any, is passed on as it is.
    converted.push_back('\0');
    OemToCharA(converted.data(), converted.data());
    converted.pop_back();
    return converted;
}

bool appendAnsiCharacter(std::string& text, char16_t unit)
{
    const auto wide = static_cast<wchar_t>(unit);
    // Two bytes hold a character of a double-byte page.
    std::array<char, 2> bytes{};
    BOOL usedDefault = FALSE;
    const int size =
        WideCharToMultiByte(CP_ACP, 0, &wide, 1, bytes.data(), static_cast<int>(bytes.size()), nullptr, &usedDefault);
    // A unit that the page can't express would become the default character; it is refused
    // instead, and text stays unchanged.
    if (size <= 0 || usedDefault)
        return false;
    text.append(bytes.data(), static_cast<std::size_t>(size));
    return true;
}

} // namespace zkx
