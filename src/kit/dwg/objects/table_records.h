/*
 * Describes the fields of table records once for both directions: `io` is a reader or a writer,
 * and the order of the calls is the order in the file. Where the file packs or derives a value, it
 * is computed from the fields, passed through `io` and then given back to the fields with
 * `io.assign`. Handles that are no fields of a block, such as its members, markers and inserts,
 * travel in `io.links()`.
 */
#pragma once

#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/objects/dimension_variables.h"
#include "kit/dwg/objects/tables.h"

/// The descriptions of blocks, layers, text styles, linetypes, dimension styles and applications.
namespace zkx::dwg {

/// An anonymous block and a paper space are stored without their numbers; a block that is only flagged anonymous as
/// "*U", its name being in its begin record.
inline OdString nameAsStored(const OdDbSymbolTableRecord& record)
{
    const OdString& name = record.getName();
    const auto* block = OdDbBlockTableRecord::cast(&record);
    if (block && block->fields().isFlaggedAnonymous && !name.starts_with('*'))
        return "*U";
    if (!block || !name.starts_with('*'))
        return name;
    // "*U12" becomes "*U" if the block is anonymous, and "*Paper_Space0" becomes "*Paper_Space".
    // The asterisk is no digit, so the search finds at least that.
    return name.substr(0, block->isAnonymous() ? 2 : name.find_last_not_of("0123456789") + 1);
}

template <class Io> void transferSymbol(Io& io, Ref<Io, OdDbSymbolTableRecord> record)
{
    // The name passes through a copy, so that writing the shortened form leaves the record's own
    // name as it is.
    OdString name = nameAsStored(record);
    io.name(name);
    if constexpr (Io::kReading)
        record.setNameAsRead(std::move(name));
    transfer(io, record.fields());
}

/// The references to a block are counted by a run of bytes that are not zero.
template <class Io> std::size_t transferInsertCount(Io& io)
{
    for (std::size_t count = 0;; ++count) {
        // When reading, the byte replaces this value, so the list's size matters only to the
        // writer. Two inserts are written as 1, 1, 0 and give a count of 2.
        bool hasAnother = count < io.links().inserts.size();
        io.byte(hasAnother);
        if (!hasAnother)
            return count;
    }
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbBlockTableRecord> record)
{
    auto& block = record.fields();
    Links& links = io.links();
    bool isAnonymous = record.isAnonymous() || block.isFlaggedAnonymous;
    io.bit(isAnonymous, unused(record.hasAttributeDefinitions()), block.isXref, block.isOverlay);
    // The file has one bit for both cases. The flag is kept only where the name does not show it
    // by an asterisk, so the name must be set before this.
    io.assign(block.isFlaggedAnonymous, isAnonymous && !record.getName().starts_with('*'));
    if (io.since(Release::R2000))
        io.bit(block.isUnloaded);
    io.hardOwner(links.beginMarker);
    // A block that refers to another file lists no members here. The test relies on the bits
    // passed above, which the reader has only just filled in.
    if (!block.isXref && !block.isOverlay)
        transferMembers(io, transferMemberCount(io));
    io.hardOwner(links.endMarker);
    io.real(block.origin);
    io.text(block.pathName);
    if (io.since(Release::R2000)) {
        // The count is an argument, so its bytes pass before the handles that it counts.
        io.handles(ReferenceKind::SoftPointer, links.inserts, transferInsertCount(io));
        io.text(block.description);
        io.bytes(block.icon, io.longCount(block.icon));
        io.hardPointer(block.layout);
    }
}

template <class Io> void transferLayerFlags(Io& io, Ref<Io, LayerFields> layer)
{
    enum Flag { Frozen = 1, Off = 2, FrozenInNewViewports = 4, Locked = 8, Plottable = 16 };
    constexpr int kLineWeightShift = 5;
    // The index of the line weight lies above the five switches. A locked, plottable layer with
    // index 3 gives 8 + 16 + 3 * 32 = 120, and 120 >> 5 gives the 3 back.
    int flags = Frozen * layer.isFrozen | Off * layer.isOff | FrozenInNewViewports * layer.isFrozenInNewViewports |
                Locked * layer.isLocked | Plottable * layer.isPlottable |
                lineWeightIndex(layer.lineWeight) << kLineWeightShift;
    io.bitShort(flags);
    io.assign(layer.isFrozen, flags & Frozen);
    io.assign(layer.isOff, flags & Off);
    io.assign(layer.isFrozenInNewViewports, flags & FrozenInNewViewports);
    io.assign(layer.isLocked, flags & Locked);
    io.assign(layer.isPlottable, flags & Plottable);
    io.assign(layer.lineWeight, lineWeightOf(static_cast<unsigned>(flags) >> kLineWeightShift));
}

template <class Io> void transfer(Io& io, Ref<Io, LayerFields> layer)
{
    // The early form has neither the plottable switch nor the line weight, so a layer read from it
    // keeps the values it had.
    if (io.before(Release::R2000))
        io.bit(layer.isFrozen, layer.isOff, layer.isFrozenInNewViewports, layer.isLocked);
    else
        transferLayerFlags(io, layer);
    transferNamedColor(io, layer.color, layer.colorName);
    // A negative color index marks a layer that is off: -7 means color 7, switched off. This has
    // to come after both the switches and the color, since it overrides them.
    if (const int index = layer.color.colorIndex(); index < 0) {
        io.assign(layer.isOff, true);
        io.assign(layer.color, OdCmColor::fromIndex(static_cast<std::int16_t>(-index)));
    }
    if (io.since(Release::R2000))
        io.hardPointer(layer.plotStyle);
    io.hardPointer(layer.linetype);
}

template <class Io> void transfer(Io& io, Ref<Io, TextStyleFields> style)
{
    constexpr int kBackwards = 2, kUpsideDown = 4;
    io.bit(style.isShapeFile, style.isVertical);
    io.real(style.textSize, style.xScale, style.oblique);
    // A style that is both backwards and upside down gives 2 + 4 = 6.
    int generation = kBackwards * style.isBackwards | kUpsideDown * style.isUpsideDown;
    io.byte(generation);
    io.assign(style.isBackwards, generation & kBackwards);
    io.assign(style.isUpsideDown, generation & kUpsideDown);
    io.real(style.lastHeight);
    io.text(style.fileName, style.bigFontFileName);
}

/// The texts of a linetype's dashes share one area, each ended by a zero. A dash has its text's offset there in the
/// place of a shape's number.
template <class Io> void transfer(Io& io, Ref<Io, LinetypeFields> linetype)
{
    constexpr std::size_t kTextAreaSize = 256;
    auto& dashes = linetype.pattern.dashes;
    io.text(linetype.comments);
    io.real(linetype.pattern.patternLength);
    io.byte(unused('A'));

    OdBinaryData texts;
    io.list(dashes, io.byteCount(dashes), [&](auto& dash) {
        // The offset is the size of the area before this text is added: "GAS" and "HW" get 0 and
        // 4, the zero after "GAS" being counted. A reader does not know the flags yet, so it keeps
        // the number in `shapeNumber` for the loop at the end.
        auto number = dash.flags & OdGiLinetypeDash::kText ? static_cast<std::int16_t>(texts.size()) : dash.shapeNumber;
        if (dash.flags & OdGiLinetypeDash::kText)
            append(texts, asBytes({dash.text.c_str(), dash.text.size() + 1}));
        io.real(dash.length);
        io.bitShort(number);
        io.assign(dash.shapeNumber, number);
        io.rawReal(dash.offset);
        io.real(dash.scale, dash.rotation);
        io.bitShort(dash.flags);
        io.hardPointer(dash.style);
    });
    // The limit includes the zero that ends each text.
    if (texts.size() > kTextAreaSize)
        throwTooLarge("the length of a linetype's texts", texts.size(), kTextAreaSize);
    // The area has its full size even without any text; the writer fills the rest with zeros, and
    // the reader gets a buffer to read into.
    texts.resize(kTextAreaSize);
    io.bytes(texts, kTextAreaSize);

    // Texts can be looked up only now, because the area follows the dashes. One that lacks its
    // zero runs to the end of the area. The offset is then cleared, as it is no shape's number.
    for (auto& dash : dashes) {
        if (dash.flags & OdGiLinetypeDash::kText) {
            const std::string_view rest = asText(clipped(texts, static_cast<std::uint16_t>(dash.shapeNumber)));
            io.assign(dash.text, rest.substr(0, rest.find('\0')));
            io.assign(dash.shapeNumber, 0);
        }
    }
}

template <class Io> void transfer(Io& io, Ref<Io, DimensionVariables> style)
{
    transferFirstDimensionVariables(io, style);
    transferMainDimensionVariables(io, style);
    io.hardPointer(style.dimtxsty);
    if (io.since(Release::R2000)) {
        io.bitShort(style.dimlwd, style.dimlwe);
        io.hardPointer(style.dimldrblk, style.dimblk, style.dimblk1, style.dimblk2);
    }
    // No variable stands behind this bit, but it has to pass, or whatever follows in the stream
    // would shift.
    io.bit(unused(false));
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbRegAppTableRecord>)
{
    io.byte(unused(0));
}

} // namespace zkx::dwg
