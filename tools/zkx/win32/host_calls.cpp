#include "tools/zkx/host_calls.h"

#include "platform/user_values.h"
#include "platform/window.h"
#include "platform/wipe.h"

#include <io.h>

#include <map>
#include <optional>

namespace zkx::cli {
namespace {

/// The user values are the registry's, which outlives the command: each that it sets gets its old value back at exit.
class RunValues {
public:
    RunValues() = default;
    RunValues(const RunValues&) = delete;
    RunValues& operator=(const RunValues&) = delete;
    ~RunValues()
    {
        for (auto& [name, old] : old_) {
            try {
                setUserValue(name, old, UserValueScope::Stored);
            } catch (...) { // nothing to be done at exit
            }
        }
    }

    void set(const std::string& name, const char* text)
    {
        old_.try_emplace(name, getUserValue(name));
        setUserValue(name, std::string_view(text), UserValueScope::Stored);
    }

private:
    std::map<std::string, std::optional<std::string>> old_;
};

RunValues& runValues()
{
    static RunValues values;
    return values;
}

} // namespace

std::string_view blockBytes(ZkxGlobal block)
{
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    const std::size_t size = GlobalSize(block);
    GlobalUnlock(block);
    return {bytes, size};
}

void freeBlock(ZkxGlobal block)
{
    GlobalFree(block);
}

std::uint32_t registerMessage(const char* name)
{
    return RegisterWindowMessageA(name);
}

ZkxWindowHandle createMessageWindow(MessageReceiver receiver, void* context)
{
    return createWindow(receiver, context);
}

void destroyMessageWindow(ZkxWindowHandle window)
{
    destroyWindow(window);
}

bool setUserValueForThisRun(const char* name, const char* text)
{
    try {
        runValues().set(name, text);
        return true;
    } catch (...) {
        return false;
    }
}

std::string userValue(const char* name)
{
    return getUserValue(name).value_or("");
}

bool isTerminal(std::FILE* stream)
{
    return _isatty(_fileno(stream)) != 0;
}

std::string readLineWithoutEcho(const std::string& prompt)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD usual = 0;
    if (!GetConsoleMode(input, &usual))
        return {};
    SetConsoleMode(input, usual & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    std::fputs(prompt.c_str(), stderr);
    std::string line(MAX_PATH, '\0');
    DWORD read = 0;
    if (!ReadConsoleA(input, line.data(), static_cast<DWORD>(line.size()), &read, nullptr))
        read = 0;
    line.resize(read);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    SetConsoleMode(input, usual);
    std::fputc('\n', stderr);
    return line;
}

} // namespace zkx::cli
