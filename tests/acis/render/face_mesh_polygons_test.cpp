/*
 * Follows trimming loops in parameter space through the stages that turn them into triangles. Loop
 * segments become edges of a graph, coincident vertices are merged and long segments are split at
 * the grid; then grid strokes are laid over the face and cut where they cross, and the regions
 * between the edges are read off as polygons. Flat faces without a grid take a shorter way and are
 * triangulated directly from their loops. The stages share vertices and edges through pools and
 * work on them in place, so the order of the calls matters and a later stage sees the marks that
 * an earlier one left.
 */
#include "acis/render/face_mesh_polygons.h"
#include "acis/render/tess/nurb_tessellator.h"
#include "kit/base/error.h"
#include "tests/acis/render/loops/test_surfaces.h"

namespace zkx::mesh::test {
namespace {

/// A plane whose mesh grid has cells of a quarter over the unit square.
std::unique_ptr<wrSurface> gridPlane()
{
    auto tessellator = std::make_unique<wrPlane>(std::make_shared<OdGePlane>(OdGePoint3d{}, kXAxis, kYAxis));
    TessellationTask task;
    // The chord is the diagonal of a square cell with sides of 0.3. The unit square holds 3.33 of
    // those, which is rounded up to four cells of 0.25.
    task.settings.chordTolerance = 0.3 * std::sqrt(2.0);
    tessellator->configure(task, true);
    return tessellator;
}

double twiceArea(const stLoop& polygon)
{
    const auto& v = polygon.vertices;
    // Signed: positive when the first three vertices run counter-clockwise. Further vertices are
    // ignored, so it suits triangles alone.
    return (v[1]->uv - v[0]->uv).crossProduct(v[2]->uv - v[0]->uv);
}

double coveredArea(const PolygonList& polygons)
{
    double sum = 0;
    // Absolute values keep triangles of opposite direction from cancelling out, and they make
    // overlapping triangles count twice, so an exact total also speaks against overlaps.
    for (const stLoop& polygon : polygons)
        sum += std::abs(twiceArea(polygon)) / 2;
    return sum;
}

// Closed by repeating the first corner, as a separate vertex at the same place until a test joins
// the two or merging drops one.
const std::initializer_list<OdGePoint2d> kUnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

TEST(LoopEdges, LoopSegmentsBecomeEdgesOfTheirKind)
{
    LoopFixture fixture(planeTessellator());
    fixture.addLoop(kUnitSquare, kClockwise);
    // The second and third points coincide on purpose, to give a segment of no length.
    fixture.addLoop({{2, 0}, {3, 0}, {3, 0}, {3, 1}}, kClockwise | kRectangleSides);
    stLoop& face = fixture.set.loops[0];
    // Makes both ends of the list one vertex, so that the fourth segment ends on v[0] itself and
    // the loop closes in the graph.
    face.vertices.back() = face.vertices.front();
    fixture.set.enterLoopEdges();
    const auto& v = face.vertices;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(v[i]->findEdgeTo(v[i + 1])->kind, LoopEdgeKind::Visible);
    const auto& sides = fixture.set.loops[1].vertices;
    EXPECT_EQ(sides[0]->findEdgeTo(sides[1])->kind, LoopEdgeKind::Unclassified);
    EXPECT_FALSE(sides[1]->hasEdgeTo(sides[2])) << "no edge between vertices at one place";

    // The references v and sides refer to the live lists, so from here on they show the shortened
    // loops.
    fixture.set.mergeCoincidentLoopVertices();
    EXPECT_EQ(v.size(), 4u) << "the repeated first vertex goes";
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_TRUE(sides[1]->hasEdgeTo(sides[2])) << "the edges of the dropped vertex move to the kept one";
    // Segments are numbered through the loops in turn: the first has 0 to 3, with 3 closing it,
    // and the second has 4 to 6. The number 7 is therefore the first that is out of range.
    EXPECT_EQ(fixture.set.loopEdgeAfter(3), v[3]->findEdgeTo(v[0]));
    EXPECT_EQ(fixture.set.loopEdgeAfter(4), sides[0]->findEdgeTo(sides[1]));
    EXPECT_THROW(fixture.set.loopEdgeAfter(7), OdError);
}

TEST(LoopEdges, SegmentsLongerThanACellGetAVertexOnEachGridLine)
{
    LoopFixture fixture(gridPlane());
    fixture.addLoop(kUnitSquare, kClockwise);
    fixture.set.enterLoopEdges();
    fixture.set.mergeCoincidentLoopVertices();
    fixture.set.refineLoopsAtGrid(*fixture.tessellator, true);
    const auto& v = fixture.set.loops[0].vertices;
    // Four sides of four cells each give 16 vertices, three new ones on each side beside its
    // corner.
    ASSERT_EQ(v.size(), 16u);
    EXPECT_EQ(v[0]->uv, (OdGePoint2d{1, 0})) << "merging dropped the repeated first vertex";
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(v[i]->uv.y, 0.25 * i, 1e-8);
    // A vertex on a simple closed loop has one edge in and one out. A third would mean that the
    // long edge had stayed behind next to its parts.
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i]->edgeCount(), 2u) << "the edges are split, not added to";
}

