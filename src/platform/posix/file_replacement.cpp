#include "platform/file_replacement.h"

#include <fmt/core.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>

namespace zkx {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;
constexpr int kMostTemporaryNames = 1000;
constexpr mode_t kPermissionBits = 0777;

/// The end of a chain of symbolic links, which need not exist yet.
fs::path followLinks(fs::path path)
{
    for (int links = 0; links < kMostLinks && fs::is_symlink(path); ++links)
        path = path.parent_path() / fs::read_symlink(path);
    return path;
}

/// As far as we are allowed to: only a privileged process gives a file away, and some file systems have no modes.
void copyOwnerAndMode(const struct stat& old, std::FILE* file)
{
    constexpr auto kSameOwner = static_cast<uid_t>(-1);
    if (fchown(fileno(file), old.st_uid, old.st_gid) != 0)
        std::ignore = fchown(fileno(file), kSameOwner, old.st_gid);
    std::ignore = fchmod(fileno(file), old.st_mode & kPermissionBits);
}

} // namespace

FileReplacement::FileReplacement(const std::string& path) : path_(path)
{
    struct stat old{};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists ? access(path.c_str(), W_OK) != 0 : errno != ENOENT)
        fail();

    if (exists && !S_ISREG(old.st_mode)) {
        file_.reset(std::fopen(path.c_str(), "wbe"));
        if (!file_)
            fail();
        return;
    }
    target_ = followLinks(path);
    createTemporary();
    if (exists)
        copyOwnerAndMode(old, file_.get());
}

FileReplacement::~FileReplacement()
{
    if (!temporary_.empty())
        std::remove(temporary_.c_str());
}

void FileReplacement::commit()
{
    close();
    if (!temporary_.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail();
    temporary_.clear();
}

void FileReplacement::createTemporary()
{
    const fs::path folder = fs::path(target_).parent_path();
    for (int attempt = 0; attempt < kMostTemporaryNames; ++attempt) {
        std::string name = folder / fmt::format(".zkx-{}-{}.tmp", getpid(), attempt);
        file_.reset(std::fopen(name.c_str(), "wbxe"));
        if (file_) {
            temporary_ = std::move(name);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    fail();
}

} // namespace zkx
