/*
 * Tests what is worked out from the data a drawing stores: curves through fit points, scaled
 * pattern lines, extents and the strokes that fill a hatch. Some tests add entities, run
 * completeDerivedGeometry and read the results back from the entity or the header. Others call the
 * sampling, extents and stroke functions directly. The shapes are small enough to work out the
 * expected numbers by hand.
 */
#include "kit/shapes/curve_sampling.h"
#include "kit/shapes/derived_geometry.h"
#include "kit/shapes/extents.h"
#include "kit/shapes/hatch_fill.h"
#include "tests/kit/shapes/drawing_fixture.h"

#include <functional>

namespace zkx {
namespace {

using namespace ::testing;
using DerivedGeometry = DrawingFixture;

HatchContour square(double low, double high)
{
    return {{low, low}, {high, low}, {high, high}, {low, high}};
}

double lengthOf(const std::vector<HatchStroke>& strokes)
{
    double sum = 0;
    for (const HatchStroke& stroke : strokes)
        sum += stroke.start.distanceTo(stroke.end);
    return sum;
}

TEST_F(DerivedGeometry, SplinePassesThroughItsFitPointsAtTheirChordLengths)
{
    // The chords measure 5, 0, 2 and 10, so the parameters run 0, 5, 7, 17 and the repeated point
    // adds no knot. The end knots stand four times, which makes a cubic start and end on its end
    // points.
    auto& spline = add<OdDbSpline>(
        SplineFields{.fitPoints = {{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 2}, {9, 12, 2}}, .startTangent = {0, 7, 0}});
    completeDerivedGeometry(database);
    EXPECT_THAT(spline.fields().knots, ElementsAre(0, 0, 0, 0, 5, 7, 17, 17, 17, 17));
    const OdGeNurbCurve3d curve = *curveOf(spline.fields());
    EXPECT_THAT(curve.evalPoint(5), IsAt(3, 4, 0));
    EXPECT_THAT(curve.evalPoint(7), IsAt(3, 4, 2));
    EXPECT_THAT(curve.endPoint(), IsAt(9, 12, 2));
    // The start tangent of length 7 gives a direction only; the derivative has length 1, in
    // keeping with a parameter that measures chord length.
    EXPECT_THAT(toPoint3d(curve.evaluate(0).second), IsAt(0, 1, 0));
}

TEST_F(DerivedGeometry, ClosedSplineIsSmoothAtItsSeam)
{
    const OdGeNurbCurve3d curve =
        *curveOf(SplineFields{.fitPoints = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}});
    EXPECT_NEAR(curve.evaluate(0).second.x, 0, 1e-12);
    // The parameter is the middle of the first chord, which is sqrt(2) long. The tangents at the
    // fit points have length 1.5 / sqrt(2), which puts both coordinates at 0.5 + 1.5 / 8 = 0.6875
    // and the point 0.9723 from the centre, where a true circle would give 1.
    EXPECT_NEAR(curve.evalPoint(std::sqrt(0.5)).distanceTo({}), 0.9723, 1e-4);
}

TEST_F(DerivedGeometry, HatchSplineEdgeOfFitPointsAloneGetsACurveThroughThem)
{
    HatchSplineEdge edge;
    edge.fitPoints = {{0, 0}, {3, 4}, {6, 0}};
    const std::vector<OdGePoint2d> samples = sampleHatchEdge(edge, 0.01);
    ASSERT_GT(samples.size(), 3u);
    EXPECT_THAT(toPoint3d(samples.front()), IsAt(0, 0));
    EXPECT_THAT(toPoint3d(samples.back()), IsAt(6, 0));
    const auto highest = std::ranges::max(samples, {}, &OdGePoint2d::y);
    EXPECT_NEAR(highest.y, 4, 0.01);

    HatchLoop loop;
    loop.edges = {edge, HatchLineEdge{{6, 0}, {0, 0}}};
    auto& hatch = add<OdDbHatch>(HatchFields{.loops = {loop}});
    completeDerivedGeometry(database);
    const auto& fitted = std::get<HatchSplineEdge>(hatch.fields().loops[0].edges[0]);
    // Both chords are 5 long, hence the one inner knot at 5; nine knots less four for a cubic
    // leave five control points.
    EXPECT_THAT(fitted.knots, ElementsAre(0, 0, 0, 0, 5, 10, 10, 10, 10));
    EXPECT_EQ(fitted.controlPoints.size(), 5u);
    EXPECT_TRUE(fitted.fitPoints.empty());
}

TEST_F(DerivedGeometry, PatternLinesAreScaledAndTurned)
{
    database.appServices().patternManager().appendPattern("NET", {{kHalfPi, {1, 0}, {0, 2}, {1, -0.5}}});
    auto& hatch = add<OdDbHatch>(HatchFields{});
    hatch.setPattern(OdDbHatchPatternType::Custom, "NET");
    hatch.setPatternScale(2);
    hatch.setPatternAngle(kHalfPi);
    completeDerivedGeometry(database);

    // The base (1, 0) doubles to (2, 0) and turns to (0, 2). The offset is given in the line's own
    // frame, so (0, 2) first turns with the line to (-2, 0), then doubles and turns again to (0,
    // -4).
    const OdHatchPatternLine& line = hatch.patternDefinitions()[0];
    EXPECT_DOUBLE_EQ(line.angle, kPi);
    EXPECT_THAT(toPoint3d(line.base), IsAt(0, 2));
    EXPECT_TRUE((line.offset - OdGeVector2d{0, -4}).isZeroLength());
    EXPECT_THAT(line.dashes, ElementsAre(2, -1));
}

TEST_F(DerivedGeometry, EmptyExtentsAreFilledAndOthersKept)
{
    OdDbBlockTableRecord& block = database.blocks().getOrAdd("B");
    add<OdDbArc>(ArcFields{{{}, 1}, 0, kPi}, &block);
    // The block refers to itself, so the walk through its members must not follow this reference
    // for ever.
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId()}, &block);
    // The half circle spans (-1, 0) to (1, 1); doubled and moved by 10 it gives the expected (8,
    // 0) to (12, 2).
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId(), {10, 0, 0}, {2, 2, 2}});
    add<OdDbLine>(LineFields{{9, 1, 0}, {NAN, 0, 0}});
    completeDerivedGeometry(database);
    // The extents are no longer empty on the second run, so this longer line does not widen them.
    add<OdDbLine>(LineFields{{}, {99, 99, 0}});
    completeDerivedGeometry(database);
    EXPECT_THAT(database.header().extmin, IsAt(8, 0));
    EXPECT_THAT(database.header().extmax, IsAt(12, 2));
}

