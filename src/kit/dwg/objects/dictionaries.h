/*
 * Describes dictionaries and several objects kept in them, each by one function that reads or
 * writes depending on Io. Where the file's form differs from the object's, as with entries, flags
 * and linetypes, a local value is built first, transferred, and then converted back into the
 * object. The order of the calls is the order in the record, and the release decides whether some
 * fields are there.
 */
#pragma once

#include "kit/db/objects/data_objects.h"
#include "kit/db/objects/dictionary.h"
#include "kit/db/objects/mline_style.h"
#include "kit/dwg/fields/appearance.h"
#include "kit/dwg/fields/tagged_values.h"

/// The descriptions of dictionaries, and of their plainer members.
namespace zkx::dwg {

/// A dictionary with a default has all its fields in every release.
template <class Io> void transferDictionary(Io& io, Ref<Io, OdDbDictionary> dictionary, bool hasAllFields)
{
    constexpr int kLastR13WithoutOwnership = 4;
    OdArray<OdDbDictionary::Entry> entries = dictionary.sortedEntries();
    // Entries whose objects are not written must go before the count is taken, or the count would
    // not match the list and the file would hold handles that lead nowhere.
    if constexpr (!Io::kReading)
        std::erase_if(entries, [&](const auto& entry) { return !io.context().isWritten(entry.id); });

    const std::size_t count = io.longCount(entries);
    if (hasAllFields || io.since(Release::R2000))
        io.bitShort(dictionary.fields().cloning);
    // The maintenance number matters only before R14: with 4 the byte is missing, with 5 it is
    // there. Reading and writing must agree on this, or all that follows is shifted.
    if (hasAllFields || io.since(Release::R14) || io.context().header.maintenance > kLastR13WithoutOwnership)
        io.byte(dictionary.fields().isHardOwner);
    io.list(entries, count, [&](auto& entry) {
        io.name(entry.key);
        io.softOwner(entry.id);
    });

    // The entries were read into a local list, so they reach the dictionary only here, in the
    // order of the file.
    if constexpr (Io::kReading)
        for (auto& [key, id] : entries)
            dictionary.appendAsRead(std::move(key), id);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbDictionary> dictionary)
{
    transferDictionary(io, dictionary, /*hasAllFields*/ false);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbDictionaryWithDefault> dictionary)
{
    transferDictionary(io, dictionary, /*hasAllFields*/ true);
    io.hardPointer(dictionary.fields().defaultId);
}

template <class Io> void transfer(Io& io, Ref<Io, DictionaryVarFields> variable)
{
    io.byte(variable.schema);
    io.text(variable.value);
}

// Nothing follows the common data. The empty overload still has a use: transferClassOrFields picks
// it instead of asking the object for its fields.
template <class Io> void transfer(Io&, Ref<Io, OdDbPlaceHolder>) {}

template <class Io> void transfer(Io& io, Ref<Io, XrecordFields> record)
{
    transferItems(io, record.items);
    if (io.since(Release::R2000))
        io.bitShort(record.cloning);
}

template <class Io> void transfer(Io& io, Ref<Io, GroupFields> group)
{
    io.text(group.description);
    io.bitShort(group.isUnnamed, group.isSelectable);
    io.references(ReferenceKind::HardPointer, group.members, io.longCount(group.members));
}

/// A linetype as its place in the table's list, which must have been read.
template <class Io> void transferLinetypeIndex(Io& io, Ref<Io, OdDbObjectId> linetype)
{
    constexpr std::size_t kByBlock = 32766, kByLayer = 32767;
    const LinetypeIndex& known = io.context().linetypes;
    // A null linetype, or one that is neither ByBlock nor in the list, is written as 32767.
    std::size_t index = kByLayer;
    if (linetype && linetype == known.byBlock)
        index = kByBlock;
    else if (const auto found = linetype ? std::ranges::find(known.listed, linetype) : known.listed.end();
             found != known.listed.end())
        index = fitted<std::int16_t>(static_cast<std::size_t>(found - known.listed.begin()), "the index of a linetype");
    io.bitShort(index);
    // With five linetypes listed, index 2 gives the third. Index 32767 lies behind the list and
    // gives a null id, as does any other index out of range, so a null linetype survives writing
    // and reading.
    io.assign(linetype, index == kByBlock             ? known.byBlock
                        : index < known.listed.size() ? known.listed[index]
                                                      : OdDbObjectId());
}

/// DWG and DXF have three pairs of a multiline style's flags the other way round.
constexpr unsigned withPairsSwapped(unsigned flags)
{
    using Style = MlineStyleFields;
    // The upper flag of each pair must be the bit right above the lower one, since a shift by one
    // swaps them. A lone kFill comes out as kFill << 1, and a second call turns it back; flags
    // outside the pairs stay.
    constexpr unsigned kLower = Style::kFill | Style::kStartInnerArcs | Style::kEndInnerArcs, kUpper = kLower << 1;
    return (flags & ~(kLower | kUpper)) | (flags & kLower) << 1 | (flags & kUpper) >> 1;
}

template <class Io> void transfer(Io& io, Ref<Io, MlineStyleFields> style)
{
    io.name(style.name);
    io.text(style.description);
    // The swap is its own inverse, so the same function serves on the way out and on the way back
    // in.
    unsigned flags = withPairsSwapped(style.flags);
    io.bitShort(flags);
    io.assign(style.flags, withPairsSwapped(flags));
    transferColors(io, style.fillColor);
    io.real(style.startAngle, style.endAngle);
    io.list(style.elements, io.byteCount(style.elements), [&](auto& element) {
        io.real(element.offset);
        transferColors(io, element.color);
        transferLinetypeIndex(io, element.linetype);
    });
}

template <class Io> void transfer(Io& io, Ref<Io, SortentsFields> table)
{
    io.softPointer(table.block);
    io.list(table.entries, io.longCount(table.entries), [&](auto& entry) {
        io.inlineHandle(entry.sortKey);
        io.softPointer(entry.entity);
    });
}

/// The upper three rows.
template <class Io> void transferMatrix(Io& io, Ref<Io, OdGeMatrix3d> matrix)
{
    // The values go row by row. The fourth row is not transferred and keeps what the matrix held
    // before reading.
    for (auto& row : std::span(matrix.entry).first(3))
        for (auto& value : row)
            io.real(value);
}

template <class Io> void transfer(Io& io, Ref<Io, SpatialFilterFields> filter)
{
    io.rawReals(filter.boundary, io.shortCount(filter.boundary));
    io.real(filter.normal, filter.origin);
    io.bitShort(filter.isEnabled, filter.hasFrontClip);
    // Each clip distance is there only if its flag is set, and the flag for the back comes behind
    // the front distance, so the two tests cannot be merged.
    if (filter.hasFrontClip)
        io.real(filter.frontClip);
    io.bitShort(filter.hasBackClip);
    if (filter.hasBackClip)
        io.real(filter.backClip);
    transferMatrix(io, filter.inverseInsert);
    transferMatrix(io, filter.clipTransform);
}

template <class Io> void transfer(Io& io, Ref<Io, BookColorFields> color)
{
    transferColor(io, color.color, color.name, color.book);
}

} // namespace zkx::dwg
