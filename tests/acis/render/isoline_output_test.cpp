/*
 * Checks how face boundaries become segments, which isoline strokes survive filtering, and what a
 * whole body draws. The first two tests call buildHatchBoundary and filterIsolineStrokes directly
 * on test surfaces; the last two go through the renderer with kDrawIsolines and look at the
 * polylines or counts it recorded.
 */
#include "acis/render/isoline_output.h"
#include "tests/acis/render/drawn_body.h"
#include "tests/acis/render/loops/test_surfaces.h"

namespace zkx::test {
namespace {

using mesh::test::LoopFixture;

std::vector<std::pair<OdGePoint2d, OdGePoint2d>> endsOf(const std::vector<OdGeBoundarySegment>& segments)
{
    std::vector<std::pair<OdGePoint2d, OdGePoint2d>> ends;
    for (const OdGeBoundarySegment& segment : segments)
        ends.emplace_back(segment.start, segment.end);
    return ends;
}

TEST(IsolineBoundary, JoinsStraightRunsButNeverTheClosingSegment)
{
    LoopFixture fixture(mesh::test::planeTessellator());
    // Closed on its first point, with a run up u = 1 and one down u = 0 that ends where the loop closes.
    fixture.addLoop({{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}, {0, 1}, {0, 0}});
    // Open: the closing segment is added.
    fixture.addLoop({{2, 0}, {3, 0}, {2, 1}});
    std::vector<std::int32_t> loopIndex;
    const std::vector<OdGeBoundarySegment> segments = buildHatchBoundary(fixture.set, loopIndex);
    using Ends = std::vector<std::pair<OdGePoint2d, OdGePoint2d>>;
    // The first loop's six steps give five segments: the two up u = 1 are joined, while (0, 1) to
    // (0, 0) stays apart from the equally straight step before it because it closes the loop. The
    // open loop has two steps and gains a third segment back to (2, 0).
    EXPECT_EQ(endsOf(segments), (Ends{{{0, 0}, {1, 0}},
                                      {{1, 0}, {1, 2}},
                                      {{1, 2}, {0, 2}},
                                      {{0, 2}, {0, 1}},
                                      {{0, 1}, {0, 0}},
                                      {{2, 0}, {3, 0}},
                                      {{3, 0}, {2, 1}},
                                      {{2, 1}, {2, 0}}}));
    EXPECT_EQ(loopIndex, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1, 1, 1}));
}

TEST(IsolineBoundary, KeepsTheStrokesWithinALittleOfTheEnvelope)
{
    // u from 0 to 10, v from -pi to pi.
    const std::unique_ptr<wrSurface> wall = mesh::test::cylinderTessellator();
    constexpr double kPi = std::numbers::pi;
    // A stroke is given as x, yLow and yHigh, where x is u, or v when transposed. An overshoot of
    // 0.005 passes and one of 0.02 does not, and a stroke of no length is dropped. The last case
    // tells the axes apart: 3.16 is well inside the range of u but past pi in v.
    const struct {
        OdGeStroke stroke;
        bool transposed, kept;
    } cases[] = {
        {{5, -1, kPi + 0.005}, false, true}, {{5, -1, kPi + 0.02}, false, false}, {{-0.02, -1, 1}, false, false},
        {{-0.005, -1, 1}, false, true},      {{5, 1, 1}, false, false},           {{1, 0, 10.005}, true, true},
        {{1, -0.02, 5}, true, false},        {{kPi + 0.02, 0, 5}, true, false},
    };
    for (const auto& [stroke, transposed, kept] : cases) {
        std::vector<OdGeStroke> strokes{stroke};
        filterIsolineStrokes(strokes, *wall, transposed);
        EXPECT_EQ(strokes.size(), kept ? 1u : 0u) << stroke.x << " " << stroke.yLow << " " << stroke.yHigh;
    }
}

TEST(Isolines, CutTheRulingsOfAWallWhoseSlitLiesOnItsSeam)
{
    // The circles start on their curves at x = 1, but their vertex, where the slit meets them, lies on the seam.
    SatBody body;
    const auto circleFrom = [&](double z) {
        return body.edge(fmt::format("ellipse-curve $-1 0 0 {} 0 0 1 1 0 0 1 I I", z), {-1, 0, z}, {-1, 0, z});
    };
    const SatBody::Use lower = circleFrom(0), upper = circleFrom(2);
    body.face(SatBody::cone({}, kXAxis),
              {{lower, body.line({-1, 0, 0}, {-1, 0, 2}), -upper, body.line({-1, 0, 2}, {-1, 0, 0})}});
    const RecordedGeometry drawn = DrawnBody(body.text()).draw(kDrawIsolines);
    // Each ruling has to come out as one piece over the full height of 2, neither lost nor split
    // at the slit.
    ASSERT_EQ(drawn.polylines.size(), 4u);
    for (const auto& ruling : drawn.polylines) {
        ASSERT_EQ(ruling.size(), 2u);
        EXPECT_NEAR(ruling.front().distanceTo(ruling.back()), 2, 1e-9);
    }
}

TEST(Isolines, DrawNoneWhenTheDrawAsksForNone)
{
    for (const int count : {0, -3}) {
        DrawnBody body(cylinder().text());
        RecordedWorldDraw draw;
        draw.isolines = count;
        EXPECT_TRUE(body.renderer.draw(draw, kDrawIsolines));
        EXPECT_TRUE(draw.drawn.counts.empty()) << count;
    }
}

} // namespace
} // namespace zkx::test