TEST(LoopEdges, AllVerticesAlongAPoleShareItsPoint)
{
    LoopFixture fixture(sphereTessellator());
    // The first coordinate is the latitude, so the side from -3 to 3 at pi/2 sits at the pole,
    // where different angles mean one place in space.
    fixture.addLoop({{0, -3}, {kPi / 2, -3}, {kPi / 2, 3}, {0, 3}, {0, -3}}, kClockwise);
    fixture.set.refineLoopsAtGrid(*fixture.tessellator, false);
    int onPole = 0;
    for (const LoopVertexHandle& vertex : fixture.set.loops[0].vertices)
        if (vertex->uv.x == kPi / 2) {
            ++onPole;
            EXPECT_EQ(vertex->pointIndex, 0);
        }
    EXPECT_GT(onPole, 10);
    // One entry in the pool serves the whole side. The vertices off the pole have not been given
    // points at this stage.
    EXPECT_EQ(fixture.pointPool.size(), 1u);
}

TEST(PlanarTriangulation, TrianglesCoverTheBoundingLoopMinusItsHoles)
{
    LoopFixture fixture(planeTessellator());
    fixture.addLoop({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, kClockwise);
    fixture.addLoop({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, kCounterclockwise);
    // Lies outside the bounding square and has an area of 0.5. The expected 12 is 16 for the
    // square less 4 for the hole, so this loop must neither add to it nor take from it.
    fixture.addLoop({{10, 10}, {11, 10}, {11, 11}}, kClockwise);
    fixture.set.enterLoopEdges();
    PolygonList polygons;
    triangulatePlanarFace(fixture.set, polygons, fixture.edges);
    EXPECT_NEAR(coveredArea(polygons), 12, 1e-12);
    for (const stLoop& polygon : polygons) {
        for (std::size_t i = 0; i < 3; ++i) {
            const LoopEdge* side = polygon.vertices[i]->findEdgeTo(polygon.vertices[(i + 1) % 3]);
            ASSERT_NE(side, nullptr);
            // An index of -1 means that no polygon was entered on that side, so the sides of a
            // triangle must have been linked back to it.
            EXPECT_NE(side->leftPolygon, -1);
        }
    }
}

TEST(PlanarTriangulation, ASquareGetsOneInvisibleDiagonal)
{
    LoopFixture fixture(planeTessellator());
    stLoop& square = fixture.addLoop({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, kClockwise);
    square.vertices.back() = square.vertices.front();
    fixture.set.enterLoopEdges();
    fixture.set.mergeCoincidentLoopVertices();
    PolygonList polygons;
    triangulatePlanarFace(fixture.set, polygons, fixture.edges);
    ASSERT_EQ(polygons.size(), 2u);
    const auto& v = square.vertices;
    // Either diagonal is a valid split of a square, so the test takes whichever one exists.
    const LoopEdge* diagonal = v[0]->findEdgeTo(v[2]) ? v[0]->findEdgeTo(v[2]) : v[1]->findEdgeTo(v[3]);
    ASSERT_NE(diagonal, nullptr);
    EXPECT_EQ(diagonal->kind, LoopEdgeKind::Invisible);
    // The two triangles lie on opposite sides of the diagonal, which is how an inner edge knows
    // both its neighbours.
    EXPECT_EQ(diagonal->polygons(), std::pair(0, 1));
    EXPECT_EQ(v[0]->findEdgeTo(v[1])->kind, LoopEdgeKind::Visible);
}

TEST(PlanarTriangulation, AFaceWithoutABoundingLoopOrHoleFails)
{
    LoopFixture fixture(planeTessellator());
    // An undecided loop is neither a boundary nor a hole, so there is nothing to triangulate and
    // the call must throw.
    fixture.addLoop({{0, 0}, {1, 0}, {1, 1}}, kUndecided);
    PolygonList polygons;
    EXPECT_THROW(triangulatePlanarFace(fixture.set, polygons, fixture.edges), OdError);
}

/// Strokes along the lines of constant `c` at `positions`, each from 0 to 3 along the other coordinate.
void addStrokes(GridStrokeSet& set, int c, std::initializer_list<double> positions)
{
    for (double position : positions) {
        const auto at = [&](double along) {
            return c == 0 ? OdGePoint2d{position, along} : OdGePoint2d{along, position};
        };
        set.lines.emplace_back().push_back(set.edgePool->allocateConnected(
            set.vertexPool->newVertex(at(0), -1), set.vertexPool->newVertex(at(3), -1), LoopEdgeKind::Unclassified));
    }
}

TEST(GridCells, StrokesThatCrossShareAVertex)
{
    LoopVertexPool vertices;
    LoopEdgePool edges;
    GridStrokeSet uSet(edges, vertices), vSet(edges, vertices);
    GridStrokeEnds ends(edges, vertices);
    addStrokes(uSet, 0, {1, 2});
    addStrokes(vSet, 1, {1, 2});
    GridTable grid;
    buildGridCells(grid, uSet, vSet, ends, edges, vertices);
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t k = 0; k < 2; ++k) {
            const LoopVertexHandle crossing = grid[i][k];
            ASSERT_FALSE(crossing.isNull());
            // The first index of the table counts the lines of constant u and the second those of
            // constant v, so grid[1][0] lies at (2, 1).
            EXPECT_EQ(crossing->uv, (OdGePoint2d{1.0 + i, 1.0 + k}));
            // Both strokes are cut at the crossing, which leaves two halves of each meeting there.
            EXPECT_EQ(crossing->edgeCount(), 4u);
        }
    }
}

TEST(GridCells, ALineThroughAStrokesEndSplitsNothing)
{
    LoopVertexPool vertices;
    LoopEdgePool edges;
    GridStrokeSet uSet(edges, vertices), vSet(edges, vertices);
    GridStrokeEnds ends(edges, vertices);
    addStrokes(uSet, 0, {1});
    // These two lines run exactly through the ends (1, 0) and (1, 3) of the single stroke of
    // constant u.
    addStrokes(vSet, 1, {0, 3});
    GridTable grid;
    buildGridCells(grid, uSet, vSet, ends, edges, vertices);
    ASSERT_EQ(uSet.lines[0].size(), 1u) << "the stroke of constant u is not split";
    const LoopVertexHandle start = uSet.lines[0][0]->start, end = uSet.lines[0][0]->end;
    // A stroke includes its lower end and excludes its upper one. At the lower end the three edges
    // are the stroke itself and the two halves of the line v = 0; the upper end keeps its one
    // edge.
    EXPECT_EQ(grid[0][0], start) << "its lower end is the crossing";
    EXPECT_EQ(start->edgeCount(), 3u) << "and the other stroke passes through it";
    EXPECT_NE(grid[0][1], end) << "its upper end is not";
    EXPECT_EQ(end->edgeCount(), 1u);

    GridTable alone;
    // Without lines in the other direction the table still has one row per line of constant u,
    // with nothing in it.
    GridStrokeSet none(edges, vertices);
    buildGridCells(alone, uSet, none, ends, edges, vertices);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_TRUE(alone[0].empty());
}

TEST(GraphRegions, EachCellIsTracedOnceCounterClockwise)
{
    LoopVertexPool vertices;
    LoopEdgePool edges;
    const LoopVertexHandle corner[] = {vertices.newVertex({0, 0}, -1), vertices.newVertex({1, 0}, -1),
                                       vertices.newVertex({2, 0}, -1), vertices.newVertex({2, 1}, -1),
                                       vertices.newVertex({1, 1}, -1), vertices.newVertex({0, 1}, -1)};
    // The rectangle runs counter-clockwise, and the reverse of each of its edges is marked as
    // used. That closes the outside to the tracer, which would otherwise walk round it as a region
    // too.
    for (int i = 0; i < 6; ++i)
        edges.allocateConnected(corner[i], corner[(i + 1) % 6], LoopEdgeKind::Visible)
            ->setSideUsed(corner[(i + 1) % 6], corner[i], true);
    LoopEdge* shared = edges.allocateConnected(corner[1], corner[4], LoopEdgeKind::Unclassified);

    OdArray<stLoop> rings;
    // Going from corner 0 to 1, the trace turns into the shared edge to 4 and comes back by 5,
    // which is the left cell. Starting at corner 4 later yields the right one.
    traceRegionsAt(corner[0], rings);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].vertices, (OdArray<LoopVertexHandle>{corner[1], corner[4], corner[5], corner[0]}));
    traceRegionsAt(corner[0], rings);
    EXPECT_EQ(rings.size(), 1u) << "a visited vertex starts nothing";
    traceRegionsAt(corner[4], rings);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[1].vertices.size(), 4u);
    // The left cell uses the shared edge from 1 to 4 and the right cell from 4 to 1, so both
    // directions are spent.
    EXPECT_TRUE(shared->usedForward && shared->usedBackward);
}

