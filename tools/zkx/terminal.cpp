#include "tools/zkx/terminal.h"

#include "platform/wipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace zkx::cli {
namespace {

constexpr int kBarWidth = 40;
constexpr int kWhole = 100;
constexpr const char* kClearLine = "\r\033[K";

/// Empty when the user interrupts. The interrupt key ends the line in place of the process, so echo always comes back.
std::string readLineWithoutEcho(const std::string& prompt, const termios& usual)
{
    termios quiet = usual;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ISIG);
    quiet.c_cc[VEOL] = usual.c_cc[VINTR];
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::fputs(prompt.c_str(), stderr);

    std::string line(LINE_MAX, '\0');
    const ssize_t length = read(STDIN_FILENO, line.data(), line.size());
    line.resize(length > 0 && line[static_cast<std::size_t>(length - 1)] == '\n' ? length - 1 : 0);

    tcsetattr(STDIN_FILENO, TCSAFLUSH, &usual);
    std::fputc('\n', stderr);
    return line;
}

} // namespace

Terminal::Terminal() : isTerminal_(isatty(STDERR_FILENO) != 0)
{
    SelectWindowHooks(window_);
}

Terminal::~Terminal()
{
    showProgress(0);
    zkxDestroyWindow(window_);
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
    termios usual{};
    if (tcgetattr(STDIN_FILENO, &usual) != 0)
        return false;
    showProgress(0);
    std::array<char, PATH_MAX> drawing{};
    zkxGetUserValue("CurDrawingName", drawing.data(), drawing.size());

    std::string password = readLineWithoutEcho(fmt::format("Password for {}: ", drawing.data()), usual);
    const bool given = !password.empty() && zkxSetUserValue("CPass", password.c_str(), ZKX_SCOPE_PROCESS);
    wipe(password);
    return given;
}

} // namespace zkx::cli
