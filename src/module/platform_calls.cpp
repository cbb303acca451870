// The platform layer as a host sees it. The host must share the module's tables, so it can't link a copy of its own.
// On Windows the system's own calls take the place of all but the last error's.

#include "module/entry_guard.h"
#include "platform/bstr.h"
#include "platform/global_memory.h"
#include "platform/last_error.h"
#include "platform/user_values.h"
#include "platform/window.h"
#include "platform/wipe.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

#ifndef _WIN32

namespace {

// Turns a block without bytes to offer into an empty span, so that locking it gives null and its
// size is 0.
std::span<std::uint8_t> bytesOrNone(ZkxGlobal block)
{
    return globalBytes(block).value_or(std::span<std::uint8_t>());
}

} // namespace

#endif

int32_t zkxGetLastError()
{
    return lastErrorCode();
}

const char* zkxGetLastErrorText()
{
    return lastErrorText();
}

#ifndef _WIN32

ZkxGlobal zkxGlobalAlloc(size_t size)
{
    return guarded(nullptr, [&] { return globalAlloc(size); });
}

void* zkxGlobalLock(ZkxGlobal block)
{
    return bytesOrNone(block).data();
}

size_t zkxGlobalSize(ZkxGlobal block)
{
    return bytesOrNone(block).size();
}

int32_t zkxGlobalFree(ZkxGlobal block)
{
    return globalFree(block);
}

ZkxBstr zkxSysAllocString(const uint16_t* units)
{
    uint32_t length = 0;
    // Null units leave the length at 0 and are passed on, and the call below answers them with
    // null.
    while (units && units[length] != 0)
        ++length;
    return zkxSysAllocStringLen(units, length);
}

ZkxBstr zkxSysAllocStringLen(const uint16_t* units, uint32_t length)
{
    // Only null units give null here; a length of 0 with a real pointer still asks for a string,
    // an empty one.
    return units ? guarded(nullptr, [&] { return sysAllocString({units, length}); }) : nullptr;
}

uint32_t zkxSysStringLen(ZkxBstr text)
{
    return sysStringLen(text);
}

void zkxSysFreeString(ZkxBstr text)
{
    sysFreeString(text);
}

ZkxWindowHandle zkxCreateWindow(ZkxWindowProcedure procedure, void* context)
{
    return procedure ? guarded(nullptr, [&] { return createWindow(procedure, context); }) : nullptr;
}

int32_t zkxDestroyWindow(ZkxWindowHandle window)
{
    return destroyWindow(window);
}

uint32_t zkxRegisterWindowMessage(const char* name)
{
    return name ? guarded(nullptr, [&] { return registerWindowMessage(name); }) : 0;
}

int32_t zkxSetUserValue(const char* name, const char* text, int32_t scope)
{
    return guarded(nullptr, [&] {
        // Thrown inside the guard, as an exception must not reach a host that calls through a C
        // interface.
        if (!name || (scope != ZKX_SCOPE_PROCESS && scope != ZKX_SCOPE_STORED))
            throw OdError(OdResult::InvalidInput, "a user value needs a name and a scope");
        // Null text is passed on as no value at all, which is kept apart from an empty string.
        setUserValue(name, text ? std::optional<std::string_view>(text) : std::nullopt,
                     scope == ZKX_SCOPE_STORED ? UserValueScope::Stored : UserValueScope::Process);
        return 1;
    });
}

// Returns the size needed with the terminator, or 0 when there is no such value, so an empty value
// gives 1. For "abc" and a buffer of 3, it writes "ab" with its terminator and returns 4; an
// answer above `size` tells the caller that the text was cut.
size_t zkxGetUserValue(const char* name, char* buffer, size_t size)
{
    return guarded(nullptr, [&]() -> size_t {
        std::optional<std::string> text = name ? getUserValue(name) : std::nullopt;
        if (!text)
            return 0;
        // A null buffer or a size of 0 only asks for the length; without the test, size - 1 would
        // wrap round.
        if (buffer && size != 0)
            buffer[text->copy(buffer, size - 1)] = '\0';
        // Taken before the wipe, which is handed the string itself.
        const size_t needed = text->size() + 1;
        wipe(*text);
        return needed;
    });
}

#endif
