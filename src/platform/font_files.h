#pragma once

#include <string>
#include <string_view>

/// Where the system keeps the files of its fonts.
namespace zkx {

/// The path of the installed font file of that bare name, in any case; empty when there is none.
std::string fontFilePath(std::string_view fileName);

/// The path of the file of the face in that style, else of the system's usual face; empty when there is none.
std::string fontFileOfFamily(const std::string& family, bool bold, bool italic);

} // namespace zkx
