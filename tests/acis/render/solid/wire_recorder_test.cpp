#include "acis/render/solid/wire_recorder.h"
#include "tests/acis/render/recorded_draw.h"

#include <gtest/gtest.h>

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
    const double half = std::sqrt(3) / 2;
    const OdGePoint3d expected[] = {{-1, 0, 0}, {0.5, -half, 0}, {0.5, half, 0}};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(wires[1].points[i].isEqualTo(expected[i])) << i;
}

} // namespace
} // namespace zkx::test
