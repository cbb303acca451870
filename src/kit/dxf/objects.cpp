/*
 * Describes how each kind of non-graphical object, from dictionaries and layouts to filters and
 * book colours, is laid out in groups. Most `transfer` overloads are templates that run in both
 * directions: with an `Input` they fill the fields, with an `Output` they write them in the order
 * of the calls. Where the two directions differ, as for dictionary entries, xrecords, clip
 * matrices and book colours, there is a pair of overloads instead. `kDescriptions` binds the
 * overloads to their types, and `objectDescriptions` hands that table out.
 */
#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dxf/description.h"
#include "kit/dxf/res_bufs.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

constexpr int kKeyCode = 3;
constexpr int kSoftOwnerCode = 350;
constexpr char kBookSeparator = '$';

// Each entry starts at its key, and its id may stand under either ownership code. The code says
// nothing to the dictionary about ownership, which comes from its own flag; entries with a null id
// are dropped.
void transferEntries(const Input& in, OdDbDictionary& dictionary)
{
    in.forEach(kKeyCode, [&](const Input& entry) {
        const auto id = entry.get<OdDbObjectId>(entry.has(kSoftOwnerCode) ? kSoftOwnerCode : code::kHardOwner);
        if (id)
            dictionary.appendAsRead(entry.get<OdString>(kKeyCode), id);
    });
}

void transferEntries(const Output& out, const OdDbDictionary& dictionary)
{
    const bool isHard = dictionary.fields().isHardOwner;
    for (const auto& [key, id] : dictionary.entries()) {
        // Skips key and handle together, so that no key is written for an object that the output
        // does not hold.
        if (!out.holds(id))
            continue;
        out.value(kKeyCode, key);
        out.value(isHard ? code::kHardOwner : kSoftOwnerCode, id.handle());
    }
}

void transferDictionary(const auto& io, auto& dictionary)
{
    // The qualified call reaches the fields of the base, since a dictionary with a default has a
    // `fields` of its own that holds `defaultId`.
    auto& f = dictionary.OdDbDictionary::fields();
    io.marker("AcDbDictionary");
    if (io.since(R2000)) {
        io.optional(280, f.isHardOwner);
        io.value(281, f.cloning);
    }
    transferEntries(io, dictionary);
}

void transfer(const auto& io, Is<OdDbDictionary> auto& dictionary)
{
    transferDictionary(io, dictionary);
}

void transfer(const auto& io, Is<OdDbDictionaryWithDefault> auto& dictionary)
{
    transferDictionary(io, dictionary);
    io.marker("AcDbDictionaryWithDefault");
    io.value(340, dictionary.fields().defaultId);
}

void transfer(const auto& io, Is<OdDbDictionaryVar> auto& variable)
{
    io.marker("DictionaryVariables");
    io.value(280, variable.fields().schema);
    io.value(1, variable.fields().value);
}

// Has no groups of its own, but the lambda in `kDescriptions` calls `transfer` for every type
// listed there, so the overload must exist.
void transfer(const auto&, Is<OdDbPlaceHolder> auto&) {}

/// The items may have any code, so here alone the place of a group counts.
void transfer(const Input& in, OdDbXrecord& xrecord)
{
    // Starts at the subclass marker and steps over it, so that handle, owner and the like are not
    // taken for items.
    Input items = in.from({code::kSubclass}).rest();
    // A 280 is the cloning flag only as the very first group, and only in files from R2000Interim
    // on. With 280 = 1 followed by a text, such a file gives cloning 1 and one item; an older file
    // gives two items. A 280 further back is an item in both.
    if (!items.groups().empty() && items.groups().front().code == 280 &&
        in.source().database.originalFileVersion() >= R2000Interim) {
        items.value(280, xrecord.fields().cloning);
        // Drops the flag, which would otherwise be read a second time as an item and written twice
        // on saving.
        items = items.rest();
    }
    xrecord.fields().items = readResBufs(items, Coordinates::Joined);
}

void transfer(const Output& out, const OdDbXrecord& xrecord)
{
    out.marker("AcDbXrecord");
    // Has to stand directly behind the marker, since the reader looks for the flag in no other
    // place.
    if (out.since(R2000))
        out.value(280, xrecord.fields().cloning);
    writeResBufs(out, xrecord.fields().items);
}

void transfer(const auto& io, Is<OdDbGroup> auto& group)
{
    auto& f = group.fields();
    io.marker("AcDbGroup");
    io.value(300, f.description);
    io.value(70, f.isUnnamed);
    io.value(71, f.isSelectable);
    io.references(340, f.members);
}

