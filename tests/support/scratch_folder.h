#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zkx::test {

inline std::string contentsOf(const std::string& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

/// An empty folder for one test. On Linux it is also made the place of the stored user values, so that the real
/// user's are neither read nor changed. On Windows, where the tests run in a Wine prefix of their own for that, the
/// user values are emptied when it is made and when it goes, as they would be with a folder.
class ScratchFolder {
public:
    ScratchFolder()
    {
#ifdef _WIN32
        static int made = 0;
        path_ = (std::filesystem::temp_directory_path() /
                 ("zkx-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made)))
                    .string();
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
        forgetUserValues();
#else
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("no scratch folder");
        setenv("XDG_CONFIG_HOME", path_.c_str(), /*overwrite*/ 1);
#endif
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::filesystem::remove_all(path_);
#ifdef _WIN32
        forgetUserValues();
#endif
    }

    std::string path(const std::string& name) const { return path_ + "/" + name; }
    std::string read(const std::string& name) const { return contentsOf(path(name)); }

    /// Answers the file's path.
    std::string write(const std::string& name, std::string_view bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    /// What it holds, in order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
#ifdef _WIN32
    static void forgetUserValues() { RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Zelkor\\UserValues"); }
#endif

    std::string path_ = (std::filesystem::temp_directory_path() / "zkx-test-XXXXXX").string();
};

} // namespace zkx::test
