#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The user's few settings, and the two values through which a host's window hands over a password. Names compare
/// without regard to case. Stored values are read anew at every query, so that a change takes effect at the next
/// call: on Windows they are the string values of HKEY_CURRENT_USER\SOFTWARE\Zelkor\UserValues, elsewhere the
/// "Name=text" lines of $XDG_CONFIG_HOME/zkxfiles/user-values.
namespace zkx {

constexpr std::string_view kNoPlineWidths = "NoPlineWidths";
constexpr std::string_view kRecoverOnOpen = "RecoverOnOpen";
constexpr std::string_view kRecoverOnSave = "RecoverOnSave";
constexpr std::string_view kAnsiCodePage = "AnsiCodePage";
constexpr std::string_view kCurDrawingName = "CurDrawingName";
constexpr std::string_view kCPass = "CPass";

/// A value of the process hides a stored one of the same name.
enum class UserValueScope { Process, Stored };

std::optional<std::string> getUserValue(std::string_view name);

/// The number that the value begins with, 0 when it begins with none, or `fallback` when there is no such value.
int readUserValue(std::string_view name, int fallback);

/// Sets a value or, given no text, removes it. `kCPass` and `kCurDrawingName` stay in the process whatever the scope,
/// and a text that is replaced there is wiped. Throws std::invalid_argument for a name or a text that a line of the
/// file can't hold, and std::system_error when the file can't be written.
void setUserValue(std::string_view name, std::optional<std::string_view> text, UserValueScope scope);

} // namespace zkx
