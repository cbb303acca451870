#pragma once

#include "kit/base/error.h"
#include "platform/global_memory.h"

#include <string>
#include <string_view>

/// The one place where the module's exceptions end, since a C host could not catch them.
namespace zkx {

/// Makes the exception that is being handled the last error. `fileName`, which may be null, goes in front of a text
/// that doesn't name it yet.
void recordCurrentException(const char* fileName) noexcept;

/// Answers what `body` answers; when it throws, 0 or null, with the error as the last error.
template <class Body> auto guarded(const char* fileName, Body body) noexcept -> decltype(body())
{
    try {
        return body();
    } catch (...) {
        recordCurrentException(fileName);
        return {};
    }
}

/// Clears the last error, makes sure that the module has started, and takes up the user's ANSI code page.
void beginEntryPoint();

/// Runs the body of an entry point. `fileName` is the file that the call is about, or null.
template <class Body> auto runEntryPoint(const char* fileName, Body body) noexcept
{
    return guarded(fileName, [&] {
        beginEntryPoint();
        return body();
    });
}

/// The bytes of a document from the host; raises OdResult::InvalidInput for a null, stale or empty block.
std::span<const std::uint8_t> requireDocument(HGLOBAL document);

/// A file name from the host; raises OdResult::NoFileName for a null or empty one.
std::string requireFileName(const char* fileName);

/// Tells the host what a call repaired or left out. The call goes on, and may succeed with this as its last error.
/// Several notices are joined.
void addNotice(OdResult code, std::string_view text) noexcept;

} // namespace zkx
