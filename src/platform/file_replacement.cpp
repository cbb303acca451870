#include "platform/file_replacement.h"

#include <cerrno>
#include <system_error>

namespace zkx {

void FileReplacement::write(std::string_view bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        fail();
}

void FileReplacement::close()
{
    if (closed_)
        return;
    errno = EIO; // for an earlier write whose failure was not looked at, or a close that failed before
    if (!file_)
        fail();
    const bool failed = std::ferror(file_.get()) != 0;
    if (std::fclose(file_.release()) != 0 || failed)
        fail();
    closed_ = true;
}

void FileReplacement::fail() const
{
    throw std::system_error(errno, std::generic_category(), path_);
}

void replaceFile(const std::string& path, std::string_view bytes)
{
    FileReplacement replacement(path);
    replacement.write(bytes);
    replacement.commit();
}

} // namespace zkx
