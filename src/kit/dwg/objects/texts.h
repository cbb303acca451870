/*
 * Passes the fields of single-line text, attributes, multiline text and shapes between the
 * database and a file, with one body for reading and writing. Single-line text has two layouts,
 * divided at R2000, and the overload for `TextFields` chooses between them and adds what both
 * share. Attributes and their definitions go through that overload first and append their own
 * fields. Multiline text grows with the release, and shapes have one layout throughout.
 */
#pragma once

#include "kit/db/entities/text.h"
#include "kit/dwg/fields/appearance.h"

/// The descriptions of texts, attributes and shapes.
namespace zkx::dwg {

template <class Io> void transferEarlyText(Io& io, Ref<Io, TextFields> text)
{
    // One elevation serves both points, which follow as plain x and y.
    io.real(text.position.z);
    io.rawXy(text.position, text.alignmentPoint);
    io.real(text.normal, text.thickness, text.oblique, text.rotation, text.height, text.widthFactor);
    io.text(text.text);
    io.bitShort(text.generation, text.horizontalMode, text.verticalMode);
}

/// From 2000 on, a byte tells which fields are left out for having their defaults.
template <class Io> void transferCompactText(Io& io, Ref<Io, TextFields> text)
{
    enum Field { Elevation, Alignment, Oblique, Rotation, WidthFactor, Generation, Horizontal, Vertical };
    const bool isLeft = text.horizontalMode == OdDbTextHorzMode::Left;
    const bool isOnBaseline = text.verticalMode == OdDbTextVertMode::Baseline;
    // A set bit means that the field is left out. A text with all defaults gives 255; one that is
    // only rotated gives 255 - 8 = 247.
    int omitted = (text.position.z == 0) << Elevation | (isLeft && isOnBaseline) << Alignment |
                  (text.oblique == 0) << Oblique | (text.rotation == 0) << Rotation |
                  (text.widthFactor == 1) << WidthFactor | (text.generation == 0) << Generation | isLeft << Horizontal |
                  isOnBaseline << Vertical;
    // A reader's own value is replaced here, and `has` then looks at the byte from the file.
    // Fields left out are not touched, so a text that is being read must start out with these
    // defaults.
    io.byte(omitted);
    const auto has = [&](Field field) { return !(omitted >> field & 1); };

    if (has(Elevation))
        io.rawReal(text.position.z);
    io.rawXy(text.position);
    if (has(Alignment)) {
        // The point is coded relative to the position, which therefore has to pass first.
        io.patched(text.alignmentPoint.x, text.position.x);
        io.patched(text.alignmentPoint.y, text.position.y);
    }
    io.extrusion(text.normal);
    io.thickness(text.thickness);
    if (has(Oblique))
        io.rawReal(text.oblique);
    if (has(Rotation))
        io.rawReal(text.rotation);
    io.rawReal(text.height);
    if (has(WidthFactor))
        io.rawReal(text.widthFactor);
    io.text(text.text);
    if (has(Generation))
        io.bitShort(text.generation);
    if (has(Horizontal))
        io.bitShort(text.horizontalMode);
    if (has(Vertical))
        io.bitShort(text.verticalMode);
}

template <class Io> void transfer(Io& io, Ref<Io, TextFields> text)
{
    if (io.before(Release::R2000))
        transferEarlyText(io, text);
    else
        transferCompactText(io, text);
    // Neither layout stores this z; it is taken from the position.
    io.assign(text.alignmentPoint.z, text.position.z);
    io.hardPointer(text.style);
}

// Taking the object as `OdDbText` makes `text.fields()` the part that all texts have, while the
// caller hands over the attribute's own fields separately.
template <class Io> void transferTaggedText(Io& io, Ref<Io, OdDbText> text, Ref<Io, AttributeFields> attribute)
{
    transfer(io, text.fields());
    io.text(attribute.tag);
    io.bitShort(attribute.fieldLength);
    io.byte(attribute.flags);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbAttribute> attribute)
{
    transferTaggedText(io, attribute, attribute.fields());
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbAttributeDefinition> definition)
{
    transferTaggedText(io, definition, definition.fields());
    io.text(definition.fields().prompt);
}

template <class Io> void transfer(Io& io, Ref<Io, MTextFields> text)
{
    constexpr std::int32_t kFilled = 1;
    io.real(text.location, text.normal, text.direction, text.width, text.height);
    io.bitShort(text.attachment, text.flowDirection);
    io.real(text.actualHeight, text.actualWidth);
    io.text(text.contents);
    if (io.since(Release::R2000)) {
        io.bitShort(text.spacingStyle);
        io.real(text.spacingFactor);
        io.bit(unused(false));
    }
    if (io.since(Release::R2004)) {
        io.bitLong(text.backgroundFlags);
        // The flags just passed decide what follows: with 0 the style comes next, with 1 first the
        // scale, the colors and the transparency.
        if (text.backgroundFlags & kFilled) {
            io.real(text.backgroundScale);
            transferColors(io, text.backgroundColor);
            io.bitLong(text.backgroundTransparency);
        }
    }
    io.hardPointer(text.style);
}

template <class Io> void transfer(Io& io, Ref<Io, ShapeFields> shape)
{
    io.real(shape.position, shape.size, shape.rotation, shape.widthFactor, shape.oblique, shape.thickness);
    io.bitShort(shape.number);
    io.real(shape.normal);
    io.hardPointer(shape.style);
}

} // namespace zkx::dwg
