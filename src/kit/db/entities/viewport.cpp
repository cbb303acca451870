/*
 * Converts a viewport's view and switches to and from two stored forms: a status word, and the
 * "MVIEW" items of extended data. For each form one visitor names the fields, and reader and
 * writer both run through it, so a change there alters both directions at once. Frozen layers
 * travel only in the second form, as names after the values. Angles are radians in the fields and
 * degrees in the items.
 */
#include "kit/db/entities/viewport.h"

#include "kit/db/database.h"
#include "kit/db/xdata_section.h"

#include <algorithm>
#include <iterator>

namespace zkx {
namespace {

constexpr std::uint32_t kViewModeBits = 0x1F;
// The pair fills bits 12 and 13, which the switches below leave free: a pair of 2 gives 0x2000.
constexpr int kIsometricPairShift = 12;
constexpr std::uint32_t kAlwaysSet = 0x8000, kOff = 0x20000;

// `Fields` is deduced as const or not, so the same list hands out values to `status` and
// references to `setStatus`.
template <class Fields, class Visit> void forEachStatusBit(Fields& fields, Visit visit)
{
    visit(0x20, fields.aids.isIconOn);
    visit(0x40, fields.aids.isIconAtOrigin);
    visit(0x80, fields.aids.fastZoom);
    visit(0x100, fields.aids.isSnapOn);
    visit(0x200, fields.aids.isGridOn);
    visit(0x400, fields.aids.isIsometric);
    visit(0x800, fields.hidesInPlot);
    visit(0x4000, fields.isLocked);
    visit(0x10000, fields.isNonRectClipOn);
}

constexpr std::string_view kViewMarker = "MVIEW";
constexpr std::int64_t kViewDataVersion = 16;

/// The values of "MVIEW" in their order. `icon` stands for the two switches of the icon.
template <class Fields, class Visit> void forEachViewValue(Fields& fields, std::int16_t& icon, Visit visit)
{
    auto& view = fields.view;
    auto& aids = fields.aids;
    // The comma fold visits strictly from left to right. That order is the stored layout, as the
    // items carry no names: a field moved or inserted here shifts all that follow.
    const auto all = [&](auto&... values) { (visit(values), ...); };
    all(view.target, view.direction, view.twist, view.height, view.center.x, view.center.y, view.lensLength,
        view.frontClip, view.backClip);
    all(view.mode, aids.circleZoom, aids.fastZoom, icon, aids.isSnapOn, aids.isGridOn, aids.isIsometric,
        aids.isometricPair);
    all(aids.snapAngle, aids.snapBase.x, aids.snapBase.y, aids.snapSpacing.x, aids.snapSpacing.y, aids.gridSpacing.x,
        aids.gridSpacing.y);
    all(fields.hidesInPlot);
}

OdResBuf toItem(const OdGePoint3d& point)
{
    return {xdata::kPoint, point};
}
OdResBuf toItem(const OdGeVector3d& vector)
{
    return toItem(toPoint3d(vector));
}
OdResBuf toItem(double value)
{
    return {xdata::kReal, value};
}
// Takes bools as well, which become 0 or 1.
OdResBuf toItem(std::integral auto value)
{
    return {xdata::kInt16, std::int64_t(value)};
}

void fromItem(const OdResBuf& item, OdGePoint3d& point)
{
    point = item.getPoint3d();
}
void fromItem(const OdResBuf& item, OdGeVector3d& vector)
{
    vector = item.getPoint3d().asVector();
}
void fromItem(const OdResBuf& item, double& value)
{
    value = item.getDouble();
}
template <std::integral T> void fromItem(const OdResBuf& item, T& value)
{
    value = static_cast<T>(item.getInt16());
}

void readViewValues(std::span<const OdResBuf> items, ViewportFields& fields)
{
    std::int16_t icon = 0;
    forEachViewValue(fields, icon, [&](auto& value) {
        if (items.empty())
            return;
        // An item of another type than the field leaves the field as it was, but is still
        // consumed, so that the later values keep their places. When the items run out, the
        // remaining fields keep what they had.
        if (items.front().groupCode == toItem(value).groupCode)
            fromItem(items.front(), value);
        items = items.subspan(1);
    });
    // Bit 0 is the icon, bit 1 its place at the origin, so 3 sets both. Unlike the other fields,
    // these two become false when their item is absent, because `icon` starts at 0.
    fields.aids.isIconOn = icon & 1;
    fields.aids.isIconAtOrigin = icon & 2;
}

} // namespace

std::uint32_t ViewportFields::status() const
{
    // The off bit is the inverse of `isOn`. With no switch set and a pair of 0, mode 1 gives
    // 0x8001 when on and 0x28001 when off.
    std::uint32_t word =
        kAlwaysSet | (view.mode & kViewModeBits) | (aids.isometricPair & 3u) << kIsometricPairShift | (isOn ? 0 : kOff);
    forEachStatusBit(*this, [&](unsigned bit, bool on) { setFlag(word, bit, on); });
    return word;
}

void ViewportFields::setStatus(std::uint32_t status)
{
    // Mode bits above the low five are lost here, just as `status` leaves them out.
    view.mode = status & kViewModeBits;
    aids.isometricPair = status >> kIsometricPairShift & 3;
    isOn = !(status & kOff);
    forEachStatusBit(*this, [&](unsigned bit, bool& on) { on = status & bit; });
}

int OdDbViewport::number() const
{
    const auto* block = ownerId().openObject<OdDbBlockTableRecord>();
    if (!block)
        return 0;
    int number = 0;
    for (const OdDbViewport& viewport : OdDbObjectRange<OdDbViewport>(block->viewportIds())) {
        ++number;
        // Compared by identity, after counting, so the first is 1. Each call walks the block's
        // list from its start.
        if (&viewport == this)
            return number;
    }
    return 0;
}

void OdDbViewport::freezeLayersInViewport(std::span<const OdDbObjectId> layers)
{
    auto& frozen = fields_.frozenLayers;
    for (const OdDbObjectId layer : layers)
        if (std::ranges::find(frozen, layer) == frozen.end())
            frozen.push_back(layer);
}

OdArray<OdResBuf> OdDbViewport::viewAsXData() const
{
    OdArray<OdResBuf> items = {{xdata::kString, OdString(kViewMarker)}, {xdata::kBrace, "{"}, toItem(kViewDataVersion)};
    auto icon = static_cast<std::int16_t>(fields_.aids.isIconOn | fields_.aids.isIconAtOrigin << 1);
    // Degrees are put into a copy, since the visitor reads straight from the fields and this
    // viewport must keep its radians.
    ViewportFields inDegrees = fields_;
    inDegrees.view.twist = toDegrees(fields_.view.twist);
    inDegrees.aids.snapAngle = toDegrees(fields_.aids.snapAngle);
    forEachViewValue(inDegrees, icon, [&](const auto& value) { items.push_back(toItem(value)); });

    items.push_back({xdata::kBrace, "{"});
    for (const OdDbObjectId layer : fields_.frozenLayers)
        items.push_back({xdata::kLayerName, OdString(symbolName(layer))});
    // One brace closes the list of layers, the other the whole section.
    items.insert(items.end(), 2, {xdata::kBrace, "}"});
    return items;
}

OdXData OdDbViewport::xDataWithView() const
{
    // The format's group is made even if the viewport has none; existing items of that application
    // join it instead of forming a second group.
    OdXData data{{OdString(xdata::kFormatApplication), viewAsXData()}};
    for (const OdXDataGroup& group : xData()) {
        if (equalsIgnoreCase(group.application, xdata::kFormatApplication))
            std::ranges::copy(group.items, std::back_inserter(data.front().items));
        else
            data.push_back(group);
    }
    return data;
}

void OdDbViewport::takeViewFromXData(const OdDbDatabase& database)
{
    // The marker, the opening brace and the version, as `viewAsXData` writes them.
    constexpr std::size_t kItemsBeforeValues = 3;
    const auto* stored = xData(xdata::kFormatApplication);
    const XDataSection section = stored ? findXDataSection(*stored, kViewMarker) : XDataSection();
    // Without a complete start of the section, both the fields and the extended data stay
    // untouched.
    if (section.size() < kItemsBeforeValues)
        return;

    const auto items = std::span(*stored).subspan(section.begin, section.size());
    readViewValues(items.subspan(kItemsBeforeValues), fields_);
    fields_.view.twist = toRadians(fields_.view.twist);
    fields_.aids.snapAngle = toRadians(fields_.aids.snapAngle);
    // Layers are recognised by group code alone, wherever they stand in the section. A name for
    // which the table gives a null id is dropped.
    for (const OdResBuf& item : items)
        if (item.groupCode == xdata::kLayerName)
            if (const OdDbObjectId layer = database.layers().getIdAt(item.getString()))
                fields_.frozenLayers.push_back(layer);
    // This comes last because `items` looks into the stored data that it changes. Were the section
    // left in place, `xDataWithView` would write it again behind the new one.
    replaceXDataSection(*this, kViewMarker, {});
}

} // namespace zkx
