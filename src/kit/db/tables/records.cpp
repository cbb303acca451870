/*
 * Converts text styles to and from OdGiTextStyle. File names, sizes and most switches sit in the
 * record's fields, but the typeface and its traits live in extended data: a string, then one
 * integer that packs the rest. font unpacks what setFont packs, so a change to the layout of the
 * bits must be made in both.
 */
#include "kit/db/tables/records.h"

namespace zkx {
namespace {

// Bits 24 and 25, clear of the two low bytes that hold the character set and the pitch and family.
constexpr std::int32_t kItalic = 0x1000000, kBold = 0x2000000;

} // namespace

OdDbFont OdDbTextStyleTableRecord::font() const
{
    const auto* items = xData(xdata::kFormatApplication);
    if (!items || items->empty() || items->front().groupCode != xdata::kString)
        return {};
    // The integer may be missing, and then the traits are zero. Its code is checked first because
    // getInt32 raises on a value of another type.
    const std::int32_t flags = items->size() > 1 && (*items)[1].groupCode == xdata::kInt32 ? (*items)[1].getInt32() : 0;
    // The casts keep the low byte: 0x2000122 gives bold, character set 1 and pitch and family
    // 0x22.
    return {items->front().getString(), (flags & kBold) != 0, (flags & kItalic) != 0, std::uint8_t(flags >> 8),
            std::uint8_t(flags)};
}

void OdDbTextStyleTableRecord::setFont(const OdDbFont& font)
{
    // No typeface is stored as no data at all, so the other traits of such a font are not kept.
    if (font.typeface.empty()) {
        removeXData(xdata::kFormatApplication);
        return;
    }
    // The shift binds tighter than the bars, so only the character set moves up a byte.
    const std::int64_t flags =
        (font.isBold ? kBold : 0) | (font.isItalic ? kItalic : 0) | font.characterSet << 8 | font.pitchAndFamily;
    setXData({OdString(xdata::kFormatApplication), {{xdata::kString, font.typeface}, {xdata::kInt32, flags}}});
}

OdGiTextStyle OdDbTextStyleTableRecord::getGiTextStyle() const
{
    OdDbFont face = font();
    return {.fontFileName = fields_.fileName,
            .bigFontFileName = fields_.bigFontFileName,
            .typeface = std::move(face.typeface),
            .bold = face.isBold,
            .italic = face.isItalic,
            .charset = face.characterSet,
            .pitchAndFamily = face.pitchAndFamily,
            .textSize = fields_.textSize,
            .xScale = fields_.xScale,
            .obliquingAngle = fields_.oblique,
            .backward = fields_.isBackwards,
            .upsideDown = fields_.isUpsideDown,
            .vertical = fields_.isVertical,
            .underlined = fields_.isUnderlined};
}

void OdDbTextStyleTableRecord::setGiTextStyle(const OdGiTextStyle& style)
{
    fields_.fileName = style.fontFileName;
    fields_.bigFontFileName = style.bigFontFileName;
    fields_.textSize = style.textSize;
    fields_.xScale = style.xScale;
    fields_.oblique = style.obliquingAngle;
    fields_.isBackwards = style.backward;
    fields_.isUpsideDown = style.upsideDown;
    fields_.isVertical = style.vertical;
    fields_.isUnderlined = style.underlined;
    // The character set and the pitch and family are cut to one byte each, the room they have in
    // the packed integer.
    setFont(
        {style.typeface, style.bold, style.italic, std::uint8_t(style.charset), std::uint8_t(style.pitchAndFamily)});
}

} // namespace zkx
