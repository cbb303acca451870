/*
 * Checks that transforms, curves and surfaces read from short SAT texts hold the right fields and
 * answer questions of geometry. Each test gives its text to Parsed, fetches a record by index with
 * at, and compares it with figures worked out by hand. Records count from 0 in the order of the
 * text, so moving a record within kHalfDisc also shifts the indices used here.
 */
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/surface_records.h"
#include "tests/acis/model/geometry_matchers.h"
#include "tests/acis/model/sat/sat_text.h"

namespace zkx::sat {
namespace {

using testing::ElementsAre;
using testing::Optional;

const std::string kFloor = "plane 0 0 5 0 0 1 1 0 0 forward_v I I I I ";

TEST(GeometryRecords, TransformKeepsPointsAsRows)
{
    const Parsed model("transform $-1 0 1 0 -1 0 0 0 0 1 10 20 30 2 rotate no_reflect 1 #");
    const auto& transform = model.at<acis_Transform>(0);
    // The file gives three numbers a row, and the fourth column is supplied: 0 here and 1 in the
    // translation row. The scale of 2 stays a field of its own; multiplied in, it would make this
    // row 0, 2, 0, 0.
    EXPECT_THAT(transform.matrix[0], ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(transform.matrix[3], ElementsAre(10, 20, 30, 1));
    EXPECT_EQ(std::tie(transform.scale, transform.rotate, transform.reflect, transform.shear),
              std::tuple(2.0, true, false, true));
}

TEST(GeometryRecords, OnlyAnFOpensAFiniteBound)
{
    struct Case {
        std::string bounds;
        bool finiteLow, finiteHigh;
        double low, high;
    };
    // A bound whose word starts with F takes the number after it; another token stands alone and
    // leaves the value 0. So "1 0" is two open bounds, not a bound with a value. The ends are not
    // sorted either: the first case keeps low 3 above high 1.
    const Case cases[] = {
        {"F 3 F 1", true, true, 3, 1},
        {"I F 2", false, true, 0, 2},
        {"Finite -1 I", true, false, -1, 0},
        {"1 0", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const Parsed model("straight-curve $-1 0 0 0 1 0 0 " + c.bounds + " #");
        EXPECT_EQ(model.diagnostics, "") << c.bounds;
        const acis_Interval range = model.at<acis_Straight>(0).getRange();
        EXPECT_EQ(std::tie(range.finiteLow, range.finiteHigh, range.low, range.high),
                  std::tie(c.finiteLow, c.finiteHigh, c.low, c.high))
            << c.bounds;
    }
}

TEST(GeometryRecords, AWireIsOutsideOnlyWhereItSaysOut)
{
    const std::pair<std::string, acis_Wire::Side> cases[] = {
        {"out", acis_Wire::Side::out}, {"in", acis_Wire::Side::in}, {"0", acis_Wire::Side::in}};
    for (const auto& [word, side] : cases)
        EXPECT_EQ(Parsed("wire $-1 $-1 $-1 $-1 $-1 " + word + " #").at<acis_Wire>(0).side, side) << word;
    EXPECT_EQ(Parsed("wire $-1 $-1 $-1 $-1 #", 106).at<acis_Wire>(0).side, acis_Wire::Side::out);
}

TEST(GeometryRecords, CoedgeFindsItsFarthestPointOnItsOwnSideOfTheCurve)
{
    const Parsed upper(kHalfDisc);
    EXPECT_THAT(upper.at<acis_CoEdge>(7).maxOffsetInDirection({1, 1, 0}),
                Optional(IsWithin(0.005, std::sqrt(2), std::sqrt(2), 0)));
    // A whole circle would answer near (-0.2, -1.99, 0), but this edge has just the upper half.
    // There the end (-2, 0, 0) wins, with an offset of 0.2 against -0.2 at the other end.
    EXPECT_THAT(upper.at<acis_CoEdge>(7).maxOffsetInDirection({-0.1, -1, 0}), Optional(IsAt(-2, 0, 0)));
    EXPECT_THAT(upper.at<acis_CoEdge>(6).maxOffsetInDirection(xAxisVector), Optional(IsAt(2, 0, 0)));

    const Parsed lower(replaced(kHalfDisc, "$13 forward", "$13 reversed"));
    EXPECT_THAT(lower.at<acis_CoEdge>(7).maxOffsetInDirection({0, -1, 0}), Optional(IsWithin(0.005, 0, -2, 0)));
    // With one vertex at both ends the edge is the full circle.
    const Parsed ring(replaced(kHalfDisc, "$10 $11 $7", "$10 $10 $7"));
    EXPECT_THAT(ring.at<acis_CoEdge>(7).maxOffsetInDirection({0, -1, 0}), Optional(IsWithin(0.005, 0, -2, 0)));
    EXPECT_FALSE(Parsed(replaced(kHalfDisc, "$8 $15", "$8 $-1")).at<acis_CoEdge>(7).maxOffsetInDirection(xAxisVector));
}

TEST(GeometryRecords, AWholeStraightHasAFarthestPointOnlyAcrossItself)
{
    const Parsed model(kHalfDisc);
    const auto& straight = model.at<acis_Straight>(12);
    EXPECT_EQ(straight.getRange().upperBound(), 4);
    // The query treats the line as endless, even with its finite range of 0 to 4. Across the line
    // its points tie and the origin (2, 0, 0) is given; along it there is no farthest point.
    EXPECT_THAT(straight.maxOffsetPoint(yAxisVector), Optional(IsAt(2, 0, 0)));
    EXPECT_FALSE(straight.maxOffsetPoint(xAxisVector) || straight.maxOffsetPoint(-xAxisVector));
}

TEST(GeometryRecords, ConeRecordStandsForFiveShapes)
{
    const auto record = [](const std::string& shape) {
        return "cone-surface $-1 0 0 0 0 0 1 2 0 0 " + shape + " 2 forward I I I I #";
    };
    // Ratio and angle choose the class, with some slack: a ratio of 0.9995 still counts as
    // circular and a sine of 0.005 as no taper, while 0.99 is elliptical. A cosine of 0.001
    // flattens the cone to a plane.
    const std::pair<std::string, std::string_view> cases[] = {{"0.9995 I I 0.005 1", "c_Cylinder"},
                                                              {"0.99 I I 0 -1", "c_EllCylinder"},
                                                              {"1 I I 0.6 0.8", "c_Cone"},
                                                              {"0.5 I I 0.6 0.8", "c_EllCone"},
                                                              {"1 I I 1 0.001", "c_Plane"}};
    for (const auto& [shape, className] : cases)
        EXPECT_EQ(Parsed(record(shape)).at<acis_Cone>(0).getLibrarySurface()->className(), className);

    const Parsed inward(record("1 I I -0.6 -0.8"));
    const auto& cone = dynamic_cast<const c_Cone&>(*inward.at<acis_Cone>(0).quadric);
    // The radius is 2 at height 0 and grows by 0.6 / 0.8 = 0.75 per unit of height, so it vanishes
    // at -2 / 0.75 = -8/3. Two negative signs leave that slope as it is.
    EXPECT_THAT(cone.origin(), IsAt(0, 0, -8 / 3.0));
    EXPECT_NEAR(cone.halfAngle(), std::asin(0.6), 1e-12);
    EXPECT_TRUE(cone.negativeSine() && !cone.compact());
}

TEST(GeometryRecords, SignsAndSensesReachTheLibrarySurfaces)
{
    const Parsed model("sphere-surface $-1 1 2 3 -3 0 1 0 1 0 0 forward_v I I I I # "
                       "torus-surface $-1 0 0 0 0 0 1 3 -1 1 0 0 forward_v I I I I # "
                       "plane-surface $-1 0 0 1 0 0 5 2 0 0 reverse_v I I I I # "
                       "spline-surface $-1 reversed { exactsur " +
                       replaced(kPatch, "open open none none", "periodic closed both low") + " } I I I I #");
    const c_Sphere& sphere = model.at<acis_Sphere>(0).sphere;
    EXPECT_TRUE(sphere.radius() == 3 && !sphere.compact());
    EXPECT_THAT(sphere.poleAxis(), IsAt(xAxisVector));
    EXPECT_TRUE(model.at<acis_Torus>(1).isReversed());
    // The normal and the u direction, of lengths 5 and 2, are brought to unit length, or x would
    // be 4. reverse_v turns the 3 into -3 along y.
    EXPECT_THAT(model.at<acis_Plane>(2).getPointAt(2, 3), Optional(IsAt(2, -3, 1)));

    const auto& spline = model.at<acis_Spline>(3);
    EXPECT_TRUE(spline.isReversed());
    EXPECT_THAT(spline.getPointAt(0.5, 1), Optional(IsAt(1, 3, 0)));
    EXPECT_EQ(spline.getNurbsSurface()->getUForm(), 6 + 128);
    EXPECT_EQ(spline.getNurbsSurface()->getVForm(), 2 + 32);
}

TEST(GeometryRecords, ReversedIntcurveTurnsItsTangentsButNotItsPoints)
{
    const Parsed model("intcurve-curve $-1 " +
                       intcurve("nurbs 2 open 2 0 2 1 2 1 0 0 1 1 1 0 0.70710678118654752 0 1 0 1", "reversed") + "#");
    const auto& curve = model.at<acis_Intcurve>(0);
    EXPECT_EQ(curve.approximatingCurve()->getForm(), kFormOpen | kFormRational);
    EXPECT_THAT(curve.getPointAt(0.5), Optional(IsAt(std::sqrt(0.5), std::sqrt(0.5), 0)));
    // The quarter circle leaves (1, 0, 0) towards +y, and the reversed sense flips that to -y.
    EXPECT_THAT(curve.tangentAt({1, 0, 0}), IsAt(0, -1, 0));
    EXPECT_THAT(curve.getPlane().value().normal(), IsAt(zAxisVector));
    EXPECT_FALSE(curve.getPointAt(2));
}

TEST(GeometryRecords, IntcurveWithoutApproximationGoesThroughItsSurface)
{
    const Parsed model(
        "intcurve-curve $-1 forward { parcur summary 2 0 1 0.001 open null_surface spline forward { exactsur full " +
            kPatch + " } I I I I nullbs " + segment("0", "10", "0 0.5 1 0.5") + " I I } I I # pcurve $-1 -2 $0 0.5 0 #",
        600);
    EXPECT_EQ(model.diagnostics, "");
    const auto& curve = model.at<acis_Intcurve>(0);
    // The line on the second surface runs from (0, 0.5) to (1, 0.5) over 0 to 10. At 4 it is at
    // (0.4, 0.5), which the patch (2u, 3v, 0) takes to (0.8, 1.5, 0).
    const aPoint p{0.8, 1.5, 0};
    EXPECT_THAT(curve.getLibraryCurve()->getPointAt(4), Optional(IsAt(p)));
    EXPECT_THAT(curve.getLibraryCurve()->getSurfaceData().value().knots, ElementsAre(0, 1));
    EXPECT_NEAR(curve.getParameterOf(p), 4, 1e-4);
    EXPECT_THAT(curve.tangentAt(p), IsAt(xAxisVector));
    EXPECT_TRUE(curve.contains(p) && !curve.contains({0.8, 1, 0}) && !curve.isClosed());

    const auto& pcurve = model.at<acis_PCurve>(1);
    // In -2 the number names the side and the sign the reversed direction. Neither the direction
    // nor the offset shifts the parameter found for p, which stays 4.
    EXPECT_EQ(std::tie(pcurve.curveSide, pcurve.forward, pcurve.uOffset), std::tuple(2, false, 0.5));
    EXPECT_NEAR(pcurve.getParameterOf(p), 4, 1e-4);
}

TEST(GeometryRecords, TheSideOnAFaceIsChosenByIdentityThenByClass)
{
    const std::string patch = "spline forward { exactsur " + kPatch + " } I I I I ";
    const auto between = [](const std::string& surfaces) {
        return "intcurve-curve $-1 forward { surfintcur nullbs 0 " + surfaces + segment("0", "1", "0 0 1 1 ") +
               segment("0", "2", "0 0 1 1") + " I I } I I # ";
    };
    // A spline of no known kind has no library surface.
    const std::string unknown = "spline forward { mystery } I I I I ";
    // Brace groups are numbered as they open: 0 to 2 lie in the first curve, 3 and 4 in the
    // second. So ref 2 is the first curve's second patch, and ref 4 the second curve's patch.
    const Parsed model(between(patch + patch) + between(kFloor + patch) +
                       "spline-surface $-1 forward { ref 2 } I I I I # "
                       "spline-surface $-1 forward { ref 4 } I I I I # " +
                       between(unknown + patch) + "spline-surface $-1 forward { mystery } I I I I #");
    // Tells which side was chosen by where its parameter curve ends: 1 for the first, 2 for the
    // second, 0 for none.
    const auto sideEnd = [&](int curve, std::optional<int> face) {
        const auto side =
            model.at<acis_Intcurve>(curve).subtype->pcurveForSurface(face ? &model.at<acis_Spline>(*face) : nullptr);
        return side ? side->curve->maxParam() : 0;
    };
    EXPECT_EQ(sideEnd(0, 2), 2);
    // Neither side is this very patch, and both are of its class, so nothing decides between them.
    // In the next check one side is a plane, and the class is enough.
    EXPECT_EQ(sideEnd(0, 3), 0);
    EXPECT_EQ(sideEnd(1, 2), 2);
    // No surface is the same as no surface: a face without one takes the side that has none.
    EXPECT_EQ(sideEnd(4, 5), 1);
    EXPECT_EQ(sideEnd(4, std::nullopt), 1);
    EXPECT_EQ(sideEnd(0, 5), 0);
    EXPECT_EQ(sideEnd(0, std::nullopt), 0);
}

TEST(GeometryRecords, APCurveOfBadDirectionSaysSoOnTheOutputAndRunsForward)
{
    const Parsed model("pcurve $-1 0 sideways { exppc " + segment("0", "1", "0 0 4 0") + " 0 " + kFloor + "} 0.5 0 #");
    // The complaint goes to standard output, not to the error stream. The bad word is still
    // consumed, so the offset after it is read from its proper place.
    EXPECT_EQ(model.output, "Bad acis_PCurve direction: sideways\n");
    EXPECT_EQ(model.diagnostics, "");
    const auto& pcurve = model.at<acis_PCurve>(0);
    EXPECT_TRUE(pcurve.forward);
    EXPECT_EQ(pcurve.uOffset, 0.5);
}

TEST(GeometryRecords, TheOldestPCurvesHaveNoBraces)
{
    const Parsed model("pcurve $-1 0 1 " + segment("0", "1", "0 0 4 0") + " 0 plane 0 0 5 0 0 1 1 0 0 0 #", 104);
    EXPECT_EQ(model.diagnostics, "");
    EXPECT_FALSE(model.at<acis_PCurve>(0).forward);
    // u runs from 0 to 4 while the parameter runs from 0 to 1, so x = 1 is met at 0.25.
    EXPECT_NEAR(model.at<acis_PCurve>(0).getParameterOf({1, 0, 5}), 0.25, 1e-6);
}

} // namespace
} // namespace zkx::sat
