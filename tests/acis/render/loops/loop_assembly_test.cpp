/*
 * Drives the assembly of loops in parameter space, from single edges to closed loops that are then
 * cleaned up, flipped or measured. beginLoop has to come before the first edge; appendEdge pushes
 * the vertices and lets afterEdge settle the junction with the edge before, and closeLoop settles
 * the end against the first vertex. The cylinder and sphere cases cover places where one point in
 * space has several parameter pairs.
 */
#include "kit/base/error.h"
#include "tests/acis/render/loops/test_surfaces.h"

namespace zkx::mesh::test {
namespace {

using ::testing::ElementsAre;

/// Appends the points of one edge to the current loop and joins them.
void appendEdge(LoopFixture& fixture, std::initializer_list<OdGePoint2d> points, bool yields = false)
{
    for (const OdGePoint2d& uv : points)
        fixture.set.loops.back().vertices.push_back(fixture.vertices.newVertex(uv, -1));
    fixture.set.afterEdge(yields);
}

TEST(LoopAssembly, EdgesThatMeetShareTheirVertex)
{
    LoopFixture fixture(planeTessellator());
    fixture.set.beginLoop();
    appendEdge(fixture, {{0, 0}, {1, 0}});
    appendEdge(fixture, {{1, 0}, {1, 1}});
    appendEdge(fixture, {{1, 1}, {0, 0}});
    // Six vertices were pushed and four remain, as each of the two junctions gives up one. Closing
    // then finds the last vertex on the first and changes no point.
    EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({{0, 0}, {1, 0}, {1, 1}, {0, 0}})));
    fixture.set.closeLoop();
    EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({{0, 0}, {1, 0}, {1, 1}, {0, 0}})));
}

TEST(LoopAssembly, TheEdgeThatYieldsGivesUpItsEnd)
{
    for (bool firstYields : {false, true}) {
        LoopFixture fixture(planeTessellator());
        fixture.set.beginLoop();
        appendEdge(fixture, {{0, 0}, {1, 0}}, firstYields);
        appendEdge(fixture, {{1, 0.1}, {1, 1}}, !firstYields);
        // The two ends lie 0.1 apart in v and become one vertex: (1, 0.1) if the first edge
        // yields, (1, 0) if the second does.
        EXPECT_THAT(fixture.pointsOf(0),
                    IsNear(uvs({{0, 0}, firstYields ? OdGePoint2d{1, 0.1} : OdGePoint2d{1, 0}, {1, 1}})));
    }
}

TEST(LoopAssembly, ClosingNeverLengthensALoop)
{
    LoopFixture fixture(planeTessellator());
    fixture.set.beginLoop();
    appendEdge(fixture, {{0, 0}, {1, 0}, {1, 1}, {0, 0.5}});
    fixture.set.closeLoop();
    EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({{0, 0}, {1, 0}, {1, 1}, {0, 0}})));

    fixture.set.beginLoop();
    EXPECT_EQ(fixture.set.edgeStart(), 0) << "a new loop starts where the last one closed";
    appendEdge(fixture, {{5, 5}});
    fixture.set.closeLoop();
    EXPECT_EQ(fixture.set.loops[1].vertices.size(), 1u);
}

TEST(LoopAssembly, ALoopThatComesBackAcrossTheSeamClosesOnItsFirstVertex)
{
    // v = -pi and v = pi are one line in space; the seam cutting finds the jump before the last point.
    LoopFixture fixture(cylinderTessellator());
    fixture.set.beginLoop();
    appendEdge(fixture, {{0, -kPi}, {1, 0}, {1, 3}, {0, kPi}});
    fixture.set.closeLoop();
    const OdArray<LoopVertexHandle>& v = fixture.set.loops[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // Handles are compared here: the loop must end on the very vertex it began with, not on
    // another one at v = pi that lies at the same place in space.
    EXPECT_EQ(v.back(), v.front());
}

TEST(LoopAssembly, AJunctionAtAPoleIsMergedAndLaidAlongIt)
{
    // The latitude pi / 2 is the north pole, whatever the longitude.
    LoopFixture fixture(sphereTessellator());
    fixture.set.beginLoop();
    appendEdge(fixture, {{0, 0}, {kPi / 2, 0.3}});
    EXPECT_EQ(fixture.set.loops[0].vertices.size(), 2u);
    appendEdge(fixture, {{kPi / 2, 1.2}, {0, 1.2}});
    EXPECT_EQ(fixture.set.loops[0].vertices.size(), 3u) << "one point in space";
    EXPECT_EQ(fixture.pointPool.size(), 2u);
    appendEdge(fixture, {{0, 1.2}, {0, 0}});
    fixture.set.closeLoop();
    // The merged pole vertex becomes two, which take the longitudes of their neighbours, 0 and
    // 1.2, so the loop runs along the collapsed side instead of cutting across it.
    EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({{0, 0}, {kPi / 2, 0}, {kPi / 2, 1.2}, {0, 1.2}, {0, 0}})));
}

