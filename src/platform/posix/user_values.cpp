#include "platform/user_values.h"

#include "platform/ascii.h"
#include "platform/file_replacement.h"
#include "platform/wipe.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace zkx {
namespace {

namespace fs = std::filesystem;

using Values = std::unordered_map<std::string, std::string, HashIgnoreCase, EqualIgnoreCase>;

Values& processValues()
{
    static Values values;
    return values;
}

bool isNeverStored(std::string_view name)
{
    return equalsIgnoreCase(name, kCPass) || equalsIgnoreCase(name, kCurDrawingName);
}

/// Empty for a process that has no home.
fs::path settingsFile()
{
    constexpr std::string_view kFile = "zkxfiles/user-values";
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder == '/')
        return fs::path(folder) / kFile;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / kFile;
    return {};
}

std::vector<std::string> storedLines()
{
    std::vector<std::string> lines;
    std::ifstream file(settingsFile());
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::optional<std::string_view> valueInLine(std::string_view line, std::string_view name)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || !equalsIgnoreCase(trim(line.substr(0, equals)), name))
        return std::nullopt;
    return trim(line.substr(equals + 1));
}

void store(std::string_view name, std::optional<std::string_view> text)
{
    if (name.find_first_of("=\n") != std::string_view::npos || (text && text->find('\n') != std::string_view::npos))
        throw std::invalid_argument(fmt::format("the user value \"{}\" doesn't fit on one line", name));

    std::string contents;
    for (const std::string& line : storedLines()) {
        if (!valueInLine(line, name))
            contents += line + '\n';
    }
    if (text)
        contents += fmt::format("{}={}\n", name, *text);

    const fs::path file = settingsFile();
    fs::create_directories(file.parent_path());
    replaceFile(file, contents);
}

void forgetProcessValue(std::string_view name)
{
    if (const auto found = processValues().find(name); found != processValues().end()) {
        wipe(found->second);
        processValues().erase(found);
    }
}

} // namespace

std::optional<std::string> getUserValue(std::string_view name)
{
    if (const auto found = processValues().find(name); found != processValues().end())
        return found->second;
    if (isNeverStored(name))
        return std::nullopt;
    for (const std::string& line : storedLines()) {
        if (const auto text = valueInLine(line, name))
            return std::string(*text);
    }
    return std::nullopt;
}

void setUserValue(std::string_view name, std::optional<std::string_view> text, UserValueScope scope)
{
    const bool stored = scope == UserValueScope::Stored && !isNeverStored(name);
    if (stored)
        store(name, text);
    forgetProcessValue(name);
    if (!stored && text)
        processValues().emplace(name, *text);
}

} // namespace zkx
