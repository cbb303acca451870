#include "platform/code_page.h"
#include "platform/user_values.h"

namespace zkx {

unsigned hostAnsiCodePageNumber()
{
    constexpr int kUsual = 1252;
    return static_cast<unsigned>(readUserValue(kAnsiCodePage, kUsual));
}

std::string localeAnsiCodePageText()
{
    const unsigned number = ansiCodePage().windowsNumber();
    return number != 0 ? std::to_string(number) : std::string();
}

std::string oemToAnsi(std::string_view text)
{
    const CodePage ansi = ansiCodePage();
    const auto oem = oemCodePageOf(ansi);
    return oem ? ansi.fromUtf32(oem->toUtf32(text)) : std::string(text);
}

bool appendAnsiCharacter(std::string& text, char16_t unit)
{
    return ansiCodePage().appendCharacter(text, unit);
}

} // namespace zkx
