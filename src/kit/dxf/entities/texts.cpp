/*
 * Maps text, attributes, attribute definitions, multi-line text and shapes to and from DXF groups.
 * Each transfer overload serves both directions: io is an Input or an Output, and what only a read
 * needs stands behind kReads. The overloads are picked by exact entity type, and kDescriptions
 * gathers them into the table that textDescriptions hands out.
 */
#include "kit/db/entities/text.h"
#include "kit/dxf/description.h"
#include "kit/ge/matrix.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

constexpr std::string_view kTextMarker = "AcDbText";

/// All but the vertical mode, whose place and code differ among the three kinds of text.
void transferTextBody(const auto& io, auto& text)
{
    // The qualified call reaches the fields shared by the three kinds of text; a plain fields() on
    // an attribute gives its own, such as the tag.
    auto& f = text.OdDbText::fields();
    io.marker(kTextMarker);
    io.optional(code::kThickness, f.thickness);
    io.position(10, f.position);
    io.value(40, f.height);
    io.value(1, f.text);
    io.optionalAngle(50, f.rotation);
    io.optional(41, f.widthFactor, 1);
    io.optionalAngle(51, f.oblique);
    io.name(7, Named::TextStyle, f.style);
    io.optional(71, f.generation);
    io.optional(72, f.horizontalMode);
    if (io.writesIf(text.isJustified()))
        io.position(11, f.alignmentPoint);
    io.normal(f.normal);
}

// The code is 73 for plain text but 74 for attributes, where 73 holds the field length. Call this
// after transferTextBody, as the fallback below copies the position read there.
void transferVerticalMode(const auto& io, int groupCode, auto& text)
{
    auto& f = text.OdDbText::fields();
    if (io.since(R12))
        io.optional(groupCode, f.verticalMode);
    if constexpr (kReads<decltype(io)>) {
        // A justified text without an alignment point would otherwise keep whatever the field held
        // before.
        if (text.isJustified() && !io.has(11))
            f.alignmentPoint = f.position;
    }
}

void transfer(const auto& io, Is<OdDbText> auto& text)
{
    transferTextBody(io, text);
    // The marker comes a second time in a plain text, with the vertical mode behind it.
    io.marker(kTextMarker);
    transferVerticalMode(io, 73, text);
}

void transferTag(const auto& io, auto& attribute)
{
    auto& f = attribute.fields();
    io.value(2, f.tag);
    io.value(70, f.flags);
    io.optional(73, f.fieldLength);
    transferVerticalMode(io, 74, attribute);
}

/// Files from 2018 on end the attribute's part with groups of the codes of the text's, which mean something else.
Input textPart(const Input& in)
{
    return in.subclass(kTextMarker);
}

// Writing needs no narrowing, so the output passes through and one transfer body suits both
// directions.
const Output& textPart(const Output& out)
{
    return out;
}

void transfer(const auto& io, Is<OdDbAttribute> auto& attribute)
{
    transferTextBody(textPart(io), attribute);
    io.marker("AcDbAttribute");
    transferTag(io, attribute);
}

void transfer(const auto& io, Is<OdDbAttributeDefinition> auto& definition)
{
    transferTextBody(textPart(io), definition);
    io.marker("AcDbAttributeDefinition");
    io.value(3, definition.fields().prompt);
    transferTag(io, definition);
}

/// A file may give an angle in the text's plane in place of the direction.
void readRotation(const Input& in, MTextFields& f)
{
    // A direction given outright wins over an angle.
    if (in.has(11) || !in.has(50))
        return;
    double rotation = 0;
    in.until({75}).angle(50, rotation);
    // The normal must have been read by now. With normal (0, 0, 1), an angle of 90 degrees gives
    // the direction (0, 1, 0).
    f.direction = OdGeMatrix3d::planeToWorld(f.normal) * kXAxis.rotatedBy(rotation, kZAxis);
}

void transfer(const auto& io, Is<OdDbMText> auto& text)
{
    auto& f = text.fields();
    io.marker("AcDbMText");
    io.value(10, f.location);
    io.value(40, f.height);
    io.value(41, f.width);
    io.value(71, f.attachment);
    io.value(72, f.flowDirection);
    io.longText(3, 1, f.contents);
    io.name(7, Named::TextStyle, f.style);
    io.normal(f.normal);
    io.optional(11, f.direction, kXAxis);
    if constexpr (kReads<decltype(io)>)
        readRotation(io, f);
    if (io.since(R2000)) {
        io.optional(42, f.actualWidth);
        io.optional(43, f.actualHeight);
        io.value(73, f.spacingStyle);
        io.value(44, f.spacingFactor);
    }
    // Flags of 0 mean that none of the five background groups is written.
    if (io.since(R2004) && io.writesIf(f.backgroundFlags != 0)) {
        io.value(90, f.backgroundFlags);
        io.value(63, f.backgroundColor);
        // Shares its field with group 63, so the two calls must keep their order.
        io.trueColor(421, f.backgroundColor);
        io.value(45, f.backgroundScale);
        io.value(441, f.backgroundTransparency);
    }
}

void transfer(const auto& io, Is<OdDbShape> auto& shape)
{
    auto& f = shape.fields();
    io.marker("AcDbShape");
    io.optional(code::kThickness, f.thickness);
    io.position(10, f.position);
    io.value(40, f.size);
    io.value(2, f.name);
    io.optionalAngle(50, f.rotation);
    io.optional(41, f.widthFactor, 1);
    io.optionalAngle(51, f.oblique);
    io.normal(f.normal);
}

constexpr auto kDescriptions = describe<OdDbText, OdDbAttribute, OdDbAttributeDefinition, OdDbMText, OdDbShape>(
    [](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> textDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
