#pragma once

#include "kit/base/stream.h"
#include "platform/byte_buffer.h"

namespace zkx {

/// A stream over bytes of its own, for reading and writing.
class OdMemoryStream : public OdRxDerived<OdMemoryStream, OdStreamBuf> {
public:
    static constexpr std::string_view kClassName = "OdMemoryStream";

    OdMemoryStream() = default;

    /// Holds a copy of `bytes`, and stands at their start.
    explicit OdMemoryStream(std::span<const std::uint8_t> bytes) : buffer_(bytes) {}

    std::uint64_t length() const override { return buffer_.size(); }
    std::uint64_t tell() const override { return position_; }
    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override;
    void getBytes(std::span<std::uint8_t> bytes) override;
    void putBytes(std::span<const std::uint8_t> bytes) override;

    /// Room for `capacity` bytes in all, so that writing up to there moves nothing.
    void reserve(std::size_t capacity) { buffer_.reserve(capacity); }

    /// All that it holds, valid until the next write.
    std::span<const std::uint8_t> bytes() const { return buffer_.bytes(); }

    /// Hands the bytes over without a copy, and is empty afterwards.
    ByteBuffer takeBytes();

private:
    ByteBuffer buffer_;
    std::size_t position_ = 0;
};

} // namespace zkx
