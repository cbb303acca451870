#include "module/services/host_link.h"

#include "platform/bstr.h"
#include "platform/code_page.h"
#include "platform/user_values.h"
#include "platform/wipe.h"

namespace zkx {
namespace {

constexpr std::size_t kLongestPassword = 255;
constexpr std::string_view kCancelled = "dlgcancel";

std::optional<std::u16string> askCallback(ZkxPasswordCallback callback, const std::string& drawingName)
{
    BSTR name = toBstr(hostTextToUtf16(drawingName)).release();
    BSTR reply = nullptr;
    callback(&name, &reply);
    const OwnedBstr ownedName(name);
    const OwnedBstr ownedReply(reply);
    return reply ? std::optional(fromBstr(reply)) : std::nullopt;
}

std::optional<std::u16string> askWindow(HWND window, std::uint32_t message, const std::string& drawingName)
{
    setUserValue(kCurDrawingName, drawingName, UserValueScope::Process);
    setUserValue(kCPass, "", UserValueScope::Process);
    const bool answered = sendMessage(window, message, 0, 0) == ZKX_PASSWORD_READY;
    std::string reply = getUserValue(kCPass).value_or("");
    setUserValue(kCPass, "", UserValueScope::Process);

    std::optional<std::u16string> password;
    if (answered && reply != kCancelled)
        password = hostTextToUtf16(std::string_view(reply).substr(0, kLongestPassword));
    wipe(reply);
    return password;
}

} // namespace

std::uint32_t registerProgressMessage()
{
    return registerWindowMessage(ZKX_PROGRESS_MESSAGE);
}

std::uint32_t registerPasswordMessage()
{
    return registerWindowMessage(ZKX_PASSWORD_MESSAGE);
}

void HostLink::reportProgress(std::int32_t percent) const
{
    if (progressCallback)
        progressCallback(percent);
    sendProgressMessage(static_cast<std::int16_t>(percent));
}

void HostLink::sendProgressMessage(std::int16_t percent) const
{
    if (window)
        sendMessage(window, progressMessage, static_cast<std::uintptr_t>(static_cast<std::intptr_t>(percent)), 0);
}

std::optional<std::u16string> HostLink::requestPassword(const std::string& drawingName) const
{
    if (passwordCallback)
        return askCallback(passwordCallback, drawingName);
    return window ? askWindow(window, passwordMessage, drawingName) : std::nullopt;
}

} // namespace zkx
