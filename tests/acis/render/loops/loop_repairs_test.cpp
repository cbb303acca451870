/*
 * Checks the passes that tidy trim loops before they are cut at the seams of a closed surface.
 * removeRepeatedPoints drops points that coincide, routeCornerCrossings splits a step over both
 * seams into steps over one, normalizeLoopsOnClosedSurface wraps points into the closed range, and
 * settleSeamPoints picks the bound for points on a seam. They change the loops of a TrimLoopSet in
 * place. A point on a seam has two equal parameter values, -pi and pi, and most of the cases are
 * about which one a loop needs. SharedSamples adds decisions that two faces have in common, so
 * that both keep the same samples of their shared edge.
 */
#include "acis/render/loops/loop_repairs.h"
#include "acis/render/loops/shared_samples.h"
#include "tests/acis/render/loops/test_surfaces.h"

namespace zkx::mesh::test {
namespace {

// In these surfaces the closed directions run over [-pi, pi], with a seam jump of 3 pi / 2.

TEST(RemoveRepeatedPoints, DropsRepeatsAndShortLoops)
{
    constexpr double t = 1e-3;
    const OdGePoint2d a{0, 0}, b{1, 0}, c{1, 1};
    // The first point of a run stays, and a last point that repeats the first one goes as well.
    // Half a tolerance from a is a repeat of a; two tolerances are not.
    const struct {
        std::vector<OdGePoint2d> loop, kept;
    } cases[] = {
        {{a, b, c, a}, {a, b, c}},       {{a, b, a, a}, {a, b}},
        {{a, a, b, b, b, c}, {a, b, c}}, {{a, a}, {a}},
        {{a, {0.5 * t, 0}, b}, {a, b}},  {{a, {2 * t, 0}, b}, {a, {2 * t, 0}, b}},
    };
    for (const auto& [points, kept] : cases) {
        LoopFixture fixture(planeTessellator());
        stLoop& loop = fixture.addLoop({});
        for (const OdGePoint2d& uv : points)
            loop.vertices.push_back(fixture.vertices.newVertex(uv, -1));
        removeRepeatedPoints(fixture.set, t);
        ASSERT_EQ(fixture.set.loops.size(), 1u);
        EXPECT_THAT(fixture.pointsOf(0), IsNear(kept));
    }

    // Loops that come in with one point or none are dropped. That differs from {a, a} above, which
    // comes in with two points and stays as a loop of one.
    LoopFixture fixture(planeTessellator());
    fixture.addLoop({a});
    fixture.addLoop({a, b, c, {0, 1}});
    fixture.addLoop({});
    removeRepeatedPoints(fixture.set, 1e-12);
    ASSERT_EQ(fixture.set.loops.size(), 1u);
    EXPECT_EQ(fixture.set.loops[0].vertices.size(), 4u);
}

/// One edge of six samples held by a face on the cylinder and by one on a plane, whose parameter points are given.
struct SharedEdge {
    SharedEdge(const std::vector<OdGePoint2d>& onCylinder, const std::vector<OdGePoint2d>& onPlane) : store(pool)
    {
        faces[1].tessellator = cylinderTessellator();
        faces[2].tessellator = planeTessellator();
        EdgeSamples& edge = store.edges[7];
        for (std::size_t i = 0; i < onCylinder.size(); ++i) {
            // The points in space all start out at the origin. Tests that need them apart have to
            // move them before they build a SharedSamples.
            edge.pointIndices.push_back(appendPoolPoint(pool, {}));
            edge.params.push_back(double(i));
        }
        for (const auto& [coedge, face, uvs] : {std::tuple(8, 1, &onCylinder), std::tuple(9, 2, &onPlane)}) {
            CoedgeSamples& samples = edge.coedges[coedge];
            samples.face = &faces[face];
            samples.uvPoints.assign(uvs->begin(), uvs->end());
        }
        // Points into this object, as do the face pointers of the coedges, so a SharedEdge must
        // stay where it was built.
        store.faceTable = &faces;
    }

