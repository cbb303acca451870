#include "kit/base/memory_stream.h"

#include <algorithm>

namespace zkx {

std::uint64_t OdMemoryStream::seek(std::int64_t offset, SeekOrigin origin)
{
    return position_ = seekTarget(offset, origin);
}

void OdMemoryStream::getBytes(std::span<std::uint8_t> bytes)
{
    if (bytes.size() > buffer_.size() - position_)
        throw OdError(OdResult::EndOfFile);
    std::copy_n(buffer_.data() + position_, bytes.size(), bytes.begin());
    position_ += bytes.size();
}

void OdMemoryStream::putBytes(std::span<const std::uint8_t> bytes)
{
    buffer_.resize(std::max(buffer_.size(), position_ + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer_.data() + position_);
    position_ += bytes.size();
}

ByteBuffer OdMemoryStream::takeBytes()
{
    position_ = 0;
    return std::move(buffer_);
}

} // namespace zkx
