/*
 * Writes the diagnostics of the model, each as a line of its own on one of the two standard
 * streams.
 */
#include "acis/model/geom/diagnostics.h"

#include <cstdio>
#include <string>

namespace zkx::sat {

namespace {

void writeLine(std::string_view line, std::FILE* stream)
{
    // Joined first, so that text and newline go out in one write.
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

void report(std::string_view line)
{
    writeLine(line, stderr);
}

void reportOnOutput(std::string_view line)
{
    writeLine(line, stdout);
}

void reportError(std::string_view line)
{
    report("*** ERROR: " + std::string(line));
}

} // namespace zkx::sat
