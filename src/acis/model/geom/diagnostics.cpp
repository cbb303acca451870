#include "acis/model/geom/diagnostics.h"

#include <cstdio>
#include <string>

namespace zkx::sat {

void report(std::string_view line)
{
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void reportError(std::string_view line)
{
    report("*** ERROR: " + std::string(line));
}

} // namespace zkx::sat
