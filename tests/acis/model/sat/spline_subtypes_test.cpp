/*
 * Checks that each spline subtype is read to its end and yields the right NURBS surface, or none.
 * Small helpers assemble the text of a subtype from curves, planes and ranges; surfaceOf wraps it
 * in a record, parses it and returns the surface, while tests that need the subtype object or its
 * messages use Parsed themselves. The shapes are simple enough to check against exact points:
 * sums, tori, offsets, pipes and fillets between walls. The texts are joined without added
 * separators in many places, so the trailing spaces in the helpers matter.
 */
#include "acis/model/sat/blend_surfaces.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/offsur.h"
#include "acis/model/sat/pipesur.h"
#include "acis/model/sat/rbblnsur.h"
#include "acis/model/sat/rotsur.h"
#include "acis/model/sat/surface_records.h"
#include "tests/acis/model/geometry_matchers.h"
#include "tests/acis/model/sat/sat_text.h"

#include <fmt/core.h>

namespace zkx::sat {
namespace {

using testing::Optional;

// Six empty lists, each written as its count. A list with entries puts them after the count, as in
// "1 0.5".
const std::string kNoDiscontinuities = " 0 0 0 0 0 0";
// The vertical line through (2, 2), whose parameter equals its height from 0 to 4.
const std::string kUpright = "intcurve " + intcurve(segment("0", "4", "2 2 0 2 2 4"));

// From version 700 a record carries two more fields before its sense. The same version must go to
// Parsed, or the fields would be read out of step.
std::string splineRecord(const std::string& subtype, int version = 400)
{
    return std::string("spline-surface $-1 ") + (version >= 700 ? "-1 $-1 " : "") + "forward { " + subtype +
           " } I I I I # ";
}

/// Empty when the subtype has no surface.
c_NURBSSurface surfaceOf(const std::string& subtype, int version = 400)
{
    const Parsed model(splineRecord(subtype, version), version);
    EXPECT_EQ(model.diagnostics, "") << subtype;
    // The model owns the surface and ends with this function, so a copy is returned. Because
    // diagnostics must be empty here, a text that is meant to draw a message cannot use this
    // helper.
    const c_NURBSSurface* surface = model.at<acis_Spline>(0).getNurbsSurface();
    return surface ? *surface : c_NURBSSurface();
}

/// The circle of radius 5 about the z axis, over [0, 2π].
std::string circleAtHeight(double z)
{
    std::string data = fmt::format("nurbs 2 closed 5 0 2 {} 2 {} 2 {} 2 {} 2", kPi / 2, kPi, 3 * kPi / 2, kTwoPi);
    for (int i = 0; i <= 8; ++i) {
        // Nine poles stand 45 degrees apart. The odd ones are corners with weight sqrt(0.5), and
        // lie at 5 / sqrt(0.5), about 7.07, from the axis, which makes each quarter an exact arc.
        const double weight = i % 2 ? std::sqrt(0.5) : 1, radius = 5 / weight;
        data += fmt::format(" {} {} {} {}", radius * std::cos(i * kPi / 4), radius * std::sin(i * kPi / 4), z, weight);
    }
    return "intcurve " + intcurve(data);
}

// The 11 is the length of the word blendsupsur, as strings in these texts follow their count. A
// different word here would need its own length.
std::string onSurface(const std::string& surface, const std::string& contactLine = "nullbs")
{
    return "11 blendsupsur " + surface + " null_curve " + contactLine + " 0 0 0 ";
}

// The planes x = 0 and y = 0. A ball of radius 2 centred on kUpright touches them at (0, 2, z) and
// (2, 0, z).
const std::string kWallX = onSurface("plane 0 0 0 1 0 0 0 1 0 forward_v I I I I");
const std::string kWallY = onSurface("plane 0 0 0 0 1 0 1 0 0 forward_v I I I I");

// The supports come as two texts from onSurface, or of the same form, each with its own trailing
// space. The defaults give a plain radius of 2 on both sides and a free range along the spine.
std::string rollingBall(const std::string& supports, const std::string& spine,
                        const std::string& radii = "2 2 no_radius", const std::string& vRange = "I I")
{
    return "rbblnsur " + supports + spine + " " + radii + " F 0 F 1 F 0 F 1 " + vRange + " 0 0 I I 1 0.001 0.001 -1";
}

TEST(SplineSubtypes, DefinitionsArePassedOverToReachTheApproximation)
{
    const std::string line = "straight 0 0 0 1 0 0 I I ", plane = "plane 0 0 0 0 0 1 1 0 0 forward_v I I I I ";
    const std::string frame = "0 0 1 0 0 0 1 0 0 0 1 0 0 0 1 ";
    // The law is the counted text "X + 1" with six pieces of data, from TRANS to TAG, each with
    // its own layout. One field too many or too few would leave the reader out of place for the
    // patch that follows.
    const std::string law = "5 X + 1 6 5 TRANS 1 0 0 0 1 0 0 0 1 0 0 0 1 no_rotate no_reflect no_shear 4 WIRE 1 " +
                            line + "0 1 F 0 I 4 EDGE " + line + "0 1 4 SURF " + plane +
                            "I I I I 6 PCURVE 1 $3 0 0 0 1 3 TAG ";
    const std::pair<int, std::string> cases[] = {
        {400, "sweepsur angled " + line + line + "normal " + frame + "0 1 0 1 0 1 " + law + "8 null_law 1 0 0 "},
        {700,
         "sweepsur angled " + line + line + "normal " + frame + "0 1 0 1 @8 null_law @8 null_law @8 null_law full "},
        {200, "skinsur 1 1 2 3 4 5 " + line + "0 0 1 null_surface 0 "},
        {600,
         "skinsur FIXED ISO SIMPLIFY 1 1 2 3 4 5 " + line + "0 0 1 " + plane + "0 8 null_law no 1 " + line + "full "},
        {400, "netsur 1 0 " + line + "2 0 " + line + "1 null_curve 0 0 0 1 "},
    };
    // The point (2, 3, 0) is the far corner of the patch, so it appears when the reader stops
    // exactly at the end of the definition.
    for (const auto& [version, definition] : cases)
        EXPECT_THAT(surfaceOf(definition + kPatch, version).getPointAt(1, 1), Optional(IsAt(2, 3, 0))) << definition;
    EXPECT_TRUE(surfaceOf("vertexblendsur " + kPatch).empty());
}

TEST(SplineSubtypes, SumCountsAStraightInLengthsOfItsDirection)
{
    const std::string arc = "intcurve " + intcurve(segment("0", "2", "1 0 0 3 0 0")), up = "straight 1 0 0 0 0 5 I I ";
    // The sum adds both curves and takes away the base point. At u = 1 the arc is at (2, 0, 0),
    // and at v = 2 the straight has risen 2 times 5, which gives (2, 0, 10).
    EXPECT_THAT(surfaceOf("sumsur " + arc + up + "1 0 0 I I F 0 F 2").getPointAt(1, 2), Optional(IsAt(2, 0, 10)));
    EXPECT_THAT(surfaceOf("sumsur " + up + arc + "1 0 0 F 0 F 2 I I").getPointAt(2, 1), Optional(IsAt(2, 0, 10)));
    EXPECT_THAT(surfaceOf("sumsur " + arc + kUpright + "2 2 0 I I I I").getPointAt(2, 3), Optional(IsAt(3, 0, 3)));
    const std::string late = replaced(arc, "exactcur", "exactcur full");
    // After "none" nothing more is read: the ranges there are passed over with the rest of the braces. Nor do the
    // knots of a summary bound the curves.
    const auto bounds = [&](const std::string& commonData) {
        const auto surface = surfaceOf("sumsur " + late + up + "1 0 0 " + commonData, 700);
        return std::array{surface.uStart(), surface.uEnd(), surface.vStart(), surface.vEnd()};
    };
    const auto unbounded = bounds("none rubbish { exactsur }");
    EXPECT_EQ(bounds("none I I F 0 F 2 OPEN OPEN A B" + kNoDiscontinuities), unbounded);
    EXPECT_EQ(bounds("summary 2 0 2 3 -1 0 3 0.001 OPEN OPEN A B" + kNoDiscontinuities), unbounded);
    EXPECT_NE(bounds("none I I F 0 F 2 OPEN OPEN A B")[3], 2);
    EXPECT_TRUE(surfaceOf("sumsur null_curve " + up + "0 0 0 I I I I").empty());
}

TEST(SplineSubtypes, AMirroredRangeReversesTheCurveUnlessItIsMerelySymmetric)
{
    const auto startOf = [](const std::string& low, const std::string& high, const std::string& sense,
                            const std::string& range) {
        const auto surface = surfaceOf("sumsur intcurve " + intcurve(segment(low, high, "1 0 0 3 0 0"), sense) +
                                       kUpright + "2 2 0 " + range + " I I");
        return std::pair(surface.uStart(), surface.getPointAt(surface.uStart(), 0).value().x);
    };
    // The curve runs over 0 to 2 and its range is the mirror image, -2 to 0, so u = -2 stands for
    // parameter 2, where x is 3. A range of -1 to 1 is its own mirror image and proves nothing:
    // there the sense alone decides which end comes first.
    EXPECT_EQ(startOf("0", "2", "reversed", "F -2 F 0"), std::pair(-2.0, 3.0));
    EXPECT_EQ(startOf("-1", "1", "forward", "F -1 F 1"), std::pair(-1.0, 1.0));
    EXPECT_EQ(startOf("-1", "1", "reversed", "F -1 F 1"), std::pair(-1.0, 3.0));
}

TEST(SplineSubtypes, RevolutionTurnsEachKindOfProfile)
{
    const std::string axis = " 0 0 0 0 0 2 ", circle = "rotsur ellipse 3 0 0 0 1 0 1 0 0 1 I I" + axis;
    const Parsed model(splineRecord(circle + "I I I I 1 0.5 0 0 0 2 1 2 0"));
    const auto& torus = model.at<acis_Spline>(0);
    EXPECT_TRUE(torus.isRotationSurface());
    EXPECT_LT(worstOver(*torus.getNurbsSurface(), offTorus(3, 1)), 1e-9);
    // The circle's centre here is (0, 3, 0), so the outward direction is (0, 0.6, 0.8). The normal
    // of this surface points the other way, into the tube.
    EXPECT_THAT(torus.normalAt({0, 3.6, 0.8}), IsAt(0, -0.6, -0.8));

    EXPECT_THAT(surfaceOf(circle + "F -1 F 1 F 0 F 1").getPointAt(-1, 0),
                Optional(IsAt(3 + std::cos(1), 0, std::sin(1))));
    // A straight's range counts in lengths of its direction; one that mirrors [0, 1] runs the segment backwards.
    const std::string upright = "rotsur straight 2 0 0 0 0 5 I I" + axis;
    // Half a turn takes x = 2 to -2. The range -1 to 0 covers the heights -5 to 0 backwards, so u
    // = -1 is at height 0 and u = 0 at -5. With an upper end of 0.5 it is no mirror image, and u =
    // -1 is at -5.
    EXPECT_THAT(surfaceOf(upright + "F -1 F 0 I I").getPointAt(-1, kPi), Optional(IsAt(-2, 0, 0)));
    EXPECT_THAT(surfaceOf(upright + "F -1 F 0 I I").getPointAt(0, kPi), Optional(IsAt(-2, 0, -5)));
    EXPECT_THAT(surfaceOf(upright + "F -1 F 0.5 I I").getPointAt(-1, kPi), Optional(IsAt(-2, 0, -5)));
    EXPECT_THAT(surfaceOf(upright + "I I I I").getPointAt(1, kPi / 2), Optional(IsAt(0, 2, 5)));
    EXPECT_THAT(surfaceOf("rotsur " + kUpright + axis + "I I I I").getPointAt(1, kPi / 2), Optional(IsAt(-2, 2, 1)));

    // A missing profile leaves no direction to measure angles from. The record survives with a
    // message, no surface and a zero normal.
    const Parsed empty(splineRecord("rotsur null_curve" + axis + "I I I I"));
    EXPECT_EQ(empty.diagnostics, "*** ERROR: zero U vector in rotsur::readData.\n");
    EXPECT_FALSE(empty.at<acis_Spline>(0).hasNurbsSurface());
    EXPECT_THAT(empty.at<acis_Spline>(0).normalAt({1, 0, 0}), IsAt(zeroVector));
}

TEST(SplineSubtypes, RevolutionTakesItsAnglesFromTheMiddleOfTheProfile)
{
    const auto turned = [](const Parsed& model) -> const rotsur& {
        return dynamic_cast<const rotsur&>(*model.at<acis_Spline>(0).subtype);
    };
    // Before version 500 the ranges stand there, and from version 300 lists of discontinuities follow them.
    const Parsed old(splineRecord("rotsur straight 0 2 0 0 0 5 I I 1 1 1 0 0 3 F -1 F 0 I I 1 0.5 0 0", 300), 300);
    EXPECT_THAT(turned(old).axisDirection(), IsAt(0, 0, 1));
    // The axis passes through (1, 1) and the profile stands at (0, 2), so u points along (-1, 1)
    // at unit length. v is the axis direction crossed with u.
    EXPECT_THAT(turned(old).uDirection(), IsAt(-std::sqrt(0.5), std::sqrt(0.5), 0));
    EXPECT_THAT(turned(old).vDirection(), IsAt(-std::sqrt(0.5), -std::sqrt(0.5), 0));
    EXPECT_THAT(turned(old).axisLine().footOfPerpendicular({4, 5, 6}), IsAt(1, 1, 6));
    const acis_Interval profileRange = turned(old).profileRange(), angleRange = turned(old).angleRange();
    EXPECT_EQ(std::tuple(profileRange.finiteLow, profileRange.low, profileRange.high), std::tuple(true, -1.0, 0.0));
    EXPECT_FALSE(angleRange.finiteLow || angleRange.finiteHigh);

    // After "none" the finite ranges in the text are not read, so the profile stays unbounded.
    const Parsed newer(splineRecord("rotsur straight 0 2 0 0 0 5 I I 1 1 1 0 0 3 none F 0 F 1 F 0 F 1", 700), 700);
    EXPECT_FALSE(turned(newer).profileRange().finiteLow);
}

TEST(SplineSubtypes, OffsetTakesItsRangesFromTheFile)
{
    const std::string base = "spline forward { exactsur " + kPatch + " } I I I I";
    // The new u range 5 to 7 is laid over 0 to 1, so 6 means 0.5 and x = 1. The v range of 0 to 0
    // is empty and leaves v alone, so v = 1 gives y = 3. The distance -2 goes against the +z
    // normal.
    EXPECT_THAT(surfaceOf("offsur " + base + " -2 5 7 0 0 reversed forward").getPointAt(6, 1),
                Optional(IsAt(1, 3, -2)));
    EXPECT_TRUE(surfaceOf("offsur plane 0 0 0 0 0 1 1 0 0 forward_v I I I I 1 0 1 0 1 forward forward").empty());

    const Parsed model(splineRecord("offsur " + base + " -2 5 7 0 0 reversed forward"));
    const auto& offset = dynamic_cast<const offsur&>(*model.at<acis_Spline>(0).subtype);
    EXPECT_EQ(offset.newRanges(), (std::array{5.0, 7.0, 0.0, 0.0}));
    // The words are reversed and forward, and each flag asks the opposite of its word, so both are
    // false.
    EXPECT_EQ(std::pair(offset.senseForward(), offset.senseReversed()), std::pair(false, false));
}

TEST(SplineSubtypes, PipeOnACircleIsATorusBetweenTheJointsToo)
{
    for (const std::string& spine : {std::string("ellipse 0 0 0 0 0 1 5 0 0 1 I I "), circleAtHeight(0)}) {
        const auto pipe = surfaceOf("pipesur 1 " + spine + circleAtHeight(1) + "I I");
        // The spine has four quadratic spans, and two poles for each plus a last one make 9.
        EXPECT_EQ(pipe.vControlPointCount(), 9);
        EXPECT_LT(worstOver(pipe, offTorus(5, 1)), 1e-9);
    }
    const std::string quarter = circleAtHeight(0) + circleAtHeight(1) + fmt::format("F 0 F {}", kPi / 2);
    // The section starts at the zero curve, at (5, 0, 1), and turns about the spine, which heads
    // along +y there. A quarter turn takes up to outward, hence (6, 0, 0). A negative radius turns
    // the other way and reaches (4, 0, 0).
    EXPECT_THAT(surfaceOf("pipesur 1 " + quarter).getPointAt(kPi / 2, 0), Optional(IsAt(6, 0, 0)));
    EXPECT_THAT(surfaceOf("pipesur -1 " + quarter).getPointAt(kPi / 2, 0), Optional(IsAt(4, 0, 0)));

    const Parsed model(splineRecord("pipesur -0.5 " + quarter));
    const auto& negative = dynamic_cast<const pipesur&>(*model.at<acis_Spline>(0).subtype);
    // The radius is stored without its sign, which is kept as a flag.
    EXPECT_EQ(std::pair(negative.radius(), negative.radiusWasNegative()), std::pair(0.5, true));
    EXPECT_NE(dynamic_cast<const acis_Intcurve*>(negative.spineCurve()), nullptr);
    EXPECT_THAT(negative.zeroCurve()->getPointAt(0), Optional(IsAt(5, 0, 1)));
    EXPECT_TRUE(surfaceOf("pipesur 1 " + circleAtHeight(0) + "straight 0 0 1 1 0 0 I I I I").empty());
}

TEST(SplineSubtypes, ASpineThatCannotBeSweptGivesNoSurface)
{
    // The texts are well formed and draw no message; it is the shape that fails. The first climbs
    // towards height 4 and ends at 1, and the last leaps from height 1 to 3 at its middle knot,
    // which is repeated beyond what degree 1 can join.
    for (const std::string spine : {"nubs 2 open 2 0 2 4 2 2 2 0 2 2 4 2 2 1",            // folds back
                                    "nubs 2 open 4 0 1 1 1 2 1 3 1 2 2 0 2 2 1 2 2 2",    // not clamped
                                    "nubs 1 open 3 0 1 1 2 2 1 2 2 0 2 2 1 2 2 3 2 2 4"}) // broken
        EXPECT_TRUE(surfaceOf(rollingBall(kWallX + kWallY, "intcurve " + intcurve(spine))).empty()) << spine;
}

TEST(SplineSubtypes, RollingBallRunsFromTheContactAtTheSmallerAngleToTheLarger)
{
    const std::string cubic = "intcurve " + intcurve("nubs 3 open 3 0 3 1 1 4 3 2 2 0 2 2 1 2 2 2 2 2 3 2 2 4");
    const auto fillet = surfaceOf(rollingBall(kWallX + kWallY, cubic));
    // Degree 3 times two spans plus 1: the uneven knots 0, 1 and 4 bound the spans.
    EXPECT_EQ(fillet.vControlPointCount(), 7);
    EXPECT_LT(worstOver(fillet, [](aPoint p) { return std::hypot(p.x - 2, p.y - 2) - 2; }), 1e-9);
    const auto swapped = surfaceOf(rollingBall(kWallY + kWallX, cubic));
    // The order of the supports in the text does not turn the section round, since the angle of
    // each contact decides where the arc starts.
    for (const double u : {0.0, 1.0})
        EXPECT_THAT(swapped.getPointAt(u, 2.2), Optional(IsAt(fillet.getPointAt(u, 2.2).value())));

    // Where both contacts are one point, the arc is widened to 0.002 about it.
    const auto pinched = surfaceOf(rollingBall(kWallX + kWallX, cubic));
    const aPoint first = pinched.getPointAt(0, 1).value(), last = pinched.getPointAt(1, 1).value();
    // An angle of 0.002 on a ball of radius 2 has the chord 2 * 2 * sin(0.001), about 0.004.
    EXPECT_NEAR(first.distanceTo(last), 2 * 2 * std::sin(0.001), 1e-12);
    EXPECT_NEAR(std::hypot(first.x - 2, first.y - 2), 2, 1e-12);
}

TEST(SplineSubtypes, RollingBallIsBuiltOnlyFromTheDataItKnows)
{
    const std::string edge = "11 blendsupcur null_surface straight 2 0 0 0 0 1 I I nullbs 0 0 0 ";
    const std::string splineWithoutLine =
        "11 blendsupsur spline forward { exactsur " + kPatch + " } I I I I null_curve nullbs 0 0 0 ";
    const std::string lineOnPlane =
        onSurface("plane 0 0 0 0 1 0 1 0 0 forward_v I I I I", segment("0", "4", "0 0 0 4"));
    // Each text is paired with the flags it must raise, and several may be raised at once, as by a
    // single radius followed by a cross section. The spline without a line of contact raises none
    // and still gets no surface, so zero flags do not promise one.
    const std::pair<std::string, unsigned> cases[] = {
        {rollingBall(kWallX + kWallY, kUpright), 0},
        {rollingBall(edge + kWallY, kUpright), 1 | 2},
        {rollingBall(kWallX + lineOnPlane, kUpright), 32},
        {rollingBall(kWallX + splineWithoutLine, kUpright), 0},
        {rollingBall(kWallX + kWallY, "null_curve"), 64},
        {rollingBall(kWallX + kWallY, kUpright, "2 -2 no_radius"), 128},
        {rollingBall(kWallX + kWallY, kUpright, "2 2 one_radius 1.5 CIRCULAR"), 256 | 512},
        {rollingBall(kWallX + kWallY, kUpright, "2 2 two_radii 1.5 2.5"), 256},
    };
    for (const auto& [subtype, reasons] : cases) {
        const Parsed model(splineRecord(subtype));
        EXPECT_EQ(model.diagnostics, "") << subtype;
        const auto& blend = dynamic_cast<const rbblnsur&>(*model.at<acis_Spline>(0).subtype);
        EXPECT_EQ(blend.unexpectedData(), reasons) << subtype;
        // The word exactsur occurs in just that one case, which is how it is told apart here.
        EXPECT_EQ(blend.hasSurface(), reasons == 0 && subtype.find("exactsur") == std::string::npos) << subtype;
        EXPECT_EQ(blend.blend().approxRequired, 1) << subtype; // the fields after the radii are read where they stand
    }
    // The two radii replace the plain values of 2 that stand before them, and no cross section is
    // read after them.
    const Parsed twoRadii(splineRecord(std::get<0>(cases[7])));
    const auto& blend = dynamic_cast<const rbblnsur&>(*twoRadii.at<acis_Spline>(0).subtype);
    EXPECT_EQ(std::pair(blend.leftR(), blend.rightR()), std::pair(1.5, 2.5));
    EXPECT_EQ(blend.blend().crossSection.shape, BlendCrossSection::Shape::unset);
}

TEST(SplineSubtypes, RollingBallKeepsTouchingSupportsThatTurn)
{
    // Round a cylinder of radius 3, on the plane z = x + c: the spine is an ellipse, and the section changes.
    const aVector slope = aVector{-1, 0, 1}.unit();
    // The plane lies 2 below z = x, measured along its normal: 2 * sqrt(2) / sqrt(2) = 2. The
    // cylinder has radius 3, so a ball of radius 2 has its centre at 5 from the axis.
    const std::string supports =
        onSurface(fmt::format("plane 0 0 {} -1 0 1 0 1 0 forward_v I I I I", -2 * std::sqrt(2))) +
        onSurface("cone 0 0 0 0 0 1 3 0 0 1 I I 0 1 3 forward I I I I");
    // The long half axis is 5 * sqrt(2) and the ratio makes the short one 5, so seen from above
    // the spine is a circle of radius 5, lying in z = x.
    const auto fillet = surfaceOf(rollingBall(
        supports, fmt::format("ellipse 0 0 0 -1 0 1 5 0 5 {} I I", std::sqrt(0.5)), "2 2 no_radius", "F 0 F 3"));
    // The contact at the smaller angle is the one on the cylinder. The sections are true at the joints of the spine,
    // at 0, 1.5 and 3, and the plane is met all along, as the sections end on it at a constant height.
    for (double v = 0; v < 3; v += 0.07)
        EXPECT_NEAR(fillet.getPointAt(1, v).value().asVector().dot(slope), -2, 1e-9);
    for (const double v : {0.0, 1.5, 3.0}) {
        const aPoint onCylinder = fillet.getPointAt(0, v).value();
        EXPECT_NEAR(std::hypot(onCylinder.x, onCylinder.y), 3, 1e-9);
    }
}

TEST(SplineSubtypes, RollingBallAlongTheAxisOfAConeTouchesItThere)
{
    const std::string cone =
        onSurface(fmt::format("cone 0 0 0 0 0 1 3 0 0 1 I I {0} {0} 3 forward I I I I", std::sqrt(0.5)));
    const std::string wall = onSurface("plane 2 0 0 1 0 0 0 1 0 forward_v I I I I");
    // The spine is the axis itself, so the cone is equally far from a centre in each direction
    // round it and offers no single nearest point. A surface must still come out.
    const auto fillet = surfaceOf(rollingBall(cone + wall, "intcurve " + intcurve(segment("0", "4", "0 0 0 0 0 4"))));
    ASSERT_FALSE(fillet.empty());
    for (const double v : {0.0, 1.0, 4.0}) {
        const aPoint first = fillet.getPointAt(fillet.uStart(), v).value();
        const aPoint last = fillet.getPointAt(fillet.uEnd(), v).value();
        // The wall is x = 2, and the ball touches it straight across from its centre. Either end
        // of the section may be that one, so the larger x picks it.
        EXPECT_THAT(first.x > last.x ? first : last, IsAt(2, 0, v));
    }
}

TEST(SplineSubtypes, RollingBallTouchesASplineWhereItsLineOfContactSays)
{
    const std::string wall = "spline forward { exactsur nubs 1 1 open open none none 2 2 0 1 1 1 0 1 1 1 0 0 0 0 4 0 0 "
                             "0 4 0 4 4 0 } I I I I";
    // The line is followed as it was saved, even where the ball would touch the wall elsewhere: then the section ends
    // on the ball's circle towards the point that the line gives.
    const std::pair<std::string, aPoint> cases[] = {
        {segment("0", "4", "0.5 0 0.5 1"), {0, 2, 1}},
        {segment("0", "4", "0.25 0 0.25 1"), {2 - 4 / std::sqrt(5), 2 - 2 / std::sqrt(5), 1}},
    };
    // The wall is (0, 4u, 4v), so u = 0.5 gives (0, 2, 1), where the ball really touches. u = 0.25
    // gives (0, 1, 1), and from the centre (2, 2, 1) a step of 2 along (-2, -1) / sqrt(5) gives
    // the second expected point. Which end of the arc is the wall's is left open.
    for (const auto& [line, wallEnd] : cases) {
        const auto fillet = surfaceOf(rollingBall(onSurface(wall, line) + kWallY, kUpright));
        const aPoint first = fillet.getPointAt(0, 1).value(), last = fillet.getPointAt(1, 1).value();
        EXPECT_THAT(first.x < last.x ? first : last, IsAt(wallEnd)) << line;
        EXPECT_THAT(first.x < last.x ? last : first, IsWithin(1e-9, 2, 0, 1)) << line;
    }
    // Without a saved line the contact on a spline is not searched for.
    EXPECT_TRUE(surfaceOf(rollingBall(onSurface(wall) + kWallY, kUpright)).empty());
}

TEST(SplineSubtypes, VariableBlendIsReadToItsEnd)
{
    // Two radii are followed by no cross section; one is.
    const std::string functional = "functional uncalibrated 0 1 " + segment("0", "1", "2 0 3 0");
    for (const std::string& radii : {"two_radii two_ends calibrated 0 1 2 3 " + functional + " ",
                                     "one_radius " + functional + " THUMBWEIGHTS 1 2 "}) {
        const Parsed model(splineRecord("srfsrfblndsur " + kWallX + kWallY + "null_curve 0 0 " + radii +
                                        "F 0 F 1 I I 1 0.001 0.001 1 full " + kPatch + " null_curve convex flat"),
                           600);
        // The unknown word flat is the last field, so this message, and no other, shows that what
        // came before it was read in step.
        EXPECT_EQ(model.diagnostics, "Bad envelope flag: flat\n");
        const auto& blend = dynamic_cast<const srfsrfblndsur&>(*model.at<acis_Spline>(0).subtype);
        EXPECT_TRUE(blend.hasSurface());
        const bool two = radii.starts_with("two");
        EXPECT_EQ(blend.blend().numRadii, two ? 2 : 1);
        EXPECT_TRUE(blend.blend().leftRadiusSpec.has_value());
        EXPECT_EQ(blend.blend().rightRadiusSpec.has_value(), two);
        // The thumb weights follow the single radius, 1 on the left and 2 on the right. With two
        // radii they are not in the text and stay 0.
        EXPECT_EQ(blend.blend().crossSection.rightThumbWeight, two ? 0 : 2);
        EXPECT_EQ(blend.convexity(), srfsrfblndsur::Convexity::convex);
    }
}

TEST(SplineSubtypes, AShortTextCannotBuildSurfacesWithoutEnd)
{
    // The one curve has 800 poles, so a sum of it with itself has 800 * 800 = 640000. Fifty short
    // records would ask for 32 million, which is why there must be a limit.
    constexpr int kPoints = 800, kSums = 50;
    std::string knots, points;
    for (int i = 0; i < kPoints; ++i) {
        knots += fmt::format(" {} 1", i);
        points += fmt::format(" {} 0 0", i);
    }
    std::string records =
        "intcurve-curve $-1 " + intcurve(fmt::format("nubs 1 open {}", kPoints) + knots + points) + "# ";
    for (int i = 0; i < kSums; ++i)
        records += splineRecord("sumsur intcurve forward { ref 0 } I I intcurve forward { ref 0 } I I 0 0 0 I I I I");
    const Parsed model(records);
    // Each is built as soon as it has been read, so the allowance goes to the first in the text, whichever is asked
    // for first.
    std::vector<int> built;
    // Asks from the last record back to the first. Had surfaces been built on request, the last
    // ones would have used up the allowance, and the list would not be 2 and 1.
    for (int i = kSums; i >= 1; --i) {
        if (model.at<acis_Spline>(i).hasNurbsSurface())
            built.push_back(i);
    }
    EXPECT_THAT(built, testing::ElementsAre(2, 1));
}

} // namespace
} // namespace zkx::sat
