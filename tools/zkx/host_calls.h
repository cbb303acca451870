#pragma once

#include "zkxfiles/zkxfiles.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

/// What the command asks of the platform beside the entry points: on Linux the library's own platform calls, on
/// Windows the system's.
namespace zkx::cli {

/// The bytes of a block that an entry point answered, and its end.
std::string_view blockBytes(ZkxGlobal block);
void freeBlock(ZkxGlobal block);

using MessageReceiver = std::intptr_t (*)(void* context, std::uint32_t message, std::uintptr_t first,
                                          std::intptr_t second);

std::uint32_t registerMessage(const char* name);
ZkxWindowHandle createMessageWindow(MessageReceiver receiver, void* context);
void destroyMessageWindow(ZkxWindowHandle window);

/// Sets a user value for this run of the command only. False when it can't be set.
bool setUserValueForThisRun(const char* name, const char* text);
/// Empty when there is no such value.
std::string userValue(const char* name);

bool isTerminal(std::FILE* stream);

/// Empty when the user interrupts, or when standard input is no terminal.
std::string readLineWithoutEcho(const std::string& prompt);

} // namespace zkx::cli
