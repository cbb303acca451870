/*
 * Maps the records of the symbol tables to groups, with one `transfer` overload for each class
 * that serves reading and writing alike. `io` is an Input or an Output; where the directions
 * cannot share code, a pair of overloads such as `transferColorIndex` splits them. Each record
 * starts with its markers and name, and groups that older releases lack are held back by
 * `io.since`. `kDescriptions` gathers the overloads into the list that `tableRecordDescriptions`
 * hands out.
 */
#include "kit/db/visit.h"
#include "kit/dxf/variables.h"
#include "kit/dxf/view_groups.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

// The name is read through a setter and written through a getter, so one shared line with a
// reference to a field could not serve both directions.
void transferName(const Input& in, OdDbSymbolTableRecord& record)
{
    record.setNameAsRead(in.symbol(code::kName));
}

void transferName(const Output& out, const OdDbSymbolTableRecord& record)
{
    out.symbol(code::kName, record.getName());
}

// The marker common to all records comes before that of the class, and the name follows both, as
// it belongs to the data of the class.
void transferHead(const auto& io, std::string_view marker, auto& record)
{
    io.marker("AcDbSymbolTableRecord");
    io.marker(marker);
    transferName(io, record);
}

/// The bits that every record has share a group with `ownBits`.
void transferFlags(const auto& io, auto& record, auto... ownBits)
{
    // The call is qualified because a record class may have a `fields()` of its own that hides
    // this one. A layer that is frozen (1), locked (4) and referenced (64) gets 69 in code 70.
    auto& f = record.OdDbSymbolTableRecord::fields();
    io.flags(70, bit(f.isDependent, 16), bit(f.isResolved, 32), bit(f.isReferenced, 64), ownBits...);
}

// Unlike the other records, a block transfers no flags here. Before R2000 its name is all there
// is.
void transfer(const auto& io, Is<OdDbBlockTableRecord> auto& block)
{
    transferHead(io, "AcDbBlockTableRecord", block);
    if (io.since(R2000)) {
        io.value(340, block.fields().layout);
        io.bytes(310, block.fields().icon);
    }
}

/// The index of a layer that is off is negative.
void transferColorIndex(const Input& in, LayerFields& f)
{
    // A value of -7 gives colour 7 on a layer that is off. The current index is the fallback for a
    // missing group.
    const int index = in.get(62, f.color.colorIndex());
    f.isOff = index < 0;
    f.color.setColorIndex(static_cast<std::int16_t>(std::abs(index)));
}

void transferColorIndex(const Output& out, const LayerFields& f)
{
    out.value(62, f.isOff ? -f.color.colorIndex() : f.color.colorIndex());
}

void transfer(const auto& io, Is<OdDbLayerTableRecord> auto& layer)
{
    auto& f = layer.fields();
    transferHead(io, "AcDbLayerTableRecord", layer);
    // `isOff` is not among these bits: it travels as the sign of code 62.
    transferFlags(io, layer, bit(f.isFrozen, 1), bit(f.isFrozenInNewViewports, 2), bit(f.isLocked, 4));
    transferColorIndex(io, f);
    io.trueColor(420, f.color);
    if (io.since(R2004))
        io.optional(430, f.colorName);
    io.name(6, Named::Linetype, f.linetype);
    if (io.since(R2000)) {
        io.optional(290, f.isPlottable, true);
        io.value(370, f.lineWeight);
        io.value(390, f.plotStyle);
    }
}

void transfer(const auto& io, Is<OdGiLinetypeDash> auto& dash)
{
    io.value(49, dash.length);
    // Before R13 a dash is no more than its length.
    if (!io.since(R13))
        return;
    io.value(74, dash.flags);
    // When reading, the flags have just arrived from code 74, so this test works in both
    // directions. It has to stay after that line, as does the test for text below.
    if (dash.flags == 0)
        return;
    io.value(75, dash.shapeNumber);
    io.value(340, dash.style);
    io.value(46, dash.scale);
    io.angle(50, dash.rotation);
    io.value(44, dash.offset.x);
    io.value(45, dash.offset.y);
    if (dash.flags & OdGiLinetypeDash::kText)
        io.value(9, dash.text);
}

void transfer(const auto& io, Is<OdDbLinetypeTableRecord> auto& linetype)
{
    // Code 72 holds the letter as its number, 65.
    constexpr int kAlignedEnds = 'A';
    auto& f = linetype.fields();
    transferHead(io, "AcDbLinetypeTableRecord", linetype);
    transferFlags(io, linetype);
    io.value(3, f.comments);
    io.constant(72, kAlignedEnds);
    // The count is taken from the dashes themselves, so it can't disagree with the list that
    // follows.
    io.constant(73, f.pattern.dashes.size());
    io.value(40, f.pattern.patternLength);
    // Code 49 opens each item of the list, which is why the transfer of a dash puts its length
    // first.
    io.list(49, f.pattern.dashes, [](const auto& io, auto& dash) { transfer(io, dash); });
}

void transfer(const auto& io, Is<OdDbTextStyleTableRecord> auto& style)
{
    auto& f = style.fields();
    transferHead(io, "AcDbTextStyleTableRecord", style);
    // Bit 4 means vertical here, but upside down in code 71 below.
    transferFlags(io, style, bit(f.isShapeFile, 1), bit(f.isVertical, 4));
    io.value(40, f.textSize);
    io.value(41, f.xScale);
    io.angle(50, f.oblique);
    io.flags(71, bit(f.isBackwards, 2), bit(f.isUpsideDown, 4));
    io.value(42, f.lastHeight);
    io.value(3, f.fileName);
    io.value(4, f.bigFontFileName);
}

