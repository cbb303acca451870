#pragma once

#include "kit/base/stream.h"
#include "kit/base/system_services.h"
#include "platform/file_replacement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zkx {

/// What the two file streams share: a name and a length.
class FileStreamBase : public OdStreamBuf {
public:
    std::string fileName() const override { return name_; }
    std::uint64_t length() const override { return length_; }

protected:
    explicit FileStreamBase(std::string name) : name_(std::move(name)) {}

    void setLength(std::uint64_t length) { length_ = length; }

    /// The file's name and the system's text for `errorNumber`.
    std::string describe(int errorNumber) const;

private:
    std::string name_;
    std::uint64_t length_ = 0;
};

/// Reads a file through a cache of eight blocks of 8 KiB, aligned on multiples of their size, of which the least
/// recently used gives way: the kit's seeks back and forth within 64 KiB of a drawing cost no access to the file.
class FileReadStream : public FileStreamBase {
public:
    static constexpr std::size_t kBlockSize = 8192;
    static constexpr std::size_t kSlotCount = 8;

    /// Raises OdError_CantOpenFile for what is no readable regular file, and OdResult::EndOfFile for an empty one.
    /// `DenyReadWrite` and `DenyWrite` open the file for update, which a read-only file refuses.
    explicit FileReadStream(std::string name, FileShare share = FileShare::DenyNone);

    std::uint64_t tell() const override { return blockStart_ + readOffset_; }
    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override;
    /// Copies what the file has of `bytes` before it raises OdResult::EndOfFile for the rest.
    void getBytes(std::span<std::uint8_t> bytes) override;

private:
    /// One block of the file in memory. A slot that is free holds no offset.
    struct Slot {
        std::vector<std::uint8_t> bytes;
        std::optional<std::uint64_t> offset;
        std::size_t length = 0;
        std::int64_t stamp = -1; ///< the use counter at its last use; -1 when never used
    };

    /// Makes the block at `blockStart_` current, from its slot or from the file; false when the file has no byte there.
    bool loadBlock();
    /// Where the block to load goes: the first free slot, else the one least recently used.
    Slot& slotToReplace();
    /// Whether no byte follows the read position; at the end of the current block the next one is loaded.
    bool atEnd();
    void stampCurrent();
    std::size_t remaining() const { return blockLength_ - readOffset_; }

    FilePtr file_;
    std::uint64_t filePosition_ = 0; ///< where the next read of the file starts
    std::uint64_t blockStart_ = 0;   ///< always a multiple of kBlockSize
    std::size_t blockLength_ = 0;    ///< valid bytes of the current block
    std::size_t readOffset_ = 0;     ///< of the read position in the current block
    Slot* current_ = nullptr;
    std::array<Slot, kSlotCount> slots_;
    std::int64_t useCounter_ = 0;
};

/// Leaves the file of that name alone until `close` has succeeded. Failures raise OdError_FileWriteError.
class FileWriteStream : public FileStreamBase {
public:
    /// Raises OdError_CantOpenFile.
    explicit FileWriteStream(std::string name);

    std::uint64_t tell() const override { return position_; }
    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override;
    void putBytes(std::span<const std::uint8_t> bytes) override;
    void close() override;

private:
    std::FILE* openFile() const;

    std::optional<FileReplacement> replacement_;
    std::uint64_t position_ = 0;
};

} // namespace zkx