    // Declared before `store`, since members are built in this order and the store is made from
    // the pool.
    OdArray<OdGePoint3d> pool;
    FaceTessellatorMap faces;
    EdgeSampleStore store;
};

TEST(RemoveRepeatedPoints, FacesThatShareAnEdgeKeepTheSameOfItsSamples)
{
    // The cylinder's tolerance is a thousandth of its step round the axis; the plane's 1e-5 of its loops' extent.
    const double t = stepTolerance(*cylinderTessellator());
    // On the cylinder, samples 1, 3 and 5 lie within 0.4 t of the one before them. On the plane
    // that holds for 3 and 5 but not for 1, which lies half a unit from its neighbours.
    const std::vector<OdGePoint2d> onCylinder{{0, 0},  {0, 0.4 * t}, {0, 0.3}, {0, 0.3 + 0.4 * t}, {0, 0.6 - 0.4 * t},
                                              {0, 0.6}};
    const SharedEdge edge(onCylinder, {{0, 0}, {0.5, 0.5}, {1, 1}, {1 + 1e-6, 1}, {2 - 1e-6, 2}, {2, 2}});
    const SharedSamples shared(edge.store);
    using Fate = SharedSamples::Fate;
    std::vector<Fate> fates;
    for (int i = 0; i < 6; ++i)
        fates.push_back(shared.fateOf(i));
    // Sample 1 repeats on the cylinder alone and is kept. Samples 4 and 5 coincide in both faces,
    // and 4 is the one to go, because 5 is an end of the edge.
    EXPECT_EQ(fates, (std::vector{Fate::Kept, Fate::Kept, Fate::Kept, Fate::Dropped, Fate::Dropped, Fate::Kept}))
        << "a sample goes only where it repeats in both faces, and the ends stay";
    // The edge has samples 0 to 5, so 6 is no sample of it and the decision stays with the face.
    EXPECT_EQ(shared.fateOf(6), Fate::LeftToTheFace);

    // Runs one loop through the samples in the given order and returns the point indices that are
    // left. `movedSample` is placed at u = 1, away from its neighbours.
    const auto clean = [&](const std::vector<int>& order, const SharedSamples* decided, int movedSample = -1) {
        LoopFixture fixture(cylinderTessellator());
        stLoop& loop = fixture.set.loops.emplace_back();
        for (const int i : order)
            loop.vertices.push_back(fixture.vertices.newVertex(
                i == movedSample ? OdGePoint2d{1, 0.6} : onCylinder[static_cast<std::size_t>(i)], i));
        removeRepeatedPoints(fixture.set, t, decided);
        std::vector<int> kept;
        for (const LoopVertexHandle& vertex : fixture.set.loops[0].vertices)
            kept.push_back(vertex->pointIndex);
        return kept;
    };
    // Going forward, 1 falls to 0, 3 to 2 and 5 to 4, so the end is lost and 4 stays in its place.
    // The plane's face would not know of that, and the two would no longer meet in the same
    // points.
    EXPECT_EQ(clean({0, 1, 2, 3, 4, 5}, nullptr), (std::vector{0, 2, 4})) << "alone, the cylinder drops more";
    EXPECT_EQ(clean({0, 1, 2, 3, 4, 5}, &shared), (std::vector{0, 1, 2, 5}));
    // The result is the same set backwards. Without the shared decision, the sample that a loop
    // reaches first would win, and two faces run along their edge in opposite ways.
    EXPECT_EQ(clean({5, 4, 3, 2, 1, 0}, &shared), (std::vector{5, 2, 1, 0})) << "whichever way the loop runs";
    // Sample 4 is marked as dropped, but here it lies 1 away from 5 in u, so it repeats nothing in
    // this loop.
    EXPECT_EQ(clean({0, 1, 2, 3, 4, 5}, &shared, 4), (std::vector{0, 1, 2, 4, 5}))
        << "a sample that the loop holds apart, as across a seam, stays";
}

TEST(RemoveRepeatedPoints, ASampleThatOneFaceTakesOntoItsNeighbourGoesFromEveryFace)
{
    // As where an edge's curve leaves the cylinder's surface near a tolerant vertex: the cylinder takes the samples
    // beyond it to the parameter point of the sample before them, or of the end, while the plane holds them apart.
    const std::vector<OdGePoint2d> onCylinder{{0, 0}, {0, 0}, {0, 0.2}, {0, 0.4}, {0, 0.6}, {0, 0.6}};
    const std::vector<OdGePoint2d> onPlane{{0, 0}, {0.2, 0}, {0.4, 0}, {0.6, 0}, {0.8, 0}, {1, 0}};
    using Fate = SharedSamples::Fate;
    const auto fatesOf = [](const SharedSamples& shared) {
        std::vector<Fate> fates;
        for (int i = 0; i < 6; ++i)
            fates.push_back(shared.fateOf(i));
        return fates;
    };
    // Samples 0 and 1 share a parameter point on the cylinder, as do 4 and 5; on the plane the
    // samples are 0.2 apart.
    SharedEdge edge(onCylinder, onPlane);
    {
        const SharedSamples copies(edge.store);
        EXPECT_EQ(fatesOf(copies), std::vector<Fate>(6, Fate::Kept)) << "copies of one point in space stay";
    }
    // Now the samples differ in space, so equal parameter points mean that the cylinder has pulled
    // two places together.
    for (std::size_t i = 0; i < edge.pool.size(); ++i)
        edge.pool[i] = {double(i), 0, 0};
    const SharedSamples shared(edge.store);
    // 1 falls onto 0 and 4 onto 5: of each pair the end of the edge stays and the inner sample
    // goes.
    EXPECT_EQ(fatesOf(shared),
              (std::vector{Fate::Kept, Fate::Collapsed, Fate::Kept, Fate::Kept, Fate::Collapsed, Fate::Kept}));

    const auto cleanOnPlane = [&](const std::vector<int>& order) {
        LoopFixture fixture(planeTessellator());
        stLoop& loop = fixture.set.loops.emplace_back();
        for (const int i : order)
            loop.vertices.push_back(fixture.vertices.newVertex(onPlane[static_cast<std::size_t>(i)], i));
        // With a tolerance of 1e-6 the plane would drop nothing by itself, as its points are 0.2
        // apart. Unlike a dropped sample, a collapsed one goes even where the loop holds it apart.
        removeRepeatedPoints(fixture.set, 1e-6, &shared);
        std::vector<int> kept;
        for (const LoopVertexHandle& vertex : fixture.set.loops[0].vertices)
            kept.push_back(vertex->pointIndex);
        return kept;
    };
    EXPECT_EQ(cleanOnPlane({0, 1, 2, 3, 4, 5}), (std::vector{0, 2, 3, 5}));
    EXPECT_EQ(cleanOnPlane({5, 4, 3, 2, 1, 0}), (std::vector{5, 3, 2, 0}));
}

TEST(RouteCornerCrossings, LeadsAStepAcrossBothSeamsAlongTheSides)
{
    const double e = 0.1;
    // A routed loop changes one coordinate at a time: from (pi, pi) first u jumps to -pi, then v.
    // An empty `routed` means that the loop must stay as it is, which holds if neither end of the
    // step is a corner, or if the step crosses a single seam.
    const struct {
        const char* name;
        std::vector<OdGePoint2d> loop, routed;
        int corner; ///< The vertex whose point the new ones take.
    } cases[] = {
        {"from a corner",
         {{kPi - e, kPi - 3 * e}, {kPi, kPi}, {-kPi + e, -kPi + 2 * e}},
         {{kPi - e, kPi - 3 * e}, {kPi, kPi}, {-kPi, kPi}, {-kPi, -kPi}, {-kPi + e, -kPi + 2 * e}},
         1},
        {"to a corner",
         {{-kPi + e, -kPi + 3 * e}, {kPi - 2 * e, kPi - e}, {-kPi, -kPi}},
         {{-kPi + e, -kPi + 3 * e}, {kPi - 2 * e, kPi - e}, {kPi, kPi}, {-kPi, kPi}, {-kPi, kPi}, {-kPi, -kPi}},
         2},
        {"corner to corner",
         {{0, 0}, {kPi, kPi}, {-kPi, -kPi}},
         {{0, 0}, {kPi, kPi}, {-kPi, kPi}, {-kPi, kPi}, {-kPi, -kPi}},
         1},
        {"between no corners", {{0, 0}, {kPi - e, kPi - e}, {-kPi + e, -kPi + e}}, {}, 0},
        {"across one seam", {{0, 0}, {kPi - e, 1}, {-kPi + e, 1}}, {}, 0},
    };
    for (const auto& [name, points, routed, corner] : cases) {
        SCOPED_TRACE(name);
        LoopFixture fixture(torusTessellator());
        stLoop& loop = fixture.addLoop({});
        for (std::size_t i = 0; i < points.size(); ++i)
            loop.vertices.push_back(fixture.vertices.newVertex(points[i], static_cast<int>(i)));
        routeCornerCrossings(fixture.set);
        EXPECT_THAT(fixture.pointsOf(0), IsNear(routed.empty() ? points : routed));
        // In the routed cases the long step leads from vertex 1 to vertex 2, so the new vertices
        // start at index 2. They carry the point index of the corner, since they are the same
        // point in space.
        for (std::size_t i = points.size(); i < routed.size(); ++i)
            EXPECT_EQ(fixture.set.loops[0].vertices[i - points.size() + 2]->pointIndex, corner);
    }

    LoopFixture cylinder(cylinderTessellator());
    cylinder.addLoop({{0, 0}, {kPi, kPi}, {-kPi, -kPi}});
    routeCornerCrossings(cylinder.set);
    EXPECT_EQ(cylinder.set.loops[0].vertices.size(), 3u) << "closed in one direction only";
}

TEST(NormalizeLoops, WrapsPointsIntoTheClosedRange)
{
    LoopFixture fixture(cylinderTessellator());
    // -pi - 0.5 lies outside and moves up by 2 pi to pi - 0.5. pi + 5e-7 is within the tolerance
    // of 1e-6 and is left alone, and u = 12 stays because u does not close.
    fixture.addLoop({{1, -kPi - 0.5}, {2, kPi + 5e-7}, {12, 0}});
    normalizeLoopsOnClosedSurface(fixture.set, false, 1e-6);
    EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({{1, kPi - 0.5}, {2, kPi + 5e-7}, {12, 0}})));