TEST(GraphRegions, AGridOverASquareMeshesItInCells)
{
    LoopFixture fixture(gridPlane());
    fixture.addLoop(kUnitSquare, kClockwise);
    TrimLoopSet& set = fixture.set;
    set.enterLoopEdges();
    set.mergeCoincidentLoopVertices();
    set.refineLoopsAtGrid(*fixture.tessellator, true);

    GridStrokeSet uSet(fixture.edges, fixture.vertices), vSet(fixture.edges, fixture.vertices);
    GridStrokeEnds ends(fixture.edges, fixture.vertices);
    buildGridStrokes(*fixture.tessellator, set, uSet, vSet, ends);
    EXPECT_EQ(uSet.lines.size(), 3u);
    EXPECT_EQ(vSet.lines.size(), 3u);
    // Six strokes, at 0.25, 0.5 and 0.75 each way, have two ends apiece.
    EXPECT_EQ(ends.strokeEnds.size(), 12u);

    GridTable grid;
    buildGridCells(grid, uSet, vSet, ends, fixture.edges, fixture.vertices);
    // Must come before the regions are read, so that the outside of the boundary is not taken for
    // a face region.
    set.markOutsideSides();
    PolygonList polygons;
    readGraphPolygons(grid, set, polygons, fixture.edges);
    // Sixteen square cells, each cut into two triangles.
    EXPECT_EQ(polygons.size(), 32u);
    EXPECT_NEAR(coveredArea(polygons), 1, 1e-9);
    for (const stLoop& polygon : polygons)
        EXPECT_GT(twiceArea(polygon), 0) << "counter-clockwise";
}

