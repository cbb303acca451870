/*
 * Carries the header variables between the bytes of a file and a HeaderImage, with one set of
 * templates for both directions. `transfer` runs the groups in file order; head.variableCount
 * decides how many of them a file has, while head.version picks between meanings of the same
 * bytes. No offsets are kept here: each field lies where the one before it ends, so a field added,
 * dropped or changed in width shifts all that follow. The table pointers beyond the first five
 * pass through here into or out of the head.
 */
#include "kit/dwg/legacy/header_image.h"

#include "kit/dwg/sections/julian_date.h"

namespace zkx::dwg::legacy {
namespace {

using enum OdDwgVersion;

constexpr std::size_t kMenuSize = 15, kMenuRestSize = 45, kBlockNameSize = 33, kDimensionTextSize = 16;
constexpr std::size_t kViewMatricesSize = 144, kHandseedSize = 8;

/// The values that fill places of no meaning, as releases write them.
constexpr std::uint32_t kUnusedWord = 15;
constexpr double kUnitFactors[] = {412148564080.0, 1, 1, 1};
constexpr std::string_view kUnitName = "m";

// A time is kept as two 32-bit integers, whole days and the milliseconds of the rest: 2.5 days are
// 2 and 43200000. Writing goes through a date of its own because `days` is const there.
template <class Io> void time(Io& io, auto& days)
{
    if constexpr (Io::kReading) {
        JulianDate date;
        io.int32(date.day);
        io.int32(date.millisecond);
        days = date.days();
    } else {
        const JulianDate date = JulianDate::fromDays(days);
        io.int32(date.day);
        io.int32(date.millisecond);
    }
}

/// MENU has 14 characters in one place and the rest in another.
template <class Io> void menuStart(Io& io, auto& menu)
{
    // A name of 20 characters leaves its first 14 here and the other 6 to menuRest.
    if constexpr (Io::kReading)
        io.fixedText(menu, kMenuSize);
    else
        io.fixedText(OdString(std::string_view(menu).substr(0, kMenuSize - 1)), kMenuSize);
}

template <class Io> void menuRest(Io& io, auto& menu)
{
    if constexpr (Io::kReading) {
        OdString rest;
        io.fixedText(rest, kMenuRestSize);
        // Only a full first part can have a continuation; a shorter name ended there, and what the
        // second field holds is not part of it. This needs menuStart to have run before.
        if (menu.size() == kMenuSize - 1)
            menu += rest;
    } else {
        const std::string_view all(menu);
        // substr throws std::out_of_range for a start past the end, so a name shorter than 14
        // characters must not reach it. With exactly 14 the rest is empty as well.
        io.fixedText(OdString(all.size() < kMenuSize ? std::string_view() : all.substr(kMenuSize - 1)), kMenuRestSize);
    }
}

// The type of `value` sets the width in both directions, so callers spell it out: a plain 0 would
// be an int and take four bytes where two belong.
template <class Io> void placeholder(Io& io, auto value)
{
    if constexpr (Io::kReading)
        io.skip(sizeof value);
    else
        io.put(value);
}

/// Before R10 a plan view keeps two unit matrices here, later ones keep zeros.
template <class Io> void viewMatrices(Io& io, OdDwgVersion version)
{
    if constexpr (Io::kReading) {
        io.skip(kViewMatricesSize);
    } else {
        for (int matrix = 0; matrix < 2; ++matrix)
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    io.put(version < R10 && row == column ? 1.0 : 0.0);
    }
}

template <class Io> void unitNames(Io& io)
{
    constexpr std::size_t kUnitNameSize = 32, kOtherNamesSize = 96;
    if constexpr (Io::kReading) {
        // Four factors of 8 bytes, 32 for the name and 96 behind it: 160 bytes, which must equal
        // what the writing branch puts out.
        io.skip(sizeof kUnitFactors + kUnitNameSize + kOtherNamesSize);
    } else {
        for (const double factor : kUnitFactors)
            io.put(factor);
        io.fixedText(OdString(kUnitName), kUnitNameSize);
        io.skip(kOtherNamesSize);
    }
}

template <class Head> auto& pointerOf(Head& head, Table table)
{
    return head.tables[static_cast<std::size_t>(table)];
}

/// The variables that every file has: the first 83.
template <class Io, class Head, class Image> void transferDrawingVariables(Io& io, Head& head, Image& image)
{
    // This group takes 647 bytes, from kVariablesStart at 0x5E to 0x2E5, the end that variablesEnd
    // gives for 83 variables.
    auto& v = image.variables;
    auto& d = image.variables.dimension;
    auto& aids = image.aids;
    auto& view = image.view;
    const auto version = head.version;
    // The file keeps three coordinates and the view only two, so a local point stands between: z
    // is written as 0 and dropped on reading.
    OdGePoint3d viewCenter{view.center.x, view.center.y, 0};

    io.xyz(v.insbase);
    // Both are 16 bits wide, so the choice changes what the place means but not where the later
    // fields are.
    if (version < R10)
        io.int16(image.recordCount);
    else
        io.int16(v.plinegen);
    io.xyz(v.extmin);
    io.xyz(v.extmax);
    io.xy(v.limmin);
    io.xy(v.limmax);
    io.xyz(viewCenter);
    if constexpr (Io::kReading)
        view.center = viewCenter.xy();
    io.real(view.height);
    io.int16(aids.isSnapOn);
    io.xy(aids.snapSpacing);
    io.xy(aids.snapBase);
    io.real(aids.snapAngle);
    io.int16(aids.isIsometric);
    io.int16(aids.isometricPair);
    io.int16(aids.isGridOn);
    io.xy(aids.gridSpacing);
    io.int16(v.orthomode);
    io.int16(v.regenmode);
    io.int16(v.fillmode);
    io.int16(v.qtextmode);
    io.int16(v.dragmode);
    io.real(v.ltscale);
    io.real(v.textsize);
    io.real(v.tracewid);
    io.int16(image.layer);
    placeholder(io, kUnusedWord);
    placeholder(io, std::uint32_t{0});
    placeholder(io, std::int16_t{0});
    if (version >= R12) {
        io.int16(v.psltscale);
        io.int16(v.treedepth);
    } else {
        placeholder(io, std::int16_t{0});
        placeholder(io, std::int16_t{0});
    }
    placeholder(io, std::int16_t{0});
    io.real(image.aspect);
    io.int16(v.lunits);
    io.int16(v.luprec);
    placeholder(io, std::int16_t{0}); // AXISMODE
    io.skip(2 * sizeof(double));      // AXISUNIT
    io.real(v.sketchinc);
    io.real(v.filletrad);
    io.int16(v.aunits);
    io.int16(v.auprec);
    io.int16(image.textStyle);
    io.int16(v.osmode);
    io.int16(v.attmode);
    menuStart(io, v.menu);
    // The order of the list is the order in the file. The list needs one type for all its
    // pointers, so a field of another type cannot join it.
    for (auto* real :
         {&d.dimscale, &d.dimasz, &d.dimexo, &d.dimdli, &d.dimexe, &d.dimtp, &d.dimtm, &d.dimtxt, &d.dimcen, &d.dimtsz})
        io.real(*real);
    for (auto* flag : {&d.dimtol, &d.dimlim, &d.dimtih, &d.dimtoh, &d.dimse1, &d.dimse2})
        io.byte(*flag);
    io.byte(d.dimtad);
    io.int16(v.limcheck);
    menuRest(io, v.menu);
    io.real(v.elevation);
    io.real(v.thickness);
    io.xyz(view.direction);
    viewMatrices(io, version);
    placeholder(io, std::int16_t{0});
    io.int16(v.blipmode);
}

/// Rounding, the arrow block, the colour and linetype of new entities, the times and the points: up to 104.
template <class Io, class Image> void transferTimesAndPoints(Io& io, Image& image)
{
    auto& v = image.variables;
    auto& d = image.variables.dimension;
    auto& aids = image.aids;
    io.byte(d.dimzin);
    io.real(d.dimrnd);
    io.real(d.dimdle);
    io.fixedText(image.dimensionArrow, kBlockNameSize);
    io.int16(aids.circleZoom);
    io.int16(v.coords);
    io.int16(image.color);
    io.int16(image.linetype);
    for (auto* moment : {&v.tdcreate, &v.tdupdate, &v.tdindwg, &v.tdusrtimer})
        time(io, *moment);
    io.int16(v.usrtimer);
    io.int16(aids.fastZoom);
    io.int16(v.skpoly);
    io.skip(14);
    io.real(v.angbase);
    io.int16(v.angdir);
    io.int16(v.pdmode);
    io.real(v.pdsize);
    io.real(v.plinewid);
}

/// USERI1 to USERI5 and USERR1 to USERR5.
template <class Io> void transferUserVariables(Io& io, auto& v)
{
    for (auto* integer : {&v.useri1, &v.useri2, &v.useri3, &v.useri4, &v.useri5})
        io.int16(*integer);
    for (auto* real : {&v.userr1, &v.userr2, &v.userr3, &v.userr4, &v.userr5})
        io.real(*real);
}

/// Alternate units, associativity and the texts around a measurement.
template <class Io> void transferDimensionSuffixes(Io& io, auto& v)
{
    auto& d = v.dimension;
    io.byte(d.dimalt);
    io.byte(d.dimaltd);
    io.byte(v.dimaso);
    io.byte(v.dimsho);
    io.fixedText(d.dimpost, kDimensionTextSize);
    io.fixedText(d.dimapost, kDimensionTextSize);
}

/// The scales of alternate and of all measurements.
template <class Io> void transferDimensionFactors(Io& io, auto& v)
{
    auto& d = v.dimension;
    io.real(d.dimaltf);
    io.real(d.dimlfac);
}

/// Splines, attribute prompts, chamfers and mirrored text.
template <class Io> void transferSplinesAndChamfers(Io& io, auto& v)
{
    io.int16(v.splinesegs);
    io.int16(v.splframe);
    io.int16(v.attreq);
    io.int16(v.attdia);
    io.real(v.chamfera);
    io.real(v.chamferb);
    io.int16(v.mirrtext);
}

/// The UCS, the 3D view, more of the dimension variables, handles and surfaces.
template <class Io, class Head, class Image> void transferUcsViewAndHandles(Io& io, Head& head, Image& image)
{
    auto& v = image.variables;
    auto& d = image.variables.dimension;
    auto& aids = image.aids;
    auto& view = image.view;
    // This pointer and that of Viewport below are not among the five in the head's own bytes.
    // Reading fills them in `head`; for writing they must hold their final values by now.
    transferPointer(io, pointerOf(head, Table::Ucs));
    io.int16(image.codePage);
    io.xyz(v.ucsorg);
    io.xyz(v.ucsxdir);
    io.xyz(v.ucsydir);
    io.xyz(view.target);
    io.real(view.lensLength);
    io.real(view.twist);
    io.real(view.frontClip);
    io.real(view.backClip);
    io.int16(view.mode);
    io.byte(d.dimtofl);
    io.fixedText(image.firstArrow, kBlockNameSize);
    io.fixedText(image.secondArrow, kBlockNameSize);
    io.byte(d.dimsah);
    io.byte(d.dimtix);
    io.byte(d.dimsoxd);
    io.real(d.dimtvp);
    io.skip(kBlockNameSize);
    io.int16(image.handling);
    // The eight bytes of the seed run from high to low, like the handles in extended data.
    io.bigEndian(image.handseed, kHandseedSize);
    io.int16(v.surfu);
    io.int16(v.surfv);
    io.int16(v.surftype);
    io.int16(v.surftab1);
    io.int16(v.surftab2);
    transferPointer(io, pointerOf(head, Table::Viewport));
    placeholder(io, std::int16_t{0}); // FLATLAND
    io.int16(v.splinetype);
    transferIcon(io, aids);
    io.int16(image.ucs);
}

/// The APPID table, and WORLDVIEW.
template <class Io, class Head, class Image> void transferApplications(Io& io, Head& head, Image& image)
{
    transferPointer(io, pointerOf(head, Table::RegApp));
    io.int16(image.variables.worldview);
}

/// The DIMSTYLE table, shading, units and paper space.
template <class Io, class Head, class Image> void transferSheetVariables(Io& io, Head& head, Image& image)
{
    auto& v = image.variables;
    auto& d = image.variables.dimension;
    placeholder(io, std::int16_t{5});
    placeholder(io, std::int16_t{1});
    // With this pointer and that of ViewportEntity below, all ten tables have theirs.
    transferPointer(io, pointerOf(head, Table::DimStyle));
    io.int16(image.dimStyle);
    io.skip(3);
    io.int16(image.dimensionLineColor);
    io.int16(image.extensionLineColor);
    io.int16(image.dimensionTextColor);
    io.int16(v.shadedge);
    io.int16(v.shadedif);
    placeholder(io, std::int16_t{0});
    io.int16(v.unitmode);
    unitNames(io);
    io.real(d.dimtfac);
    io.xyz(v.pucsorg);
    io.xyz(v.pucsxdir);
    io.xyz(v.pucsydir);
    io.int16(image.paperUcs);
    io.int16(v.tilemode);
    io.int16(v.plimcheck);
    io.int16(image.hasPaperViewport);
    io.xyz(v.pextmin);
    io.xyz(v.pextmax);
    io.xy(v.plimmin);
    io.xy(v.plimmax);
    io.xyz(v.pinsbase);
    transferPointer(io, pointerOf(head, Table::ViewportEntity));
    io.int16(v.maxactvp);
    io.real(d.dimgap);
    io.real(v.pelevation);
}

/// Each group of variables is in every file of at least that many, and follows the group before.
template <class Io, class Head, class Image> void transfer(Io& io, Head& head, Image& image)
{
    // The tests are cumulative: 122 variables run the first five groups and end at 0x3D5. A count
    // between two steps takes the groups of the lower one. Fields of the groups that a file lacks
    // keep what the image held before.
    const auto count = head.variableCount;
    transferDrawingVariables(io, head, image);
    if (count >= 104)
        transferTimesAndPoints(io, image);
    if (count >= 114)
        transferUserVariables(io, image.variables);
    if (count >= 120)
        transferDimensionSuffixes(io, image.variables);
    if (count >= 122)
        transferDimensionFactors(io, image.variables);
    if (count >= 129)
        transferSplinesAndChamfers(io, image.variables);
    if (count >= 158)
        transferUcsViewAndHandles(io, head, image);
    if (count >= 160)
        transferApplications(io, head, image);
    if (count >= 204)
        transferSheetVariables(io, head, image);
    // The one variable that sets 205 apart from 204: two bytes, from 0x6BB to 0x6BD.
    if (count >= 205)
        io.int16(image.variables.visretain);
}

} // namespace

// `in` must stand at the first variable and `head` must have its version and count, since they
// steer the transfer. The head is not const because the pointers of the later tables are put into
// it.
void readVariables(ByteReader& in, FileHead& head, HeaderImage& image)
{
    transfer(in, head, image);
}

// The const arguments make Head and Image const in the templates. How much is written depends on
// head.variableCount and not on the version, so the two must be set to agree beforehand.
void writeVariables(ByteWriter& out, const FileHead& head, const HeaderImage& image)
{
    transfer(out, head, image);
}

} // namespace zkx::dwg::legacy
