#pragma once

#include "kit/db/database.h"
#include "kit/dwg/legacy/header_image.h"
#include "kit/dwg/legacy/record_state.h"

/// The fields of each table's record behind its flags and name. A field that a short record lacks keeps its default.
namespace zkx::dwg::legacy {

inline constexpr std::size_t kNameSize = 32;
inline constexpr std::uint8_t kErasedRecord = 0x80;

/// The bits of the flags byte that every table shares.
inline constexpr std::uint8_t kDependent = 16, kResolved = 32, kReferenced = 64;

template <class Io> void transferName(Io& io, auto& name)
{
    io.fixedText(name, kNameSize);
}

template <class Io> void blockName(Io& io, RecordState& state, Ref<Io, OdDbObjectId> block, std::size_t size)
{
    if constexpr (Io::kReading) {
        OdString name;
        io.fixedText(name, size);
        block = state.database->blocks().getIdAt(name);
    } else {
        io.fixedText(OdString(symbolName(block)), size);
    }
}

template <class Io> void transferFields(Io& io, RecordState& state, Ref<Io, OdDbLayerTableRecord> layer)
{
    auto& f = layer.fields();
    std::int16_t color = f.isOff ? -f.color.colorIndex() : f.color.colorIndex();
    io.int16(color);
    if constexpr (Io::kReading) {
        f.isOff = color < 0;
        f.color.setColorIndex(static_cast<std::int16_t>(std::abs(color)));
    }
    index<std::int16_t>(io, state, Table::Linetype, f.linetype);
}

/// A path that does not fit is written as the name of its file, which is looked for where fonts are.
template <class Io> void fileName(Io& io, auto& path, std::size_t size)
{
    if constexpr (Io::kReading) {
        io.fixedText(path, size);
    } else {
        const std::string_view all(path);
        const std::size_t folderEnd = all.find_last_of("\\/");
        io.fixedText(
            OdString(all.size() < size || folderEnd == std::string_view::npos ? all : all.substr(folderEnd + 1)), size);
    }
}

template <class Io> void transferFields(Io& io, RecordState&, Ref<Io, OdDbTextStyleTableRecord> style)
{
    constexpr std::uint8_t kBackwards = 2, kUpsideDown = 4;
    constexpr std::size_t kFileNameSize = 64;
    auto& f = style.fields();
    std::uint8_t generation = (f.isBackwards ? kBackwards : 0) | (f.isUpsideDown ? kUpsideDown : 0);
    io.real(f.textSize);
    io.real(f.xScale);
    io.real(f.oblique);
    io.byte(generation);
    if constexpr (Io::kReading) {
        f.isBackwards = generation & kBackwards;
        f.isUpsideDown = generation & kUpsideDown;
    }
    io.real(f.lastHeight);
    fileName(io, f.fileName, kFileNameSize);
    fileName(io, f.bigFontFileName, kFileNameSize);
}

inline constexpr std::size_t kMaxDashes = 12;

template <class Io> void transferFields(Io& io, RecordState& state, Ref<Io, OdDbLinetypeTableRecord> linetype)
{
    constexpr std::size_t kCommentsSize = 48;
    constexpr std::uint8_t kAlignedEnds = 'A';
    auto& f = linetype.fields();
    auto& dashes = f.pattern.dashes;
    if constexpr (Io::kReading)
        io.fixedText(f.comments, kCommentsSize);
    else // a description only: the characters that do not fit are left out
        io.fixedText(OdString((state.database ? state.database->codePage() : CodePage())
                                  .wholeCharacters(f.comments, kCommentsSize - 1)),
                     kCommentsSize);
    if constexpr (!Io::kReading)
        if (dashes.size() > kMaxDashes)
            throw OdError(OdResult::NotRepresentable, "a linetype of more than 12 dashes");
    std::uint8_t alignment = kAlignedEnds;
    std::uint8_t count = static_cast<std::uint8_t>(std::min(dashes.size(), kMaxDashes));
    io.byte(alignment);
    io.byte(count);
    io.real(f.pattern.patternLength);
    if constexpr (Io::kReading)
        dashes.resize(std::min<std::size_t>(count, kMaxDashes));
    for (std::size_t dash = 0; dash < kMaxDashes; ++dash) {
        if constexpr (Io::kReading) {
            double length = 0;
            io.real(length);
            if (dash < dashes.size())
                dashes[dash].length = length;
        } else {
            io.real(dash < dashes.size() ? dashes[dash].length : 0.0);
        }
    }
}

template <class Io> void transferFields(Io& io, RecordState& state, Ref<Io, OdDbViewTableRecord> record)
{
    auto& f = record.OdDbAbstractViewTableRecord::fields();
    OdGePoint2d center = f.view.center;
    io.real(f.view.height);
    io.xy(center);
    io.real(f.width);
    io.xyz(f.view.direction);
    io.skip(sizeof(std::int16_t));
    if constexpr (Io::kReading)
        f.view.center = center;
    if (state.before(OdDwgVersion::R10))
        return;
    io.xyz(f.view.target);
    io.int16(f.view.mode);
    io.real(f.view.lensLength);
    io.real(f.view.frontClip);
    io.real(f.view.backClip);
    io.real(f.view.twist);
}

template <class Io> void transferFields(Io& io, RecordState&, Ref<Io, OdDbUCSTableRecord> record)
{
    auto& ucs = record.fields().ucs;
    io.xyz(ucs.origin);
    io.xyz(ucs.xAxis);
    io.xyz(ucs.yAxis);
}

template <class Io> void transferFields(Io& io, RecordState&, Ref<Io, OdDbViewportTableRecord> record)
{
    auto& f = record.OdDbAbstractViewTableRecord::fields();
    auto& aids = record.fields().aids;
    io.xy(record.fields().lowerLeft);
    io.xy(record.fields().upperRight);
    io.xyz(f.view.target);
    io.xyz(f.view.direction);
    io.real(f.view.twist);
    io.real(f.view.height);
    io.xy(f.view.center);
    double aspect = f.view.height != 0 ? f.width / f.view.height : 1.0;
    io.real(aspect);
    if constexpr (Io::kReading)
        f.width = aspect * f.view.height;
    io.real(f.view.lensLength);
    io.real(f.view.frontClip);
    io.real(f.view.backClip);
    io.int16(f.view.mode);
    io.int16(aids.circleZoom);
    io.int16(aids.fastZoom);
    transferIcon(io, aids);
    io.int16(aids.isSnapOn);
    io.int16(aids.isGridOn);
    io.int16(aids.isIsometric);
    io.int16(aids.isometricPair);
    io.real(aids.snapAngle);
    io.xy(aids.snapBase);
    io.xy(aids.snapSpacing);
    io.xy(aids.gridSpacing);
}

template <class Io> void transferFields(Io&, RecordState&, Ref<Io, OdDbRegAppTableRecord>) {}

/// A dimension style has its numbers in groups of one type, each by rising group code.
template <class Io> void transferFields(Io& io, RecordState& state, Ref<Io, OdDbDimStyleTableRecord> style)
{
    constexpr std::size_t kSuffixSize = 16, kArrowNameSize = 33;
    auto& v = style.fields();
    for (auto* real : {&v.dimscale, &v.dimasz, &v.dimexo, &v.dimdli, &v.dimexe, &v.dimrnd, &v.dimdle, &v.dimtp,
                       &v.dimtm, &v.dimtxt, &v.dimcen, &v.dimtsz, &v.dimaltf, &v.dimlfac, &v.dimtvp})
        io.real(*real);
    for (auto* flag : {&v.dimtol, &v.dimlim, &v.dimtih, &v.dimtoh, &v.dimse1, &v.dimse2})
        io.byte(*flag);
    io.byte(v.dimtad);
    io.byte(v.dimzin);
    io.byte(v.dimalt);
    io.byte(v.dimaltd);
    for (auto* flag : {&v.dimtofl, &v.dimsah, &v.dimtix, &v.dimsoxd})
        io.byte(*flag);
    io.fixedText(v.dimpost, kSuffixSize);
    io.fixedText(v.dimapost, kSuffixSize);
    blockName(io, state, v.dimblk, kArrowNameSize);
    blockName(io, state, v.dimblk1, kArrowNameSize);
    blockName(io, state, v.dimblk2, kArrowNameSize);
    for (auto* color : {&v.dimclrd, &v.dimclre, &v.dimclrt}) {
        std::int16_t index = color->colorIndex();
        io.int16(index);
        if constexpr (Io::kReading)
            color->setColorIndex(index);
    }
    io.real(v.dimtfac);
    io.real(v.dimgap);
}

/// Calls `visit` with the std::type_identity of the class of the table's records; VX has none in a database.
template <class Visit> void visitTableClass(Table table, Visit visit)
{
    switch (table) {
    case Table::Block: return visit(std::type_identity<OdDbBlockTableRecord>());
    case Table::Layer: return visit(std::type_identity<OdDbLayerTableRecord>());
    case Table::Style: return visit(std::type_identity<OdDbTextStyleTableRecord>());
    case Table::Linetype: return visit(std::type_identity<OdDbLinetypeTableRecord>());
    case Table::View: return visit(std::type_identity<OdDbViewTableRecord>());
    case Table::Ucs: return visit(std::type_identity<OdDbUCSTableRecord>());
    case Table::Viewport: return visit(std::type_identity<OdDbViewportTableRecord>());
    case Table::RegApp: return visit(std::type_identity<OdDbRegAppTableRecord>());
    case Table::DimStyle: return visit(std::type_identity<OdDbDimStyleTableRecord>());
    case Table::ViewportEntity: return;
    }
}

/// As DXF names the table.
constexpr std::string_view tableName(Table table)
{
    constexpr std::string_view kNames[] = {"BLOCK", "LAYER", "STYLE", "LTYPE",    "VIEW",
                                           "UCS",   "VPORT", "APPID", "DIMSTYLE", "VX"};
    return kNames[static_cast<std::size_t>(table)];
}

/// The bits of a block's flags.
inline constexpr std::uint8_t kAnonymous = 1, kHasAttributes = 2, kExternal = 4;

/// The bit of a VX record's flags that says whether its viewport is on.
inline constexpr std::uint8_t kViewportOn = 1;

/// Calls `flag(bit, value)` for each switch that a record keeps in its flags byte, with the record's own value, which
/// is const when the record is written.
template <class Record, class Flag> void eachFlag(Record& record, Flag flag)
{
    using Plain = std::remove_const_t<Record>;
    auto& symbol = record.OdDbSymbolTableRecord::fields();
    flag(kDependent, symbol.isDependent);
    flag(kResolved, symbol.isResolved);
    flag(kReferenced, symbol.isReferenced);
    if constexpr (std::is_same_v<Plain, OdDbLayerTableRecord>) {
        constexpr std::uint8_t kFrozen = 1, kFrozenInNewViewports = 2, kLocked = 4;
        auto& f = record.fields();
        flag(kFrozen, f.isFrozen);
        flag(kFrozenInNewViewports, f.isFrozenInNewViewports);
        flag(kLocked, f.isLocked);
    } else if constexpr (std::is_same_v<Plain, OdDbTextStyleTableRecord>) {
        constexpr std::uint8_t kShapeFile = 1, kVertical = 4;
        flag(kShapeFile, record.fields().isShapeFile);
        flag(kVertical, record.fields().isVertical);
    } else if constexpr (std::is_same_v<Plain, OdDbViewTableRecord>) {
        constexpr std::uint8_t kPaperSpace = 1;
        flag(kPaperSpace, record.fields().isPaperSpace);
    } else if constexpr (std::is_same_v<Plain, OdDbBlockTableRecord>) {
        flag(kExternal, record.fields().isXref);
    }
}

/// The flags byte that a record is written with. A block's anonymity and attribute definitions are written too,
/// though a reader takes them from its name and its entities, and only a block without a star keeps the first.
template <class Record> std::uint8_t flagsOf(const Record& record)
{
    std::uint8_t flags = 0;
    eachFlag(record, [&](std::uint8_t bit, bool isSet) {
        if (isSet)
            flags |= bit;
    });
    if constexpr (std::is_same_v<Record, OdDbBlockTableRecord>) {
        if (record.isAnonymous() || record.fields().isFlaggedAnonymous)
            flags |= kAnonymous;
        if (record.hasAttributeDefinitions())
            flags |= kHasAttributes;
    }
    return flags;
}

/// Sets the switches of a record that has been read from its flags byte.
template <class Record> void setFlags(Record& record, std::uint8_t flags)
{
    eachFlag(record, [&](std::uint8_t bit, bool& value) { value = (flags & bit) != 0; });
}

} // namespace zkx::dwg::legacy
