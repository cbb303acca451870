#pragma once

#include "kit/db/entities/text.h"
#include "kit/shapes/text/mtext_layout.h"

namespace zkx {

/// The font and distortions of a text style; the standard style's when `style` is not valid.
OdGiTextStyle resolveTextStyle(OdDbObjectId style, const OdDbDatabase* database);

/// Where a single-line text starts, in its plane, and how it looks.
struct TextPlacement {
    OdGePoint3d position;
    double rotation = 0.0;
    OdGiTextStyle style;
};

/// Places `shown` by the justification of `text`, as measured in the font at hand. An aligned text takes its height,
/// and a fitted one its width factor, from the distance of its two points.
TextPlacement placeText(const TextFields& text, std::string_view shown, const OdDbDatabase* database);

/// Sets the contents of a multiline text in its frame, at its height, in its style; a style that runs backward,
/// upside down or vertically is set upright.
MTextLayout layOutMText(const MTextFields& text, const OdDbDatabase* database);
/// The same, handed to `pieces` as `layOutMText` of the contents does.
void layOutMText(const MTextFields& text, const OdDbDatabase* database, MTextPieces& pieces);

/// From the coordinates of a plane whose x axis is as near to `direction` as it can be, to the world.
OdGeMatrix3d textFrame(const OdGePoint3d& origin, const OdGeVector3d& normal, const OdGeVector3d& direction);

} // namespace zkx
