#include "platform/window.h"

#include "platform/ascii.h"
#include "platform/handle_table.h"

#include <string>

namespace zkx {
namespace {

constexpr std::uintptr_t kFirstWindowHandle = 0x1A4B0001;
constexpr std::uint32_t kFirstRegisteredMessage = 0xC000;

struct Window {
    WindowProcedure procedure;
    void* context;
};

HandleTable<HWND, Window>& windows()
{
    static HandleTable<HWND, Window> table(kFirstWindowHandle);
    return table;
}

} // namespace

HWND createWindow(WindowProcedure procedure, void* context)
{
    return windows().insert({procedure, context});
}

bool destroyWindow(HWND window)
{
    return windows().erase(window);
}

std::uint32_t registerWindowMessage(std::string_view name)
{
    static std::unordered_map<std::string, std::uint32_t, HashIgnoreCase, EqualIgnoreCase> messages;
    const auto next = kFirstRegisteredMessage + static_cast<std::uint32_t>(messages.size());
    return messages.emplace(name, next).first->second;
}

std::intptr_t sendMessage(HWND window, std::uint32_t message, std::uintptr_t first, std::intptr_t second)
{
    const Window* found = windows().find(window);
    return found ? found->procedure(found->context, message, first, second) : 0;
}

} // namespace zkx
