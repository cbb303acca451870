#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A drawing stores its preview as a bitmap: a BMP file without the 14-byte file header.
namespace zkx::cli {

/// Nothing when the bitmap ends before its pixels begin.
std::optional<std::string> bmpFileOfBitmap(std::string_view bitmap);

/// Throws when the file can't be read or is no BMP file.
std::string readBitmapOfBmpFile(const std::string& path);

} // namespace zkx::cli
