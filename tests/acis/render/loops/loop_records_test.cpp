/*
 * Checks the records that the loop code builds its graph from: vertices that list their edges by
 * direction, edges that know their ends, angle and neighbouring polygons, and pools that hand both
 * out in chunks. An edge from allocate knows its ends but is in no vertex's list, while
 * allocateConnected also enters it there. Searching, removing and splitting work through those
 * lists, so they depend on the order by angle and on both ends being kept in step.
 */
#include "acis/render/loops/loop_records.h"

#include "kit/base/error.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zkx::mesh {
namespace {

constexpr double kPi = std::numbers::pi;

// Pools for one test. The vertices get the point index -1, as they stand for no point in space.
struct Graph {
    LoopVertexHandle vertex(double u, double v) { return vertices.newVertex({u, v}, -1); }

    LoopVertexPool vertices;
    LoopEdgePool edges;
};

TEST(LoopRecords, AnEdgeHasTheDirectionOfItsEndsFromEither)
{
    Graph graph;
    LoopEdge fresh;
    EXPECT_EQ(fresh.angle, kNoAngle);

    const LoopVertexHandle a = graph.vertex(0, 0), b = graph.vertex(0, 1), c = graph.vertex(5, 5);
    LoopEdge* up = graph.edges.allocate(a, b, LoopEdgeKind::Visible);
    EXPECT_DOUBLE_EQ(up->angleFrom(a), kPi / 2);
    // Seen from its end, an edge points the other way: pi / 2 + pi.
    EXPECT_DOUBLE_EQ(up->angleFrom(b), 3 * kPi / 2);
    EXPECT_EQ(up->angleFrom(c), kNoAngle);
    // Angles are counted from 0 upwards, so the direction of (1, -1) is 7 pi / 4 and not -pi / 4.
    EXPECT_DOUBLE_EQ(graph.edges.allocate(a, graph.vertex(1, -1), {})->angle, 7 * kPi / 4);
    EXPECT_TRUE(a->edges.empty()) << "only a connected edge enters the lists";
}

TEST(LoopRecords, AVertexListsItsEdgesByDirection)
{
    Graph graph;
    const LoopVertexHandle centre = graph.vertex(0, 0);
    // Sets the ends and the angle by hand, so that the order in the list rests on exactly the
    // angle given and not on one computed from the points.
    const auto edgeAt = [&](double angle) {
        LoopEdge* edge = graph.edges.allocate();
        edge->start = centre;
        edge->end = graph.vertex(std::cos(angle), std::sin(angle));
        edge->angle = angle;
        return edge;
    };
    // Entered as 1, 3, 2, 2 and expected as 1, 2, 2, 3. Of two equal angles, the one entered first
    // stays first.
    LoopEdge *first = edgeAt(1.0), *third = edgeAt(3.0), *second = edgeAt(2.0), *twin = edgeAt(2.0);
    for (LoopEdge* edge : {first, third, second, twin})
        centre->addEdge(edge);
    EXPECT_EQ(centre->edges, (OdArray<LoopEdge*>{first, second, twin, third}));

    // 5e-11 away counts as parallel. The edge already there comes back and the list keeps its four
    // entries; a null result means that the new edge went in.
    EXPECT_EQ(centre->addEdgeUnlessParallel(edgeAt(2.0 + 5e-11)), second);
    EXPECT_EQ(centre->edgeCount(), 4u);
    LoopEdge* fourth = edgeAt(4.0);
    EXPECT_EQ(centre->addEdgeUnlessParallel(fourth), nullptr);
    EXPECT_EQ(centre->edges.back(), fourth);

    EXPECT_EQ(centre->edgeBefore(first), fourth) << "clockwise from the first is the last";
    EXPECT_EQ(centre->edgeBefore(third), twin);
    // This edge was never entered in the list, so it has no predecessor.
    EXPECT_EQ(centre->edgeBefore(edgeAt(0.5)), nullptr);
}

TEST(LoopRecords, ConnectedEdgesAreFoundAndRemovedFromBothEnds)
{
    Graph graph;
    const LoopVertexHandle a = graph.vertex(0, 0), b = graph.vertex(1, 0), c = graph.vertex(0, 1);
    LoopEdge* ab = graph.edges.allocateConnected(a, b, LoopEdgeKind::Visible);
    graph.edges.allocateConnected(a, c, LoopEdgeKind::Visible);
    EXPECT_EQ(a->findEdgeTo(b), ab);
    EXPECT_EQ(b->findEdgeTo(a), ab);
    EXPECT_FALSE(b->hasEdgeTo(c));
    EXPECT_TRUE(a->removeEdgeTo(c));
    // The first call took the entry out, so a repeat finds nothing and says so without failing.
    EXPECT_FALSE(a->removeEdgeTo(c));
    EXPECT_FALSE(b->removeEdge(graph.edges.allocate()));

    // A side is named by the vertex it leaves. Marking b to a says nothing about a to b, and a
    // vertex that is not an end has no side.
    ab->setSideUsed(b, a, true);
    EXPECT_TRUE(ab->isSideUsed(b));
    EXPECT_FALSE(ab->isSideUsed(a));
    EXPECT_FALSE(ab->isSideUsed(c));

    // The new end lies at (0, 1), so the angle has to change with it, from 0 to pi / 2.
    ab->replaceEnd(b, c);
    EXPECT_EQ(ab->end, c);
    EXPECT_DOUBLE_EQ(ab->angle, kPi / 2);
}

TEST(LoopRecords, AnEdgeShowsWhereItsTwoPolygonsBend)
{
    // The second normal is opposite to the first and twice as long, yet the edge stays invisible:
    // neither sign nor length counts as a bend. A right angle does, and so does a normal of zero
    // length, which has no direction to compare.
    const std::vector<OdGeVector3d> normals{{0, 0, 1}, {0, 0, -2}, {1, 0, 0}, {}};
    const struct {
        int left, right;
        LoopEdgeKind kind;
    } cases[] = {
        {0, -1, LoopEdgeKind::Invisible},
        {0, 1, LoopEdgeKind::Invisible},
        {0, 2, LoopEdgeKind::SilhouetteCandidate},
        {0, 3, LoopEdgeKind::SilhouetteCandidate},
    };
    for (const auto& [left, right, kind] : cases) {
        LoopEdge edge;
        edge.addPolygon(left);
        if (right != -1)
            edge.addPolygon(right);
        edge.classify(normals);
        EXPECT_EQ(edge.kind, kind);
    }
    // An edge has room for two polygons. A third takes the place of the second, so 4, 5, 6 leaves
    // 4 and 6.
    LoopEdge edge;
    edge.addPolygon(4);
    edge.addPolygon(5);
    edge.addPolygon(6);
    EXPECT_EQ(edge.polygons(), std::pair(4, 6));
}

TEST(LoopRecords, SplittingAnEdgeJoinsItsEndsThroughTheNewVertex)
{
    // The two bits of `existing` say which halves are in the graph beforehand: 1 for w to a, 2 for
    // w to b. The four rounds cover each combination.
    for (int existing = 0; existing < 4; ++existing) {
        SCOPED_TRACE(existing);
        Graph graph;
        const LoopVertexHandle a = graph.vertex(0, 0), b = graph.vertex(2, 0), w = graph.vertex(1, 0);
        LoopEdge* edge = graph.edges.allocateConnected(a, b, LoopEdgeKind::Visible);
        if (existing & 1)
            graph.edges.allocateConnected(w, a, LoopEdgeKind::Unclassified);
        if (existing & 2)
            graph.edges.allocateConnected(w, b, LoopEdgeKind::Unclassified);
        edge->splitAt(w, graph.edges);

        EXPECT_FALSE(a->hasEdgeTo(b));
        ASSERT_TRUE(a->hasEdgeTo(w) && w->hasEdgeTo(b));
        // A half that was there as Unclassified takes over the kind of the edge that was split.
        EXPECT_EQ(a->findEdgeTo(w)->kind, LoopEdgeKind::Visible);
        EXPECT_EQ(b->findEdgeTo(w)->kind, LoopEdgeKind::Visible);
        // Two edges at w, and one each at a and b: a half that was there already is reused and not
        // doubled.
        EXPECT_EQ(w->edgeCount(), 2u);
        EXPECT_EQ(a->edgeCount() + b->edgeCount(), 2u);
        // The split edge lives on unless w was already joined to a; then it is marked as removed.
        EXPECT_EQ(edge->removed, existing == 1 || existing == 3);
    }
}

TEST(LoopRecords, APoolKeepsItsRecordsWhereTheyAre)
{
    LoopVertexPool pool;
    const LoopVertexHandle first = pool.newVertex({1, 2}, 7);
    EXPECT_EQ(pool.chunkLength(0), 10u);
    // With the first vertex this makes eleven, one more than the first chunk holds. The handle
    // taken before the second chunk must still reach the same record.
    for (int i = 0; i < 10; ++i)
        pool.newVertex({}, i);
    EXPECT_EQ(pool.chunkCount(), 2u);
    EXPECT_EQ(first->uv, (OdGePoint2d{1, 2}));
    EXPECT_EQ(first->pointIndex, 7);
    EXPECT_TRUE(first->edges.empty() && !first->visited && !first->marked);
}

TEST(LoopRecords, APoolSizesItsNextChunkForWhatWillNotFit)
{
    // In the third case 8 of 10 places are taken, so 2 of the 3 reserved vertices fit and the next
    // chunk is made for the 1 left over. In the last case both fit and no chunk is added.
    const struct {
        int before, reserved;
        std::vector<std::size_t> chunks; ///< After `reserved` more.
    } cases[] = {
        {0, 25, {25}},
        {0, 26, {26}},
        {8, 3, {10, 1}},
        {8, 2, {10}},
    };
    for (const auto& [before, reserved, chunks] : cases) {
        LoopVertexPool pool;
        for (int i = 0; i < before; ++i)
            pool.newVertex({}, -1);
        pool.reserve(reserved);
        for (int i = 0; i < reserved; ++i)
            pool.newVertex({}, -1);
        std::vector<std::size_t> lengths;
        for (std::size_t chunk = 0; chunk < pool.chunkCount(); ++chunk)
            lengths.push_back(pool.chunkLength(chunk));
        EXPECT_EQ(lengths, chunks);
        // The chunks are exactly full here, so one more vertex has to open a new one.
        pool.newVertex({}, -1);
        EXPECT_EQ(pool.chunkLength(pool.chunkCount() - 1), 10u) << "then the default again";
    }
}

TEST(LoopRecords, VerticesDifferBeyondTheDefaultTolerance)
{
    Graph graph;
    const LoopVertexHandle a = graph.vertex(0, 0);
    // The default tolerance lies between these two distances, 5e-11 and 2e-10.
    EXPECT_FALSE(vertexPositionsDiffer(a, graph.vertex(5e-11, 0)));
    EXPECT_TRUE(vertexPositionsDiffer(a, graph.vertex(2e-10, 0)));
    EXPECT_TRUE(pointEqualsVertex({0.5, 0}, 0.6, a));
    EXPECT_FALSE(pointEqualsVertex({0.5, 0}, 0.4, a));
}

} // namespace
} // namespace zkx::mesh
