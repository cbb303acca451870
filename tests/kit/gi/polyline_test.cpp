/*
 * Checks how a bulge turns into a circular arc and its chords, and how a polyline breaks up into
 * chains, arcs and filled polygons. The drawing tests pass a polyline to a recorder, which stores
 * the calls it receives as plain lists. They then compare those lists with shapes worked out by
 * hand, at an elevation of 5 that must appear in the recorded points.
 */
#include "kit/gi/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zkx {
namespace {

constexpr double kPi = std::numbers::pi;

// One segment and the arc expected from it. The bulge is the tangent of a quarter of the sweep,
// and both are positive counter-clockwise.
struct BulgeCase {
    const char* name;
    OdGePoint2d start;
    OdGePoint2d end;
    double bulge;
    OdGePoint2d center;
    double radius;
    double sweep;
};

TEST(BulgeArc, StandsForTheCircularSegmentOfItsBulge)
{
    // For the quarter circle, 4 atan(tan(π/8)) = π/2, and the chord √2 divided by 2 sin(π/4) gives
    // radius 1. In the last case the sweep is over half a turn, so the centre lies on the other
    // side of the chord from a short arc's.
    const BulgeCase cases[] = {
        {"half circle, counter-clockwise", {0, 0}, {2, 0}, 1.0, {1, 0}, 1.0, kPi},
        {"half circle, clockwise", {0, 0}, {2, 0}, -1.0, {1, 0}, 1.0, -kPi},
        {"quarter circle", {1, 0}, {0, 1}, std::tan(kPi / 8), {0, 0}, 1.0, kPi / 2},
        {"three quarters, clockwise", {0, 1}, {1, 0}, -std::tan(3 * kPi / 8), {1, 1}, 1.0, -3 * kPi / 2},
    };
    for (const BulgeCase& each : cases) {
        SCOPED_TRACE(each.name);
        const std::optional<OdGiBulgeArc> arc = OdGiBulgeArc::between(each.start, each.end, each.bulge);
        ASSERT_TRUE(arc);
        EXPECT_NEAR(arc->center.x, each.center.x, 1e-12);
        EXPECT_NEAR(arc->center.y, each.center.y, 1e-12);
        EXPECT_NEAR(arc->radius, each.radius, 1e-12);
        EXPECT_NEAR(arc->sweep, each.sweep, 1e-12);
        // The argument of radialAt is a fraction of the sweep, so 1.0 must lead back to the
        // segment's end.
        const OdGePoint2d end = arc->center + arc->radialAt(1.0) * arc->radius;
        EXPECT_NEAR(end.x, each.end.x, 1e-12);
        EXPECT_NEAR(end.y, each.end.y, 1e-12);
    }
}

TEST(BulgeArc, IsNothingForAStraightOrEmptySegment)
{
    // No arc comes from a zero, negligible or NaN bulge, nor from a segment whose ends coincide
    // and so give no chord to bend.
    EXPECT_FALSE(OdGiBulgeArc::between({0, 0}, {2, 0}, 0.0));
    EXPECT_FALSE(OdGiBulgeArc::between({0, 0}, {2, 0}, 1e-12));
    EXPECT_FALSE(OdGiBulgeArc::between({0, 0}, {2, 0}, std::nan("")));
    EXPECT_FALSE(OdGiBulgeArc::between({1, 1}, {1, 1}, 1.0));
}

TEST(BulgeArc, CutsIntoChordsThatEndOnTheCircle)
{
    const OdGiBulgeArc half = *OdGiBulgeArc::between({0, 0}, {2, 0}, 1.0);
    EXPECT_EQ(half.chordCount(), 36);       // 5 degrees a chord for a smooth look
    EXPECT_EQ(half.chordCount(100.0), 6);   // at most 30 degrees, however coarse the deviation allowed
    EXPECT_EQ(half.chordCount(1e-12), 360); // at least half a degree, however fine

    std::vector<OdGePoint2d> ends;
    // Six chords give six points, because the start is left out. A caller that builds a chain has
    // to add the start itself.
    half.appendChordEnds(ends, 100.0);
    ASSERT_EQ(ends.size(), 6u);
    for (const OdGePoint2d& end : ends)
        EXPECT_NEAR(end.distanceTo({1, 0}), 1.0, 1e-12);
    EXPECT_NEAR(ends.back().x, 2.0, 1e-12);
    EXPECT_NEAR(ends.back().y, 0.0, 1e-12);

    // A bulge of 1e-6 is still an arc, sweeping 4e-6 rad, and the chord count must not drop to
    // zero.
    const OdGiBulgeArc tiny = *OdGiBulgeArc::between({0, 0}, {1e-3, 0}, 1e-6);
    EXPECT_EQ(tiny.chordCount(), 1);
}

/// Keeps what a polyline is drawn as.
class Recorder final : public OdGiGeometry {
public:
    struct Arc {
        OdGePoint3d center;
        double radius;
        double sweep;
    };