    LoopFixture plane(planeTessellator());
    plane.addLoop({{-20, 30}, {1, 1}});
    normalizeLoopsOnClosedSurface(plane.set, true, 1e-6);
    EXPECT_THAT(plane.pointsOf(0), IsNear(uvs({{-20, 30}, {1, 1}})));
}

TEST(NormalizeLoops, PutsACornerOfAPoleAtTheEndThatTheWayAlongItNeeds)
{
    // The sphere's south pole is the side u = -pi / 2.
    for (bool reversed : {true, false}) {
        LoopFixture fixture(sphereTessellator());
        // Vertices 1 and 2 both lie on the pole, so the step between them runs along that side. It
        // must go up in v if `reversed` is false and down if it is true: from 1 to pi, or from 1
        // to -pi.
        fixture.addLoop({{0, 0}, {-kPi / 2, 1}, {-kPi / 2, kPi}, {0.5, 2}});
        normalizeLoopsOnClosedSurface(fixture.set, reversed, 1e-6);
        EXPECT_DOUBLE_EQ(fixture.set.loops[0].vertices[2]->uv.y, reversed ? -kPi : kPi);
    }
    for (bool reversed : {true, false}) {
        LoopFixture fixture(sphereTessellator());
        // The corner now comes first. Going up to v = 1 it has to start at -pi, and going down at
        // pi.
        fixture.addLoop({{0, 0}, {-kPi / 2, kPi}, {-kPi / 2, 1}, {0.5, 2}});
        normalizeLoopsOnClosedSurface(fixture.set, reversed, 1e-6);
        EXPECT_DOUBLE_EQ(fixture.set.loops[0].vertices[1]->uv.y, reversed ? kPi : -kPi) << "the next vertex decides";
    }
}