void transfer(const auto& io, Is<OdDbMlineStyle> auto& style)
{
    auto& f = style.fields();
    io.marker("AcDbMlineStyle");
    io.value(2, f.name);
    io.value(70, f.flags);
    io.value(3, f.description);
    // Each element has codes 62 and 420 too, so the fill colour is sought only in front of the
    // first 49. Otherwise a style without a fill colour would take that of its first element.
    io.until({49}).value(62, f.fillColor);
    io.until({49}).trueColor(420, f.fillColor);
    io.angle(51, f.startAngle);
    io.angle(52, f.endAngle);
    // The count follows from the list and is not stored: on reading, the elements come from their
    // 49 groups.
    io.constant(71, f.elements.size());
    io.list(49, f.elements, [](const auto& io, auto& element) {
        io.value(49, element.offset);
        io.value(62, element.color);
        io.trueColor(420, element.color);
        io.name(6, Named::Linetype, element.linetype);
    });
}

/// Two reals whose codes follow each other.
void transferPair(const auto& io, int firstCode, auto& pair)
{
    io.value(firstCode, pair.x);
    io.value(firstCode + 1, pair.y);
}

void transferPlotSettings(const auto& objectGroups, auto& f)
{
    // Confined to its subclass because a layout uses many of the codes again: 1 is the name of the
    // settings here and that of the layout there, and 76 is the shade mode here but the
    // orthographic type there.
    const auto io = objectGroups.subclass("AcDbPlotSettings");
    io.value(1, f.name);
    io.value(2, f.device);
    io.value(4, f.mediaName);
    io.value(6, f.viewName);
    io.value(40, f.leftMargin);
    io.value(41, f.bottomMargin);
    io.value(42, f.rightMargin);
    io.value(43, f.topMargin);
    // Takes up 44 and 45; each pair below likewise uses the code given and the next one.
    transferPair(io, 44, f.paperSize);
    transferPair(io, 46, f.plotOrigin);
    transferPair(io, 48, f.windowMin);
    transferPair(io, 140, f.windowMax);
    io.value(142, f.scaleNumerator);
    io.value(143, f.scaleDenominator);
    io.value(70, f.flags);
    io.value(72, f.paperUnits);
    io.value(73, f.rotation);
    io.value(74, f.plotType);
    io.value(7, f.styleSheet);
    io.value(75, f.standardScaleType);
    io.value(147, f.standardScaleFactor);
    if (io.since(R2004)) {
        io.value(76, f.shadeMode);
        io.value(77, f.shadeResolution);
        io.value(78, f.shadeDpi);
    }
    transferPair(io, 148, f.imageOrigin);
}

void transfer(const auto& io, Is<OdDbPlotSettings> auto& settings)
{
    transferPlotSettings(io, settings.fields());
}

void transfer(const auto& objectGroups, Is<OdDbLayout> auto& layout)
{
    // A layout is also a set of plot settings, and both have `fields`. The qualified call picks
    // those of the base, the plain one below those of the layout.
    transferPlotSettings(objectGroups, layout.OdDbPlotSettings::fields());
    auto& f = layout.fields();
    const auto io = objectGroups.subclass("AcDbLayout");
    io.value(1, f.name);
    io.value(70, f.flags);
    io.value(71, f.tabOrder);
    io.value(10, f.limitsMin);
    io.value(11, f.limitsMax);
    io.value(12, f.insertionBase);
    io.value(14, f.extentsMin);
    io.value(15, f.extentsMax);
    io.value(146, f.ucs.elevation);
    io.value(13, f.ucs.origin);
    io.value(16, f.ucs.xAxis);
    io.value(17, f.ucs.yAxis);
    io.value(76, f.ucs.orthographicType);
    io.value(330, f.block);
    io.optional(331, f.activeViewport);
    io.optional(345, f.ucs.named);
    io.optional(346, f.ucs.base);
}

void transfer(const auto& io, Is<OdDbRasterImageDef> auto& definition)
{
    auto& f = definition.fields();
    io.marker("AcDbRasterImageDef");
    io.constant(90, 0);
    io.value(1, f.sourceFileName);
    io.value(10, f.pixels);
    io.value(11, f.pixelSize);
    io.value(280, f.isLoaded);
    io.value(281, f.units);
}

void transfer(const auto& io, Is<OdDbRasterImageDefReactor> auto& reactor)
{
    constexpr int kClassVersion = 2;
    io.marker("AcDbRasterImageDefReactor");
    io.constant(90, kClassVersion);
    // Repeats the owner among the object's own groups. It is passed as a constant because
    // `addObject` already takes the owner from the head of the record.
    io.constant(330, reactor.ownerId());
}

void transfer(const auto& io, Is<OdDbRasterVariables> auto& variables)
{
    io.marker("AcDbRasterVariables");
    io.constant(90, 0);
    io.value(70, variables.fields().frame);
    io.value(71, variables.fields().quality);
    io.value(72, variables.fields().units);
}

