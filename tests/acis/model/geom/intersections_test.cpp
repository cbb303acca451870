/*
 * Checks where curves and planes meet, from plain forms up to splines. Forms go through
 * intersectRecordCurves and the functions for single pairs, which report either points or a
 * Meeting value that tells why there are none. Curve and plane objects go through
 * c_IntersectionResult, whose results IntersectionEntry reads by index. Expected points are
 * compared in any order through AreAt, with a looser tolerance where a spline is searched
 * numerically. Further tests cover the limit of the point list, planes cutting splines, and
 * subdivision of curves that cannot be separated.
 */
#include "acis/model/geom/bezier_curve.h"
#include "acis/model/geom/circle.h"
#include "acis/model/geom/intersection_list.h"
#include "acis/model/geom/intersection_result.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/geom/plane.h"
#include "tests/acis/model/geometry_matchers.h"

namespace zkx::sat {
namespace {

using testing::UnorderedElementsAreArray;
using Intersections = GeometryTest;

// Makes one tolerant matcher per expected point. The number of points has to agree too, so an
// empty list demands that nothing was found and a point reported twice fails. The matcher returned
// keeps its own copies, so the local vector may go.
auto AreAt(const std::vector<aPoint>& points, double tolerance)
{
    std::vector<testing::Matcher<aPoint>> matchers;
    for (const aPoint& p : points)
        matchers.push_back(IsAt(p, tolerance));
    return UnorderedElementsAreArray(matchers);
}

CircleForm circleAt(const aPoint& center, double radius, const aVector& normal = zAxisVector)
{
    // The zero vector leaves the choice of the first axis to the frame, which does not matter for
    // the shape of a circle.
    return {center, makeOrthonormalFrame(zeroVector, normal), radius};
}

/// y = x² for x from -2 to 2.
c_NURBSCurve parabola()
{
    // The end tangents, with slopes -4 and 4, cross at (0, -4), which is therefore the middle
    // control point. Halfway, y = 4/4 - 4/2 + 4/4 = 0, as it must be at x = 0.
    return {std::vector<pPoint>{{{-2, 4, 0}, 1}, {{0, -4, 0}, 1}, {{2, 4, 0}, 1}}, {0, 0, 0, 1, 1, 1}};
}

TEST_F(Intersections, FormsMeetWhereGeometrySays)
{
    struct Case {
        OldStyleEntity a, b;
        std::vector<aPoint> points;
        // Compared with the tangent flag of the first record.
        bool touching = false;
    };
    // The origins lie far from the meeting points, or out of the plane, so a result that depended
    // on where a line starts would show up.
    const LineForm xAxis{{5000, 0, 0}, xAxisVector}, upright{{2, 0, 9}, zAxisVector};
    const EllipseForm ellipse{{}, {}, 2, 1};
    // With these values the hyperbola is x² - y² = 1, and the next form, of focal length 0.25, is
    // y = x².
    const HyperbolaForm hyperbola{{}, {}, 1, 1};
    const ParabolaForm bowl{{}, {}, 0.25};
    const double root2 = std::sqrt(2), root3 = std::sqrt(3);
    // The points follow from the equations. Circle x² + y² = 2.5 and ellipse x²/4 + y² = 1 give x²
    // = 2 and y² = 0.5, hence four points. The circle of radius √2 about (0, 1) meets the
    // hyperbola where 2y² - 2y = 0, so y is 0 or 1. The ellipses of size 2000 and 0.002 show that
    // the tolerances hold at both scales.
    const Case cases[] = {
        {xAxis, LineForm{{1, 1, 0}, yAxisVector}, {{1, 0, 0}}},
        {xAxis, circleAt({}, 2), {{2, 0, 0}, {-2, 0, 0}}},
        {xAxis, circleAt({1, 2, 0}, 2), {{1, 0, 0}}, true},
        {upright, circleAt({}, 2), {{2, 0, 0}}},
        {xAxis, ellipse, {{2, 0, 0}, {-2, 0, 0}}},
        {xAxis, EllipseForm{{}, {}, 2000, 1000}, {{2000, 0, 0}, {-2000, 0, 0}}},
        {xAxis, EllipseForm{{}, {}, 0.002, 0.001}, {{0.002, 0, 0}, {-0.002, 0, 0}}},
        {LineForm{{7, 1, 0}, xAxisVector}, ellipse, {{0, 1, 0}}, true},
        {LineForm{{9000, 0, 0}, aVector{1, 1, 0}.unit()}, ellipse, {}},
        {upright, ellipse, {{2, 0, 0}}},
        {upright, hyperbola, {}},
        {LineForm{{2, 0, 0}, yAxisVector}, hyperbola, {{2, root3, 0}, {2, -root3, 0}}},
        {LineForm{{3, 0, 0}, yAxisVector}, bowl, {{3, 9, 0}}},
        {LineForm{{0, 2, 0}, aVector{1, 1, 0}.unit()}, bowl, {{2, 4, 0}, {-1, 1, 0}}},
        {LineForm{{2, 4, 1}, zAxisVector}, bowl, {{2, 4, 0}}},
        {circleAt({}, 2), circleAt({2, 0, 0}, 2), {{1, root3, 0}, {1, -root3, 0}}},
        {circleAt({}, 1), circleAt({1, 0, 0}, 2), {{-1, 0, 0}}, true},
        {circleAt({}, 1), circleAt({2, 0, 0}, 1, yAxisVector), {{1, 0, 0}}},
        {circleAt({}, std::sqrt(2.5)),
         ellipse,
         {{root2, root2 / 2, 0}, {-root2, root2 / 2, 0}, {root2, -root2 / 2, 0}, {-root2, -root2 / 2, 0}}},
        {circleAt({0, 2, 0}, 1), ellipse, {{0, 1, 0}}, true},
        {circleAt({}, 2, yAxisVector), ellipse, {{2, 0, 0}, {-2, 0, 0}}},
        {circleAt({0, 1, 0}, root2), hyperbola, {{1, 0, 0}, {-1, 0, 0}, {root2, 1, 0}, {-root2, 1, 0}}},
        {circleAt({}, root2), bowl, {{1, 1, 0}, {-1, 1, 0}}},
        {circleAt({0, 0.25, 0}, 0.25), bowl, {{0, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        // The trace gives the index of the failing case.
        SCOPED_TRACE(&c - cases);
        // Both orders of the arguments must give the same points and the same tangency.
        for (const FormIntersection& result : {intersectRecordCurves(c.a, c.b), intersectRecordCurves(c.b, c.a)}) {
            EXPECT_THAT(result.records.points(), AreAt(c.points, 1e-8));
            ASSERT_EQ(result.found(), !c.points.empty());
            // With no points there is no record to look at, so found() has to be tested first.
            EXPECT_EQ(result.found() && result.records[0].tangent, c.touching);
        }
    }
}

TEST_F(Intersections, FormsThatDoNotMeetSayWhy)
{
    const LineForm xAxis{{}, xAxisVector};
    const PlaneForm ceiling{{0, 0, 1}, zAxisVector};
    // Parallel lines are told apart from skew ones, as in the next check, where the lines pass one
    // unit from each other.
    EXPECT_EQ(intersectLines(xAxis, {{0, 1, 0}, xAxisVector}).meeting, Meeting::parallelLines);
    EXPECT_EQ(intersectLines(xAxis, {{0, 0, 1}, yAxisVector}).meeting, Meeting::none);
    // Origin and sense do not matter: a line running the other way is still the same line. The
    // same holds below for a circle with its normal turned over.
    EXPECT_TRUE(intersectLines(xAxis, {{3, 0, 0}, -xAxisVector}).isWhole());
    EXPECT_EQ(intersectCircles(circleAt({}, 1), circleAt({}, 2)).meeting, Meeting::firstCircleInside);
    EXPECT_TRUE(intersectCircles(circleAt({}, 1), circleAt({}, 1, -zAxisVector)).isWhole());
    EXPECT_EQ(intersectLinePlane(xAxis, ceiling).meeting, Meeting::lineOffPlane);
    EXPECT_EQ(intersectCirclePlane(circleAt({}, 1), ceiling).meeting, Meeting::circleOffPlane);
    EXPECT_EQ(intersectPlanes({{}, zAxisVector}, ceiling).meeting, Meeting::parallelPlanes);
    // The line runs through the centre of the sphere and still gets none, so this function yields
    // nothing for such a pair.
    EXPECT_EQ(intersectRecordCurves(xAxis, SphereForm{{}, 1}).meeting, Meeting::none);
}

TEST_F(Intersections, AListKeepsTwentyRecordsAndSaysOnTheOutputWhatItRefuses)
{
    IntersectionList list;
    const Written written = writtenBy([&] {
        for (int i = 0; i < 22; ++i)
            list.addIntersectionPoint({static_cast<double>(i), 0, 0});
    });
    // One banner is printed for each refused point. Of 22 points, those with i = 20 and i = 21 are
    // refused, hence two banners, and the last one kept is i = 19.
    const std::string banner = "*\n*\n*\n***** TOO MANY INTERSECTION POINTS\n*\n*\n*\n\n";
    EXPECT_EQ(written, (Written{banner + banner, ""}));
    ASSERT_EQ(list.size(), 20);
    EXPECT_THAT(list.points().back(), IsAt(19, 0, 0));
}

TEST_F(Intersections, PlanesMeetInALineOrAsAWhole)
{
    // The planes z = 2 and x = 3 share the line through (3, 0, 2) along y. There is one entry, and
    // asking for the next gives the kind none.
    const c_IntersectionResult crossing(c_Plane({0, 0, 2}, zAxisVector, {}), c_Plane({3, 0, 0}, xAxisVector, {}));
    EXPECT_TRUE(IntersectionEntry(crossing, 0).asLine().value().sameCurve(c_Line({3, 0, 2}, yAxisVector)));
    EXPECT_EQ(IntersectionEntry(crossing, 1).kind(), IntersectionEntry::Kind::none);

    // Both are the plane z = 0, with opposite normals. Coinciding planes count as one entry of the
    // kind whole.
    const c_IntersectionResult same(c_Plane{}, c_Plane({5, 5, 0}, -zAxisVector, {}));
    EXPECT_EQ(same.count(), 1);
    EXPECT_EQ(IntersectionEntry(same, 0).kind(), IntersectionEntry::Kind::whole);
}

TEST_F(Intersections, SplinesMeetEveryKindOfCurve)
{
    const auto meet = [](const c_Curve& a, const c_Curve& b) { return c_IntersectionResult(a, b).points(); };
    const c_NURBSCurve curve = parabola();
    const std::vector<aPoint> atHeightOne{{1, 1, 0}, {-1, 1, 0}};
    EXPECT_THAT(meet(c_Line({0, 1, 0}, {3, 0, 0}), curve), AreAt(atHeightOne, 1e-5));
    EXPECT_THAT(meet(curve, c_NURBSCurve(aPoint{-3, 1, 0}, aPoint{2, 1, 0})), AreAt(atHeightOne, 1e-5));
    // This circle stands in the plane y = 1 and meets the plane of the parabola at x = ±1. The
    // ellipse after it passes through the same points, since 1/4 + 1/(4/3) = 1.
    EXPECT_THAT(meet(curve, c_Circle({0, 1, 0}, yAxisVector, 1)), AreAt(atHeightOne, 1e-5));
    EXPECT_THAT(meet(curve, c_Ellipse({}, xAxisVector, zAxisVector, 2, std::sqrt(4 / 3.0))), AreAt(atHeightOne, 1e-5));
    // y = x² would reach 9 at x = ±3, beyond the ends of the curve.
    EXPECT_TRUE(meet(curve, c_Line({0, 9, 0}, xAxisVector)).empty());
    EXPECT_THAT(meet(c_Line({}, {5, 0, 0}), c_Circle()), AreAt({{1, 0, 0}, {-1, 0, 0}}, 1e-9));

    // The full circles would meet at (3, 4) and (3, -4), but the second point is not on the upper
    // half.
    const c_NURBSEllipse upperHalf(c_Circle({}, zAxisVector, 5), 0, kPi, KnotMode::unit);
    const c_NURBSEllipse whole(c_Circle({6, 0, 0}, zAxisVector, 5), 0, 0, KnotMode::unit);
    EXPECT_THAT(meet(upperHalf, whole), AreAt({{3, 4, 0}}, 1e-9));

    // Six knots for four control points give order 2, a chain of straight pieces. Two of them join
    // at (1, 0, 0), right on the circle, and the point must be reported once, not once per piece.
    const c_NURBSCurve twisted(std::vector<pPoint>{{{1, 0, -1}, 1}, {{2, 0, -1}, 1}, {{1, 0, 0}, 1}, {{1, 3, 1}, 1}},
                               {0, 0, 1, 2, 3, 3});
    EXPECT_THAT(meet(twisted, c_Circle()), AreAt({{1, 0, 0}}, 1e-6));
}

TEST_F(Intersections, APlaneIsFoundOnASampleAndBetweenTwo)
{
    // The parameter equals x here, so the place of the plane tells directly which parameter has to
    // be found.
    const c_NURBSCurve segment(std::vector<pPoint>{{{0, 0, 0}, 1}, {{79, 0, 0}, 1}}, {0, 0, 79, 79});
    for (const double x : {0.0, 32.0, 32.4})
        EXPECT_THAT(segment.intersectPlane(c_Plane({x, 0, 0}, xAxisVector, {})), AreAt({{x, 0, 0}}, 1e-8));
    EXPECT_TRUE(parabola().isPlanar().value().normal().isParallel(zAxisVector));
    // A straight segment lies in many planes, so the test asks that the far end lies in the one
    // returned and leaves the normal open.
    EXPECT_NEAR(segment.isPlanar().value().signedDistance({79, 0, 0}), 0, 1e-12);
}

TEST_F(Intersections, SubdivisionEndsOnCurvesThatCoincide)
{
    // Four equal control points shrink the curve to a single point. Halving it never separates the
    // pieces, so the search needs another way to end.
    const c_RatBezierCurve point(std::vector<pPoint>(4));
    EXPECT_TRUE(point.intersect(point, 20).empty());
    // Index 2 is the last of the three leading zero knots, where the one span of the parabola
    // begins. Against itself the arch meets everywhere, and the limit of 5 has to hold.
    const c_RatBezierCurve arch = parabola().extractBezier(2).value();
    EXPECT_LE(arch.intersect(arch, 5).size(), 5u);
}

} // namespace
} // namespace zkx::sat
