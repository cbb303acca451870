/*
 * Gives a byte stream its shared helpers and the defaults that a derived stream overrides. Reading
 * one byte or the rest goes through `getBytes` and text goes through `putBytes`, both of which
 * raise an error until overridden.
 */
#include "kit/base/stream.h"

namespace zkx {

void OdStreamBuf::getBytes(std::span<std::uint8_t>)
{
    throw OdError(OdResult::NotApplicable, "the stream is not open for reading");
}

std::uint8_t OdStreamBuf::getByte()
{
    std::uint8_t byte = 0;
    getBytes({&byte, 1});
    return byte;
}

OdBinaryData OdStreamBuf::getRest()
{
    OdBinaryData bytes(bytesLeft());
    getBytes(bytes);
    return bytes;
}

void OdStreamBuf::putBytes(std::span<const std::uint8_t>)
{
    throw OdError(OdResult::NotApplicable, "the stream is not open for writing");
}

void OdStreamBuf::putText(std::string_view text)
{
    putBytes(asBytes(text));
}

std::uint64_t OdStreamBuf::seekTarget(std::int64_t offset, SeekOrigin origin) const
{
    // In unsigned arithmetic a position before the start wraps round to one far beyond the end.
    const auto step = static_cast<std::uint64_t>(offset);
    // With a length of 10, offset 3 from `End` gives 7, while offset 11 wraps round and is refused
    // below. A target equal to the length passes.
    const std::uint64_t target = origin == SeekOrigin::Start     ? step
                                 : origin == SeekOrigin::Current ? tell() + step
                                                                 : length() - step;
    if (target > length())
        throw OdError(OdResult::EndOfFile, fileName());
    return target;
}

} // namespace zkx
