#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/plot/dwf/opcode_stream.h"

namespace zkx::plot::dwf {

enum class FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

/// A font as a stream sets it: heights in stream units, angles in 65,536ths of a turn, the width in 1,024ths of
/// the face's own.
struct StreamFont {
    std::string name; ///< UTF-8.
    FontStyle style = FontStyle::Regular;
    std::int32_t height = 0;
    std::uint16_t rotation = 0;
    std::uint16_t widthScale = 1024;
    std::uint16_t oblique = 0;

    friend bool operator==(const StreamFont&, const StreamFont&) = default;
};

/// Writes the font opcode that turns `current` (none at the start of a stream) into `font`: only the fields that
/// change, and no opcode when none does.
void writeFontChange(OpcodeStream& stream, bool text, const std::optional<StreamFont>& current, const StreamFont& font);

} // namespace zkx::plot::dwf