TEST(LoopAssembly, AVertexOnACollapsedSideBecomesTwo)
{
    LoopFixture fixture(sphereTessellator());
    stLoop& loop = fixture.addLoop({{0, -1}, {0, 1}, {kPi / 2, 0.5}});
    fixture.set.collapseSideRuns(loop, kPi / 2, 0);
    EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({{0, -1}, {0, 1}, {kPi / 2, 1}, {kPi / 2, -1}})));

    // The run on the side is made of the vertices at 2, 0.7 and 3, round the end of the list. Two
    // are left, with the longitudes of the neighbours off the side: 1 where the loop arrives and
    // -1 where it leaves.
    stLoop& run = fixture.addLoop({{kPi / 2, 3}, {0, -1}, {0, 1}, {kPi / 2, 2}, {kPi / 2, 0.7}});
    fixture.set.collapseSideRuns(run, kPi / 2, 0);
    EXPECT_THAT(fixture.pointsOf(1), IsNear(uvs({{kPi / 2, -1}, {0, -1}, {0, 1}, {kPi / 2, 1}})))
        << "a run that wraps keeps its last vertex first";
}

TEST(LoopAssembly, LoopsWithoutAreaAreRemoved)
{
    LoopFixture fixture(planeTessellator());
    // The area is half of 1e-4 * 5e-4, or 2.5e-8, which is below the limit of 1e-7. The square
    // after it runs clockwise and stays, so the size of the area counts and not its sign.
    fixture.addLoop({{0, 0}, {1e-4, 0}, {0, 5e-4}});
    fixture.addLoop({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    fixture.addLoop({{0, 0}, {1, 1}});
    EXPECT_FALSE(fixture.set.removeTinyLoops(1e-7));
    ASSERT_EQ(fixture.set.loops.size(), 1u);
    EXPECT_EQ(fixture.set.loops[0].vertices.size(), 4u);
    fixture.set.loops.clear();
    EXPECT_TRUE(fixture.set.removeTinyLoops(1e-7));
}

TEST(LoopAssembly, FlippingTurnsOnlyTheSense)
{
    LoopFixture fixture(planeTessellator());
    for (int word : {1, 2, 5, 0, 10})
        fixture.addLoop({}, word);
    fixture.set.flipLoopOrientations();
    std::vector<int> words;
    for (const stLoop& loop : fixture.set.loops)
        words.push_back(loop.orientation);
    // Only the two low bits change: 5 is 4 + 1 and becomes 4 + 2, 10 is 8 + 2 and becomes 8 + 1,
    // and 0 becomes 1.
    EXPECT_THAT(words, ElementsAre(2, 1, 6, 1, 9));
    EXPECT_FALSE(fixture.set.allLoopsCounterclockwise());
}

TEST(LoopAssembly, BoxesSpanTheVertices)
{
    LoopFixture fixture(planeTessellator());
    const auto boxOf = [](double uMin, double vMin, double uMax, double vMax) {
        return ParamBox{OdGeInterval(uMin, uMax), OdGeInterval(vMin, vMax)};
    };
    ParamBox box = boxOf(9, 9, 9, 9);
    loopSetBounds(box, fixture.set.loops);
    EXPECT_EQ(box, boxOf(9, 9, 9, 9)) << "no loop leaves it";
    fixture.addLoop({});
    loopSetBounds(box, fixture.set.loops);
    EXPECT_EQ(box, boxOf(0, 0, 0, 0));
    fixture.addLoop({{2, 3}});
    // The empty loop is still in the set but no longer counts; otherwise the box would reach back
    // to the origin.
    EXPECT_EQ(fixture.set.parameterBox(), boxOf(2, 3, 2, 3));
    fixture.addLoop({{-1, 4}, {5, 0}});
    EXPECT_EQ(fixture.set.parameterBox(), boxOf(-1, 0, 5, 4));
}

TEST(LoopAssembly, AnEdgeNeedsALoop)
{
    LoopFixture fixture(planeTessellator());
    // afterEdge is called directly because appendEdge would first reach for the back of an empty
    // list of loops.
    EXPECT_THROW(fixture.set.afterEdge(false), OdError);
    EXPECT_THROW(fixture.set.closeLoop(), OdError);
}

TEST(LoopAssembly, PoolPointsAreNumberedInOrder)
{
    OdArray<OdGePoint3d> pool{{9, 9, 9}};
    EXPECT_EQ(appendPoolPoint(pool, {1, 2, 3}), 1);
    OdArray<int> indices{7};
    const OdGePoint3d points[] = {{1, 0, 0}, {2, 0, 0}};
    appendPointsWithIndices(pool, points, indices);
    // The 7 already there is kept, and the new indices go on from the pool's size of 2.
    EXPECT_THAT(indices, ElementsAre(7, 2, 3));
    EXPECT_EQ(pool[3], (OdGePoint3d{2, 0, 0}));
}

} // namespace
} // namespace zkx::mesh::test
