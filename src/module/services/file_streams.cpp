#include "module/services/file_streams.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

/// The C runtime's own buffer under the block cache.
constexpr std::size_t kRuntimeBufferSize = 8192;

bool seekFile(std::FILE* file, std::uint64_t position)
{
    return fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
}

} // namespace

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
    std::setvbuf(file_.get(), nullptr, _IOFBF, kRuntimeBufferSize);
    if (status.st_size == 0)
        throw OdError(OdResult::EndOfFile, fileName() + ": the file is empty");
    setLength(static_cast<std::uint64_t>(status.st_size));
    seek(0, SeekOrigin::Start);
}

std::uint64_t FileReadStream::seek(std::int64_t offset, SeekOrigin origin)
{
    const std::uint64_t target = seekTarget(offset, origin);
    if (target < blockStart_ || target >= blockStart_ + blockLength_) {
        blockStart_ = target - target % kBlockSize;
        // The end of a file whose length is a multiple of the block's is a position too, in a block that is empty.
        if (!loadBlock() && target != length()) {
            readOffset_ = 0;
            throw OdError(OdResult::EndOfFile, fileName());
        }
    }
    readOffset_ = static_cast<std::size_t>(target - blockStart_);
    return target;
}

void FileReadStream::getBytes(std::span<std::uint8_t> bytes)
{
    if (bytes.empty())
        return;
    stampCurrent();
    while (!atEnd()) {
        const std::size_t count = std::min(remaining(), bytes.size());
        std::memcpy(bytes.data(), current_->bytes.data() + readOffset_, count);
        readOffset_ += count;
        bytes = bytes.subspan(count);
        if (bytes.empty())
            return;
    }
    throw OdError(OdResult::EndOfFile, fileName());
}

bool FileReadStream::loadBlock()
{
    const auto cached = std::ranges::find(slots_, std::optional(blockStart_), &Slot::offset);
    if (cached != slots_.end()) {
        current_ = &*cached;
        blockLength_ = cached->length;
        readOffset_ = 0;
        stampCurrent();
        return true;
    }

    Slot& slot = slotToReplace();
    if (filePosition_ != blockStart_ && !seekFile(file_.get(), blockStart_))
        throw OdError(OdResult::FileInternalError, describe(errno));
    slot.bytes.resize(kBlockSize);
    const std::size_t read = std::fread(slot.bytes.data(), 1, kBlockSize, file_.get());
    filePosition_ = blockStart_ + read;
    blockLength_ = read;
    readOffset_ = 0;
    if (read == 0) {
        if (std::ferror(file_.get()))
            throw OdError(OdResult::FileInternalError, describe(errno));
        return false;
    }
    slot.offset = blockStart_;
    slot.length = read;
    current_ = &slot;
    stampCurrent();
    return true;
}

FileReadStream::Slot& FileReadStream::slotToReplace()
{
    const auto free = std::ranges::find(slots_, std::optional<std::uint64_t>(), &Slot::offset);
    if (free != slots_.end())
        return *free;
    // The first of equal stamps; a slot never used counts as used at the start.
    return *std::ranges::min_element(slots_, {},
                                     [](const Slot& slot) { return std::max<std::int64_t>(slot.stamp, 0); });
}

bool FileReadStream::atEnd()
{
    if (remaining() > 0)
        return false;
    blockStart_ += blockLength_;
    return !loadBlock();
}

void FileReadStream::stampCurrent()
{
    if (current_)
        current_->stamp = useCounter_++;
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
    const auto position = static_cast<std::uint64_t>(target);
    if (position != position_ && !seekFile(openFile(), position))
        throw OdError_FileWriteError(describe(errno));
    position_ = position;
    return position_;
}

void FileWriteStream::putBytes(std::span<const std::uint8_t> bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), openFile()) != bytes.size())
        throw OdError_FileWriteError(describe(errno));
    position_ += bytes.size();
    setLength(std::max(length(), position_));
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
