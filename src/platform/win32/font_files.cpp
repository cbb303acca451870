// The font files of the Windows fonts folder, and the faces that the registry's font list gives them.

#include "platform/font_files.h"

#include "platform/ascii.h"

#include <windows.h>

#include <array>
#include <string>

namespace zkx {
namespace {

constexpr const char* kFontList = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr std::array<const char*, 3> kFallBackFamilies{"Liberation Sans", "Arial", "Tahoma"};
constexpr std::string_view kTrueTypeMark = " (TrueType)";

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

/// The file that the font list names for `name`, as "Arial Bold Italic" without its " (TrueType)".
std::string listedFile(std::string_view name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kFontList, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    std::string file;
    std::array<char, 512> valueName{};
    std::array<char, MAX_PATH> data{};
    for (DWORD index = 0;; ++index) {
        auto nameLength = static_cast<DWORD>(valueName.size());
        auto dataLength = static_cast<DWORD>(data.size() - 1);
        DWORD type = 0;
        const LONG found = RegEnumValueA(key, index, valueName.data(), &nameLength, nullptr, &type,
                                         reinterpret_cast<BYTE*>(data.data()), &dataLength);
        if (found == ERROR_MORE_DATA)
            continue; // a name or a file too long for any font of ours: the entries after it still count
        if (found != ERROR_SUCCESS)
            break;
        std::string_view listed(valueName.data(), nameLength);
        if (listed.ends_with(kTrueTypeMark))
            listed.remove_suffix(kTrueTypeMark.size());
        if (type == REG_SZ && equalsIgnoreCase(listed, name)) {
            file = upToTerminator({data.data(), dataLength});
            break;
        }
    }
    RegCloseKey(key);
    return file;
}

std::string pathOfListed(const std::string& name)
{
    const std::string file = listedFile(name);
    if (file.empty())
        return {};
    const bool isPath = file.find_first_of("\\/:") != std::string::npos;
    const std::string path = isPath ? file : fontFolder() + file;
    return exists(path) ? path : std::string();
}

} // namespace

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
