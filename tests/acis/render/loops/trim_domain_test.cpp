/*
 * Checks how a TrimDomain turns loops that jump over a seam into loops that stay inside the
 * parameter rectangle. cutLoopsAtSeams puts an exit and an entry vertex into a jump and records
 * them as crossings on the sides of the rectangle, closeDomainSides adds corners or a whole
 * rectangle where a closed surface needs them, and joinPiecesAlongSides links the crossings along
 * the sides into new loops. The sides are sorted before closing and again before joining. The loop
 * set, the crossings and the crossing map refer to the same loops by index, so they have to change
 * together.
 */
#include "acis/render/loops/trim_domain_sides.h"
#include "tests/acis/render/loops/test_surfaces.h"

namespace zkx::mesh::test {
namespace {

// The cylinder closes in v over [-pi, pi], with a seam jump of 3 pi / 2.

/// A circle round the cylinder at `u`, closed on its first vertex.
stLoop& ring(LoopFixture& fixture, double u, bool ascending)
{
    stLoop& loop = fixture.addLoop({});
    for (int k = 0; k < 7; ++k)
        loop.vertices.push_back(fixture.vertices.newVertex({u, (ascending ? 1 : -1) * (k - 3.0)}, -1));
    // The same handle again and not a copy, so the ring has eight entries but seven vertices.
    loop.vertices.push_back(loop.vertices.front());
    return loop;
}

TEST(SeamCutting, AJumpBecomesAnExitAndAnEntry)
{
    LoopFixture fixture(cylinderTessellator());
    ring(fixture, 1, true);
    TrimDomain domain(*fixture.tessellator, fixture.pointPool, nullptr, fixture.vertices);
    domain.cutLoopsAtSeams(fixture.set);

    const stLoop& loop = fixture.set.loops[0];
    EXPECT_TRUE(loop.crossesSeam);
    // The eight entries of the ring plus two: the step from v = 3 to -3 gets an exit at pi, index
    // 7, and an entry at -pi, index 8.
    ASSERT_EQ(loop.vertices.size(), 10u);
    EXPECT_THAT(fixture.pointsOf(0),
                IsNear(uvs({{1, -3}, {1, -2}, {1, -1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, kPi}, {1, -kPi}, {1, -3}})));
    const SideCrossing& exit = domain.sides()[DomainSide::Top].crossings().at(0);
    const SideCrossing& entry = domain.sides()[DomainSide::Bottom].crossings().at(0);
    // `t` is the place along the side, here u = 1. `point` is the index of the vertex in the loop,
    // negative for an exit and positive for an entry, while the crossing map has the plain index.
    EXPECT_EQ(std::tuple(exit.t, exit.dir, exit.loop, exit.point), std::tuple(1.0, 1, 0, -7));
    EXPECT_EQ(std::tuple(entry.t, entry.dir, entry.loop, entry.point), std::tuple(1.0, 1, 0, 8));
    EXPECT_EQ(domain.crossingMap()[0][7], exit.id);
    EXPECT_EQ(domain.crossingMap()[0][8], entry.id);
}

TEST(SeamCutting, APointOnTheSeamIsItsOwnCrossing)
{
    LoopFixture fixture(cylinderTessellator());
    // Here the exit is already on the seam, in the second loop the entry is, and in the third
    // neither. So one, one and two vertices are added to the four.
    fixture.addLoop({{0, 0}, {0, kPi}, {0, -3}, {1, -3}});
    fixture.addLoop({{0, 0}, {0, 3}, {0, -kPi}, {1, -3}});
    fixture.addLoop({{0, 0}, {0, 3}, {0, -3}, {1, 0}});
    TrimDomain domain(*fixture.tessellator, fixture.pointPool, nullptr, fixture.vertices);
    domain.cutLoopsAtSeams(fixture.set);
    EXPECT_EQ(fixture.set.loops[0].vertices.size(), 5u);
    EXPECT_EQ(fixture.set.loops[1].vertices.size(), 5u);
    EXPECT_EQ(fixture.set.loops[2].vertices.size(), 6u);
    EXPECT_EQ(domain.sides()[DomainSide::Top].crossings().size(), 3u);
    // The first loop leaves through its own vertex 1, which is recorded as -1.
    EXPECT_EQ(domain.sides()[DomainSide::Top].crossings()[0].point, -1);
}

TEST(SeamCutting, JumpsInBothDirectionsOrOnOpenSurfacesAreLeft)
{
    LoopFixture torus(torusTessellator());
    // The step from (3, 3) to (-3, -3) jumps in u and in v at once. The loop is marked as
    // crossing, but no vertices are put in.
    torus.addLoop({{0, 0}, {3, 3}, {-3, -3}});
    torus.addLoop({{0, 0}});
    TrimDomain domain(*torus.tessellator, torus.pointPool, nullptr, torus.vertices);
    // Set by hand: a loop of one point is passed over, so the mark has to survive the call.
    torus.set.loops[1].crossesSeam = true;
    domain.cutLoopsAtSeams(torus.set);
    EXPECT_TRUE(torus.set.loops[0].crossesSeam);
    EXPECT_EQ(torus.set.loops[0].vertices.size(), 3u);
    EXPECT_TRUE(torus.set.loops[1].crossesSeam) << "too short to be looked at";

    LoopFixture plane(planeTessellator());
    // A step of 30 is no jump on a surface that does not close, so the mark set here must be
    // cleared.
    plane.addLoop({{0, 0}, {30, 30}}).crossesSeam = true;
    TrimDomain open(*plane.tessellator, plane.pointPool, nullptr, plane.vertices);
    open.cutLoopsAtSeams(plane.set);
    EXPECT_FALSE(plane.set.loops[0].crossesSeam);
}

TEST(PieceJoining, TwoRingsRoundATubeBecomeOneBand)
{
    for (bool buildEdges : {false, true}) {
        SCOPED_TRACE(buildEdges);
        LoopFixture fixture(cylinderTessellator());
        // One ring goes up and the other down, so each crossing has a partner in the opposite
        // direction.
        ring(fixture, 0, true);
        ring(fixture, 1, false);
        TrimDomain domain(*fixture.tessellator, fixture.pointPool, buildEdges ? &fixture.edges : nullptr,
                          fixture.vertices);
        domain.cutLoopsAtSeams(fixture.set);
        domain.sortAllSides();
        ASSERT_TRUE(domain.closeDomainSides(fixture.set));
        // Closing can add crossings, as it does on a torus, so the order along the sides is made
        // anew before the join relies on it.
        domain.sortAllSides();
        // Entered after the cut, so that the steps to the new seam vertices have edges too. The
        // join then has to supply the ones along the sides.
        if (buildEdges)
            fixture.set.enterLoopEdges();
        ASSERT_TRUE(domain.joinPiecesAlongSides(fixture.set, buildEdges));

        ASSERT_EQ(fixture.set.loops.size(), 1u);
        const stLoop& band = fixture.set.loops[0];
        // Up at u = 0, right along the top, down at u = 1 and back along the bottom.
        EXPECT_EQ(band.orientation, kClockwise);
        EXPECT_FALSE(band.crossesSeam);
        EXPECT_EQ(fixture.set.parameterBox(), (ParamBox{OdGeInterval(0, 1), OdGeInterval(-kPi, kPi)}));
        const auto& v = band.vertices;
        // Each cut ring has ten entries, of which the last repeats the first. That leaves nine
        // vertices from each.
        EXPECT_EQ(v.size(), 18u);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const LoopVertexHandle next = v[(i + 1) % v.size()];
            EXPECT_LT(std::abs(v[i]->uv.y - next->uv.y), 1.5) << "no step jumps";
            if (buildEdges) {
                EXPECT_TRUE(v[i]->hasEdgeTo(next)) << i;
            }
        }
    }
}

TEST(PieceJoining, RingsThatCrossASeamSideMoreThanAThousandTimesJoin)
{
    LoopFixture fixture(cylinderTessellator());
    constexpr int kBands = 501;
    // Rings at steps of 0.01 in u, going up and down by turns, so that two neighbours make one
    // band.
    for (int k = 0; k < 2 * kBands; ++k)
        ring(fixture, k * 0.01, k % 2 == 0);
    TrimDomain domain(*fixture.tessellator, fixture.pointPool, nullptr, fixture.vertices);
    domain.cutLoopsAtSeams(fixture.set);
    ASSERT_EQ(domain.sides()[DomainSide::Top].crossings().size(), 2u * kBands);
    domain.sortAllSides();
    ASSERT_TRUE(domain.closeDomainSides(fixture.set));
    domain.sortAllSides();
    ASSERT_TRUE(domain.joinPiecesAlongSides(fixture.set, false));
    EXPECT_EQ(fixture.set.loops.size(), std::size_t{kBands});
}

TEST(PieceJoining, ACrossingWithoutAPartnerFails)
{
    LoopFixture fixture(cylinderTessellator());
    // Both rings go up, so neither can lead back where the other ends, and the join must report
    // it.
    ring(fixture, 0, true);
    ring(fixture, 1, true);
    TrimDomain domain(*fixture.tessellator, fixture.pointPool, nullptr, fixture.vertices);
    domain.cutLoopsAtSeams(fixture.set);
    domain.sortAllSides();
    EXPECT_FALSE(domain.joinPiecesAlongSides(fixture.set, false));
}

TEST(DomainClosing, AFaceRoundATorusGetsTheWholeRectangle)
{
    LoopFixture fixture(torusTessellator());
    // A loop that crosses no seam leaves the torus without an outer boundary, so the rectangle is
    // added as a second loop, closed on its first corner.
    fixture.addLoop({{0, 0}, {1, 0}, {1, 1}}, kCounterclockwise);
    TrimDomain domain(*fixture.tessellator, fixture.pointPool, nullptr, fixture.vertices);
    domain.cutLoopsAtSeams(fixture.set);
    EXPECT_TRUE(domain.closeDomainSides(fixture.set));
    ASSERT_EQ(fixture.set.loops.size(), 2u);
    EXPECT_EQ(fixture.set.loops[1].orientation, 10);
    EXPECT_THAT(fixture.pointsOf(1), IsNear(uvs({{kPi, kPi}, {-kPi, kPi}, {-kPi, -kPi}, {kPi, -kPi}, {kPi, kPi}})));

    LoopFixture cylinder(cylinderTessellator());
    TrimDomain tube(*cylinder.tessellator, cylinder.pointPool, nullptr, cylinder.vertices);
    EXPECT_TRUE(tube.closeDomainSides(cylinder.set));
    EXPECT_TRUE(cylinder.set.loops.empty()) << "a tube has ends";
}

TEST(DomainClosing, ACrossingOfOneSeamGetsTheCornersOfTheOther)
{
    LoopFixture fixture(torusTessellator());
    // u steps from 3 to -3, which leaves through the right side and enters through the left. v
    // stays between 0 and 2, so the seam in v is not touched.
    fixture.addLoop({{3, 0}, {-3, 0.5}, {-2, 2}}, kClockwise);
    TrimDomain domain(*fixture.tessellator, fixture.pointPool, nullptr, fixture.vertices);
    domain.cutLoopsAtSeams(fixture.set);
    domain.sortAllSides();
    ASSERT_EQ(domain.sides()[DomainSide::Right].crossings().size(), 1u);
    EXPECT_EQ(domain.sides()[DomainSide::Right].crossings()[0].dir, -1);
    EXPECT_TRUE(domain.closeDomainSides(fixture.set));
    // The corners bring a second crossing to the right side and two to the bottom, which had none.
    EXPECT_EQ(domain.sides()[DomainSide::Right].crossings().size(), 2u);
    EXPECT_EQ(domain.sides()[DomainSide::Bottom].crossings().size(), 2u);
    EXPECT_TRUE(domain.sides()[DomainSide::Top].isEmpty());
    EXPECT_EQ(fixture.set.loops.size(), 1u) << "a loop that crosses a seam needs no rectangle";

    // Turns the left side's crossings round, so that they no longer match those on the right. The
    // mismatch must be returned as a failure.
    domain.sides()[DomainSide::Left].reverseFrom(0);
    EXPECT_FALSE(domain.closeDomainSides(fixture.set)) << "opposite sides must agree";
}

} // namespace
} // namespace zkx::mesh::test
