#pragma once

#include <cstdint>
#include <string_view>

struct ZkxWindow;
struct HWND__;

/// A window is the address of the host's messages. On Windows it is a real window; elsewhere no more than a procedure
/// of the host's, which is called at once.
namespace zkx {

#ifdef _WIN32
using HWND = HWND__*; // as <windows.h> has it
#else
using HWND = ZkxWindow*;
#endif
using WindowProcedure = std::intptr_t (*)(void* context, std::uint32_t message, std::uintptr_t first,
                                          std::intptr_t second);

HWND createWindow(WindowProcedure procedure, void* context);

/// False when `window` is not a living window.
bool destroyWindow(HWND window);

/// The same number, never 0, for every call with that name in any case.
std::uint32_t registerWindowMessage(std::string_view name);

/// The procedure's answer; 0 when `window` is not a living window.
std::intptr_t sendMessage(HWND window, std::uint32_t message, std::uintptr_t first, std::intptr_t second);

} // namespace zkx
