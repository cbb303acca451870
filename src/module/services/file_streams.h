#pragma once

#include "kit/base/stream.h"
#include "kit/base/system_services.h"
#include "platform/file_replacement.h"

#include <optional>
#include <string>

namespace zkx {

/// What the two file streams share: a name, a length, and a position in a C stream.
class FileStreamBase : public OdStreamBuf {
public:
    std::string fileName() const override { return name_; }
    std::uint64_t length() const override { return length_; }
    std::uint64_t tell() const override { return position_; }

protected:
    explicit FileStreamBase(std::string name) : name_(std::move(name)) {}

    /// False, with the position unchanged, when the system refuses.
    bool moveTo(std::FILE* file, std::uint64_t position);
    void advance(std::uint64_t count);
    void setLength(std::uint64_t length) { length_ = length; }

    /// The file's name and the system's text for `errorNumber`.
    std::string describe(int errorNumber) const;

private:
    std::string name_;
    std::uint64_t length_ = 0;
    std::uint64_t position_ = 0;
};

class FileReadStream : public FileStreamBase {
public:
    /// Raises OdError_CantOpenFile for what is no readable regular file, and OdResult::EndOfFile for an empty one.
    explicit FileReadStream(std::string name, FileShare share = FileShare::DenyNone);

    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override;
    void getBytes(std::span<std::uint8_t> bytes) override;

private:
    FilePtr file_;
};

/// Leaves the file of that name alone until `close` has succeeded. Failures raise OdError_FileWriteError.
class FileWriteStream : public FileStreamBase {
public:
    /// Raises OdError_CantOpenFile.
    explicit FileWriteStream(std::string name);

    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override;
    void putBytes(std::span<const std::uint8_t> bytes) override;
    void close() override;

private:
    std::FILE* openFile() const;

    std::optional<FileReplacement> replacement_;
};

} // namespace zkx