TEST_F(DerivedGeometry, CurvesReachAsFarAsTheyTurnWithinTheirSweep)
{
    const double c = std::sqrt(0.5);
    const OdGeVector3d alongX{1, 0, 0};
    struct Case {
        std::function<void(OdDbBlockTableRecord&)> draw;
        OdGePoint3d min;
        OdGePoint3d max;
    };
    const auto arc = [&](double start, double end, OdGeVector3d normal = kZAxis) {
        // The closure runs after arc has returned, so it holds the angles and the normal by value.
        return
            [=, this](OdDbBlockTableRecord& block) { add<OdDbArc>(ArcFields{{{}, 1, 0, normal}, start, end}, &block); };
    };
    // A box reaches an axis extreme only where the sweep meets it: from 0.25 to 0.75 pi the top at
    // 1 counts, while from 0.1 to 0.2 the two ends alone decide. An end angle below the start
    // wraps through 0, so 1.75 to 0.25 pi reaches x = 1. With the normal along X the arc's own
    // axes are the world's Y and Z.
    const Case cases[] = {
        {arc(0.25 * kPi, 0.75 * kPi), {-c, c, 0}, {c, 1, 0}},
        {arc(0.75 * kPi, 1.25 * kPi), {-1, -c, 0}, {-c, c, 0}},
        {arc(1.25 * kPi, 1.75 * kPi), {-c, -1, 0}, {c, -c, 0}},
        {arc(1.75 * kPi, 0.25 * kPi), {c, -c, 0}, {1, c, 0}},
        {arc(0.1, 0.2), {std::cos(0.2), std::sin(0.1), 0}, {std::cos(0.1), std::sin(0.2), 0}},
        {arc(0.5 * kPi, 0.25 * kPi), {-1, -1, 0}, {1, 1, 0}},
        {arc(0, kHalfPi, alongX), {0, 0, 0}, {0, 1, 1}},
        {arc(kPi, 1.5 * kPi, alongX), {0, -1, -1}, {0, 0, 0}},
        // A bulge of -1 is a clockwise half circle; here it rises from (0, 0) to (2, 0), and falls back on the way.
        {[this](OdDbBlockTableRecord& block) {
             add<OdDbPolyline>(PolylineFields{.vertices = {{{0, 0}, -1}, {{2, 0}, -1}, {{0, 0}}}}, &block);
         },
         {0, -1, 0},
         {2, 1, 0}},
        {[this](OdDbBlockTableRecord& block) {
             // The minor axis is (-1, 0), so the sweep runs from (-c, sqrt(2)) over (-1, 0) to
             // (-c, -sqrt(2)).
             add<OdDbEllipse>(EllipseFields{{}, kZAxis, {0, 2, 0}, 0.5, 0.25 * kPi, 0.75 * kPi}, &block);
         },
         {-1, -std::sqrt(2.0), 0},
         {-c, std::sqrt(2.0), 0}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(index);
        // Each case has a block of its own, or the shapes of earlier cases would widen its box.
        OdDbBlockTableRecord& block = database.blocks().getOrAdd("C" + std::to_string(index));
        cases[index].draw(block);
        const std::optional<Extents> box = extentsOf(block);
        ASSERT_TRUE(box);
        const OdGePoint3d& min = cases[index].min;
        const OdGePoint3d& max = cases[index].max;
        EXPECT_THAT(box->min, IsAt(min.x, min.y, min.z));
        EXPECT_THAT(box->max, IsAt(max.x, max.y, max.z));
    }
}

TEST_F(DerivedGeometry, ExtentsLeaveOutWhatIsInvisibleOrOnAFrozenLayer)
{
    OdDbLayerTableRecord& frozen = database.layers().getOrAdd("FROZEN");
    frozen.setIsFrozen(true);
    OdDbBlockTableRecord& block = database.blocks().getOrAdd("B");
    add<OdDbLine>(LineFields{{}, {1, 1, 0}}, &block);
    // Only this reference counts. Each of the four entities after it would push out a different
    // side of the box, so a failure tells which one slipped in.
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId()});
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId(), {50, 0, 0}}).setLayer(frozen.objectId());
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId(), {0, 50, 0}})
        .setVisibility(OdDbVisibility::Invisible);
    add<OdDbCircle>(CircleFields{{-50, 0, 0}, 1}).setLayer(frozen.objectId());
    add<OdDbLine>(LineFields{{}, {0, -50, 0}}).setVisibility(OdDbVisibility::Invisible);
    const std::optional<Extents> box = extentsOf(database.modelSpace());
    ASSERT_TRUE(box);
    EXPECT_THAT(box->min, IsAt(0, 0));
    EXPECT_THAT(box->max, IsAt(1, 1));
}

