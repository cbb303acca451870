#include "module/services/ole_storage.h"

#include "module/services/compound_file.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zkx {
namespace {

constexpr std::int64_t kCompoundFileOffset = 128;
constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

/// A stream of a compound file, over a copy of its bytes, as a COM stream is read: it tells what was asked of it, while
/// its data has a position of its own, which only what it delivered moves.
class ComStreamBuf : public OdStreamBuf {
public:
    ComStreamBuf(OdBinaryData bytes, std::uint64_t startOffset) : bytes_(std::move(bytes))
    {
        if (!bytes_.empty())
            dataPosition_ = position_ = startOffset;
    }

    std::uint64_t length() const override { return bytesLeft(); }
    std::uint64_t tell() const override { return position_; }
    std::uint64_t bytesLeft() const override
    {
        return bytes_.size() - std::min<std::uint64_t>(dataPosition_, bytes_.size());
    }

    /// From the end the offset is added. What comes before the start is refused, and the position stays.
    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override
    {
        const std::uint64_t base = origin == SeekOrigin::Start     ? 0
                                   : origin == SeekOrigin::Current ? dataPosition_
                                                                   : bytes_.size();
        const auto target = static_cast<std::int64_t>(base + static_cast<std::uint64_t>(offset));
        if (target >= 0 && !bytes_.empty())
            dataPosition_ = position_ = static_cast<std::uint64_t>(target);
        return position_;
    }

    /// Beyond the end of the data the bytes are zeros.
    void getBytes(std::span<std::uint8_t> bytes) override
    {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), bytesLeft()));
        const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(bytes_.size() - bytesLeft());
        std::fill(std::copy_n(start, count, bytes.begin()), bytes.end(), 0);
        dataPosition_ += count;
        position_ += bytes.size();
    }

private:
    OdBinaryData bytes_;
    std::uint64_t dataPosition_ = 0; ///< where the next byte comes from
    std::uint64_t position_ = 0;     ///< what `tell` answers: moved by each read as far as it asked
};

/// A stream over `bytes`, which are empty where there is no such stream, from `startOffset` on.
OdStreamBufPtr createComStreamBuf(OdBinaryData bytes, std::uint32_t startOffset)
{
    return OdSmartPtr<ComStreamBuf>::make(std::move(bytes), startOffset);
}

class OleStorage : public OdOleStorage {
public:
    OleStorage() = default;

    explicit OleStorage(OdBinaryData compoundFile) : file_(std::in_place, std::move(compoundFile)) {}

    OdStreamBufPtr openStream(std::string_view name, std::uint32_t startOffset) override
    {
        return createComStreamBuf(file_ ? file_->streamContents(name) : OdBinaryData(), startOffset);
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
