#pragma once

#include <string_view>

namespace zkx::sat {

/// Writes one line to the standard error stream. Every diagnostic of the B-rep model goes through here.
void report(std::string_view line);

/// As `report`, opened by "*** ERROR: ".
void reportError(std::string_view line);

} // namespace zkx::sat
