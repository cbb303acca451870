#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zkx {

/// A drawing's handle as the stream holds it: most significant byte first, unlike every other number there.
struct DocHandle {
    std::array<std::uint8_t, 8> bytes{};

    static DocHandle fromValue(std::uint64_t value);
    std::uint64_t value() const;
    bool operator==(const DocHandle&) const = default;
};

/// Wraps around. A count below 1 does nothing.
void incrementHandle(DocHandle& handle, std::int64_t count);

/// Reads the last 16 characters as pairs of hexadecimal digits; a pair ends at a character that is no digit.
DocHandle parseHandle(std::string_view text);

/// Two upper-case digits for each byte from the first that is not 0: "02A5", and nothing for the null handle.
std::string formatHandle(const DocHandle& handle);

} // namespace zkx
