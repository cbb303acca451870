#pragma once

#include <cstddef>
#include <string_view>

/// What went wrong in the last call of the module, kept for a host that can't catch an exception.
namespace zkx {

constexpr std::size_t kLongestErrorText = 8191;

/// Keeps `text` as one line of bounded length. It allocates nothing, so it can report a lack of memory.
void setLastError(int code, std::string_view text) noexcept;
void clearLastError() noexcept;

/// 0 and the empty text when nothing went wrong. The text is valid until the next change.
int lastErrorCode() noexcept;
const char* lastErrorText() noexcept;

} // namespace zkx
