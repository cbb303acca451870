#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zkx {

/// The releases of the drawing formats, by the numbers that hosts know. They compare in order of age.
enum class OdDwgVersion : std::int16_t {
    R2_10 = 7, ///< and all that is older; read from DXF only
    R2_5 = 9,
    R2_6 = 10,
    R9 = 11,
    R10 = 13,
    R12 = 16,
    R13 = 19,
    R14Interim = 20,
    R14 = 21,
    R2000Interim = 22,
    R2000 = 23,
    R2004 = 24, ///< also what a later DXF reports
};

/// The version that a host means by `number`: 24 and above are R2004. Nothing for a number that can't be written.
std::optional<OdDwgVersion> writableVersion(int number);

/// "AC1015".
std::string_view headerCode(OdDwgVersion version);

/// Nothing for a code that is none of the above, such as a later release's.
std::optional<OdDwgVersion> versionOfHeaderCode(std::string_view code);

/// The release whose layout a version has: itself, except for the two interim numbers.
OdDwgVersion layoutVersion(OdDwgVersion version);

} // namespace zkx
