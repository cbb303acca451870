#include "kit/shapes/curve_sampling.h"
#include "kit/shapes/derived_geometry.h"
#include "kit/shapes/hatch_fill.h"
#include "tests/kit/shapes/drawing_fixture.h"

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
    auto& spline = add<OdDbSpline>(
        SplineFields{.fitPoints = {{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 2}, {9, 12, 2}}, .startTangent = {0, 7, 0}});
    completeDerivedGeometry(database);
    EXPECT_THAT(spline.fields().knots, ElementsAre(0, 0, 0, 0, 5, 7, 17, 17, 17, 17));
    const OdGeNurbCurve3d curve = *curveOf(spline.fields());
    EXPECT_THAT(curve.evalPoint(5), IsAt(3, 4, 0));
    EXPECT_THAT(curve.evalPoint(7), IsAt(3, 4, 2));
    EXPECT_THAT(curve.endPoint(), IsAt(9, 12, 2));
    EXPECT_THAT(toPoint3d(curve.evaluate(0).second), IsAt(0, 1, 0));
}

TEST_F(DerivedGeometry, ClosedSplineIsSmoothAtItsSeam)
{
    const OdGeNurbCurve3d curve =
        *curveOf(SplineFields{.fitPoints = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}});
    EXPECT_NEAR(curve.evaluate(0).second.x, 0, 1e-12);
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
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId()}, &block);
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId(), {10, 0, 0}, {2, 2, 2}});
    add<OdDbLine>(LineFields{{9, 1, 0}, {NAN, 0, 0}});
    completeDerivedGeometry(database);
    add<OdDbLine>(LineFields{{}, {99, 99, 0}});
    completeDerivedGeometry(database);
    EXPECT_THAT(database.header().extmin, IsAt(8, 0));
    EXPECT_THAT(database.header().extmax, IsAt(12, 2));
}

TEST(HatchFill, LinesSkipIslandsAndDashesKeepTheirPhase)
{
    const HatchContour contours[] = {square(0, 10), square(4, 6)};
    EXPECT_NEAR(lengthOf(*hatchStrokes(contours, {{0, {0, 0.5}, {0, 1}}})), 96, 1e-9);

    const HatchContour small[] = {square(0, 2)};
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
    EXPECT_FALSE(hatchStrokes(contours, {{0, {}, {0, 1e-6}}}));
    EXPECT_FALSE(hatchStrokes(contours, {{0, {}, {0, 1e5}, {1e-9, -1e-9}}}));
    EXPECT_THAT(hatchStrokes(contours, {{0, {}, {0, 0}}, {NAN, {}, {0, 1}}}), Optional(IsEmpty()));
}

TEST(HatchFill, LoopsFollowClockwiseAndReversedEdges)
{
    // The upper half disc: a clockwise arc from (-1, 0), then its chord stored the wrong way round.
    const HatchLoop loop{.edges = {HatchArcEdge{{}, 1, kPi, kTwoPi, false}, HatchLineEdge{{0, 0}, {1, 0}},
                                   HatchLineEdge{{0, 0}, {-1, 0}}}};
    const std::vector<OdGePoint2d> ring = sampleHatchLoop(loop, 1e-4);
    double area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_GE(ring[i].y, -1e-12);
        area += ring[i].asVector().crossProduct(ring[(i + 1) % ring.size()].asVector()) / 2;
    }
    EXPECT_NEAR(area, -kHalfPi, 1e-3);
    EXPECT_THAT(toPoint3d(ring.back()), IsAt(0, 0));
}

} // namespace
} // namespace zkx
