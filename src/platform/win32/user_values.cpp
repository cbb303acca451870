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

Key openForReading()
{
    HKEY key = nullptr;
    return Key(RegOpenKeyExA(HKEY_CURRENT_USER, kUserValuesKey, 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr);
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
    const Key key = openForReading();
    const std::string valueName(name);
    DWORD size = 0;
    if (!key.get() || RegQueryValueExA(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::string text(size, '\0');
    if (size != 0 && RegQueryValueExA(key.get(), valueName.c_str(), nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
        return std::string();
    // A value written with its terminating zero has it in its data, and one written by another program may have more.
    return std::string(upToTerminator(text));
}

/// Every scope is the registry's here: the host reads and writes the same key.
void setUserValue(std::string_view name, std::optional<std::string_view> text, UserValueScope /*scope*/)
{
    HKEY created = nullptr;
    requireSuccess(
        RegCreateKeyExA(HKEY_CURRENT_USER, kUserValuesKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
        name);
    const Key key(created);
    const std::string valueName(name);
    if (!text) {
        const LONG status = RegDeleteValueA(key.get(), valueName.c_str());
        if (status != ERROR_FILE_NOT_FOUND)
            requireSuccess(status, name);
        return;
    }
    // Without a terminating zero, as the host writes its values.
    requireSuccess(RegSetValueExA(key.get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->data()),
                                  static_cast<DWORD>(text->size())),
                   name);
}

} // namespace zkx
