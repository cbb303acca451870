/*
 * Writes a new version of a file beside the old one and swaps it in only on commit, so that a
 * failure before then leaves the old file as it was. The constructor checks the target and opens a
 * temporary file in its folder; the destructor removes that file unless commit has cleared its
 * name.
 */
#include "platform/file_replacement.h"

#include <windows.h>

#include <fmt/core.h>

#include <cerrno>
#include <system_error>

namespace zkx {
namespace {

constexpr int kMostTemporaryNames = 1000;

/// File names are the host's ANSI texts.
std::wstring wide(const std::string& path)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), result.data(), length);
    return result;
}

std::string folderOf(const std::string& path)
{
    // The slash is kept, so "a\b.txt" gives "a\", and a bare name gives an empty folder, which
    // means the current one.
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

[[noreturn]] void failWith(DWORD error, const std::string& path)
{
    throw std::system_error(static_cast<int>(error), std::system_category(), path);
}

} // namespace

FileReplacement::FileReplacement(const std::string& path) : path_(path), target_(path)
{
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        failWith(ERROR_ACCESS_DENIED, path);
    // A missing target is fine, as it will be created; another error, such as a missing folder,
    // ends here.
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        failWith(GetLastError(), path);
    createTemporary();
}

FileReplacement::~FileReplacement()
{
    // Closed first, because Windows doesn't delete a file that is still open without delete
    // sharing.
    file_.reset();
    if (!temporary_.empty())
        DeleteFileW(wide(temporary_).c_str());
}

void FileReplacement::commit()
{
    close();
    const std::wstring target = wide(target_);
    const std::wstring temporary = wide(temporary_);
    // ReplaceFileW keeps the old file's attributes and security; it needs an old file.
    const bool replaced =
        GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    // Reached when there is no old file or when ReplaceFileW fails. If the move fails too,
    // temporary_ keeps its name and the destructor cleans up.
    if (!replaced &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failWith(GetLastError(), path_);
    temporary_.clear();
}

void FileReplacement::createTemporary()
{
    // The target's own folder keeps both files on one volume, which ReplaceFileW needs, as does a
    // move without leave to copy.
    const std::string folder = folderOf(target_);
    for (int attempt = 0; attempt < kMostTemporaryNames; ++attempt) {
        std::string name = folder + fmt::format(".zkx-{}-{}.tmp", GetCurrentProcessId(), attempt);
        // CREATE_NEW tests and creates in one step, so a name already taken by another file is
        // never overwritten: the loop tries the next number.
        const HANDLE created =
            CreateFileW(wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE) {
            if (GetLastError() != ERROR_FILE_EXISTS)
                failWith(GetLastError(), path_);
            continue;
        }
        // This handle shares nothing, so the file could not be opened again below while it is
        // held.
        CloseHandle(created);
        temporary_ = std::move(name); // from now on the destructor removes it, whatever fails
        file_.reset(_wfopen(wide(temporary_).c_str(), L"wb"));
        if (!file_)
            fail();
        return;
    }
    failWith(ERROR_FILE_EXISTS, path_);
}

} // namespace zkx
