// The user values as the host keeps them: string values of one registry key of the current user.

#include "platform/user_values.h"

#include "platform/ascii.h"

#include <windows.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

namespace zkx {
namespace {

constexpr const char* kUserValuesKey = "SOFTWARE\\Zelkor\\UserValues";

struct CloseKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, CloseKey>;

Key openKey(HKEY root, const char* path, REGSAM access)
{
    HKEY key = nullptr;
    return Key(RegOpenKeyExA(root, path, 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

Key createKey(HKEY root, const char* path)
{
    HKEY key = nullptr;
    return Key(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS
                   ? key
                   : nullptr);
}

/// A string value, without a terminating zero as the host writes its values (the length as `lstrlenA` counts it).
/// False when the key can't be made or the value can't be set.
bool writeRegistryString(HKEY root, const char* path, const char* name, const char* text)
{
    const Key key = createKey(root, path);
    return key && RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                 static_cast<DWORD>(lstrlenA(text))) == ERROR_SUCCESS;
}

/// A value's data, in a buffer of the size that the registry reports for it. False when the key, the value or its
/// data can't be read; `buffer` then holds what was read, if anything.
bool readRegistryString(HKEY root, const char* path, const char* name, std::string& buffer)
{
    buffer.clear();
    const Key key = openKey(root, path, KEY_READ);
    DWORD size = 0;
    if (!key || RegQueryValueExA(key.get(), name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return false;
    buffer.resize(size);
    const bool read = size == 0 || RegQueryValueExA(key.get(), name, nullptr, nullptr,
                                                    reinterpret_cast<BYTE*>(buffer.data()), &size) == ERROR_SUCCESS;
    buffer.resize(read ? size : 0);
    return read;
}

void requireSuccess(LONG status, std::string_view name)
{
    if (status != ERROR_SUCCESS)
        throw std::system_error(static_cast<int>(status), std::system_category(),
                                "the user value \"" + std::string(name) + "\"");
}

} // namespace

std::optional<std::string> getUserValue(std::string_view name)
{
    const std::string valueName(name);
    std::string text;
    if (readRegistryString(HKEY_CURRENT_USER, kUserValuesKey, valueName.c_str(), text))
        // A value written with its terminating zero has it in its data, and one written by another program may have
        // more.
        return std::string(upToTerminator(text));
    // One that exists but can't be read counts as empty.
    const Key key = openKey(HKEY_CURRENT_USER, kUserValuesKey, KEY_READ);
    DWORD size = 0;
    if (key && RegQueryValueExA(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS)
        return std::string();
    return std::nullopt;
}

/// Every scope is the registry's here: the host reads and writes the same key.
void setUserValue(std::string_view name, std::optional<std::string_view> text, UserValueScope /*scope*/)
{
    const std::string valueName(name);
    if (!text) {
        const Key key = openKey(HKEY_CURRENT_USER, kUserValuesKey, KEY_SET_VALUE);
        if (!key)
            return;
        const LONG status = RegDeleteValueA(key.get(), valueName.c_str());
        if (status != ERROR_FILE_NOT_FOUND)
            requireSuccess(status, name);
        return;
    }
    // The registry's text ends at its first zero, as the host reads it.
    const std::string value(upToTerminator(*text));
    if (!writeRegistryString(HKEY_CURRENT_USER, kUserValuesKey, valueName.c_str(), value.c_str()))
        requireSuccess(ERROR_WRITE_FAULT, name);
}

} // namespace zkx
