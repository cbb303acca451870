/*
 * Checks how the boundaries of hatches become outlines of vertices, and how loose chords are
 * joined into paths. The tests of the first group go through the whole import and look at the
 * decoded hatch: where an outline starts and ends, how finely curves are sampled and how repeated
 * or too many points are reduced. Those of the second call chainSegments directly, without a
 * drawing, on chords that are shuffled, reversed, crowded into one point or parted by a gap.
 */
#include "import/converters/chord_chaining.h"
#include "tests/import/import_fixture.h"

#include <random>

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Hatches = ImportTest;

// The document's outline begins with the start of the last edge, then follows the edges from the
// first on. It comes back to (0, 10) by itself, and the closing copy repeats that point, so four
// edges give six vertices.
TEST_F(Hatches, AnEdgeLoopStartsAtItsLastEdgeAndEndsTwice)
{
    auto& hatch = add<OdDbHatch>();
    hatch.appendLoop(HatchLoop::kOutermost,
                     OdArray<HatchEdge>{HatchLineEdge{{0, 0}, {10, 0}}, HatchLineEdge{{10, 0}, {10, 10}},
                                        HatchLineEdge{{10, 10}, {0, 10}}, HatchLineEdge{{0, 10}, {0, 0}}});
    hatch.fields().isSolidFill = false;
    hatch.fields().patternName = "ANSI31";
    hatch.fields().patternLines = {{}};
    // A hatch that carries this name in its extended data is not imported, hence the single hatch
    // expected below.
    add<OdDbHatch>().setXData({"ZK_TEMPHATCH", {}});

    const auto hatches = open().all<DocHatch>();
    ASSERT_THAT(hatches, SizeIs(1));
    EXPECT_EQ(hatches[0].fill.kind, 76);
    EXPECT_THAT(hatches[0].fill.patternLines.bytes, SizeIs(42));
    EXPECT_EQ(hatches[0].boundaries.at(0).flags, 16U);
    EXPECT_THAT(hatches[0].boundaries[0].vertices, ElementsAre(vertexAt(0, 10), vertexAt(0, 0), vertexAt(10, 0),
                                                               vertexAt(10, 10), vertexAt(0, 10), vertexAt(0, 10)));
}

// The four loops take the sampler to its limits: an ordinary circle, a tiny ellipse, a huge one
// and an arc of radius 0. Each edge has a loop of its own, so each result can be read by its
// index.
TEST_F(Hatches, CurvedEdgesAreSampledFinelyAndWithinBounds)
{
    auto& hatch = add<OdDbHatch>();
    for (const HatchEdge& edge :
         OdArray<HatchEdge>{HatchArcEdge{.radius = 10}, HatchEllipseEdge{.majorAxis = {0.01, 0}},
                            HatchEllipseEdge{.majorAxis = {1e12, 0}}, HatchArcEdge{.radius = 0}})
        hatch.appendLoop(0, OdArray<HatchEdge>{edge});

    const DocHatch result = open().all<DocHatch>().at(0);
    EXPECT_EQ(result.fill.kind, 65);
    const auto& circle = result.boundaries.at(0).vertices;
    for (std::size_t i = 1; i < circle.size(); ++i) {
        EXPECT_NEAR(distance2d({}, circle[i].point), 10, 1e-9);
        // The middle of a chord is where it strays furthest from the circle. With 64 chords that
        // is 10 * (1 - cos(pi / 64)), about 0.012045, just within the bound.
        EXPECT_GE(distance2d({}, midPoint(circle[i - 1].point, circle[i].point)), 10 - 0.01205);
    }
    // An ellipse of 0.01 would look smooth with far fewer chords, but the number does not fall
    // with the size.
    EXPECT_GT(result.boundaries.at(1).vertices.size(), 60U);
    EXPECT_LE(result.boundaries.at(2).vertices.size(), 4096U + 2); // the sampler's chords at most, and a closing copy
    // An arc without extent still gives two vertices, not an empty outline.
    EXPECT_THAT(result.boundaries.at(3).vertices, SizeIs(2));
}

