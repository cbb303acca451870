#include "tools/zkx/host_calls.h"

#include <climits>
#include <termios.h>
#include <unistd.h>

namespace zkx::cli {

std::string_view blockBytes(ZkxGlobal block)
{
    return {static_cast<const char*>(zkxGlobalLock(block)), zkxGlobalSize(block)};
}

void freeBlock(ZkxGlobal block)
{
    zkxGlobalFree(block);
}

std::uint32_t registerMessage(const char* name)
{
    return zkxRegisterWindowMessage(name);
}

ZkxWindowHandle createMessageWindow(MessageReceiver receiver, void* context)
{
    return zkxCreateWindow(receiver, context);
}

void destroyMessageWindow(ZkxWindowHandle window)
{
    zkxDestroyWindow(window);
}

bool setUserValueForThisRun(const char* name, const char* text)
{
    return zkxSetUserValue(name, text, ZKX_SCOPE_PROCESS) != 0;
}

std::string userValue(const char* name)
{
    std::string text(zkxGetUserValue(name, nullptr, 0), '\0');
    if (!text.empty()) {
        zkxGetUserValue(name, text.data(), text.size());
        text.pop_back();
    }
    return text;
}

bool isTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

/// The interrupt key ends the line in place of the process, so echo always comes back.
std::string readLineWithoutEcho(const std::string& prompt)
{
    termios usual{};
    if (tcgetattr(STDIN_FILENO, &usual) != 0)
        return {};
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

} // namespace zkx::cli
