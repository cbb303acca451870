#pragma once

#include "platform/window.h"
#include "zkxfiles/zkxfiles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zkx {

/// The ids of "ZK_CONVERTERPROGRESS" and "ZK_GETPASSWORD", which a host's window is sent.
std::uint32_t registerProgressMessage();
std::uint32_t registerPasswordMessage();

/// The ways in which the module reaches its host. Each stays in force from call to call until a later one replaces it.
struct HostLink {
    ZkxProgressCallback progressCallback = nullptr;
    ZkxPasswordCallback passwordCallback = nullptr;
    HWND window = nullptr;
    std::uint32_t progressMessage = registerProgressMessage();
    std::uint32_t passwordMessage = registerPasswordMessage();

    /// Tells the callback, then the window.
    void reportProgress(std::int32_t percent) const;
    /// Tells the window, when there is one, with the percentage sign-extended from 16 bits as the first parameter.
    void sendProgressMessage(std::int16_t percent) const;

    /// Asks the callback or, when there is none, the window. Nothing when the host gives up or can't be asked.
    std::optional<std::u16string> requestPassword(const std::string& drawingName) const;
};

} // namespace zkx