// The 64 chords that suffice for a small circle would stray by about 120 at a radius of 100,000,
// so large curves need more. The bound is the range of the curve's parameter divided by 64: 2 pi /
// 64 for the full ellipse, pi / 64 for the half and 1 / 64 for the two splines.
TEST_F(Hatches, ALargeCurveStraysNoFurtherThanASixtyFourthOfItsRangeOfParameters)
{
    constexpr double kRadius = 1e5, kSpan = 1e5;
    auto& hatch = add<OdDbHatch>();
    hatch.appendLoop(0, OdArray<HatchEdge>{HatchEllipseEdge{.majorAxis = {0, kRadius}}});
    hatch.appendLoop(0, OdArray<HatchEdge>{HatchEllipseEdge{.majorAxis = {kRadius, 0}, .endParam = kPi}});
    // The parabola y = 2x (1 - x / span), for x from 0 to span.
    hatch.appendLoop(0, OdArray<HatchEdge>{HatchSplineEdge{.degree = 2,
                                                           .knots = {0, 0, 0, 1, 1, 1},
                                                           .controlPoints = {{0, 0}, {kSpan / 2, kSpan}, {kSpan, 0}}},
                                           HatchLineEdge{{kSpan, 0}, {0, 0}}});

    // One span of a uniform cubic: x = span (1 + t) and y = span (5 + 3t - 3t^2) / 6, for t from 0 to 1.
    hatch.appendLoop(0, OdArray<HatchEdge>{HatchSplineEdge{
                            .knots = {0, 1, 2, 3, 4, 5, 6, 7},
                            .controlPoints = {{0, 0}, {kSpan, kSpan}, {2 * kSpan, kSpan}, {3 * kSpan, 0}}}});

    // The table below refers to these vertices instead of copying them, so the boundaries have to
    // be held in a variable.
    const auto boundaries = open().all<DocHatch>().at(0).boundaries;
    ASSERT_THAT(boundaries, SizeIs(4));
    const struct {
        const std::vector<DocVertex>& vertices;
        double tolerance;
    } arcs[] = {{boundaries[0].vertices, kTwoPi / 64}, {boundaries[1].vertices, kPi / 64}};
    for (const auto& [vertices, tolerance] : arcs) {
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            // The chord that closes the half ellipse is as long as the diameter, twice the radius.
            // The sampled chords are far shorter, so the length tells them apart.
            if (distance2d(vertices[i - 1].point, vertices[i].point) > kRadius)
                continue; // the diameter that closes the half
            EXPECT_LE(kRadius - distance2d({}, midPoint(vertices[i - 1].point, vertices[i].point)), tolerance);
        }
    }
    const auto& parabola = boundaries[2].vertices;
    for (std::size_t i = 1; i < parabola.size(); ++i) {
        const Point3d middle = midPoint(parabola[i - 1].point, parabola[i].point);
        if (middle.y < 1e-9)
            continue; // the closing line
        const double x = middle.x, height = 2 * x * (1 - x / kSpan), slope = 2 - 4 * x / kSpan;
        // The difference in height is measured along Y. Dividing it by hypot(1, slope) turns it
        // into the distance at a right angle to the curve, which is what the bound speaks of.
        EXPECT_LE(std::abs(height - middle.y) / std::hypot(1.0, slope), 1.0 / 64);
    }
    const auto& span = boundaries[3].vertices;
    for (std::size_t i = 1; i < span.size(); ++i) {
        if (distance2d(span[i - 1].point, span[i].point) > kSpan / 2)
            continue; // the closing chord
        const Point3d middle = midPoint(span[i - 1].point, span[i].point);
        // The slope is dy/dx: the derivative of y by t, span * (3 - 6t) / 6, divided by that of x,
        // which is span.
        const double t = middle.x / kSpan - 1, height = kSpan * (5 + 3 * t - 3 * t * t) / 6, slope = (3 - 6 * t) / 6;
        EXPECT_LE(std::abs(height - middle.y) / std::hypot(1.0, slope), 1.0 / 64);
    }
}

