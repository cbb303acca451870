/*
 * Makes message-only windows that pass registered messages to a procedure with its context.
 * createWindow puts both in a Receiver on the heap and hands it to CreateWindowExA; receive stores
 * its address in the window's user data, finds it there for later messages and deletes it when the
 * window is destroyed.
 */
#include "platform/window.h"

#include <windows.h>

#include <string>

namespace zkx {
namespace {

constexpr const char* kWindowClass = "ZkxMessageWindow";

struct Receiver {
    WindowProcedure procedure;
    void* context;
};

LRESULT CALLBACK receive(HWND window, UINT message, WPARAM first, LPARAM second)
{
    // WM_NCCREATE carries the last argument of CreateWindowExA. Messages sent before it find no
    // receiver and take the default path.
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(second);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    const auto* receiver = reinterpret_cast<const Receiver*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        delete receiver;
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    } else if (receiver && message >= 0xC000) {
        // RegisterWindowMessageA gives numbers from 0xC000 up, so system messages stay with
        // DefWindowProcA.
        return receiver->procedure(receiver->context, message, first, second);
    }
    return DefWindowProcA(window, message, first, second);
}

} // namespace

HWND createWindow(WindowProcedure procedure, void* context)
{
    // The class is registered once, at the first call; a failure is kept too, and later calls then
    // return null.
    static const ATOM windowClass = [] {
        WNDCLASSA description{};
        description.lpfnWndProc = receive;
        description.hInstance = GetModuleHandleA(nullptr);
        description.lpszClassName = kWindowClass;
        return RegisterClassA(&description);
    }();
    if (windowClass == 0)
        return nullptr;
    auto* receiver = new Receiver{procedure, context};
    const HWND window =
        CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), receiver);
    if (!window)
        delete receiver;
    return window;
}

bool destroyWindow(HWND window)
{
    return DestroyWindow(window) != 0;
}

std::uint32_t registerWindowMessage(std::string_view name)
{
    // The copy adds the terminating zero that a string_view may lack.
    return RegisterWindowMessageA(std::string(name).c_str());
}

std::intptr_t sendMessage(HWND window, std::uint32_t message, std::uintptr_t first, std::intptr_t second)
{
    return SendMessageA(window, message, first, second);
}

} // namespace zkx