void transfer(const auto& io, Is<OdDbDimStyleTableRecord> auto& style)
{
    transferHead(io, "AcDbDimStyleTableRecord", style);
    transferFlags(io, style);
    transferStyleVariables(io, style.fields());
}

void transfer(const auto& io, Is<OdDbRegAppTableRecord> auto& application)
{
    transferHead(io, "AcDbRegAppTableRecord", application);
    transferFlags(io, application);
}

void transfer(const auto& io, Is<OdDbUCSTableRecord> auto& record)
{
    auto& f = record.fields();
    transferHead(io, "AcDbUCSTableRecord", record);
    transferFlags(io, record);
    io.value(10, f.ucs.origin);
    io.value(11, f.ucs.xAxis);
    io.value(12, f.ucs.yAxis);
    // The origin and the two axes are all that an older release gets.
    if (!io.since(R2000))
        return;
    io.value(79, f.ucs.orthographicType);
    io.value(146, f.ucs.elevation);
    io.optional(346, f.ucs.base);
    // Code 71 opens an item here, and the point under 13 belongs to the view named just before it.
    io.list(71, f.origins, [](const auto& io, auto& origin) {
        io.value(71, origin.view);
        io.value(13, origin.point);
    });
}

void transfer(const auto& io, Is<OdDbViewTableRecord> auto& record)
{
    // These are the fields shared with viewport records. The record's own `fields()` supplies only
    // the paper space bit.
    auto& f = record.OdDbAbstractViewTableRecord::fields();
    transferHead(io, "AcDbViewTableRecord", record);
    transferFlags(io, record, bit(record.fields().isPaperSpace, 1));
    io.value(40, f.view.height);
    io.value(10, f.view.center);
    io.value(41, f.width);
    io.value(11, f.view.direction);
    if (io.since(R10)) {
        io.value(12, f.view.target);
        transferLens(io, f.view);
        io.angle(50, f.view.twist);
        io.value(71, f.view.mode);
    }
    if (io.since(R2000)) {
        io.value(281, f.view.renderMode);
        io.value(72, f.hasOwnUcs);
        if (f.hasOwnUcs)
            transferUcs(io, f.ucs);
    }
}

/// The file has the ratio of width to height. Releases after 2004 may give the height another code.
void transferSize(const Input& in, AbstractViewFields& f)
{
    // The fallback needs the old height, so the ratio is worked out before the height is read. A
    // ratio of 1.5 and a height of 10 then give a width of 15.
    const double aspect = in.get(41, f.width / f.view.height);
    in.value(in.has(40) ? 40 : 45, f.view.height);
    f.width = aspect * f.view.height;
}

void transferSize(const Output& out, const AbstractViewFields& f)
{
    out.value(40, f.view.height);
    // A view without height has no ratio, and 1.0 stands in for it instead of a division by zero.
    out.value(41, f.view.height != 0 ? f.width / f.view.height : 1.0);
}

void transfer(const auto& io, Is<OdDbViewportTableRecord> auto& record)
{
    auto& f = record.OdDbAbstractViewTableRecord::fields();
    auto& aids = record.aids();
    transferHead(io, "AcDbViewportTableRecord", record);
    transferFlags(io, record);
    io.value(10, record.fields().lowerLeft);
    io.value(11, record.fields().upperRight);
    io.value(12, f.view.center);
    transferSnapAndGrid(io, aids);
    io.value(16, f.view.direction);
    io.value(17, f.view.target);
    // Code 41 is a ratio here, whereas in a view record it is the width itself.
    transferSize(io, f);
    transferLens(io, f.view);
    io.angle(50, aids.snapAngle);
    io.angle(51, f.view.twist);
    io.value(71, f.view.mode);
    io.value(72, aids.circleZoom);
    io.value(73, aids.fastZoom);
    io.flags(74, bit(aids.isIconOn, 1), bit(aids.isIconAtOrigin, 2));
    io.value(75, aids.isSnapOn);
    io.value(76, aids.isGridOn);
    io.value(77, aids.isIsometric);
    io.value(78, aids.isometricPair);
    if (io.since(R2000)) {
        io.value(281, f.view.renderMode);
        io.value(65, f.hasOwnUcs);
        // Unlike in a view record, these groups are transferred whether or not `hasOwnUcs` is set.
        transferUcs(io, f.ucs);
    }
}

// A new class of record needs an overload above and an entry in this list. The constraint on each
// overload selects the one that fits.
constexpr auto kDescriptions =
    describe<OdDbBlockTableRecord, OdDbLayerTableRecord, OdDbLinetypeTableRecord, OdDbTextStyleTableRecord,
             OdDbDimStyleTableRecord, OdDbRegAppTableRecord, OdDbUCSTableRecord, OdDbViewTableRecord,
             OdDbViewportTableRecord>([](const auto& io, auto& record) { transfer(io, record); });

} // namespace

// The span refers to a constant of this unit, so it stays valid for as long as the program runs.
std::span<const Description> tableRecordDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