// The bulge of a vertex belongs to the segment that starts there. When a point is repeated, the
// segment between the two copies has no length, so one vertex is left and it must take the bulge
// of the second copy, here 1. The closing copy repeats the first vertex with its bulge.
TEST_F(Hatches, ARepeatedPointHandsOnItsBulgeAndALongOutlineIsThinned)
{
    auto& hatch = add<OdDbHatch>();
    hatch.setElevation(2);
    hatch.appendLoop(0, OdArray<HatchVertex>{{{0, 0}}, {{0, 0}, 1}, {{5, 0}}});
    OdArray<HatchVertex> many;
    for (double x = 0; x < 40'000; ++x)
        many.push_back({{x, 1}});
    // With 40,000 points the outline is over the limit. The closing copy counts towards the 32,767
    // vertices, so thinning has to leave room for it.
    hatch.appendLoop(0, many);

    const auto boundaries = open().all<DocHatch>().at(0).boundaries;
    EXPECT_THAT(boundaries[0].vertices,
                ElementsAre(DocVertex{{0, 0, 2}, 1}, DocVertex{{5, 0, 2}}, DocVertex{{0, 0, 2}, 1}));
    EXPECT_THAT(boundaries[1].vertices, SizeIs(32767));
    EXPECT_EQ(boundaries[1].vertices.front(), boundaries[1].vertices.back());
}

// The ends that belong together differ by 9e-7 in both coordinates, while a chord is only about
// 7e-6 long. The tolerance must bridge the one without swallowing the other.
TEST(ChordChaining, JoinsChordsOfAnyOrderAndDirection)
{
    std::mt19937 random(1);
    std::vector<Chord> chords;
    for (double x = 0; x < 1000; ++x) {
        chords.push_back({{x * 8e-6, 0}, {(x + 1) * 8e-6 - 9e-7, 9e-7}});
        if (random() % 2)
            std::swap(chords.back().start, chords.back().end);
    }
    std::ranges::shuffle(chords, random);

    const auto path = chainSegments(chords);
    // A thousand chords give 1,001 points, because the two ends at a joint become one.
    ASSERT_THAT(path, SizeIs(1001));
    for (std::size_t i = 1; i < path.size(); ++i)
        ASSERT_NEAR(std::abs(path[i].x - path[i - 1].x), 8e-6, 1e-6);
}

// Around the origin both coordinates change their sign, and many ends share nearly the same x or
// y. The last chord ends at the angle 2 pi, which rounding keeps from being exactly the first
// corner, so the ring closes by tolerance.
TEST(ChordChaining, FollowsAShuffledRingAroundTheOrigin)
{
    for (const int chords : {300, 5000}) { // few and many ends are sorted in different ways
        const auto corner = [&](int i) { return OdGePoint2d() + OdGeVector2d::fromAngle(kTwoPi * i / chords); };
        std::mt19937 random(2);
        std::vector<Chord> ring;
        for (int i = 0; i < chords; ++i) {
            ring.push_back({corner(i), corner(i + 1)});
            if (random() % 2)
                std::swap(ring.back().start, ring.back().end);
        }
        std::ranges::shuffle(ring, random);

        const auto path = chainSegments(ring);
        ASSERT_THAT(path, SizeIs(chords + 1));
        const double side = 2 * std::sin(kPi / chords);
        for (std::size_t i = 1; i < path.size(); ++i)
            ASSERT_NEAR(path[i].distanceTo(path[i - 1]), side, 1e-9) << chords << " chords, point " << i;
    }
}

// When many chords meet in one point, there are many ways to join them. The order of the input has
// to decide, whichever way of sorting is used, or the outline would change with the number of
// chords.
TEST(ChordChaining, ChordsThroughOnePointPairUpInTheirOrder)
{
    for (const int pairs : {200, 2000}) { // few and many ends are sorted in different ways
        // Chords through the origin, each followed by one that touches nothing.
        std::vector<Chord> chords;
        for (int i = 0; i < pairs; ++i) {
            chords.push_back({{0, 0}, {i + 1.0, 1}});
            chords.push_back({{i + 1.0, -5}, {i + 1.0, -6}});
        }

        // A run begins with the lowest chord left, and takes the next through the origin at its front.
        const auto path = chainSegments(chords);
        // Chords through the origin pair up into paths of three points, and the others stay alone
        // with two. For 200 pairs that is 100 * 3 + 200 * 2 = 700 points.
        ASSERT_THAT(path, SizeIs(pairs / 2 * 3 + pairs * 2));
        // Chord 0 starts the first run, and chord 2 is put before it: (2, 1), (0, 0), (1, 1). Next
        // come the lone chords 1 and 3, as the lowest ones left, and then chords 4 and 6 do the
        // same as 0 and 2.
        EXPECT_THAT(std::vector(path.begin(), path.begin() + 9),
                    ElementsAre(OdGePoint2d(2, 1), OdGePoint2d(0, 0), OdGePoint2d(1, 1), OdGePoint2d(1, -5),
                                OdGePoint2d(1, -6), OdGePoint2d(2, -5), OdGePoint2d(2, -6), OdGePoint2d(4, 1),
                                OdGePoint2d(0, 0)));
    }
}

// The gap of 0.1 is too wide to count as a joint, so both of its ends stay in the path, as do the
// open ends near the origin. All three chords still form one path of five points.
TEST(ChordChaining, AGapLosesNothing)
{
    const Chord chords[] = {{{0, 0}, {1, 0}}, {{1.1, 0}, {1, 1}}, {{1, 1}, {0, 0.1}}};
    EXPECT_EQ(chainSegments(chords), (std::vector<OdGePoint2d>{{0, 0}, {1, 0}, {1.1, 0}, {1, 1}, {0, 0.1}}));
}

} // namespace
} // namespace zkx
