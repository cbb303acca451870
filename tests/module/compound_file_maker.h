#pragma once

#include <string>
#include <string_view>

namespace zkx {

/// The bytes of a compound file whose root holds one stream, made by the system's own writer of them. The name is
/// Latin-1 on Windows and UTF-8 elsewhere.
std::string compoundFile(const char* streamName, std::string_view contents);

} // namespace zkx
