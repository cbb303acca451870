// The font list of Windows: the TrueType fonts that the registry lists, in its order, and the substitutes that it
// names for a face and a character set.

#include "module/services/font_list.h"

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zkx {
namespace {

constexpr const char* kSubstitutesKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
constexpr const char* kFontsKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr DWORD kNameGrowth = 20;

struct CloseKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, CloseKey>;

Key openMachineKey(const char* path)
{
    HKEY key = nullptr;
    return Key(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr);
}

/// The values of the font list in the registry's order. A name that doesn't fit is read again with more room.
std::vector<InstalledFont> installedFonts()
{
    std::vector<InstalledFont> fonts;
    const Key key = openMachineKey(kFontsKey);
    if (!key)
        return fonts;
    std::string name(kNameGrowth, '\0');
    std::string data(MAX_PATH, '\0');
    for (DWORD index = 0;;) {
        auto nameLength = static_cast<DWORD>(name.size());
        auto dataLength = static_cast<DWORD>(data.size());
        const LONG status = RegEnumValueA(key.get(), index, name.data(), &nameLength, nullptr, nullptr,
                                          reinterpret_cast<BYTE*>(data.data()), &dataLength);
        if (status == ERROR_MORE_DATA) {
            name.resize(name.size() + kNameGrowth);
            data.resize(std::max<std::size_t>(data.size(), dataLength + 1));
            continue;
        }
        if (status != ERROR_SUCCESS)
            break;
        const std::string file(data.data(), std::min<std::size_t>(dataLength, data.find('\0')));
        fonts.push_back({name.substr(0, nameLength), file});
        ++index;
    }
    return fonts;
}

/// The value "face,character set" of the substitutes, up to its first comma when that is not its first character.
std::optional<std::string> substituteOf(const std::string& face, int characterSet)
{
    const Key key = openMachineKey(kSubstitutesKey);
    if (!key)
        return std::nullopt;
    const std::string valueName = face + ',' + std::to_string(characterSet);
    DWORD size = 0;
    if (RegQueryValueExA(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string text(size, '\0');
    if (RegQueryValueExA(key.get(), valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    text.resize(std::min<std::size_t>(size, text.find('\0')));
    const std::size_t comma = text.find(',');
    return comma == std::string::npos || comma == 0 ? text : text.substr(0, comma);
}

} // namespace

FontList systemFontList()
{
    return FontList(installedFonts(), substituteOf);
}

} // namespace zkx
