#pragma once

#include <string_view>

namespace zkx::sat {

/// Writes one line to the standard error stream. Every diagnostic of the B-rep model goes through here or through
/// `reportOnOutput`.
void report(std::string_view line);

/// As `report`, to the standard output stream: for the few complaints that have always been written there.
void reportOnOutput(std::string_view line);

/// As `report`, opened by "*** ERROR: ".
void reportError(std::string_view line);

} // namespace zkx::sat