    // One entry for each polyline call, so the number of entries shows where the drawing was
    // interrupted.
    std::vector<std::vector<OdGePoint3d>> chains;
    std::vector<std::vector<OdGePoint3d>> polygons;
    std::vector<Arc> arcs;

    // Transforms are ignored, and the points are kept exactly as they are handed over.
    void pushModelTransform(const OdGeMatrix3d&) override {}
    void popModelTransform() override {}
    OdGeMatrix3d currentTransform() const override { return {}; }
    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d*) override
    {
        // The span is just a view of the caller's points, so they are copied to outlive the call.
        chains.emplace_back(points.begin(), points.end());
    }
    void polygon(std::span<const OdGePoint3d> points) override { polygons.emplace_back(points.begin(), points.end()); }
    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d&) override
    {
        // A circle is kept as an arc of a full turn, so the tests have one list to look at.
        arcs.push_back({center, radius, 2 * kPi});
    }
    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d&, const OdGeVector3d&, double sweep,
                     OdGiArcType) override
    {
        arcs.push_back({center, radius, sweep});
    }
    // Shells leave no record, so anything drawn this way would be missing from the lists.
    void shell(std::span<const OdGePoint3d>, std::span<const std::int32_t>, const OdGiEdgeData&,
               const OdGiFaceData&) override
    {
    }
};

// Leaves everything but the vertices, the closed flag and the elevation at its default.
OdGiPolyline polylineOf(std::vector<OdGiPolyline::Vertex> vertices, bool closed = false)
{
    OdGiPolyline polyline;
    polyline.vertices = std::move(vertices);
    polyline.closed = closed;
    polyline.elevation = 5.0;
    return polyline;
}

TEST(Pline, DrawsThinStraightSegmentsAsOneChainAtItsElevation)
{
    Recorder drawn;
    drawn.pline(polylineOf({{{0, 0}}, {{4, 0}}, {{4, 3}}}, true));
    ASSERT_EQ(drawn.chains.size(), 1u);
    // The closing segment is drawn by repeating the first point at the end.
    const std::vector<OdGePoint3d> expected = {{0, 0, 5}, {4, 0, 5}, {4, 3, 5}, {0, 0, 5}};
    EXPECT_EQ(drawn.chains.front(), expected);
    EXPECT_TRUE(drawn.polygons.empty());
}

TEST(Pline, BreaksTheChainAtAnArcAndDrawsTheArcWhole)
{
    Recorder drawn;
    // A bulge belongs to the segment that starts at its vertex, here the one from (0, 0) to (2,
    // 0). The straight runs before and after it become separate chains.
    drawn.pline(polylineOf({{{-2, 0}}, {{0, 0}, 1.0}, {{2, 0}}, {{4, 0}}}));
    ASSERT_EQ(drawn.chains.size(), 2u);
    EXPECT_EQ(drawn.chains[0], (std::vector<OdGePoint3d>{{-2, 0, 5}, {0, 0, 5}}));
    EXPECT_EQ(drawn.chains[1], (std::vector<OdGePoint3d>{{2, 0, 5}, {4, 0, 5}}));
    ASSERT_EQ(drawn.arcs.size(), 1u);
    EXPECT_NEAR(drawn.arcs[0].center.distanceTo({1, 0, 5}), 0.0, 1e-12);
    EXPECT_NEAR(drawn.arcs[0].radius, 1.0, 1e-12);
    EXPECT_NEAR(drawn.arcs[0].sweep, kPi, 1e-12);
}

TEST(Pline, FillsAWideSegmentBetweenItsHalfWidthsAndMitresTheJoint)
{
    Recorder drawn;
    drawn.pline(polylineOf({{{0, 0}, 0.0, 2.0, 2.0}, {{10, 0}, 0.0, 2.0, 2.0}, {{10, 10}}}));
    ASSERT_EQ(drawn.polygons.size(), 2u);
    // The first segment, one either side of its line; its far end is mitred to the corner shared with the second.
    const std::vector<OdGePoint3d> first = {{0, -1, 5}, {11, -1, 5}, {9, 1, 5}, {0, 1, 5}};
    ASSERT_EQ(drawn.polygons[0].size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(drawn.polygons[0][i].distanceTo(first[i]), 0.0, 1e-12) << "corner " << i;
}

TEST(Pline, DrawsOnlyTheSegmentsAskedFor)
{
    Recorder drawn;
    const OdGiPolyline square = polylineOf({{{0, 0}}, {{1, 0}}, {{1, 1}}, {{0, 1}}}, true);
    // The numbers are the first segment and how many to draw: segments 1 and 2 share a corner and
    // form one chain of three points.
    drawn.pline(square, 1, 2);
    ASSERT_EQ(drawn.chains.size(), 1u);
    EXPECT_EQ(drawn.chains.front(), (std::vector<OdGePoint3d>{{1, 0, 5}, {1, 1, 5}, {0, 1, 5}}));

    Recorder none;
    // Starting beyond the square's four segments with a count of zero must draw nothing.
    none.pline(square, 5, 0);
    EXPECT_TRUE(none.chains.empty());
}

} // namespace
} // namespace zkx