TEST(GridStrokes, ASplinesStrokesLieOnItsKnotsAndEqualPartsOfItsSpans)
{
    // Flat, with the spans 1 and 2 in u and one span of 1 in v: its steps are a third, but the long span has three
    // parts, not six.
    auto nurbs = std::make_shared<OdGeNurbSurface>();
    // The control points stand at 0, 1 and 3, the same places as the knots, so parameters and
    // positions agree and the expected lines can be read off directly.
    nurbs->set(1, 1, 0, 0, 3, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {3, 0, 0}, {3, 1, 0}}, {},
               {0, 0, 1, 3, 3}, {0, 0, 1, 1});
    auto tessellator = std::make_unique<wrNurbSurface>(nurbs);
    tessellator->configure({}, true);
    LoopFixture fixture(std::move(tessellator));
    fixture.addLoop({{0, 0}, {3, 0}, {3, 1}, {0, 1}, {0, 0}}, kCounterclockwise);
    fixture.set.enterLoopEdges();
    GridStrokeSet uSet(fixture.edges, fixture.vertices), vSet(fixture.edges, fixture.vertices);
    GridStrokeEnds ends(fixture.edges, fixture.vertices);
    buildGridStrokes(*fixture.tessellator, fixture.set, uSet, vSet, ends);
    std::vector<double> uLines;
    for (const OdArray<LoopEdge*>& line : uSet.lines)
        uLines.push_back(line.at(0)->start->uv.x);
    // The short span is cut at 1/3 and 2/3, the knot itself gives 1, and the span from 1 to 3 is
    // cut at 5/3 and 7/3.
    EXPECT_THAT(uLines, testing::Pointwise(testing::DoubleNear(1e-9), {1.0 / 3, 2.0 / 3, 1.0, 5.0 / 3, 7.0 / 3}));
    EXPECT_EQ(vSet.lines.size(), 2u);
}

