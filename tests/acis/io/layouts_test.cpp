/*
 * Checks that records survive reading and writing in text and binary, and how they change between
 * versions. A layout is a template covering many versions: `expand` fills in the shared parts,
 * resolves the version gates and gives the tokens a file of one version holds. The parameterised
 * tests run the whole table of layouts through same-version round trips and through conversions
 * from version 400. The remaining tests use the same parts to pin down single conversions, the
 * defaults of new subtypes, the resizing of skins and the special cases of blends. As expected and
 * input text both come from `expand`, a mistake in a part affects both sides.
 */
#include "acis/io/records/geometry.h"
#include "acis/io/subtypes/subtype_table.h"
#include "acis/io/subtypes/swept_surfaces.h"
#include "tests/acis/io/save_data.h"

namespace zkx::ACIS {
namespace {

// Each layout is the fields of one record after its attribute pointer. <A-B ...> stands only in the versions from A up
// to, but without, B; ~ is the "@" of a string; a|1 is a logical with its digit; capitals after % are the parts below.
const std::pair<std::string, std::string> kParts[] = {
    {"%SUPPORT", "~11 blendsupsur %PLANE null_curve %BS2 1 2 3 ~11 blendsupcur null_surface %LINE nullbs 4 5 6"},
    {"%BLEND", "<-500 F|1 0 F|1 1> F|1 2 F|1 3 <-500 F|1 0 F|1 2 1 0> <201- F|1 4 I|0 1 0.25 0.5 -1> <500- %SUR>"},
    {"%CURVE", "intcurve-curve %GEOM reversed|1 {"},
    {"%SURFACE", "spline-surface %GEOM forward|0 {"},
    {"%ENDC", "} %FREE"},
    {"%ENDS", "} %FREE %FREE"},
    {"%CUR", "<500- full> nubs 1 open 2 0 1 2 1 0 0 0 2 0 0 0.5 %TAIL"},
    {"%TAIL", "%PLANE null_surface %BS2 nullbs <107- F|1 0 F|1 2> %JUMPS"},
    {"%SUR", "<500- full> nurbs 1 1 both open closed low both 2 2 0 1 1 1 0 1 2 1 0 0 0 1 1 0 0 2 0 1 0 3 1 1 0 4 "
             "0.25 %JUMPS %JUMPS"},
    {"%BS2", "nurbs 1 periodic 2 0 1 1 1 0 0 1 1 1 0.5"},
    {"%PLANE", "plane 0 0 0 0 0 1 1 0 0 reverse_v|1 %FREE %FREE"},
    {"%LAW", "~18 TRANS(EDGE1,TRANS2 2 ~4 EDGE %LINE 0 1 ~5 TRANS %MATRIX"},
    {"%LINE", "straight 1 2 3 0 0 1 %FREE"},
    {"%MATRIX", "0 1 0 -1 0 0 0 0 1 4 5 6 2 rotate|1 no_reflect|0 shear|1"},
    {"%BOUND", "<-106 %BFULL> <107- %BFULL> 0.5"},
    {"%BFULL", "cross|1 0 0 1 smooth|1 non_smooth|0"},
    {"%JUMPS", "<300- 1 0.5 0 2 0.25 0.75>"},
    {"%FREE", "<106- I|0 I|0>"},
    {"%GEOM", "%BASE <700- $0>"},
    {"%ATTR", "%BASE $-1 $0 $0"},
    {"%BASE", "$-1 <700- 7>"},
};

// Pointers are `$0`, the record itself when it is read alone, or `$-1` for none, so a layout needs
// no companions. A string carries its length in front, which is what lets `a # b` contain the
// record terminator. The one entry that opens with `<105-` holds two records, and below version
// 105 just its `attrib` is left. A field added to a record for some version needs its gate here as
// well.
const char* const kLayouts[] = {
    "body %GEOM $0 $-1 $0",
    "lump %GEOM $-1 $0 $0",
    "shell %GEOM $-1 $-1 $0 <107- $0> $0",
    "face %GEOM $-1 $0 $0 $-1 $0 reversed|1 <105- double|1 in|1>",
    "face %GEOM $-1 $0 $0 $-1 $0 forward|0 <105- single|0>",
    "loop %GEOM $-1 $0 $0",
    "coedge %GEOM $0 $0 $-1 $0 <-202 1> <202- reversed> $0 $-1",
    "tcoedge-coedge %GEOM $0 $0 $-1 $0 <-202 0> <202- forward> $0 $-1 0.5 1.5",
    "edge %GEOM $0 <500- -1> $0 <500- 2.5> $0 $-1 reversed|1 <500- ~6 convex>",
    "tedge-edge %GEOM $0 <500- 0> $0 <500- 1> $0 $-1 forward|0 <500- ~7 tangent> 0.001",
    "vertex %GEOM $0 $-1",
    "tvertex-vertex %GEOM $0 $-1 0.001",
    "wire %GEOM $-1 $0 $0 <107- $-1 in|1>",
    "point %GEOM 1 2.5 -3e-20",
    "transform %BASE %MATRIX",
    "vertex_template %BASE 3 0 1 8",
    "<-107 refinement> <107- eye_refinement> %BASE <-107 1 2 0.5 1.5 2.5 3.5 4.5 3 0 more> <107- ~4 grid 2 ~3 tri 1 "
    "~4 surf 3 ~3 adj 4 ~4 grad 5 ~9 postcheck 6 ~4 stol 0.5 ~4 ntol 30 ~4 hmax 7 ~6 gridar 8 ~5 mgrid 3000 ~5 ugrid 9 "
    "~5 vgrid 10 ~4 dsil 1.5 ~8 flatness 2.5 ~7 pixarea 3.5 ~10 end_fields>",

    "attrib %ATTR",
    "fmesh-eye-attrib %ATTR",
    "ptlist-eye-attrib %ATTR",
    "attrib_tag-sys-attrib %ATTR",
    "ref_vt-eye-attrib %ATTR $0 $-1",
    "vertedge-sys-attrib %ATTR 2 $0 $-1",
    "render-rbase-attrib %ATTR $0 $-1 1 2",
    "colour-tsl-attrib %ATTR 7",
    "color-adesk-attrib %ATTR 256",
    "entityId-bsi-attrib %ATTR 1 2",
    "id_attribute-st-attrib %ATTR 3",
    "display_attribute-st-attrib %ATTR 4",
    "rgb_color-st-attrib %ATTR 1 0.5 0",
    "name_attrib-gen-attrib %ATTR copy keep_all apply <600- custom> ~5 a # b",

    "rh_entity %BASE 1",
    "rh_background-rh_entity %BASE 1 ~5 plain ~5 color -4 1 0 0.5",
    "rh_light-rh_entity %BASE 1 ~7 distant ~9 intensity -2 1 ~5 color -4 1 1 1 ~8 location -5 1 2 3 ~2 to -5 4 5 6 "
    "~7 shadows -6 1 ~17 shadow resolution -1 256 ~14 shadow quality -1 4 ~15 shadow softness -2 0.5",
    "rh_material-rh_entity %BASE 1 ~4 none ~6 chrome ~10 base color -4 1 2 3 ~6 vector -5 4 5 6 ~3 mix -2 7 "
    "~9 chrome 2D ~14 ambient factor -2 1 ~14 diffuse factor -2 2 ~15 specular factor -2 3 ~13 chrome factor -2 4 "
    "~9 roughness -2 5 ~6 mirror ~14 ambient factor -2 1 ~14 diffuse factor -2 2 ~15 specular factor -2 3 "
    "~13 mirror factor -2 4 ~9 roughness -2 5",
    "rh_material-rh_entity %BASE 2 ~5 phong ~14 ambient factor -2 1 ~14 diffuse factor -2 2 ~8 exponent -2 3 "
    "~15 specular factor -2 4 ~14 specular color -4 5 6 7 ~15 wrapped checker ~4 size -2 1 ~9 odd color -4 2 3 4 "
    "~10 even color -4 5 6 7 ~6 marble ~5 scale -2 1 ~6 detail -1 2 ~12 ground color -4 3 4 5 ~10 vein color -4 6 7 8 "
    "~13 vein contrast -2 9 ~5 grain -2 10 ~11 grain scale -2 11 ~11 simple wood ~5 scale -2 1 ~16 light wood color "
    "-4 2 3 4 ~15 dark wood color -4 5 6 7 ~13 point on axis -5 8 9 1 ~14 axis direction -5 0 0 1 ~5 noise -2 2",

    "straight-curve %GEOM 1 2 3 0 0 1 <106- F|1 0 I|0>",
    "ellipse-curve %GEOM 1 2 3 0 0 1 2 0 0 0.5 %FREE",
    "plane-surface %GEOM 1 2 3 0 0 1 1 0 0 reverse_v|1 <106- I|0 F|1 2> %FREE",
    "sphere-surface %GEOM 1 2 3 4 1 0 0 0 0 1 forward_v|0 %FREE %FREE",
    "torus-surface %GEOM 1 2 3 0 0 1 5 2 1 0 0 reverse_v|1 %FREE %FREE",
    "cone-surface %GEOM 1 2 3 0 0 1 2 0 0 1 %FREE 0.6 0.8 <400- 3> reversed|1 %FREE %FREE",
    "pcurve %GEOM -2 $0 <105- 0.5 1>",
    "<105- pcurve %GEOM 0 reversed|1 { exppc %BS2 0.5 %PLANE } 1 2 #> attrib %ATTR",

    "%CURVE exactcur %CUR <201- F|1 0 F|1 2> %ENDC",
    "%CURVE surfintcur %CUR %ENDC",
    "%CURVE surfintcur <-500 %CUR> <500- summary 2 0 2 0.5 closed %TAIL> %ENDC",
    "%CURVE surfintcur <-500 %CUR> <500- historical F|1 0 F|1 2 periodic %TAIL> %ENDC",
    "%CURVE surfcur %CUR <105- surf1|1> %ENDC",
    "%CURVE parcur %CUR <105- surf2|0> %ENDC",
    "%CURVE bldcur %CUR <105- surf1|1> %ENDC",
    "%CURVE blndsprngcur %CUR left|0 %ENDC",
    "%CURVE parasil %CUR 0 0 1 0.5 %ENDC",
    "%CURVE projcur %CUR degenerate_curve 1 2 3 %FREE F|1 0 F|1 1 surf1|1 %ENDC",
    "%CURVE offintcur %CUR 1 2 %ENDC",
    "%CURVE lawintcur %CUR <-500 1 3> %LAW 2 ~8 null_law ~1 X 0 %ENDC",
    "%CURVE offsetintcur %CUR %LINE 1 2 0 0 1 <-202 3 4> <202- ~1 3 0 %LAW> %ENDC",

    "%SURFACE exactsur %SUR <201- F|1 0 F|1 1 F|1 0 F|1 2> %ENDS",
    "%SURFACE offsur %PLANE 0.5 <-500 0 1 0 2> forward|0 <202- reversed> <500- summary 2 0 1 3 0 1 2 0.25 OPEN "
    "PERIODIC SINGULAR_LOW NON_SINGULAR %JUMPS %JUMPS> %ENDS",
    "%SURFACE sumsur %LINE %LINE 1 2 3 <500- none> F|1 0 F|1 1 F|1 2 F|1 3 <500- CLOSED UNKNOWN SINGULAR_HIGH "
    "SINGULAR_BOTH> %JUMPS %JUMPS %ENDS",
    "%SURFACE <-20800 exactsur %SUR <201- %FREE %FREE>> <20800- cylsur %LINE 0 0 1 4 5 6 none F|1 0 F|1 1 I|0 I|0 "
    "CLOSED OPEN NON_SINGULAR SINGULARITY_UNKNOWN %JUMPS %JUMPS> %ENDS",
    "%SURFACE rotsur %LINE 1 2 3 0 0 1 <-500 F|1 0 F|1 1 F|1 0 F|1 2 %JUMPS %JUMPS> <500- %SUR> %ENDS",
    "%SURFACE tubesur %SUR 0.5 %LINE %ENDS",
    "%SURFACE pipesur 0.5 %LINE %LINE F|1 0 F|1 1 <500- full F|1 0 F|1 1 I|0 I|0 OPEN PERIODIC SINGULAR_LOW "
    "NON_SINGULAR> %JUMPS %JUMPS %ENDS",
    "%SURFACE sweepsur angled|1 %LINE %LINE normal|0 0 0 1 1 2 3 1 0 0 0 1 0 0 0 1 <-500 1 2> 3 4 5 6 "
    "<202- %LAW ~1 0 0 ~8 null_law> %SUR %ENDS",
    "%SURFACE skinsur <202- TRUE ISO PERPENDICULAR> 2 1 2 3 4 5 %LINE 0 0 1 %PLANE 6 <400- %LAW> <600- null_pcurve> "
    "1 2 3 4 5 null_curve 0 0 1 null_surface 6 <400- ~8 null_law> <600- pcurve forward { exppc %BS2 0 %PLANE } 0 0> "
    "<400- 1 %LINE> %SUR %ENDS",
    "%SURFACE rbblnsur %SUPPORT %LINE 1 2 no_radius %BLEND %ENDS",
    "%SURFACE rbblnsur %SUPPORT %LINE 1 2 one_radius var_radius calibrated|1 1 2 THUMBWEIGHTS 3 4 %BLEND %ENDS",
    "%SURFACE rbblnsur %SUPPORT %LINE 1 2 one_radius elliptical 1 2 3 4 5 6 left|0 RND_CHAMFER no_radius|0 %BLEND "
    "%ENDS",
    "%SURFACE varblendsplsur %SUPPORT %LINE 1 2 two_radii two_ends uncalibrated|0 1 2 3 4 fixed_width calibrated|1 "
    "1 2 3 RND_CHAMFER radius|1 var_radius calibrated|1 5 6 %BLEND %LINE convex|0 <400- rb_envelope> %ENDS",
    "%SURFACE srfsrfblndsur %SUPPORT %LINE 1 2 one_radius functional calibrated|1 1 2 %BS2 CIRCULAR %BLEND "
    "null_curve concave|1 <400- rb_snapshot> %ENDS",
    "%SURFACE vertexblendsur 2 <-200 1> <200- plane> %BOUND 0 0 1 1 2 %LINE <-200 2> <200- circle> %BOUND %LINE "
    "<-106 3> <106-107 1 7 8 9> <107-200 3> <200- torus 7 8 9> 1 2 <-106 1> <106-107 5> <107- reversed|1> 4 0.5 %ENDS",
    "%SURFACE vertexblendsur <-200 0> <200- 3 circle %BOUND %LINE cylinder 1 2 forward circle %BOUND %LINE pipe %BS2 "
    "reversed 3 1 2 forward circle %BOUND %LINE given_twist 1 0 0 0 1 0 1 2 forward> 4 0.5 %ENDS",
};

// Replaces the gates of a layout by their contents or by nothing, depending on whether they cover
// `version`.
std::string resolveGates(std::string layout, int version)
{
    // Gates can be nested, as with the `<201- ...>` inside `<-20800 ...>`. The last `<` has no
    // other one behind it, so the next `>` is its own closing sign; working from the back removes
    // inner gates before the outer ones. The contents must not use either sign for anything else.
    for (auto open = layout.rfind('<'); open != std::string::npos; open = layout.rfind('<')) {
        const auto dash = layout.find('-', open), space = layout.find(' ', open), close = layout.find('>', open);
        // A missing bound shows as a dash right after `<` or right before the space. `std::stoi`
        // stops at the first character that is no digit, so for `<106-107 1 7 8 9>` it reads 106
        // and then 107. The upper bound is exclusive: version 106 keeps ` 1 7 8 9`, version 107
        // gets nothing.
        const bool applies = (dash == open + 1 || version >= std::stoi(layout.substr(open + 1))) &&
                             (space == dash + 1 || version < std::stoi(layout.substr(dash + 1)));
        layout.replace(open, close + 1 - open, applies ? layout.substr(space, close - space) : "");
    }
    return layout;
}

// Turns a layout into the tokens of one version, with the terminator `#` at the end. The gates are
// resolved after the parts are filled in, because the parts contain gates of their own.
std::string expand(std::string layout, int version)
{
    // The table is gone through once, so a part may use only names listed below it; a name listed
    // above would stay in the text. Order also matters for names that begin alike: `%SURFACE` has
    // to come before `%SUR` and `%CURVE` before `%CUR`, or the shorter name would match inside the
    // longer one.
    for (const auto& [name, part] : kParts) {
        for (auto at = layout.find(name); at != std::string::npos; at = layout.find(name))
            layout.replace(at, name.size(), part);
    }
    // Limits below version 106 have no flag in front, so `F|1 0 F|1 2` becomes `0 2`. That pattern
    // looks for the `|1` and must run before logicals are reduced. Those become digits below
    // version 200 and words from there on: `reversed|1` gives `1` or `reversed`.
    static const std::regex sign("~"), finiteBound(R"(F\|1 )"), logical(R"((\w+)\|(\d))");
    layout = std::regex_replace(resolveGates(layout, version), sign, version < 700 ? "" : "@");
    if (version < 106)
        layout = std::regex_replace(layout, finiteBound, "");
    return tokens(std::regex_replace(layout, logical, version < 200 ? "$2" : "$1")) + " #";
}

class EveryLayout : public testing::TestWithParam<int> {};

TEST_P(EveryLayout, IsWrittenAsReadInTextAndThroughBinary)
{
    const int version = GetParam();
    for (const char* layout : kLayouts) {
        const std::string record = expand(layout, version);
        SCOPED_TRACE(record);
        // Text in and out at the same version must not change a token, so a field that is dropped,
        // added or moved shows at once.
        EXPECT_EQ(converted(version, record, version), record);

        // Takes the record from text to binary and back. The comparison is made in text again, so
        // a difference points to the binary writer or reader once the check above has passed.
        const std::string sab = rewrite(sat(version, record), binary(version));
        EXPECT_EQ(tokens(withoutHeader(rewrite(sab, text(version)))), record);
    }
}

// The first write may alter data, since the target version can lack fields or need defaults. From
// then on nothing may change: reading the result and writing it in the same format has to give the
// same file apart from the date.
TEST_P(EveryLayout, SettlesInOneWriteWhenConvertedFromVersion400)
{
    std::string records;
    for (const char* layout : kLayouts)
        records += std::string_view(layout).starts_with("<105-") ? "" : expand(layout, 400) + "\n";

    for (const SaveFormat& format : {text(GetParam()), binary(GetParam())}) {
        const std::string first = rewrite(sat(400, records), format);
        EXPECT_EQ(withoutDate(rewrite(first, format)), withoutDate(first));
    }
}

// Holds each version at which a gate of the layouts opens or closes, and 103 below them all, so
// both sides of a gate are run. A gate with a new number needs that number here too.
INSTANTIATE_TEST_SUITE_P(Versions, EveryLayout,
                         testing::Values(103, 105, 106, 107, 200, 201, 202, 300, 400, 500, 600, 700, 20800));

TEST(Conversion, CarriesParameterRangesAcrossVersion500)
{
    // The layout is expanded for the version it is read in, so its gates describe the input and
    // not the output.
    const auto convert = [](const char* layout, int from, int to) { return converted(from, expand(layout, from), to); };
    // Version 700 stores no ranges for this surface, so they are taken from the ends of the
    // approximation's knots: 0 to 1 in u and 0 to 2 in v.
    EXPECT_THAT(convert("%SURFACE rotsur %LINE 1 2 3 0 0 1 %SUR %ENDS", 700, 400),
                testing::HasSubstr("1 2 3 0 0 1 F 0 F 1 F 0 F 2 1 0.5"));
    // The outer ranges again come from the approximation, while `F 2 F 3` is stored in both
    // versions. The two numbers behind them are not part of the version 700 layout and are written
    // as zeros.
    EXPECT_THAT(convert("%SURFACE rbblnsur %SUPPORT %LINE 1 2 no_radius %BLEND %ENDS", 700, 400),
                testing::HasSubstr("no_radius F 0 F 1 F 2 F 3 F 0 F 2 0 0 F 4 I"));
    // A summary gives just the knots: two in u, 3 and 4, and three in v, 5, 6 and 7. The first and
    // last of each become the range, hence `3 4 5 7`.
    EXPECT_THAT(convert("%SURFACE offsur %PLANE 0.5 forward forward summary 2 3 4 3 5 6 7 0 OPEN OPEN NON_SINGULAR "
                        "NON_SINGULAR %JUMPS %JUMPS %ENDS",
                        700, 400),
                testing::HasSubstr("0.5 3 4 5 7 forward forward }"));
    // In the other direction there is no approximation to store, so the save level becomes `none`
    // and the ranges take its place.
    EXPECT_THAT(convert("%SURFACE offsur %PLANE 0.5 3 4 5 7 forward forward %ENDS", 400, 700),
                testing::HasSubstr("none F 3 F 4 F 5 F 7 OPEN OPEN NON_SINGULAR NON_SINGULAR"));
    // The u range is the stored 5 to 6. The v range, 3 to 4, is that of the first curve, which is
    // why this line is given limits of its own.
    EXPECT_THAT(convert("%SURFACE pipesur 1 straight 0 0 0 1 0 0 F 3 F 4 %LINE F 5 F 6 %JUMPS %JUMPS %ENDS", 400, 700),
                testing::HasSubstr("F 5 F 6 none F 5 F 6 F 3 F 4 OPEN"));
    // The knots of the curve end at 0 and 2, and this range is put between the discontinuities,
    // which end in 0.75, and the law.
    EXPECT_THAT(convert("%CURVE lawintcur %CUR ~1 X 0 0 %ENDC", 700, 400), testing::HasSubstr("0.75 0 2 1 X 0 0 }"));
}

TEST(Conversion, SuppliesWhatOlderVersionsLack)
{
    // The two offsets are plain numbers before version 202 and laws from there on. Each number
    // becomes the text of a constant law with its length in front and no operands behind: 2.5
    // turns into `3 2.5 0` and 4 into `1 4 0`.
    EXPECT_THAT(converted(201, expand("%CURVE offsetintcur %CUR %LINE 1 2 0 0 1 2.5 4 %ENDC", 201), 400),
                testing::HasSubstr("1 2 0 0 1 3 2.5 0 1 4 0 }"));
    // The number missing before version 400 is the length of the major axis: (3, 4, 0) gives 5.
    EXPECT_EQ(converted(300, "cone-surface $-1 0 0 0 0 0 1 3 4 0 1 I I 0 1 forward I I I I #", 400),
              "cone-surface $-1 0 0 0 0 0 1 3 4 0 1 I I 0 1 5 forward I I I I #");
    // Before version 106 an ellipse has no limits, and it is given the full turn from 0 to two pi,
    // not an unbounded range.
    EXPECT_EQ(converted(105, "ellipse-curve $-1 0 0 0 0 0 1 1 0 0 1 #", 200),
              "ellipse-curve $-1 0 0 0 0 0 1 1 0 0 1 F 0 F 6.2831853071796 #");
    // A sphere of version 102 has just centre and radius; the two directions and the sense are
    // filled in with defaults, and its limits are unbounded.
    EXPECT_EQ(converted(102, "sphere-surface $-1 1 2 3 4 #", 200),
              "sphere-surface $-1 1 2 3 4 1 0 0 0 0 1 forward_v I I I I #");
}

TEST(Conversion, WritesACylinderAsASumBelowVersion20800)
{
    // After the curve stand a direction, 0 1 0, and a point, 4 5 6. In the sum they form the
    // second curve, a straight line through that point along that direction, and the third vector
    // is zero. The four limits are carried over unchanged.
    const char* cylinder = "%SURFACE cylsur %LINE 0 1 0 4 5 6 none F 0 F 1 F 2 F 3 OPEN OPEN NON_SINGULAR NON_SINGULAR "
                           "%JUMPS %JUMPS %ENDS";
    EXPECT_EQ(converted(20800, expand(cylinder, 20800), 400),
              expand("spline-surface $-1 forward { sumsur %LINE straight 4 5 6 0 1 0 I I 0 0 0 F 0 F 1 F 2 F 3 %JUMPS "
                     "%JUMPS %ENDS",
                     400));
}

TEST(Conversion, BelowVersion500ACurveMayLackItsApproximationButASurfaceOrALawCurveMayNot)
{
    // The save level `none` with its range and form has no counterpart in version 400, so an empty
    // approximation, `nullbs 0`, is written in its place.
    EXPECT_THAT(converted(700, expand("%CURVE surfintcur none I I open %TAIL %ENDC", 700), 400),
                testing::HasSubstr("{ surfintcur nullbs 0 plane"));

    // The range that version 400 stores for a law curve is worked out from the approximation.
    const auto lawCurve = read(sat(700, expand("%CURVE lawintcur none I I open %TAIL ~1 X 0 0 %ENDC", 700)));
    EXPECT_THAT([&] { writeAcisFile(*lawCurve, text(400)); }, throwsCode(ABException::Code::Missing));
    // The same object is written again after the failed attempt, so a write that throws must leave
    // the file usable and its data unchanged.
    EXPECT_THAT(writeAcisFile(*lawCurve, text(700)), testing::HasSubstr("{ lawintcur none"));

    // The surface has neither an approximation nor limits that could replace it, so version 400
    // has nothing to store, while version 700 can say `none`.
    const auto file = read(sat(700, expand("%SURFACE exactsur none I I I I OPEN OPEN NON_SINGULAR NON_SINGULAR "
                                           "%JUMPS %JUMPS I I I I %ENDS",
                                           700)));
    EXPECT_THAT([&] { writeAcisFile(*file, text(400)); }, throwsCode(ABException::Code::Missing));
    EXPECT_THAT(writeAcisFile(*file, text(700)), testing::HasSubstr("{ exactsur none"));
}

/// The data that version 700 writes of a record and its tree of subtypes: tokens, as `expand` gives them.
std::string writtenAs700(File& file)
{
    return tokens(withoutHeader(writeAcisFile(file, text(700))));
}

TEST(Subtypes, ThatAreNewHoldNullSurfacesAndTheirOwnDefaults)
{
    const auto file = read(sat(700, expand("%CURVE surfintcur %CUR %ENDC", 700)));
    auto& curve = const_cast<IntcurveDef&>(dynamic_cast<const IntcurveDef&>(file->find<Curve>({0})->definition()));
    // The file owns the new subtype and the definition merely points to it. The replaced
    // `surfintcur` is no longer referred to and does not appear in the output.
    curve.subtype = &file->addSubtype(createSubtype("blndsprngcur"));
    EXPECT_EQ(
        writtenAs700(*file),
        expand("%CURVE blndsprngcur full nullbs 0 null_surface null_surface nullbs nullbs I I 0 0 0 right %ENDC", 700));
}

TEST(Skins, KeepTheirSectionsAndCurvesThroughAResizeAndAddNullOnes)
{
    const std::string first = "1 2 3 4 5 %LINE 0 0 1 %PLANE 6 %LAW null_pcurve";
    const std::string second = "1 2 3 4 5 null_curve 0 0 1 null_surface 6 ~8 null_law "
                               "pcurve forward { exppc %BS2 0 %PLANE } 0 0";
    const std::string fresh = "0 0 0 0 0 null_curve 0 0 0 null_surface 0 ~8 null_law null_pcurve";
    // Both the input and the expected results are built by this function, so they differ only in
    // the sections and curves passed in, each list led by its count.
    const auto layout = [](const std::string& sections, const std::string& curves) {
        return expand("%SURFACE skinsur TRUE ISO PERPENDICULAR " + sections + " " + curves + " %SUR %ENDS", 700);
    };

    const auto file = read(sat(700, layout("2 " + first + " " + second, "1 %LINE")));
    auto& skin = dynamic_cast<Skin_spl_sur&>(*file->findSubtypeByIndex(0));
    // Growing appends null entries behind the existing ones, which have to keep their own curves,
    // surfaces and laws.
    skin.resizeSections(3);
    skin.resizeCurves(2);
    EXPECT_EQ(writtenAs700(*file), layout("3 " + first + " " + second + " " + fresh, "2 %LINE null_curve"));

    // Shrinking drops entries from the end, so the first section stays. The calls with -1 that
    // follow have no effect: one section and no curves are still written.
    skin.resizeSections(1);
    skin.resizeCurves(0);
    skin.resizeSections(-1);
    skin.resizeCurves(-1);
    EXPECT_EQ(writtenAs700(*file), layout("1 " + first, "0"));
}

TEST(Blends, StoreTheRadiusCountOneLowerInBinary20800Only)
{
    // Uses the spellings `single_radius` and `rounded_chamfer`, which are understood when read but
    // written as `one_radius` and `RND_CHAMFER`.
    const char* blend = "%SURFACE rbblnsur %SUPPORT %LINE 1 2 single_radius var_radius calibrated 1 2 rounded_chamfer "
                        "no_radius %BLEND %ENDS";
    const std::string data = sat(700, expand(blend, 700));
    // Builds the bytes around the count, from the number in front to the name behind it, so that
    // the match cannot come from the same value elsewhere in the data. One radius is stored as 1
    // in version 700 and as 0 in version 20800; text uses the word and has no such shift.
    const auto stored = [](int count) { return Sab(700).real(2).tag(21).raw(count).name("var_radius").records(); };
    EXPECT_THAT(rewrite(data, binary(700)), testing::HasSubstr(stored(1)));
    EXPECT_THAT(rewrite(data, binary(20800)), testing::HasSubstr(stored(0)));
    EXPECT_THAT(rewrite(data, text(20800)), testing::HasSubstr("one_radius var_radius calibrated 1 2 RND_CHAMFER"));
}

TEST(Blends, WithACrossSectionWhoseDataIsNotKeptAreReadButNotWritten)
{
    for (const char* form : {"ROT_ELLIPSE", "G2_CONTINUOUS", "CHAMFER"}) {
        const std::string layout = "%SURFACE rbblnsur %SUPPORT %LINE 1 2 one_radius two_ends calibrated 1 2 3 4 " +
                                   std::string(form) + " %BLEND %ENDS";
        // Reading stands outside the expectation, so an exception here fails the test. Only
        // writing may be refused, in text and in binary alike, because the values of these cross
        // sections are not there to be written.
        const auto file = read(sat(700, expand(layout, 700)));
        for (const SaveFormat& format : {text(700), binary(700)})
            EXPECT_THAT([&] { writeAcisFile(*file, format); }, throwsCode(ABException::Code::Unexpected)) << form;
    }
}

} // namespace
} // namespace zkx::ACIS
