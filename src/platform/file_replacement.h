#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace zkx {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, CloseFile>;

/// Writes a file so that a failure at any moment leaves the old one as it was: the bytes go to a temporary file in the
/// same folder, which `commit` renames over the target and which is removed otherwise.
///
/// The new file takes the old one's permissions, and a symbolic link keeps pointing at it. A file that may not be
/// written is refused. What is no regular file (a pipe, a device) can't be replaced, and is written directly.
/// Every failure throws std::system_error.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    /// Open for writing until `close` or `commit`.
    std::FILE* file() const { return file_.get(); }
    void write(std::string_view bytes);

    /// Flushes and closes the file, which is where a full disk shows; the target is still the old file. Optional:
    /// `commit` closes a file that is still open. Files that must change together are all closed before the first
    /// commit, so that the only step left to fail is a rename within their folder.
    void close();

    /// Closes the file if need be, and puts it in the target's place.
    void commit();

private:
    void createTemporary();
    [[noreturn]] void fail() const;

    std::string path_;
    std::string target_;
    std::string temporary_;
    FilePtr file_;
    bool closed_ = false;
};

/// Replaces the file at `path` by one that holds `bytes`, as FileReplacement does.
void replaceFile(const std::string& path, std::string_view bytes);

} // namespace zkx