void transfer(const auto& io, Is<OdDbWipeoutVariables> auto& variables)
{
    io.marker("AcDbWipeoutVariables");
    io.value(70, variables.fields().frame);
}

void transfer(const auto& objectGroups, Is<OdDbSortentsTable> auto& table)
{
    // Outside this subclass 330 is the owner and 5 the handle of the table itself; inside, they
    // are the block and the sort key of an entry.
    const auto io = objectGroups.subclass("AcDbSortentsTable");
    io.value(330, table.fields().block);
    io.list(331, table.fields().entries, [](const auto& io, auto& entry) {
        // Leaves out both groups of an entry, so that a sort key is not written without its
        // entity.
        if (!io.holds(entry.entity))
            return;
        io.value(331, entry.entity);
        io.value(5, entry.sortKey);
    });
}

/// Three rows of four values each. The distance of the front plane has the same code, and comes before them.
void transferMatrices(const Input& in, SpatialFilterFields& f)
{
    std::vector<double> values;
    // Starting at 73 passes over the front distance, which would otherwise become the first matrix
    // entry and shift all the others by one.
    in.from({73}).values(40, values);
    auto value = values.begin();
    // The first 12 values fill the inverse insert matrix row by row, the next 12 the clip
    // transform. With fewer than 24 the remaining entries keep what they had, and further values
    // are ignored. The fourth row is not in the file and is left alone.
    for (OdGeMatrix3d* matrix : {&f.inverseInsert, &f.clipTransform})
        for (auto& row : std::span(matrix->entry).first(3))
            for (double& entry : row)
                if (value != values.end())
                    entry = *value++;
}

// Writes 24 values in the order in which the reader hands them out: matrix by matrix, row by row.
void transferMatrices(const Output& out, const SpatialFilterFields& f)
{
    for (const OdGeMatrix3d* matrix : {&f.inverseInsert, &f.clipTransform})
        for (const auto& row : std::span(matrix->entry).first(3))
            for (const double entry : row)
                out.value(40, entry);
}

void transfer(const auto& io, Is<OdDbSpatialFilter> auto& filter)
{
    auto& f = filter.fields();
    io.marker("AcDbFilter");
    io.marker("AcDbSpatialFilter");
    io.constant(70, f.boundary.size());
    io.values(10, f.boundary);
    io.value(code::kNormal, f.normal);
    io.value(11, f.origin);
    io.value(71, f.isEnabled);
    io.value(72, f.hasFrontClip);
    // The flag must be transferred before this test, which when reading relies on the value just
    // read. Without the test, a filter that has no front plane would take the first matrix entry,
    // also a 40, for the distance.
    if (f.hasFrontClip)
        io.value(40, f.frontClip);
    io.value(73, f.hasBackClip);
    if (f.hasBackClip)
        io.value(41, f.backClip);
    // Must stay behind 73, as the reader looks for the matrices only from that group on.
    transferMatrices(io, f);
}

void transferBookAndName(const Input& in, BookColorFields& f)
{
    f.name = in.get<OdString>(430);
    // Splits at the first separator: "Book$Red" gives book "Book" and name "Red", and "A$B$C"
    // gives "A" and "B$C". Without a separator the whole text is the name and the book stays as it
    // was. The book has to be copied before its part is erased from the name.
    if (const std::size_t separator = f.name.find(kBookSeparator); separator != OdString::npos) {
        f.book = f.name.substr(0, separator);
        f.name.erase(0, separator + 1);
    }
}

void transferBookAndName(const Output& out, const BookColorFields& f)
{
    // A colour without a book is written as the bare name, since a leading separator would add
    // nothing that the reader keeps.
    out.optional(430, f.book.empty() ? f.name : f.book + kBookSeparator + f.name);
}

void transfer(const auto& io, Is<OdDbColor> auto& color)
{
    io.marker("AcDbColor");
    io.value(62, color.fields().color);
    io.trueColor(420, color.fields().color);
    if (io.since(R2004))
        transferBookAndName(io, color.fields());
}

// The generic lambda lets overload resolution choose the `transfer` for each type. A new kind of
// object needs both an overload above and a place in this list.
constexpr auto kDescriptions =
    describe<OdDbDictionary, OdDbDictionaryWithDefault, OdDbDictionaryVar, OdDbPlaceHolder, OdDbXrecord, OdDbGroup,
             OdDbMlineStyle, OdDbPlotSettings, OdDbLayout, OdDbRasterImageDef, OdDbRasterImageDefReactor,
             OdDbRasterVariables, OdDbWipeoutVariables, OdDbSortentsTable, OdDbSpatialFilter, OdDbColor>(
        [](const auto& io, auto& object) { transfer(io, object); });

} // namespace

std::span<const Description> objectDescriptions()
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return kDescriptions;
}

} // namespace zkx::dxf
