/*
 * Turns texts, attribute definitions and block references into drawing entities. The settings are
 * layered: placement is part of the lettering, and the lettering is part of what attributes share,
 * so a plain text, a definition and an attribute of a reference all go through the same steps. The
 * characters are set by each user of the lettering, after the style is known. A block reference
 * carries its attributes with it and fails as a whole when its block is not found.
 */
#include "export/converters/converters.h"
#include "export/table_records.h"
#include "kit/db/entities/block_reference.h"
#include "kit/db/entities/text.h"

namespace zkx {
namespace {

OdDbTextHorzMode horizontalModeOf(const DocText& text)
{
    switch (text.horizontal) {
    case DocText::Horizontal::Center: return OdDbTextHorzMode::Center;
    case DocText::Horizontal::Right: return OdDbTextHorzMode::Right;
    case DocText::Horizontal::Aligned: return OdDbTextHorzMode::Aligned;
    case DocText::Horizontal::Fit: return OdDbTextHorzMode::Fit;
    // Left, and any value not listed, ends here.
    default: return OdDbTextHorzMode::Left;
    }
}

OdDbTextVertMode verticalModeOf(const DocText& text)
{
    switch (text.vertical) {
    case DocText::Vertical::Baseline: return OdDbTextVertMode::Baseline;
    case DocText::Vertical::Middle: return OdDbTextVertMode::Middle;
    case DocText::Vertical::Top: return OdDbTextVertMode::Top;
    default: return OdDbTextVertMode::Bottom;
    }
}

/// The position comes last, since it decides the elevation. That of justified text is a stand-in, until the kit has
/// measured the text.
void place(const DocText& source, OdDbText& text)
{
    // Aligned and fitted text runs from the anchor to the second point. Both points are then used,
    // and the vertical mode is held to the baseline whatever the source says.
    const bool spansBothPoints =
        source.horizontal == DocText::Horizontal::Aligned || source.horizontal == DocText::Horizontal::Fit;
    text.setHorizontalMode(horizontalModeOf(source));
    text.setVerticalMode(spansBothPoints ? OdDbTextVertMode::Baseline : verticalModeOf(source));

    text.setNormal(toKitVector(source.extrusion));
    // The modes have to be set by now, as they decide whether the text is justified. Centred text,
    // for example, aligns at the anchor; aligned or fitted text, and text that is not justified,
    // takes the second point.
    text.setAlignmentPoint(toKit(text.isJustified() && !spansBothPoints ? source.anchor : source.secondPoint));
    text.setPosition(toKit(source.anchor));
    text.setRotation(source.rotation);
    text.setThickness(source.thickness);
}

/// All but the characters.
void applyLettering(const DocText& source, OdDbText& text, const ExportContext& context)
{
    place(source, text);
    text.setTextStyle(context.findTextStyleId(source.styleName));
    // The style is set first because the usable height depends on it.
    text.setHeight(usableTextHeight(source.height, text.textStyle()));
    text.setWidthFactor(source.widthFactor);
    text.setBackward(source.generationFlags & kDocTextBackward);
    text.setUpsideDown(source.generationFlags & kDocTextUpsideDown);
}

// Works for definitions and for attributes of a reference alike, which need only offer the same
// setters.
template <class Attribute>
void applyAttribute(const DocAttribDef& source, Attribute& attribute, const ExportContext& context)
{
    applyLettering(source, attribute, context);
    attribute.setTextString(source.value);
    attribute.setTag(source.tag);
    attribute.setInvisible(source.invisible != 0);
}

} // namespace

void convertEntity(const DocText& source, EntityList& list)
{
    constexpr std::string_view kUnderline = "%%U";

    auto& text = list.make<OdDbText>(source);
    applyLettering(source, text, list.context());
    // The code switches underlining on and off, so a second one in front would cancel the first.
    // With an underlined style "Room" becomes "%%URoom", while "%%uRoom" stays as it is. The style
    // is read back from the text, which must have its lettering by then.
    const bool needsUnderline = text.textStyle().openObjectChecked<OdDbTextStyleTableRecord>().fields().isUnderlined &&
                                !startsWithIgnoreCase(source.text, kUnderline);
    text.setTextString(needsUnderline ? OdString(kUnderline) + source.text : source.text);
}

void convertEntity(const DocAttribDef& source, EntityList& list)
{
    auto& definition = list.make<OdDbAttributeDefinition>(source);
    applyAttribute(source, definition, list.context());
    definition.setPrompt(source.prompt);
    // A definition without the property counts as not constant.
    definition.setConstant(source.findIntProperty(DocAttribDef::kConstantProperty, 0) != 0);
}

void convertEntity(const DocInsert& source, EntityList& list)
{
    // The block is looked up before anything is made, so that the error leaves no reference
    // without a block in the list. The import catches it and drops this one entity.
    const OdDbObjectId block = list.context().findBlockId(source.blockName);
    if (!block)
        throw OdError(OdResult::KeyNotFound, "a block reference names no block");

    auto& reference = list.make<OdDbBlockReference>(source);
    reference.setBlockTableRecord(block);
    reference.setNormal(toKitVector(source.extrusion));
    reference.setPosition(toKit(source.position));
    reference.setScaleFactors(toKitVector(source.scale));
    reference.setRotation(source.rotation);
    for (const DocAttribDef& attributeSource : source.attributes) {
        // Attributes belong to the reference and not to the block that is being filled, so they
        // are created outside the list. That is why the common properties are set by hand here.
        auto attribute = OdDbAttribute::createObject();
        setCommonEntityProperties(attributeSource, *attribute, list.context());
        applyAttribute(attributeSource, *attribute, list.context());
        reference.appendAttribute(std::move(attribute));
    }
}

} // namespace zkx
