#pragma once

#include <cstdint>

namespace zkx {

/// What the host asks of one open.
struct ImportOptions {
    /// The bits of `flags`.
    static constexpr std::uint16_t kRecover = 0x0001;
    static constexpr std::uint16_t kOemTexts = 0x0004;
    static constexpr std::uint16_t kNoModelerEntities = 0x0008;
    static constexpr std::uint16_t kRawTexts = 0x0200;

    /// The bit of `optionWord` that has dimensions arrive as their lines and texts.
    static constexpr std::uint32_t kExplodeDimensions = 0x00020000;

    std::uint16_t flags = 0;
    std::uint32_t optionWord = 0;

    bool has(std::uint16_t flag) const { return (flags & flag) != 0; }

    /// Hosts rely on this being so for no flags at all, and not for any other flag alone.
    bool recoversNames() const { return flags == 0 || has(kRecover); }
};

} // namespace zkx
