#include "tools/zkx/terminal.h"

#include "tools/zkx/host_calls.h"

#include "platform/wipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace zkx::cli {
namespace {

constexpr int kBarWidth = 40;
constexpr int kWhole = 100;
constexpr const char* kClearLine = "\r\033[K";

} // namespace

Terminal::Terminal() : isTerminal_(isTerminal(stderr))
{
    SelectWindowHooks(window_);
}

Terminal::~Terminal()
{
    showProgress(0);
    destroyMessageWindow(window_);
}

std::intptr_t Terminal::receive(void* terminal, std::uint32_t message, std::uintptr_t first, std::intptr_t /*second*/)
{
    auto& self = *static_cast<Terminal*>(terminal);
    if (message == self.progressMessage_)
        self.showProgress(std::clamp(static_cast<int>(first), 0, kWhole));
    return message == self.passwordMessage_ && self.askForPassword() ? ZKX_PASSWORD_READY : 0;
}

void Terminal::showProgress(int percent)
{
    if (percent == shownPercent_ || !isTerminal_)
        return;
    shownPercent_ = percent;
    const std::string done(static_cast<std::size_t>(percent * kBarWidth / kWhole), '#');
    std::fputs(percent == 0 ? kClearLine : fmt::format("\r[{:{}}] {:3}%", done, kBarWidth, percent).c_str(), stderr);
}

bool Terminal::askForPassword()
{
    showProgress(0);
    std::string password = readLineWithoutEcho(fmt::format("Password for {}: ", userValue("CurDrawingName")));
    const bool given = !password.empty() && setUserValueForThisRun("CPass", password.c_str());
    wipe(password);
    return given;
}

} // namespace zkx::cli
