#include "module/services/file_streams.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace zkx {
namespace {

// Where the system has it, a file is not inherited by the programs that the host starts.
#ifdef _WIN32
constexpr const char* kReadMode = "rb";
constexpr const char* kUpdateMode = "r+b";
#else
constexpr const char* kReadMode = "rbe";
constexpr const char* kUpdateMode = "r+be";
#endif

} // namespace

bool FileStreamBase::moveTo(std::FILE* file, std::uint64_t position)
{
    if (position != position_ && fseeko(file, static_cast<off_t>(position), SEEK_SET) != 0)
        return false;
    position_ = position;
    return true;
}

void FileStreamBase::advance(std::uint64_t count)
{
    position_ += count;
    length_ = std::max(length_, position_);
}

std::string FileStreamBase::describe(int errorNumber) const
{
    return fmt::format("{}: {}", name_, std::generic_category().message(errorNumber));
}

FileReadStream::FileReadStream(std::string name, FileShare share) : FileStreamBase(std::move(name))
{
    // Looked at before it is opened, since opening a pipe that a drawing names would wait for ever.
    struct stat status{};
    if (stat(fileName().c_str(), &status) != 0)
        throw OdError_CantOpenFile(describe(errno));
    if (!S_ISREG(status.st_mode))
        throw OdError_CantOpenFile(fileName() + ": not a regular file");

    const bool needsWriteAccess = share == FileShare::DenyReadWrite || share == FileShare::DenyWrite;
    file_.reset(std::fopen(fileName().c_str(), needsWriteAccess ? kUpdateMode : kReadMode));
    if (!file_)
        throw OdError_CantOpenFile(describe(errno));
    if (status.st_size == 0)
        throw OdError(OdResult::EndOfFile, fileName() + ": the file is empty");
    setLength(static_cast<std::uint64_t>(status.st_size));
}

std::uint64_t FileReadStream::seek(std::int64_t offset, SeekOrigin origin)
{
    if (!moveTo(file_.get(), seekTarget(offset, origin)))
        throw OdError(OdResult::FileInternalError, describe(errno));
    return tell();
}

void FileReadStream::getBytes(std::span<std::uint8_t> bytes)
{
    if (bytes.empty())
        return;
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file_.get());
    advance(read);
    if (read == bytes.size())
        return;
    if (std::ferror(file_.get()))
        throw OdError(OdResult::FileInternalError, describe(errno));
    throw OdError(OdResult::EndOfFile, fileName());
}

FileWriteStream::FileWriteStream(std::string name) : FileStreamBase(std::move(name))
{
    try {
        replacement_.emplace(fileName());
    } catch (const std::system_error& error) {
        throw OdError_CantOpenFile(describe(error.code().value()));
    }
}

std::uint64_t FileWriteStream::seek(std::int64_t offset, SeekOrigin origin)
{
    // As fseek does: a position past the end is allowed, and the bytes up to what is written there read as zeros.
    const auto base = static_cast<std::int64_t>(origin == SeekOrigin::Start     ? 0
                                                : origin == SeekOrigin::Current ? tell()
                                                                                : length());
    const std::int64_t target = origin == SeekOrigin::End ? base - offset : base + offset;
    if (target < 0)
        throw OdError_FileWriteError(fmt::format("{}: a position before the start of the file", fileName()));
    if (!moveTo(openFile(), static_cast<std::uint64_t>(target)))
        throw OdError_FileWriteError(describe(errno));
    return tell();
}

void FileWriteStream::putBytes(std::span<const std::uint8_t> bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), openFile()) != bytes.size())
        throw OdError_FileWriteError(describe(errno));
    advance(bytes.size());
}

void FileWriteStream::close()
{
    if (!replacement_)
        return;
    try {
        replacement_->commit();
        replacement_.reset();
    } catch (const std::system_error& error) {
        replacement_.reset();
        throw OdError_FileWriteError(describe(error.code().value()));
    }
}

std::FILE* FileWriteStream::openFile() const
{
    if (!replacement_)
        throw OdError_FileWriteError(describe(EBADF));
    return replacement_->file();
}

} // namespace zkx
