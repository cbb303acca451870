/*
 * Works out the style and position that text entities are drawn with. For a single line, placeText
 * fills in the style first, then measures the shown text with it to get from the alignment point
 * back to the start of the baseline. For multiline text, the fields become an upright style and a
 * frame, which go to the layout functions.
 */
#include "kit/shapes/text/text_placement.h"

#include "kit/db/database.h"

namespace zkx {
namespace {

double positiveOr(double value, double fallback)
{
    // NaN fails the comparison, so it gives the fallback as well.
    return value > 0.0 && std::isfinite(value) ? value : fallback;
}

void stretchBetweenPoints(TextPlacement& placement, const TextFields& text, double width)
{
    const OdGeVector2d baseline = text.alignmentPoint.xy() - text.position.xy();
    // Written as a negation so that a NaN width returns here too.
    if (!(width > 0.0) || baseline.isZeroLength())
        return;
    // Backward text runs against its own direction, so it is turned round to still head for the
    // alignment point.
    placement.rotation = (placement.style.backward ? -baseline : baseline).angle();
    // Fit changes only the width factor, whereas Aligned changes the size and so the height too.
    // The width was measured with both already applied, hence the multiplication: points 12 apart
    // and a width of 8 give a factor of 1.5.
    double& stretched =
        text.horizontalMode == OdDbTextHorzMode::Fit ? placement.style.xScale : placement.style.textSize;
    stretched *= baseline.length() / width;
}

/// From the start of the baseline to the alignment point, along and across an unmirrored text.
OdGeVector2d anchorOffset(const TextFields& text, double width, double descent)
{
    // This mode settles both directions, so the vertical mode is not looked at.
    if (text.horizontalMode == OdDbTextHorzMode::Middle)
        return {width / 2, text.height / 2};
    const double along = text.horizontalMode == OdDbTextHorzMode::Center  ? width / 2
                         : text.horizontalMode == OdDbTextHorzMode::Right ? width
                                                                          : 0.0;
    switch (text.verticalMode) {
    case OdDbTextVertMode::Bottom: return {along, -descent};
    case OdDbTextVertMode::Middle: return {along, text.height / 2};
    case OdDbTextVertMode::Top: return {along, text.height};
    default: return {along, 0.0};
    }
}

MTextFrame frameOf(const MTextFields& text)
{
    constexpr int kColumns = 3;
    constexpr VerticalAlignment kRows[] = {VerticalAlignment::Top, VerticalAlignment::Middle,
                                           VerticalAlignment::Bottom};
    const bool isKnown = text.attachment >= OdDbAttachment::TopLeft && text.attachment <= OdDbAttachment::BottomRight;
    // Attachments count row by row from 1: value 6 gives place 5, which is column 2 and row 1,
    // right and middle. The cast relies on the order of HorizontalAlignment. Unknown values count
    // as top left.
    const int place = isKnown ? static_cast<int>(text.attachment) - 1 : 0;
    return {positiveOr(text.width, 0.0), static_cast<HorizontalAlignment>(place % kColumns), kRows[place / kColumns],
            positiveOr(text.spacingFactor, 1.0), text.spacingStyle == OdDbLineSpacing::Exactly};
}

} // namespace

OdGiTextStyle resolveTextStyle(OdDbObjectId style, const OdDbDatabase* database)
{
    const auto* record = style.openObject<OdDbTextStyleTableRecord>();
    if (!record && database)
        record = database->textStyles().getAt(kStandardStyle);
    OdGiTextStyle result = record ? record->getGiTextStyle() : OdGiTextStyle{};
    result.xScale = positiveOr(result.xScale, 1.0);
    return result;
}

TextPlacement placeText(const TextFields& text, std::string_view shown, const OdDbDatabase* database)
{
    TextPlacement placement{text.position, text.rotation, resolveTextStyle(text.style, database)};
    OdGiTextStyle& style = placement.style;
    // The entity's own values replace those of its text style, and must be in place before the
    // meter is built.
    style.textSize = text.height;
    style.xScale = positiveOr(text.widthFactor, 1.0);
    style.obliquingAngle = text.oblique;
    style.backward = (text.generation & TextFields::kBackward) != 0;
    style.upsideDown = (text.generation & TextFields::kUpsideDown) != 0;
    // Only this combination starts at the position itself, so nothing need be measured.
    if (text.horizontalMode == OdDbTextHorzMode::Left && text.verticalMode == OdDbTextVertMode::Baseline)
        return placement;

    const TextMeter meter(style, FontContext::of(database));
    if (text.horizontalMode == OdDbTextHorzMode::Aligned || text.horizontalMode == OdDbTextHorzMode::Fit) {
        stretchBetweenPoints(placement, text, meter.width(shown));
        return placement;
    }
    const OdGeVector2d offset = anchorOffset(text, meter.width(shown), meter.descent());
    // Mirrored text extends the other way from its start. Right-aligned at x = 30 with a width of
    // 10 and no rotation, it starts at 20, or at 40 if backward.
    const OdGeVector2d mirrored{style.backward ? -offset.x : offset.x, style.upsideDown ? -offset.y : offset.y};
    placement.position = toPoint3d(text.alignmentPoint.xy() - mirrored.rotatedBy(text.rotation), text.alignmentPoint.z);
    return placement;
}

namespace {

OdGiTextStyle uprightStyleOf(const MTextFields& text, const OdDbDatabase* database)
{
    OdGiTextStyle style = resolveTextStyle(text.style, database);
    // The entity's height comes first, then that of the style, then the default of the fields.
    style.textSize = positiveOr(text.height, positiveOr(style.textSize, MTextFields{}.height));
    style.backward = style.upsideDown = style.vertical = false;
    return style;
}

} // namespace

MTextLayout layOutMText(const MTextFields& text, const OdDbDatabase* database)
{
    return layOutMText(text.contents, uprightStyleOf(text, database), frameOf(text), FontContext::of(database));
}

void layOutMText(const MTextFields& text, const OdDbDatabase* database, MTextPieces& pieces)
{
    // Style and frame must be made as in the overload above, or the two would lay the same text
    // out differently.
    layOutMText(text.contents, uprightStyleOf(text, database), frameOf(text), FontContext::of(database), pieces);
}

OdGeMatrix3d textFrame(const OdGePoint3d& origin, const OdGeVector3d& normal, const OdGeVector3d& direction)
{
    const OdGeVector3d z = normal.normalOr(kZAxis);
    // Taking out the part along z makes x perpendicular to the normal: with z = (0, 0, 1), a
    // direction of (3, 0, 4) gives (1, 0, 0). A direction parallel to the normal leaves nothing,
    // hence the fallback.
    const OdGeVector3d x = (direction - z * direction.dotProduct(z)).normalOr(z.perpVector());
    return OdGeMatrix3d::fromAxes(origin, x, z.crossProduct(x), z);
}

} // namespace zkx
