#pragma once

#include "kit/db/header_variables.h"
#include "kit/db/view.h"
#include "kit/dwg/legacy/file_layout.h"

/// The header variables of a file before R13, as the file holds them: references are indexes and names, and the view
/// of the screen is here rather than in a table.
namespace zkx::dwg::legacy {

/// Index values that name no record.
inline constexpr std::int16_t kLinetypeByLayer = 256, kLinetypeByBlock = 255;
inline constexpr std::int16_t kLinetypeByLayerR12 = 32767, kLinetypeByBlockR12 = 32766;

/// The UCS icon's two switches, as one word: 1 on, 2 at the origin.
template <class Io> void transferIcon(Io& io, auto& aids)
{
    constexpr std::int16_t kIconOn = 1, kIconAtOrigin = 2;
    std::int16_t icon = (aids.isIconOn ? kIconOn : 0) | (aids.isIconAtOrigin ? kIconAtOrigin : 0);
    io.int16(icon);
    if constexpr (Io::kReading) {
        aids.isIconOn = icon & kIconOn;
        aids.isIconAtOrigin = icon & kIconAtOrigin;
    }
}

struct HeaderImage {
    HeaderVariables variables;

    /// Before R10, the records of the entities and blocks, at the place where PLINEGEN is later.
    std::int16_t recordCount = 0;
    std::int16_t layer = 0;
    std::int16_t textStyle = 0;
    std::int16_t linetype = kLinetypeByLayer;
    std::int16_t color = OdCmColor::kByLayer;
    std::int16_t ucs = -1;
    std::int16_t paperUcs = -1;
    std::int16_t dimStyle = -1;
    std::int16_t dimensionLineColor = 0, extensionLineColor = 0, dimensionTextColor = 0;
    OdString dimensionArrow, firstArrow, secondArrow;

    /// The screen's view, which from R10 on the viewport "*ACTIVE" keeps as well.
    OdDbView view;
    OdDbDrawingAids aids;
    double aspect = 1; ///< width / height

    std::int16_t handling = 0;
    std::uint64_t handseed = 0;
    std::int16_t codePage = 0;
    bool hasPaperViewport = false;
};

/// Reads the variables that `head.variableCount` has, from kVariablesStart on, and the table pointers among them.
void readVariables(ByteReader& in, FileHead& head, HeaderImage& image);

/// Writes all that the head's version has.
void writeVariables(ByteWriter& out, const FileHead& head, const HeaderImage& image);

} // namespace zkx::dwg::legacy
