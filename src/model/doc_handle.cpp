/*
 * Converts handles between a 64-bit number, bytes with the most significant first, and hexadecimal
 * text.
 */
#include "model/doc_handle.h"

#include "platform/ascii.h"

#include <fmt/core.h>

namespace zkx {

DocHandle DocHandle::fromValue(std::uint64_t value)
{
    DocHandle handle;
    // Fills from the last byte backwards: 0x1A2 ends in 01 A2, with zeros before it.
    for (auto byte = handle.bytes.rbegin(); byte != handle.bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<std::uint8_t>(value);
    return handle;
}

std::uint64_t DocHandle::value() const
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

void incrementHandle(DocHandle& handle, std::int64_t count)
{
    // A zero or negative count leaves the handle as it is.
    if (count > 0)
        handle = DocHandle::fromValue(handle.value() + static_cast<std::uint64_t>(count));
}

DocHandle parseHandle(std::string_view text)
{
    DocHandle handle;
    // Takes pairs of digits from the end, so an odd number of them works: "1A2" gives A2, then 1.
    // Digits beyond the handle's size are dropped from the front.
    for (auto byte = handle.bytes.rbegin(); byte != handle.bytes.rend() && !text.empty(); ++byte) {
        const std::size_t digits = std::min<std::size_t>(text.size(), 2);
        *byte = static_cast<std::uint8_t>(leadingHexValue(text.substr(text.size() - digits)));
        text.remove_suffix(digits);
    }
    return handle;
}

std::string formatHandle(const DocHandle& handle)
{
    std::string text;
    for (const std::uint8_t byte : handle.bytes) {
        // Skips leading zero bytes but keeps later ones: 0x10000 becomes "010000", and a zero
        // handle an empty text.
        if (byte != 0 || !text.empty())
            text += fmt::format("{:02X}", byte);
    }
    return text;
}

} // namespace zkx
