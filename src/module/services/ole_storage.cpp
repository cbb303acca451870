#include "module/services/ole_storage.h"

#include "module/services/compound_file.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zkx {
namespace {

constexpr std::int64_t kCompoundFileOffset = 128;
constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

class ComStreamBuf : public OdStreamBuf {
public:
    ComStreamBuf(OdBinaryData bytes, std::uint64_t position) : bytes_(std::move(bytes))
    {
        position_ = bytes_.empty() ? 0 : position;
    }

    std::uint64_t length() const override { return bytesLeft(); }
    std::uint64_t tell() const override { return position_; }
    std::uint64_t bytesLeft() const override { return bytes_.size() - std::min(position_, bytes_.size()); }

    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override
    {
        const std::uint64_t base = origin == SeekOrigin::Start     ? 0
                                   : origin == SeekOrigin::Current ? position_
                                                                   : bytes_.size();
        const auto target = static_cast<std::int64_t>(base + static_cast<std::uint64_t>(offset));
        if (target >= 0 && !bytes_.empty())
            position_ = static_cast<std::size_t>(target);
        return position_;
    }

    void getBytes(std::span<std::uint8_t> bytes) override
    {
        const std::size_t left = bytesLeft();
        const std::size_t count = std::min(bytes.size(), left);
        std::fill(std::copy_n(std::span(bytes_).last(left).begin(), count, bytes.begin()), bytes.end(), 0);
        position_ += count;
    }

private:
    OdBinaryData bytes_;
    std::size_t position_ = 0;
};

class OleStorage : public OdOleStorage {
public:
    OleStorage() = default;

    explicit OleStorage(OdBinaryData compoundFile) : file_(std::in_place, std::move(compoundFile)) {}

    OdStreamBufPtr openStream(std::string_view name, std::uint32_t startOffset) override
    {
        return OdSmartPtr<ComStreamBuf>::make(file_ ? file_->streamContents(name) : OdBinaryData(), startOffset);
    }

private:
    std::optional<CompoundFile> file_;
};

} // namespace

bool hasOleSignatureAt128(OdStreamBuf& stream)
{
    std::array<std::uint8_t, kSignature.size()> found{};
    if (stream.length() >= kCompoundFileOffset + found.size()) {
        stream.seek(kCompoundFileOffset, SeekOrigin::Start);
        stream.getBytes(found);
    }
    stream.rewind();
    return found == kSignature;
}

OdSmartPtr<OdOleStorage> createOleStorage(OdStreamBuf& stream)
{
    if (!hasOleSignatureAt128(stream))
        return OdSmartPtr<OleStorage>::make();
    stream.seek(kCompoundFileOffset, SeekOrigin::Start);
    return OdSmartPtr<OleStorage>::make(stream.getRest());
}

} // namespace zkx
