#pragma once

#include "kit/base/array.h"
#include "kit/base/rx_object.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zkx {

/// From `End`, the offset counts backwards.
enum class SeekOrigin { Start, Current, End };

/// A stream of bytes. Positions 0 to `length` are valid; reading or seeking beyond raises OdResult::EndOfFile.
/// What a stream can't do (a file is open for reading or for writing) raises OdResult::NotApplicable.
class OdStreamBuf : public OdRxDerived<OdStreamBuf> {
public:
    static constexpr std::string_view kClassName = "OdStreamBuf";

    virtual std::string fileName() const { return {}; }
    virtual std::uint64_t length() const = 0;
    virtual std::uint64_t tell() const = 0;
    virtual std::uint64_t bytesLeft() const { return length() - tell(); }
    bool isEof() const { return bytesLeft() == 0; }

    /// Answers the new position.
    virtual std::uint64_t seek(std::int64_t offset, SeekOrigin origin) = 0;
    void rewind() { seek(0, SeekOrigin::Start); }

    virtual void getBytes(std::span<std::uint8_t> bytes);
    std::uint8_t getByte();

    /// All from the position to the end.
    OdBinaryData getRest();

    virtual void putBytes(std::span<const std::uint8_t> bytes);
    void putByte(std::uint8_t byte) { putBytes({&byte, 1}); }
    void putText(std::string_view text);

    /// Whoever created a file for writing ends with this call, which raises OdResult::FileWriteError unless every byte
    /// arrived. Only then does the file take the place of an older one: released unclosed, it is thrown away.
    virtual void close() {}

protected:
    /// The position that `seek` is asked for, checked against the length.
    std::uint64_t seekTarget(std::int64_t offset, SeekOrigin origin) const;
};

using OdStreamBufPtr = OdSmartPtr<OdStreamBuf>;

inline std::span<const std::uint8_t> asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace zkx