TEST(NormalizeLoops, MovesACornerOfATorusNextToThePointBeforeIt)
{
    // The two coordinates are chosen separately. A point before it at (-pi + 0.3, pi - 0.08) is
    // near the lower bound in u and the upper one in v, which gives (-pi, pi).
    const struct {
        OdGePoint2d before, corner;
    } cases[] = {
        {{kPi - 0.28, kPi - 0.08}, {kPi, kPi}},
        {{-kPi + 0.3, kPi - 0.08}, {-kPi, kPi}},
        {{-kPi + 0.3, -kPi + 0.5}, {-kPi, -kPi}},
    };
    for (const auto& [before, corner] : cases) {
        LoopFixture fixture(torusTessellator());
        // The corner goes in as (-pi, -pi) each time, and the next vertex lies midway between the
        // bounds, so the point before it has to decide.
        fixture.addLoop({before, {-kPi, -kPi}, {0, 0}});
        normalizeLoopsOnClosedSurface(fixture.set, false, 1e-6);
        EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({before, corner, {0, 0}})));
    }
}

TEST(SettleSeamPoints, APointEnteringTheSeamTakesTheBoundOfItsSide)
{
    // The face lies to the right of these loops, so a way along the seam lies on the side that keeps it inside.
    const struct {
        // Along the seam the direction decides. Going right, the right-hand side is below, so the
        // face lies under the upper bound and the points take pi; going left they take -pi. A
        // point reached from the inside takes the bound it came from, even if the loop then goes
        // on beyond the seam, as in the winding case.
        const char* name;
        std::vector<OdGePoint2d> loop, settled;
        int orientation;
    } cases[] = {
        {"from above", {{0, 0}, {1, 3}, {2, -kPi}, {2.5, 2.5}}, {{0, 0}, {1, 3}, {2, kPi}, {2.5, 2.5}}, 1},
        {"from below", {{0, 0}, {1, -3}, {2, kPi}, {2.5, -2.5}}, {{0, 0}, {1, -3}, {2, -kPi}, {2.5, -2.5}}, 1},
        {"along, rightward", {{0, 0}, {1, -kPi}, {2, -kPi}}, {{0, 0}, {1, kPi}, {2, kPi}}, 1},
        {"along, leftward", {{0, 0}, {2, kPi}, {1, kPi}}, {{0, 0}, {2, -kPi}, {1, -kPi}}, 2},
        {"along, hardly moving", {{0, 0}, {1, kPi}, {1 + 1e-5, -kPi}}, {{0, 0}, {1, kPi}, {1 + 1e-5, kPi}}, 1},
        {"winding round", {{1, 2.9}, {2, -kPi}, {3, -2.8}}, {{1, 2.9}, {2, kPi}, {3, -2.8}}, kWindsRound + 1},
        {"closed", {{0, 0}, {1, 3}, {2, -kPi}, {0, 1e-5}}, {{0, 1e-5}, {1, 3}, {2, kPi}, {0, 1e-5}}, 1},
    };
    // In the closed case the first and last points are 1e-5 apart, less than the tolerance of
    // 1e-4, and the first takes over the last one's point.
    for (const auto& [name, points, settled, orientation] : cases) {
        SCOPED_TRACE(name);
        LoopFixture fixture(cylinderTessellator());
        stLoop& loop = fixture.addLoop({}, orientation);
        for (const OdGePoint2d& uv : points)
            loop.vertices.push_back(fixture.vertices.newVertex(uv, -1));
        settleSeamPoints(fixture.set, 1e-4);
        EXPECT_THAT(fixture.pointsOf(0), IsNear(settled));
    }
}

