#pragma once

#include "platform/exchange_archive.h"
#include "platform/standard_palette.h"

#include <array>
#include <cstdint>

namespace zkx {

/// What the colour indices look like.
struct DocPalette {
    std::array<std::uint32_t, 256> colors = kStandardPalette; ///< 0x00BBGGRR

    void Reset() { *this = {}; }
    void Serialize(ExchangeArchive& archive) { archive.transfer(colors); }
};

} // namespace zkx
