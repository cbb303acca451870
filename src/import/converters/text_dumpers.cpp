/*
 * Converts texts, attribute definitions and block references with their attributes. The text
 * fields are filled by one chain: convertAttribute builds on convertText, which builds on the
 * shared entity fields, so a converter that uses either doesn't call startEntity as well. A block
 * reference runs that chain once for each attribute it still has. Its scale is checked against the
 * extents of its block before it is stored, and a scale that had to be changed is reported through
 * the context's omissions.
 */
#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "model/doc_block.h"
#include "model/doc_text.h"

#include <fmt/core.h>

#include <tuple>

namespace zkx {
namespace {

DocText::Horizontal horizontalCodeOf(const OdDbText& text)
{
    switch (text.horizontalMode()) {
    case OdDbTextHorzMode::Center:
    // Middle is a horizontal mode that centers the text both ways. This half gives the horizontal
    // part, and verticalCodeOf gives the vertical one.
    case OdDbTextHorzMode::Middle: return DocText::Horizontal::Center;
    case OdDbTextHorzMode::Right: return DocText::Horizontal::Right;
    case OdDbTextHorzMode::Aligned: return DocText::Horizontal::Aligned;
    case OdDbTextHorzMode::Fit: return DocText::Horizontal::Fit;
    default: return DocText::Horizontal::Left;
    }
}

DocText::Vertical verticalCodeOf(const OdDbText& text)
{
    switch (text.verticalMode()) {
    case OdDbTextVertMode::Baseline:
        // Only a baseline text can take its vertical code from the horizontal mode; with any other
        // vertical mode, that mode decides.
        return text.horizontalMode() == OdDbTextHorzMode::Middle ? DocText::Vertical::Middle
                                                                 : DocText::Vertical::Baseline;
    case OdDbTextVertMode::Middle: return DocText::Vertical::Middle;
    case OdDbTextVertMode::Top: return DocText::Vertical::Top;
    default: return DocText::Vertical::Bottom;
    }
}

// Aligned and fitted texts run between two points and start at the first, so they keep their order
// although they are justified.
bool isAnchoredAtItsStart(const OdDbText& text)
{
    return !text.isJustified() || text.horizontalMode() == OdDbTextHorzMode::Aligned ||
           text.horizontalMode() == OdDbTextHorzMode::Fit;
}

void convertText(const OdDbText& source, DocText& text, ImportContext& context)
{
    convertEntityCommon(source, text, context);
    text.anchor = toDoc(source.position());
    text.secondPoint = toDoc(source.alignmentPoint());
    // Other justified texts hang from their alignment point. After the swap the anchor is the
    // point that counts, and the second point holds the source's position.
    if (!isAnchoredAtItsStart(source))
        std::swap(text.anchor, text.secondPoint);
    text.height = source.height();
    text.rotation = source.rotation();
    text.text = context.decode(source.textString());
    context.takeName<OdDbTextStyleTableRecord>(text.styleName, source.textStyle());
    text.horizontal = horizontalCodeOf(source);
    text.vertical = verticalCodeOf(source);
    setFlag(text.generationFlags, kDocTextBackward, source.isBackward());
    setFlag(text.generationFlags, kDocTextUpsideDown, source.isUpsideDown());
    text.widthFactor = source.widthFactor();
}

/// An attribute, or what a definition has in common with one.
template <class Tagged> void convertAttribute(const Tagged& source, DocAttribDef& attribute, ImportContext& context)
{
    convertText(source, attribute, context);
    attribute.invisible = source.isInvisible();
    attribute.tag = context.decode(source.tag());
    // Copies the text that convertText has already decoded, so it must come after that call.
    attribute.value = attribute.text;
}

/// A block that is flat along an axis looks the same at any scale along it, so a scale of 0 there, which programs
/// that make DXF often write for the Z of a 2D block, becomes 1: the document holds no scale of 0. Along any other
/// axis it stays, and the reference cannot be saved.
OdGeVector3d savableScale(const OdDbBlockReference& source, ImportContext& context)
{
    OdGeVector3d scale = source.scaleFactors();
    // Written as a negated comparison so that a factor that is not a number counts as zero too; a
    // plain "less than or equal" would let it pass.
    const auto isZero = [](double factor) { return !(std::abs(factor) > OdGeTol().equalVector); };
    // The usual case leaves here, before the block is opened and its extents are asked for.
    if (!isZero(scale.x) && !isZero(scale.y) && !isZero(scale.z))
        return scale;
    const auto* block = source.blockTableRecord().openObject<OdDbBlockTableRecord>();
    // Without the block nothing shows whether it is flat, so the scale stays as it is.
    if (!block)
        return scale;
    const std::optional<Extents>& extents = context.extentsOf(*block);
    // A block without extents has a size of 0 along each axis and so counts as flat along all of
    // them.
    const OdGeVector3d size = extents ? extents->max - extents->min : OdGeVector3d();
    std::string axes;
    // The tuples point into the scale, so writing through a factor changes the result. For a scale
    // of (2, 2, 0) and a block with no depth, Z becomes 1 and the axes read "Z". If the block has
    // depth along Z, the 0 stays and nothing is reported.
    for (const auto& [factor, depth, name] :
         {std::tuple{&scale.x, size.x, 'X'}, std::tuple{&scale.y, size.y, 'Y'}, std::tuple{&scale.z, size.z, 'Z'}}) {
        if (isZero(*factor) && !(depth > OdGeTol().equalPoint)) {
            *factor = 1;
            // Puts the word between names only: "Y", then "Y and Z".
            axes += axes.empty() ? "" : " and ";
            axes += name;
        }
    }
    if (!axes.empty())
        context.omissions().amend(source,
                                  fmt::format("its scale of 0 along {}, where its block is flat, is made 1", axes));
    return scale;
}

} // namespace

void OdDbText_Dumper::convert(const OdDbText& source, ImportContext& context) const
{
    DocText text;
    convertText(source, text, context);
    text.thickness = source.thickness();
    context.store(text);
}

void OdDbAttributeDefinition_Dumper::convert(const OdDbAttributeDefinition& source, ImportContext& context) const
{
    DocAttribDef definition;
    convertAttribute(source, definition, context);
    definition.prompt = context.decode(source.prompt());
    // Runs after convertAttribute so that a property which is already there is found and not added
    // twice.
    if (source.isConstant() && !definition.findProperty(DocAttribDef::kConstantProperty, PropertyKind::Integer))
        definition.addProperty(DocAttribDef::kConstantProperty, {PropertyKind::Integer, 1});
    context.store(definition);
}

void OdDbBlockReference_Dumper::convert(const OdDbBlockReference& source, ImportContext& context) const
{
    auto insert = startEntity<DocInsert>(source, context);
    context.takeName<OdDbBlockTableRecord>(insert.blockName, source.blockTableRecord());
    insert.position = toDoc(source.position());
    insert.rotation = source.rotation();
    insert.scale = toDoc(savableScale(source, context));

    insert.attributes.reserve(source.attributes().size());
    for (const auto& attribute : source.attributes()) {
        // Erased attributes are left out. The others are filled in place in the new last element.
        if (!attribute->isErased())
            convertAttribute(*attribute, insert.attributes.emplace_back(), context);
    }
    context.store(insert);
}

} // namespace zkx
