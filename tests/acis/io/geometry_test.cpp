/*
 * Checks the in-memory side of the records: text files are built from strings, read into a file
 * object, and the records, definitions and subtypes found in it are queried or changed. What a
 * change did is seen either in the object itself or by writing the file again and comparing its
 * tokens. Records are numbered from 0 in the order of the text, and both the `$n` pointers and the
 * `find` calls rely on that order. Calls that cannot be answered are expected to throw, and the
 * tests fix the code of the exception.
 */
#include "acis/io/defs/kit_surface.h"
#include "acis/io/records/geometry.h"
#include "acis/io/records/topology.h"
#include "acis/io/subtypes/intcurves.h"
#include "acis/io/subtypes/spline_surface.h"
#include "tests/acis/io/save_data.h"

namespace zkx::ACIS {
namespace {

// Gives an intcurve of degree 1, whose parameter runs linearly between neighbouring points, so
// expected values can be worked out by hand. `knotsAndPoints` holds the knot count, the knots with
// their multiplicities, then the points.
std::string polyline(std::string_view sense, std::string_view knotsAndPoints)
{
    return "intcurve-curve $-1 " + std::string(sense) + " { surfintcur nubs 1 open " + std::string(knotsAndPoints) +
           " 0 null_surface null_surface nullbs nullbs I I 0 0 0 } I I";
}

TEST(EdgeParameters, AreWorkedOutForVersionsThatStoreThem)
{
    // Starts at x = 1 with direction (2, 0, 0), so x = 3 lies at (3 - 1) / 2 = 1 and x = 7 at 3. A
    // reversed edge negates the parameters, which turns 7 to 3 into -3 to -1.
    const std::string line = "straight-curve $-1 1 0 0 2 0 0 I I";
    const std::string ellipse = "ellipse-curve $-1 0 0 0 0 0 1 2 0 0 0.5 I I";
    const char* corner = "3 1 1 2 1 3 1  0 0 0 4 0 0 4 4 0";
    // Ends on its first point, so the curve is closed with a period of 3 although its form says
    // open. With the curve reversed, (4, 0, 0) lies at -1, before the start at 0, and one period
    // is added: the edge ends at 2.
    const char* triangle = "4 0 1 1 1 2 1 3 1  0 0 0 4 0 0 4 4 0 0 0 0";
    // Points need not lie on the curve: (2, 0.001, 0) gets 1.5, the parameter of the nearby (2, 0,
    // 0). A line without direction and a subtype without usable data fall back to 0 and 1, while
    // an edge whose `$5` finds no curve gets 0 and 0.
    const struct {
        std::string curve, sense, from, to;
        double start, end;
    } cases[] = {
        {line, "forward", "3 0 0", "7 0 0", 1, 3},
        {line, "reversed", "7 0 0", "3 0 0", -3, -1},
        {ellipse, "forward", "2 0 0", "2 0 0", 0, kTwoPi},
        {ellipse, "reversed", "0 1 0", "0 1 0", -kHalfPi, 3 * kHalfPi},
        {ellipse, "forward", "0 1 0", "0 -1 0", kHalfPi, 3 * kHalfPi},
        {polyline("forward", corner), "forward", "2 0.001 0", "4 4 0", 1.5, 3},
        {polyline("reversed", corner), "forward", "4 4 0", "2 0 0", -3, -1.5},
        {polyline("forward", triangle), "forward", "0 0 0", "0 0 0", 0, 3},
        // An edge that starts at the seam ends a period further on.
        {polyline("forward", triangle), "reversed", "0 0 0", "0 0 0", 0, 3},
        {polyline("reversed", triangle), "forward", "0 0 0", "4 0 0", 0, 2},
        {"straight-curve $-1 0 0 0 0 0 0 I I", "forward", "1 0 0", "2 0 0", 0, 1},
        {"intcurve-curve $-1 forward { own } I I", "forward", "1 0 0", "2 0 0", 0, 1},
        {"End-of-ACIS-data", "forward", "1 0 0", "2 0 0", 0, 0},
    };
    for (const auto& [curve, sense, from, to, start, end] : cases) {
        // The order fixes the numbers: edge 0, vertices 1 and 2, points 3 and 4, curve 5. Another
        // record in between would shift the pointers.
        const std::string records = "edge $-1 $1 $2 $-1 $5 " + sense + " # vertex $-1 $0 $3 # vertex $-1 $0 $4 # " +
                                    "point $-1 " + from + " # point $-1 " + to + " # " + curve + " #";
        SCOPED_TRACE(records);
        // Version 400 stores no edge parameters and version 700 does, so the rewrite has to
        // compute them, and the second read shows what was stored.
        const auto file = read(rewrite(sat(400, records), text(700)));
        EXPECT_NEAR(file->find<Edge>({0})->startParam, start, 1e-9);
        EXPECT_NEAR(file->find<Edge>({0})->endParam, end, 1e-9);
    }
}

TEST(Loop, TakesOnlyARingThatCloses)
{
    // The loop is record 0. Coedges 1 and 2 point to each other, 3 leads into their ring without
    // being part of it, and 4 has no successor.
    const auto coedge = [](int next) { return "coedge $-1 $" + std::to_string(next) + " $-1 $-1 $-1 0 $-1 $-1 # "; };
    const auto file = read(sat(106, "loop $-1 $-1 $-1 $-1 # " + coedge(2) + coedge(1) + coedge(1) + coedge(-1)));
    const auto take = [&](int first) { file->find<Loop>({0})->setCoedges(*file, *file->find<Coedge>({first})); };

    // From 3 the walk goes 1, 2, 1 and never returns to its start, so it must be detected as not
    // closing instead of running on.
    EXPECT_THAT([&] { take(3); }, throwsCode(ABException::Code::Missing));
    EXPECT_THAT([&] { take(4); }, throwsCode(ABException::Code::Missing));
    take(1);
    EXPECT_EQ(file->find<Coedge>({2})->owner.index, 0);
    // Coedge 2 is on a ring that closes, but that ring was taken by the call before, so a second
    // take is refused.
    EXPECT_THAT([&] { take(2); }, throwsCode(ABException::Code::Missing));
}

TEST(Curves, AnswerTheirQueries)
{
    // The normal is perpendicular to the direction and keeps its length: a direction of length 2
    // gives (0, 0, -2), not a unit vector.
    const std::pair<OdGeVector3d, OdGeVector3d> normals[] = {
        {{1, 0, 0}, {0, 0, 1}}, {{-2, 0, 0}, {0, 0, -2}}, {{0, 0, 1}, {0, -1, 0}}};
    for (const auto& [direction, normal] : normals) {
        StraightDef line;
        line.direction = direction;
        EXPECT_EQ(line.planeNormal(), normal);
    }

    EllipseDef ellipse;
    ellipse.majorAxis = {0, 4, 0};
    ellipse.radiusRatio = 0.5;
    // A quarter turn from the major axis (0, 4, 0) reaches the minor axis, of length 4 * 0.5 = 2.
    // The end point is back on the major axis, as the default range is a full turn.
    EXPECT_TRUE(ellipse.evalPoint(kHalfPi).isEqualTo({-2, 0, 0}));
    EXPECT_TRUE(ellipse.endPoint().isEqualTo({0, 4, 0}));

    EXPECT_THAT([] { Degenerate_curveDef().startPoint(); }, throwsCode(ABException::Code::NotImplemented));
    EXPECT_THAT([] { Null_curveDef().paramOf({}); }, throwsCode(ABException::Code::Missing));
}

// Appends four unbounded limits to the record. The file that is read lives only until the return
// expression ends, so the surface given back has to stand without it. The result is null where the
// definition has no kit counterpart.
std::unique_ptr<OdGeSurface> kitSurface(const std::string& record)
{
    return makeKitSurface(read(sat(400, record + " I I I I #"))->find<Surface>({0})->definition());
}

TEST(KitSurface, FollowsTheShapeOfTheDefinition)
{
    const std::string cone = "cone-surface $-1 0 0 0 0 0 1 1 0 0 ";
    // After the ratio and its two limits come the sine and cosine of the half angle. A sine of
    // 0.005 still counts as zero and gives a cylinder, a cosine of 0.005 gives a plane. A ratio of
    // 0.9995 counts as circular, 0.998 does not.
    const std::pair<std::string, OdGeEntityType> cases[] = {
        {cone + "1 I I 0.005 1 3 forward", OdGeEntityType::Cylinder},
        {cone + "0.5 I I 0 1 3 forward", OdGeEntityType::EllipCylinder},
        {cone + "0.9995 I I 0.6 0.8 3 forward", OdGeEntityType::Cone},
        {cone + "0.998 I I 0.6 0.8 3 forward", OdGeEntityType::EllipCone},
        {cone + "1 I I 1 0.005 3 forward", OdGeEntityType::Plane},
        {"plane-surface $-1 0 0 0 0 0 1 1 0 0 forward_v", OdGeEntityType::Plane},
        {"torus-surface $-1 0 0 0 0 0 1 5 2 1 0 0 forward_v", OdGeEntityType::Torus},
    };
    for (const auto& [record, type] : cases)
        EXPECT_EQ(kitSurface(record)->type(), type) << record;

    // The major axis has length 1, so the radius 3 shows that the number after the cosine counts.
    // The reversed sense turns the normal inwards, and the sphere below keeps its negative radius.
    const auto cylinder = kitSurface(cone + "1 I I 0 1 3 reversed");
    EXPECT_EQ(dynamic_cast<OdGeCylinder&>(*cylinder).radius(), 3);
    EXPECT_FALSE(dynamic_cast<OdGeCylinder&>(*cylinder).isOuterNormal());
    EXPECT_EQ(dynamic_cast<OdGeSphere&>(*kitSurface("sphere-surface $-1 0 0 0 2 1 0 0 0 0 1 forward_v")).radius(), -2);
    EXPECT_EQ(kitSurface("spline-surface $-1 forward { exactsur nullbs 0 0 0 0 0 0 0 I I I I }"), nullptr);

    // The approximation of a procedural surface, whose points run through u first.
    const auto patch = kitSurface("spline-surface $-1 forward { exactsur nubs 1 1 open open none none 2 2 0 1 1 1 0 1 "
                                  "1 1 0 0 0 1 0 0 0 2 0 1 2 3 0 0 0 0 0 0 0 I I I I }");
    ASSERT_EQ(patch->type(), OdGeEntityType::NurbSurface);
    // With the points taken v first, the results for (1, 0) and (0, 1) would change places; the
    // corner (1, 1) alone could not show that.
    EXPECT_TRUE(patch->evalPoint({1, 0}).isEqualTo({1, 0, 0}));
    EXPECT_TRUE(patch->evalPoint({0, 1}).isEqualTo({0, 2, 0}));
    EXPECT_TRUE(patch->evalPoint({1, 1}).isEqualTo({1, 2, 3}));
}

// The knots 0, 1, 3 equal the x of their points, so the parameter of a point on the line is its x.
const std::string kLine = "nubs 1 open 3 0 1 1 1 3 1 0 0 0 1 0 0 3 0 0";

// The reference points into `file` and is valid no longer than it. A subtype of another class
// makes the cast throw `std::bad_cast`.
template <class Subtype> Subtype& subtype(const File& file, std::int32_t number)
{
    return dynamic_cast<Subtype&>(*file.findSubtypeByIndex(number));
}

TEST(Definitions, AreChangedAndQueriedAsTheirOperationsSay)
{
    const auto curves = read(sat(400, "intcurve-curve $-1 forward { exactcur " + kLine +
                                          " 0 null_surface null_surface nullbs nullbs I I 0 0 0 0 0 0 F 0 F 3 } I I # "
                                          "intcurve-curve $-1 forward { exactcur nullbs 0 null_surface null_surface "
                                          "nullbs nullbs I I 0 0 0 0 0 0 I I } I I #"));
    auto& held = subtype<Int_cur>(*curves, 0);
    auto& empty = subtype<Int_cur>(*curves, 1);
    EXPECT_DOUBLE_EQ(held.paramOf({2, 0, 0}), 2);
    EXPECT_EQ(held.paramLength(), 3);
    EXPECT_THAT([&] { empty.paramOf({}); }, throwsCode(ABException::Code::Missing));
    EXPECT_THAT([&] { empty.paramLength(); }, throwsCode(ABException::Code::Missing));

    // Reversing negates the knots and turns their order round: 0, 1, 3 become -3, -1, 0, and the
    // point at 2 is found at -2.
    held.reverseBsCurve();
    EXPECT_DOUBLE_EQ(held.paramOf({2, 0, 0}), -2);
    EXPECT_EQ(held.bsCurve.direction.knots.front().value, -3);
    held.newBsCurve();
    EXPECT_EQ(held.bsCurve.kind, SplineKind::Null);
    held.setSurface1(std::make_unique<PlaneDef>());
    EXPECT_NE(dynamic_cast<PlaneDef*>(held.surface1.get()), nullptr);

    auto& curve = const_cast<IntcurveDef&>(dynamic_cast<const IntcurveDef&>(curves->find<Curve>({0})->definition()));
    // A definition accepts a subtype only while it has none; a fresh one takes the same subtype
    // without complaint.
    EXPECT_THAT([&] { curve.setSubtype(&empty); }, throwsCode(ABException::Code::Missing));
    IntcurveDef fresh;
    fresh.setSubtype(&empty);
    EXPECT_EQ(fresh.subtype, &empty);

    const auto surfaces = read(sat(700, "spline-surface $-1 -1 $-1 forward { exactsur none I I I I OPEN OPEN "
                                        "NON_SINGULAR NON_SINGULAR 0 0 0 0 0 0 I I I I } I I I I #"));
    auto& procedural = subtype<Spl_sur>(*surfaces, 0);
    const auto& spline = dynamic_cast<const SplineDef&>(surfaces->find<Surface>({0})->definition());
    EXPECT_THAT([&] { procedural.paramOf({}); }, throwsCode(ABException::Code::NotImplemented));
    EXPECT_EQ(spline.bsSurface(), std::nullopt);
    EXPECT_EQ(procedural.copyBsSurface(), std::nullopt);
    EXPECT_FALSE(spline.query(0));
    EXPECT_FALSE(PlaneDef().bsSurface().has_value());
    EXPECT_FALSE(Null_surfaceDef().bsSurface().has_value());
    EXPECT_FALSE(Null_surfaceDef().query(0));

    // Only the u range changes, so the two v limits after it are still written as unbounded.
    procedural.setUInterval(AUXInterval::between(1, 2));
    EXPECT_THAT(tokens(writeAcisFile(*surfaces, text(700))), testing::HasSubstr("none F 1 F 2 I I"));
    // Asking for a new approximation also raises the save level, which was none when read, to
    // full.
    procedural.newBsSurface().kind = SplineKind::Polynomial;
    EXPECT_EQ(procedural.saveLevel, AUXEnumSave_Approx_Level::Full);

    SplineDef unattached;
    unattached.setSense(true);
    EXPECT_TRUE(unattached.sense());
    unattached.setSubtype(&procedural);
    EXPECT_THAT([&] { unattached.setSubtype(&procedural); }, throwsCode(ABException::Code::Missing));
}

TEST(Definitions, KeepTheThirdListOfDiscontinuitiesAsTheyAreTold)
{
    Discontinuity_info info;
    info.lists[2] = {1, 2, 3};
    info.resizeThirdList(2);
    info.setThirdListValue(1, 7);
    EXPECT_EQ(info.lists[2], (std::vector<double>{1, 7}));
    // Shrinking keeps the values in front, but growing clears the list: 1 and 7 are gone, and four
    // zeros remain. The index is zero-based, so 4 is already out of range.
    info.resizeThirdList(4);
    EXPECT_EQ(info.lists[2], (std::vector<double>{0, 0, 0, 0}));
    EXPECT_THAT([&] { info.setThirdListValue(4, 1); }, throwsCode(ABException::Code::Missing));
}

TEST(Faces, TakeTheirSidednessAndSense)
{
    const auto file = read(sat(400, "face $-1 $-1 $-1 $-1 $-1 $-1 forward single #"));
    Face& face = const_cast<Face&>(*file->find<Face>({0}));
    // Double-sided faces also store a containment, which a single-sided one lacks; it is written
    // as `out` here without having been set.
    face.setSided(true);
    face.setSense(true);
    EXPECT_EQ(tokens(withoutHeader(writeAcisFile(*file, text(400)))),
              "face $-1 $-1 $-1 $-1 $-1 $-1 reversed double out #");
}

} // namespace
} // namespace zkx::ACIS
