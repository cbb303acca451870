/*
 * Finds the UTF-16 unit that a character code stands for in a named code page. The constructor
 * turns the name into a Windows page number once, and each lookup passes that number to the
 * system's converter.
 */
#include "platform/code_probe.h"

#include <windows.h>

#include <array>
#include <charconv>
#include <string_view>

namespace zkx {
namespace {

constexpr unsigned kByteValues = 0x100;
constexpr unsigned kFirstIsoPage = 28590;
constexpr unsigned kMacRomanPage = 10000;
constexpr unsigned kJohabPage = 1361;

/// The Windows number of a page that iconv names.
unsigned windowsPageOf(std::string_view name)
{
    unsigned number = 0;
    const auto numberAfter = [&](std::string_view prefix) {
        if (!name.starts_with(prefix))
            return false;
        // Without digits the number stays 0, which counts as no page. "ISO-8859-15" leaves 15 and
        // so gives 28605.
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
        return true;
    };
    if (numberAfter("CP"))
        return number;
    if (numberAfter("ISO-8859-"))
        return kFirstIsoPage + number;
    return name == "MACINTOSH" ? kMacRomanPage : name == "JOHAB" ? kJohabPage : 0;
}

} // namespace

CodeProbe::CodeProbe(const char* name) : page_(windowsPageOf(name)) {}

CodeProbe::~CodeProbe() = default;

char16_t CodeProbe::characterOf(unsigned code)
{
    // High byte first: 0x8140 is passed as 81 40, while 0x41 passes only the last byte.
    const std::array bytes{static_cast<char>(code >> 8), static_cast<char>(code)};
    const int count = code < kByteValues ? 1 : 2;
    wchar_t character = 0;
    // Room for one unit makes a character that needs a surrogate pair fail, and so answer 0.
    if (page_ == 0 || MultiByteToWideChar(page_, MB_ERR_INVALID_CHARS, bytes.data() + bytes.size() - count, count,
                                          &character, 1) != 1)
        return 0;
    return static_cast<char16_t>(character);
}

} // namespace zkx
