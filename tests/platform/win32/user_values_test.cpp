#include "platform/user_values.h"

#include <windows.h>

#include <gmock/gmock.h>

namespace zkx {
namespace {

using enum UserValueScope;

/// The value's data as the registry holds it, in its own characters; nothing when it is missing.
std::optional<std::wstring> registryData(const wchar_t* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Zelkor\\UserValues", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::wstring data(256, L'\0');
    auto size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    DWORD type = 0;
    const bool found =
        RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!found || type != REG_SZ)
        return std::nullopt;
    data.resize(size / sizeof(wchar_t));
    return data;
}

TEST(UserValues, ANumberIsTheLeadingDigits)
{
    setUserValue(kNoPlineWidths, std::nullopt, Stored);
    EXPECT_EQ(readUserValue(kNoPlineWidths, 7), 7);
    for (const auto& [text, number] : {std::pair{"1", 1}, {"x", 0}, {"12abc", 12}, {" +3", 3}, {"-4", -4}, {"", 0}}) {
        setUserValue(kNoPlineWidths, text, Stored);
        EXPECT_EQ(readUserValue(kNoPlineWidths, 7), number) << text;
    }
    setUserValue(kNoPlineWidths, std::nullopt, Stored);
}

TEST(UserValues, AreStringsOfTheHostsKeyWithoutATerminatingZero)
{
    // Windows stores what is written, without a terminating zero; Wine adds one, so only the text is compared.
    setUserValue(kRecoverOnOpen, "C:\\logs\\open.log", Process);
    EXPECT_THAT(registryData(L"RecoverOnOpen"), testing::Optional(testing::StartsWith(L"C:\\logs\\open.log")));
    EXPECT_EQ(getUserValue(kRecoverOnOpen), "C:\\logs\\open.log");

    // The host may write its values with the zero.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Zelkor\\UserValues", 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    RegSetValueExA(key, "RecoverOnSave", 0, REG_SZ, reinterpret_cast<const BYTE*>("RecoverOnSave"), 14);
    RegCloseKey(key);
    EXPECT_EQ(getUserValue(kRecoverOnSave), "RecoverOnSave");

    setUserValue(kRecoverOnOpen, std::nullopt, Stored);
    setUserValue(kRecoverOnSave, std::nullopt, Stored);
    EXPECT_EQ(registryData(L"RecoverOnOpen"), std::nullopt);
    EXPECT_EQ(getUserValue(kRecoverOnOpen), std::nullopt);
}

TEST(UserValues, AMissingKeyGivesNothing)
{
    RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Zelkor\\UserValues");
    EXPECT_EQ(getUserValue(kRecoverOnOpen), std::nullopt);
    EXPECT_EQ(readUserValue(kNoPlineWidths, 5), 5);
}

} // namespace
} // namespace zkx