TEST(HatchFill, LinesSkipIslandsAndDashesKeepTheirPhase)
{
    const HatchContour contours[] = {square(0, 10), square(4, 6)};
    // Ten lines of length 10 make 100; those at y = 4.5 and 5.5 each lose 2 across the island.
    EXPECT_NEAR(lengthOf(*hatchStrokes(contours, {{0, {0, 0.5}, {0, 1}}})), 96, 1e-9);

    const HatchContour small[] = {square(0, 2)};
    // One dash covers 0 to 1 at y = 0.5, the other 0.5 to 1.5 at y = 1.5: the phase counts from
    // each line's shifted base and not from the border.
    const auto bricks = *hatchStrokes(small, {{0, {0, 0.5}, {0.5, 1}, {1, -1}}});
    std::vector<OdGePoint3d> starts;
    for (const HatchStroke& stroke : bricks)
        starts.push_back(toPoint3d(stroke.start));
    EXPECT_THAT(starts, UnorderedElementsAre(IsAt(0, 0.5), IsAt(0.5, 1.5)));
    EXPECT_NEAR(lengthOf(bricks), 2, 1e-9);
}

TEST(HatchFill, TooDensePatternsAreRefused)
{
    const HatchContour contours[] = {square(0, 1e6)};
    // A spacing of 1e-6 would need 1e12 lines here; in the next pattern a dash period of 2e-9
    // would cut each line into 5e14 dashes.
    EXPECT_FALSE(hatchStrokes(contours, {{0, {}, {0, 1e-6}}}));
    EXPECT_FALSE(hatchStrokes(contours, {{0, {}, {0, 1e5}, {1e-9, -1e-9}}}));
    // A line with no spacing, or with an angle that is not a number, is left out, which gives an
    // empty list and not a refusal.
    EXPECT_THAT(hatchStrokes(contours, {{0, {}, {0, 0}}, {NAN, {}, {0, 1}}}), Optional(IsEmpty()));
}

TEST(HatchFill, LoopsFollowClockwiseAndReversedEdges)
{
    // The upper half disc: a clockwise arc from (-1, 0), then its chord stored the wrong way round.
    const HatchLoop loop{.edges = {HatchArcEdge{{}, 1, kPi, kTwoPi, false}, HatchLineEdge{{0, 0}, {1, 0}},
                                   HatchLineEdge{{0, 0}, {-1, 0}}}};
    // A clockwise arc counts its angles clockwise too, so pi to two pi passes over (0, 1) and ends
    // at (1, 0). The first half of the chord then has to be walked backwards.
    const std::vector<OdGePoint2d> ring = sampleHatchLoop(loop, 1e-4);
    double area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_GE(ring[i].y, -1e-12);
        area += ring[i].asVector().crossProduct(ring[(i + 1) % ring.size()].asVector()) / 2;
    }
    EXPECT_NEAR(area, -kHalfPi, 1e-3);
    // The ring leaves out its closing point: (-1, 0) does not come again after (0, 0).
    EXPECT_THAT(toPoint3d(ring.back()), IsAt(0, 0));
}

} // namespace
} // namespace zkx
