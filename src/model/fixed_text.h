#pragma once

#include "platform/ascii.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zkx {

/// A text field of `Size` bytes in a record that the stream carries raw: zero-terminated and zero-padded.
template <std::size_t Size> class FixedText {
public:
    static constexpr std::size_t kMaxLength = Size - 1;

    constexpr FixedText() = default;

    /// What does not fit is cut off.
    constexpr FixedText(std::string_view text) { std::ranges::copy(text.substr(0, kMaxLength), bytes_.begin()); }

    /// Ends before the field's last byte, even when a loaded field has no terminator.
    constexpr std::string_view view() const { return upToTerminator({bytes_.data(), kMaxLength}); }

private:
    std::array<char, Size> bytes_{};
};

} // namespace zkx