TEST(GridStrokes, EachStrokeEndOfASplineKnowsTheBoundaryEdgeItLiesOnBehindALoneVertex)
{
    auto nurbs = std::make_shared<OdGeNurbSurface>();
    nurbs->set(1, 1, 0, 0, 2, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}, {}, {0, 0, 1, 1}, {0, 0, 1, 1});
    auto tessellator = std::make_unique<wrNurbSurface>(nurbs);
    tessellator->configure({}, true);
    LoopFixture fixture(std::move(tessellator));
    // A loop of one vertex closes on itself, and so counts one segment before those of the square.
    fixture.addLoop({{0, 0}});
    fixture.addLoop({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, kCounterclockwise);
    fixture.set.enterLoopEdges();
    GridStrokeSet uSet(fixture.edges, fixture.vertices), vSet(fixture.edges, fixture.vertices);
    GridStrokeEnds ends(fixture.edges, fixture.vertices);
    buildGridStrokes(*fixture.tessellator, fixture.set, uSet, vSet, ends);

    ASSERT_EQ(ends.strokeEnds.size(), 8u) << "two lines each way, at a third and two thirds";
    for (std::size_t i = 0; i < ends.strokeEnds.size(); ++i) {
        // The list of boundary edges runs parallel to the list of stroke ends. If the lone vertex
        // were not counted as a segment, the lookup would be off by one and name a neighbouring
        // edge.
        const LoopEdge* boundary = ends.boundaryEdges[i];
        ASSERT_NE(boundary, nullptr) << i;
        const OdGePoint2d end = ends.strokeEnds[i]->uv, a = boundary->start->uv, b = boundary->end->uv;
        const OdGeVector2d along = b - a, off = end - a;
        // A cross product of zero puts the end on the line of the edge, and the scalar product
        // then keeps it between the two vertices. For the edge from (0, 0) to (1, 0) and an end at
        // (1/3, 0) these are 0 and 1/3, within the range 0 to 1.
        EXPECT_NEAR(along.x * off.y - along.y * off.x, 0, 1e-12) << i << ": on the line of its edge";
        EXPECT_LE(off.x * along.x + off.y * along.y, along.x * along.x + along.y * along.y) << i;
        EXPECT_GE(off.x * along.x + off.y * along.y, 0) << i;
    }
}

TEST(GridStrokes, ShortAndRepeatedStrokesAreDropped)
{
    // The third stroke repeats the first apart from 1e-7 at its start, and the fourth is only 5e-7
    // long, so both go.
    std::vector<GridStroke> strokes{{{1, 0.5}, {1, 0.9}, 0, 1},
                                    {{1 + 1e-11, 0.1}, {1 + 1e-11, 0.3}, 2, 3},
                                    {{1, 0.5 + 1e-7}, {1, 0.9}, 4, 5},
                                    {{2, 0}, {2, 5e-7}, 6, 7}};
    sortAndFilterStrokes(strokes);
    ASSERT_EQ(strokes.size(), 2u);
    // The positions 1 and 1 + 1e-11 count as the same line, so the order along it decides: 0.1
    // comes before 0.5. A strict comparison of the positions would reverse the two.
    EXPECT_EQ(strokes[0].startSegment, 2u);
    EXPECT_EQ(strokes[1].startSegment, 0u);
}

} // namespace
} // namespace zkx::mesh::test