TEST(SettleSeamPoints, AWayAlongTheSeamKeepsTheFaceInsideWhateverTheLoopsSense)
{
    for (bool faceOnLeft : {false, true}) {
        for (int orientation : {kCounterclockwise, kClockwise}) {
            // Built here because cylinderTessellator passes a fixed true to configure, and this
            // test needs both values.
            auto tessellator = std::make_unique<wrCylinder>(
                std::make_shared<OdGeCylinder>(1, OdGePoint3d{}, kZAxis, kXAxis, OdGeInterval(0, 10)));
            tessellator->configure({}, !faceOnLeft);
            LoopFixture fixture(std::move(tessellator));
            fixture.addLoop({{0, 0}, {1, -kPi}, {2, -kPi}}, orientation);
            settleSeamPoints(fixture.set, 1e-4);
            // The way runs to the right, so a face on its left lies above it, at the lower bound,
            // and a face on its right below the upper one. Both orientations must give the same
            // answer.
            EXPECT_DOUBLE_EQ(fixture.set.loops[0].vertices[2]->uv.y, faceOnLeft ? -kPi : kPi);
        }
    }
}

TEST(SettleSeamPoints, AClosedLoopThatCrossesTheSeamAtItsStartKeepsBothSides)
{
    // Down along the line u = 1 to the seam, then to the right along it: the end of the way down lies on the lower
    // bound, and the start of the way along the seam on the side that keeps the face, to its right, inside.
    LoopFixture fixture(cylinderTessellator());
    stLoop& loop = fixture.addLoop({}, kClockwise);
    for (const OdGePoint2d& uv : {OdGePoint2d{1, kPi}, {2, kPi}, {3, kPi}, {3, -1}, {1, -1}, {1, -3}, {1, -kPi}})
        loop.vertices.push_back(fixture.vertices.newVertex(uv, -1));
    // A vertex of its own and not the first handle again, so the two ends of the loop can be
    // settled separately.
    loop.vertices.push_back(fixture.vertices.newVertex({1, kPi}, -1));
    settleSeamPoints(fixture.set, 1e-4);
    const auto& v = fixture.set.loops[0].vertices;
    EXPECT_DOUBLE_EQ(v.front()->uv.y, kPi);
    // Reached from v = -3, this vertex keeps the lower bound although it is the same point in
    // space as the first. The jump then falls on the step that closes the loop.
    EXPECT_DOUBLE_EQ(v[6]->uv.y, -kPi);
}

