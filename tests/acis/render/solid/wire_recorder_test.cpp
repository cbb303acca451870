/*
 * Drives the drawing adapter that passes primitives on to a real draw while copying them into an
 * array of wires. One test calls it directly with a line and a circle, the other lets the renderer
 * draw the isolines of three bodies through it. In both, what reaches the real draw is compared
 * with what the array keeps.
 */
#include "acis/render/solid/wire_recorder.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

using Wire = OdModelerWire;

TEST(WireRecording, KeepsWhatIsDrawnThroughItsGeometryAndNothingOfItsRawGeometry)
{
    RecordedWorldDraw real;
    OdArray<Wire> wires;
    OdWiresWorldDraw recording(real, wires);
    const std::vector<OdGePoint3d> line{{0, 0, 0}, {1, 0, 0}};
    recording.geometry().polyline(line);
    recording.geometry().circle({}, 1, kZAxis);
    recording.rawGeometry().polyline(line);
    recording.rawGeometry().circle({}, 1, kZAxis);

    EXPECT_EQ(real.drawn.counts, (Counts{{"polyline 2", 2}, {"circle", 2}})) << "all of it reaches the draw";
    ASSERT_EQ(wires.size(), 2u);
    EXPECT_EQ(wires[0].kind, Wire::Kind::Polyline);
    EXPECT_EQ(wires[0].points, OdArray<OdGePoint3d>(line));
    // A circle is kept as three points a third of a turn apart, from the angle -pi.
    EXPECT_EQ(wires[1].kind, Wire::Kind::Circle);
    ASSERT_EQ(wires[1].points.size(), 3u);
    // The three angles are -pi, -pi/3 and pi/3; at -pi/3 the cosine is 0.5 and the sine is
    // -sqrt(3)/2, which gives the second point.
    const double half = std::sqrt(3) / 2;
    const OdGePoint3d expected[] = {{-1, 0, 0}, {0.5, -half, 0}, {0.5, half, 0}};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(wires[1].points[i].isEqualTo(expected[i])) << i;
}

TEST(WireRecording, KeepsTheIsolinesOfEveryKindOfSurface)
{
    // Sampled rulings, circles and arcs, and straight rulings.
    for (const SatBody& body : {pointedCone(), SatBody().face(SatBody::sphere(1)), cylinder()}) {
        DrawnBody drawn(body.text());
        RecordedWorldDraw real;
        OdArray<Wire> wires;
        OdWiresWorldDraw recording(real, wires);
        EXPECT_TRUE(drawn.renderer.draw(recording, kDrawIsolines));
        int primitives = 0;
        for (const auto& [kind, count] : real.drawn.counts)
            primitives += count;
        EXPECT_GT(primitives, 0);
        EXPECT_EQ(wires.size(), std::size_t(primitives)) << "each one drawn is kept";
    }
}

} // namespace
} // namespace zkx::test
