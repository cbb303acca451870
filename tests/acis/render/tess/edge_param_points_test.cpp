/*
 * Checks how a tessellator turns an edge into points in the parameter plane of its face.
 * appendEdgeParamPoints samples the edge's curve, or reads back the samples kept for the selected
 * edge, and maps them onto the surface; where a parameter curve is given, the points lie on that
 * instead. The fixture ties one tessellator to one sample cache, so calls on the same fixture
 * share their samples. A cylinder supplies the seam cases, and a plane those in which u and v are
 * simply x and y.
 */
#include "acis/render/edge_sample_cache.h"
#include "acis/render/tess/round_tessellators.h"
#include "acis/render/tess/ruled_tessellators.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zkx::test {
namespace {

constexpr double kPi = std::numbers::pi;

/// A tessellator that serves iso-lines, with the samples of one edge selected.
struct IsolineFace {
    explicit IsolineFace(std::unique_ptr<wrSurface> surface) : tessellator(std::move(surface))
    {
        TessellationTask task;
        task.isolineCount = 4;
        tessellator->configure(task, true);
        // The tessellator holds the address of the member beside it, so a fixture must stay where
        // it was built. wall() and flat() return theirs as temporaries, which are constructed in
        // place in the caller's variable.
        tessellator->isolineSamples = &samples;
        samples.selectEdge(OdBrEdge());
    }

    std::vector<OdGePoint2d> append(const OdGePoint3d& start, const OdGePoint3d& end, bool edgeForward,
                                    bool coedgeWithEdge, const OdGeCurve3d& curve,
                                    const OdGeNurbCurve2d* paramCurve = nullptr)
    {
        std::vector<OdGePoint2d> points;
        tessellator->appendEdgeParamPoints(start, end, edgeForward, coedgeWithEdge, &curve, paramCurve, &points);
        return points;
    }

    std::unique_ptr<wrSurface> tessellator;
    EdgeSampleCache samples;
};

/// Of radius 1 round the z axis, from height 0 to 10: closed in v, with its seam at v = pi.
IsolineFace wall()
{
    return IsolineFace(std::make_unique<wrCylinder>(
        std::make_shared<OdGeCylinder>(1, OdGePoint3d{}, kZAxis, kXAxis, OdGeInterval(0, 10))));
}

IsolineFace flat()
{
    return IsolineFace(std::make_unique<wrPlane>(std::make_shared<OdGePlane>(OdGePoint3d{}, kXAxis, kYAxis)));
}

OdGePoint3d onCircle(double angle, double height = 0)
{
    return {std::cos(angle), std::sin(angle), height};
}

TEST(EdgeParamPoints, AStraightEdgeRoundASeamGetsAPointForEachStepItSpans)
{
    IsolineFace face = wall();
    const double step = face.tessellator->stepV(false);
    EXPECT_NEAR(step, 0.45 * kPi, 1e-12) << "the seam's rule";
    // A chord whose ends lie 2.5 steps apart round the axis.
    const double from = -1.25 * step, to = 1.25 * step;
    const OdGePoint3d a = onCircle(from, 1), b = onCircle(to, 1);
    const OdGeLineSeg3d chord(a, b);
    const std::vector<OdGePoint2d> points = face.append(a, b, true, true, chord);
    // The ends stand at -0.5625 pi and 0.5625 pi, 2.5 steps apart, so it takes three parts and
    // four points.
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The points divide the chord evenly in space, not in angle. The chord passes the axis on
        // the side of the seam, at x of about -0.195, so the inner points lie at about -0.67 pi
        // and 0.67 pi and v jumps between them.
        const OdGePoint3d along = a + (b - a) * (i / 3.0);
        EXPECT_NEAR(points[i].x, 1, 1e-9) << i;
        EXPECT_NEAR(points[i].y, std::atan2(along.y, along.x), 1e-9) << i;
    }
    EXPECT_EQ(face.samples.currentSamplePoints().size(), 2u) << "the points between are not kept";

    IsolineFace plane = flat();
    EXPECT_EQ(plane.append(a, b, true, true, chord).size(), 2u);
}

