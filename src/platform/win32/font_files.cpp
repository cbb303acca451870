// The fonts of Windows: the values of the registry's font list, in its order, read once; the files of the fonts
// folder; and the substitutes that the registry names for a face and a character set.

#include "platform/font_files.h"

#include "platform/ascii.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <type_traits>

namespace zkx {
namespace {

constexpr const char* kFontsKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr const char* kSubstitutesKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
constexpr std::array<const char*, 3> kFallBackFamilies{"Liberation Sans", "Arial", "Tahoma"};
constexpr std::string_view kTrueTypeMark = " (TrueType)";
constexpr DWORD kNameGrowth = 20;
constexpr std::size_t kLongestValueName = 16383; // the registry's own limit

struct CloseKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, CloseKey>;

Key openMachineKey(const char* path)
{
    HKEY key = nullptr;
    return Key(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr);
}

/// The values of the font list, in the registry's order. A value that doesn't fit is read again with more room.
std::vector<InstalledFont> readFontList()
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
        DWORD type = 0;
        const LONG status = RegEnumValueA(key.get(), index, name.data(), &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data.data()), &dataLength);
        if (status == ERROR_MORE_DATA && name.size() <= kLongestValueName) {
            name.resize(name.size() + kNameGrowth);
            data.resize(std::max<std::size_t>(data.size(), dataLength + 1));
            continue;
        }
        if (status == ERROR_MORE_DATA) { // no room would do: the entries after it still count
            ++index;
            continue;
        }
        if (status != ERROR_SUCCESS)
            break;
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            fonts.push_back({name.substr(0, nameLength), std::string(upToTerminator({data.data(), dataLength}))});
        ++index;
    }
    return fonts;
}

std::string fontFolder()
{
    std::array<char, MAX_PATH> folder{};
    const UINT length = GetWindowsDirectoryA(folder.data(), static_cast<UINT>(folder.size()));
    return length == 0 || length >= folder.size() ? std::string() : std::string(folder.data(), length) + "\\Fonts\\";
}

bool exists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

/// The path of the file that the font list names for `name`, as "Arial Bold Italic" without its " (TrueType)".
std::string pathOfListed(std::string_view name)
{
    for (const InstalledFont& font : installedFonts()) {
        std::string_view listed = font.name;
        if (listed.ends_with(kTrueTypeMark))
            listed.remove_suffix(kTrueTypeMark.size());
        if (equalsIgnoreCase(listed, name))
            return fontFilePath(font.fileName);
    }
    return {};
}

} // namespace

const std::vector<InstalledFont>& installedFonts()
{
    static const std::vector<InstalledFont> fonts = readFontList();
    return fonts;
}

/// The value "face,character set" of the substitutes, up to its first comma when that is not its first character.
std::optional<std::string> fontSubstitute(const std::string& face, int characterSet)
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
    text = upToTerminator({text.data(), std::min<std::size_t>(size, text.size())});
    const std::size_t comma = text.find(',');
    return comma == std::string::npos || comma == 0 ? text : text.substr(0, comma);
}

std::string fontFilePath(std::string_view fileName)
{
    if (fileName.empty())
        return {};
    // The font list names the files of the fonts folder bare, and others by their paths.
    const bool isPath = fileName.find_first_of("\\/:") != std::string_view::npos;
    const std::string path = isPath ? std::string(fileName) : fontFolder() + std::string(fileName);
    return exists(path) ? path : std::string();
}

std::string fontFileOfFamily(const std::string& family, bool bold, bool italic)
{
    const std::string style = std::string(bold ? " Bold" : "") + (italic ? " Italic" : "");
    for (const std::string& name : {family + style, family})
        if (!family.empty())
            if (std::string path = pathOfListed(name); !path.empty())
                return path;
    for (const char* fallBack : kFallBackFamilies)
        if (std::string path = pathOfListed(fallBack + style); !path.empty())
            return path;
    return {};
}

} // namespace zkx