TEST(SettleSeamPoints, ACornerOfATorusJoinsItsNeighbour)
{
    // The vertex before the corner is (0, 0), midway between the bounds, so the one after it
    // decides, separately in u and in v.
    for (const auto& [after, corner] : {std::pair(OdGePoint2d{kPi - 0.18, kPi - 0.28}, OdGePoint2d{kPi, kPi}),
                                        std::pair(OdGePoint2d{-kPi + 0.2, kPi - 0.28}, OdGePoint2d{-kPi, kPi})}) {
        LoopFixture fixture(torusTessellator());
        fixture.addLoop({{0, 0}, {-kPi, -kPi}, after}, kCounterclockwise);
        settleSeamPoints(fixture.set, 1e-4);
        EXPECT_THAT(fixture.pointsOf(0), IsNear(uvs({{0, 0}, corner, after})));
    }
    // A loop that comes to the corner at its end and leaves it at its start crosses both seams once, at its start.
    LoopFixture fixture(torusTessellator());
    // The end of the loop is near (2.5, -2.5) and settles at (pi, -pi); the second vertex leads to
    // (-2.5, 2.5) and settles at (-pi, pi). The first vertex goes with the end, which leaves the
    // step from the first to the second as the one that jumps.
    fixture.addLoop({{kPi, kPi}, {kPi, kPi}, {-2.5, 2.5}, {0, 0}, {2.5, -2.5}, {-kPi, -kPi}, {kPi, kPi}},
                    kCounterclockwise);
    settleSeamPoints(fixture.set, 1e-4);
    EXPECT_THAT(fixture.pointsOf(0),
                IsNear(uvs({{kPi, -kPi}, {-kPi, kPi}, {-2.5, 2.5}, {0, 0}, {2.5, -2.5}, {kPi, -kPi}, {kPi, -kPi}})));
    LoopFixture plane(planeTessellator());
    // The two points are closer than the tolerance, but a plane has no seam, so nothing may move.
    plane.addLoop({{0, 0}, {1e-5, 0}});
    settleSeamPoints(plane.set, 1e-4);
    EXPECT_THAT(plane.pointsOf(0), IsNear(uvs({{0, 0}, {1e-5, 0}})));
}

} // namespace
} // namespace zkx::mesh::test
