#include "platform/code_page.h"
#include "platform/unicode.h"
#include "platform/user_values.h"

#include <iconv.h>
#include <langinfo.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>

namespace zkx {
namespace {

/// What iconv answers when it can't open a converter, or can't convert.
const auto kClosed = reinterpret_cast<iconv_t>(-1);
const auto kFailed = static_cast<std::size_t>(-1);

} // namespace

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

std::u16string hostTextToUtf16(std::string_view text)
{
    const iconv_t converter =
        iconv_open(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", nl_langinfo(CODESET));
    if (converter == kClosed)
        return utf32ToUtf16(ansiCodePage().toUtf32(text));
    const std::unique_ptr<void, decltype(&iconv_close)> closing(converter, &iconv_close);

    // A byte gives at most two units, as a character or as a replacement for what it can't be.
    std::u16string units(text.size() * 2, u'\0');
    char* in = const_cast<char*>(text.data()); // which iconv only reads
    std::size_t inLeft = text.size();
    auto* out = reinterpret_cast<char*>(units.data());
    std::size_t outLeft = units.size() * sizeof(char16_t);
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == kFailed && errno != E2BIG) {
        ++in; // a byte that means nothing, or a character cut short at the end
        --inLeft;
        const auto replacement = static_cast<char16_t>(kReplacementCharacter);
        std::memcpy(out, &replacement, sizeof replacement);
        out += sizeof replacement;
        outLeft -= sizeof replacement;
    }
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    units.resize(units.size() - outLeft / sizeof(char16_t));
    return units;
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
