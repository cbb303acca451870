/*
 * Checks how a loop's sense is read from its vertices, how a ring is cut into triangles, how
 * polyline points join a vertex list and when a point counts as on a seam. A LoopFixture holds the
 * tessellator, which knows the directions that close, and the pools. The tests read results back
 * from the loop, its vertices and the edge graph that they share.
 */
#include "acis/render/loops/loop_orientation.h"
#include "acis/render/tess/seam_tests.h"
#include "tests/acis/render/loops/test_surfaces.h"

namespace zkx::mesh::test {
namespace {

TEST(LoopOrientation, APlaneLoopHasTheSenseOfItsArea)
{
    // The third square repeats its first point at the end, which adds no area, so the open and the
    // closed form give the same sense. Three points on one line enclose nothing and stay
    // undecided.
    const struct {
        std::initializer_list<OdGePoint2d> points;
        int orientation;
    } cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kCounterclockwise},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, kClockwise},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, kCounterclockwise},
        {{{0, 0}, {1, 1}, {2, 2}}, kUndecided},
    };
    for (const auto& [points, orientation] : cases) {
        LoopFixture fixture(planeTessellator());
        stLoop& loop = fixture.addLoop(points, 99);
        computeOrientation(loop, *fixture.tessellator);
        EXPECT_EQ(loop.orientation, orientation);
        EXPECT_FALSE(loop.crossesSeam);
    }
    LoopFixture fixture(planeTessellator());
    stLoop& single = fixture.addLoop({{0, 0}}, 99);
    computeOrientation(single, *fixture.tessellator);
    EXPECT_EQ(single.orientation, 99) << "too short to tell";
}

TEST(LoopOrientation, ALoopRoundATubeWindsByTheWayOfItsJump)
{
    // The cylinder closes in v over [-pi, pi], with a seam jump of 3 pi / 2.
    for (bool ascending : {true, false}) {
        LoopFixture fixture(cylinderTessellator());
        stLoop& loop = fixture.addLoop({});
        // v runs from -3 to 3 in steps of 1, so the jump is the closing step: 6 is more than 3 pi
        // / 2, about 4.71, while the way over the seam is just 2 pi - 6, about 0.28.
        for (int k = 0; k < 7; ++k)
            loop.vertices.push_back(fixture.vertices.newVertex({1, (ascending ? 1 : -1) * (k - 3.0)}, -1));
        computeOrientation(loop, *fixture.tessellator);
        EXPECT_EQ(loop.orientation, (ascending ? kCounterclockwise : kClockwise) + kWindsRound);
        EXPECT_TRUE(loop.crossesSeam);
        EXPECT_DOUBLE_EQ(loop.vertices[0]->uv.y, ascending ? -3 : 3) << "the loop itself is not moved";
    }
}

TEST(LoopOrientation, ALoopThatCrossesTheSeamAndComesBackHasAnArea)
{
    LoopFixture fixture(cylinderTessellator());
    // Carried on over the seam, v = -3 becomes about 3.28, which makes a strip 1 wide and 0.28
    // high. Taken as they stand, the same points would run counterclockwise round an area of 6.
    stLoop& loop = fixture.addLoop({{0, 3}, {0, -3}, {1, -3}, {1, 3}});
    computeOrientation(loop, *fixture.tessellator);
    EXPECT_TRUE(loop.crossesSeam);
    EXPECT_EQ(loop.orientation, kClockwise) << "up across the seam, right, and back down";
}

TEST(LoopOrientation, ARingBecomesTrianglesWithTheirSidesInTheGraph)
{
    LoopFixture fixture(planeTessellator());
    stLoop& ring = fixture.addLoop({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const auto& v = ring.vertices;
    // Put in the graph before the ring is cut, so that triangulateRing meets a side it did not
    // make.
    fixture.edges.allocateConnected(v[0], v[1], LoopEdgeKind::Visible);
    PolygonList polygons;
    triangulateRing(ring, polygons, fixture.edges);
    ASSERT_EQ(polygons.size(), 2u);

    const LoopEdge* given = v[0]->findEdgeTo(v[1]);
    EXPECT_FALSE(given->usedForward || given->usedBackward) << "a side that was an edge keeps its flags";
    EXPECT_NE(given->leftPolygon, -1);
    int diagonals = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = i + 1; j < 4; ++j) {
            const LoopEdge* edge = v[i]->findEdgeTo(v[j]);
            if (!edge || edge == given)
                continue;
            EXPECT_TRUE(edge->usedForward && edge->usedBackward);
            // Vertices two apart form a diagonal. Either of the square's two will do, but one must
            // be there, with a triangle on both sides.
            if (j - i == 2) {
                ++diagonals;
                EXPECT_EQ(edge->polygons(), std::pair(0, 1));
            }
        }
    }
    EXPECT_EQ(diagonals, 1);

    stLoop& flat = fixture.addLoop({{0, 0}, {2, 0}, {2, 0}});
    PolygonList none;
    triangulateRing(flat, none, fixture.edges);
    EXPECT_TRUE(none.empty());
}

TEST(LoopOrientation, PolylinePointsBecomeNewVertices)
{
    LoopVertexPool pool;
    OdArray<LoopVertexHandle> vertices{pool.newVertex({9, 9}, 3)};
    // The second point lies where the old vertex is, and still gets a vertex of its own.
    const OdGePoint2d points[] = {{1, 2}, {9, 9}};
    appendPolylineVertices(vertices, points, pool);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_NE(vertices[2], vertices[0]);
    EXPECT_EQ(vertices[2]->pointIndex, -1);
}

TEST(SeamTests, APointIsOnTheSeamsOfTheDirectionsThatClose)
{
    const auto torus = torusTessellator(), cylinder = cylinderTessellator();
    // Near the lower bound in u and the upper bound in v.
    const OdGePoint2d nearCorner{-kPi + 1e-9, kPi - 1e-9};
    EXPECT_TRUE(isOnUSeam(torus->surface(), nearCorner, 1e-6));
    EXPECT_TRUE(isOnVSeam(torus->surface(), nearCorner, 1e-6));
    EXPECT_TRUE(isAtSeamCorner(torus->surface(), nearCorner, 1e-6));
    EXPECT_FALSE(isOnUSeam(cylinder->surface(), {0, 0}, 1e-6)) << "open in u, whatever u is";
    EXPECT_TRUE(isOnVSeam(cylinder->surface(), nearCorner, 1e-6));
    EXPECT_FALSE(isAtSeamCorner(cylinder->surface(), nearCorner, 1e-6));
    // The distance equals the tolerance exactly, so the comparison must be strict.
    EXPECT_FALSE(isOnVSeam(torus->surface(), {0, kPi - 0.5}, 0.5)) << "a tolerance away is not near";
}

} // namespace
} // namespace zkx::mesh::test
