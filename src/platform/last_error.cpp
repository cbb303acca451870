#include "platform/last_error.h"

#include <algorithm>
#include <array>

namespace zkx {
namespace {

struct LastError {
    int code = 0;
    std::array<char, kLongestErrorText + 1> text{};
};

LastError& lastError()
{
    static LastError error;
    return error;
}

/// A text may quote a damaged file, whose control characters must not reach a terminal or a log.
char printable(char c)
{
    constexpr char kDelete = 0x7F;
    return static_cast<unsigned char>(c) < ' ' || c == kDelete ? ' ' : c;
}

} // namespace

void setLastError(int code, std::string_view text) noexcept
{
    LastError& error = lastError();
    error.code = code;
    text = text.substr(0, kLongestErrorText);
    *std::transform(text.begin(), text.end(), error.text.begin(), printable) = '\0';
}

void clearLastError() noexcept
{
    setLastError(0, {});
}

int lastErrorCode() noexcept
{
    return lastError().code;
}

const char* lastErrorText() noexcept
{
    return lastError().text.data();
}

} // namespace zkx