TEST(EdgeParamPoints, RunFromTheCoedgesFirstVertexToItsLast)
{
    const OdGePoint3d a{0, 0, 0}, b{2, 1, 0};
    const OdGeLineSeg3d line(a, b);
    for (const bool edgeForward : {true, false}) {
        for (const bool coedgeWithEdge : {true, false}) {
            // A new fixture for each case, since samples kept from the last one would be read back
            // here.
            IsolineFace plane = flat();
            // The edge runs from `start` to `end`, with its curve or against it.
            const OdGePoint3d start = edgeForward ? a : b, end = edgeForward ? b : a;
            const std::vector<OdGePoint2d> points = plane.append(start, end, edgeForward, coedgeWithEdge, line);
            ASSERT_EQ(points.size(), 2u);
            // With edgeForward false and coedgeWithEdge true, for example, the edge starts at b,
            // so the points run from (2, 1) to (0, 0).
            const OdGePoint3d first = coedgeWithEdge ? start : end, last = coedgeWithEdge ? end : start;
            EXPECT_TRUE(points.front().isEqualTo({first.x, first.y})) << edgeForward << coedgeWithEdge;
            EXPECT_TRUE(points.back().isEqualTo({last.x, last.y})) << edgeForward << coedgeWithEdge;
        }
    }
}

TEST(EdgeParamPoints, AWholeCircleRunsOnceRoundFromItsVertex)
{
    IsolineFace plane = flat();
    const OdGeEllipArc3d circle({}, kXAxis, kYAxis, 1, 1);
    // The vertex lies half a turn from the circle's own start at (1, 0, 0). Being both ends of the
    // edge, it must give a full turn and not an edge of no length.
    const OdGePoint3d vertex{-1, 0, 0};
    const std::vector<OdGePoint2d> points = plane.append(vertex, vertex, true, true, circle);
    ASSERT_GE(points.size(), 6u);
    EXPECT_TRUE(points.front().isEqualTo({-1, 0}, {1e-9, 1e-9}));
    EXPECT_TRUE(points.back().isEqualTo({-1, 0}, {1e-9, 1e-9}));
    EXPECT_NEAR(points[points.size() / 2].x, 1, 0.1) << "halfway round";
}

TEST(EdgeParamPoints, SampleAnEdgeOnceForAllItsFaces)
{
    IsolineFace plane = flat();
    const OdGeEllipArc3d arc({}, kXAxis, kYAxis, 1, 1, 0, kPi);
    plane.tessellator->sampleTolerance = 0.1;
    plane.tessellator->appendEdgeParamPoints(onCircle(0), onCircle(kPi), true, true, &arc, nullptr, nullptr);
    const std::size_t kept = plane.samples.currentSamplePoints().size();
    EXPECT_GE(kept, 6u) << "without an output the samples are only kept";
    EXPECT_EQ(plane.samples.currentSampleParams().size(), kept);

    // A tolerance this fine would give many more points if the arc were sampled again; the same
    // count shows that the kept samples were used.
    plane.tessellator->sampleTolerance = 1e-6;
    EXPECT_EQ(plane.append(onCircle(0), onCircle(kPi), true, true, arc).size(), kept);
}

TEST(EdgeParamPoints, FollowTheParameterCurveWhereThereIsOne)
{
    IsolineFace plane = flat();
    const OdGeLineSeg3d line(OdGePoint3d{0, 0, 0}, OdGePoint3d{1, 0, 0});
    // Not where the edge lies: the points show which of the two was followed.
    const OdGeNurbCurve2d parameterCurve(1, {0, 0, 1, 1}, {{5, 5}, {6, 5}});
    const std::vector<OdGePoint2d> points = plane.append({0, 0, 0}, {1, 0, 0}, true, true, line, &parameterCurve);
    // The parameter curve runs from (5, 5) to (6, 5) and is cut into five equal parts, so point 3
    // is at (5.6, 5).
    ASSERT_EQ(points.size(), 6u) << "a line's two samples made six, evenly spaced";
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(points[i].isEqualTo({5 + 0.2 * i, 5}, {1e-12, 1e-12})) << i;
}

TEST(EdgeParamPoints, ParameterCurvePointsAreWrappedIntoAClosedRange)
{
    IsolineFace face = wall();
    const OdGeLineSeg3d ruling(onCircle(0), onCircle(0, 2));
    // A parameter curve a whole turn beyond the range.
    const OdGeNurbCurve2d parameterCurve(1, {0, 0, 1, 1}, {{0, 2 * kPi + 0.5}, {2, 2 * kPi + 0.5}});
    // One period is taken off v, which brings 2 pi + 0.5 back to 0.5, inside the range from -pi to
    // pi.
    for (const OdGePoint2d& uv : face.append(onCircle(0), onCircle(0, 2), true, true, ruling, &parameterCurve))
        EXPECT_NEAR(uv.y, 0.5, 1e-12);
}

} // namespace
} // namespace zkx::test
