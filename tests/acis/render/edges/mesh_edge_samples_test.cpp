/*
 * Checks how the edges of a solid become shared sample points, and how those samples become the
 * trimming loops of its faces. The body tests load a model, build the tessellators of its faces,
 * sample its edges and then read the store, where an edge holds indices into one point pool and
 * its coedges hold the matching parameter points on the faces beside it. Face loops come last in
 * that chain, since they are collected from the sampled store. Other tests call single functions
 * on small curves and surfaces whose answers can be worked out by hand.
 */
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/loops/face_loop_building.h"
#include "acis/render/tess/edge_param_points.h"
#include "acis/render/tess/param_curve_checks.h"
#include "acis/render/tess/ruled_tessellators.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

using namespace mesh;

/// A body with its tessellators and its sampled edges.
struct SampledBody {
    // The steps depend on one another: the tessellators are built from the filled brep, and the
    // sampling needs both. One set of settings goes to both steps, so grids and edge samples are
    // made for the same tolerances.
    explicit SampledBody(const SatBody& body, const TessellationSettings& settings = {}) : store(pool)
    {
        brep.setFromSat(body.text());
        buildFaceTessellatorMap(faces, brep, settings);
        sampleBrepEdges(store, brep, faces, settings);
    }

    OdBrBrep brep;
    FaceTessellatorMap faces;
    OdArray<OdGePoint3d> pool;
    // Stays below the pool, because it is constructed on it and members are initialised in the
    // order of their declaration.
    EdgeSampleStore store;
};

TEST(EdgeParameterRange, RunsFromTheStartVertexToTheEnd)
{
    // The parameter of this circle is its angle, running from -pi to pi, so its own start lies at
    // (-1, 0, 0).
    const OdGeEllipArc3d circle({}, kXAxis, kYAxis, 1, 1, -kPi, kPi);
    const OdGeLineSeg3d line(OdGePoint3d{0, 0, 0}, OdGePoint3d{2, 0, 0});
    const OdGeNurbCurve3d open(1, {0, 0, 1, 1}, {{0, 0, 0}, {1, 0, 0}});
    // On a circle the range follows the curve's own direction: from (0, 1, 0) round to (0, -1, 0)
    // is pi/2 to 3pi/2, and one turn less makes it -3pi/2 to -pi/2. A line may run down from 1 to
    // 0, whereas the spline keeps a rising range and has the ends of the edge exchanged instead.
    const struct {
        const char* name;
        const OdGeCurve3d& curve;
        OdGePoint3d start, end;
        double t0, t1;
        bool swapped;
    } cases[] = {
        {"an arc across the seam", circle, {0, -1, 0}, {0, 1, 0}, -kHalfPi, kHalfPi, false},
        {"an arc the long way, moved back by a turn", circle, {0, 1, 0}, {0, -1, 0}, -3 * kHalfPi, -kHalfPi, false},
        {"a whole circle from its start", circle, {-1, 0, 0}, {-1, 0, 0}, -kPi, kPi, false},
        {"a whole circle from elsewhere", circle, {1, 0, 0}, {1, 0, 0}, 0, kTwoPi, false},
        {"a line either way", line, {2, 0, 0}, {0, 0, 0}, 1, 0, false},
        {"an open spline backwards", open, {1, 0, 0}, {0, 0, 0}, 0, 1, true},
    };
    for (const auto& [name, curve, start, end, t0, t1, swapped] : cases) {
        SCOPED_TRACE(name);
        EdgeEnds ends{start, end};
        double a = 0, b = 0;
        edgeParameterRange(ends, curve, a, b);
        EXPECT_NEAR(a, t0, 1e-9);
        EXPECT_NEAR(b, t1, 1e-9);
        // The call may exchange the ends in place, so they are compared with the untouched
        // originals. After the spline case the start has become (0, 0, 0).
        EXPECT_EQ(ends.start.isEqualTo(start), !swapped || start.isEqualTo(end));
    }
}

TEST(EdgeParameterRange, SnapsToTheKnotsOfASpline)
{
    const OdGeNurbCurve3d open(1, {0, 0, 1, 1}, {{0, 0, 0}, {1, 0, 0}});
    // The first value misses the knot 0 by a rounding error and must land on it exactly, hence the
    // exact comparison. The second lies a thousandth beyond the last knot and is brought back to
    // 1.
    double t0 = -5e-11, t1 = 1.001;
    snapToKnotRange(t0, t1, open);
    EXPECT_EQ(t0, 0);
    EXPECT_EQ(t1, 1) << "clamped, since the spline is open";
}

TEST(EdgeSamples, EveryFaceOfAnEdgeSeesEachOfItsSamples)
{
    SampledBody sampled(cylinder());
    ASSERT_FALSE(sampled.store.edges.empty());
    for (const auto& [index, samples] : sampled.store.edges) {
        // Parameters and point indices are parallel lists for an edge that has a curve, and the uv
        // list of a coedge runs parallel to both.
        EXPECT_EQ(samples.params.size(), samples.pointIndices.size());
        for (const auto& [coedge, record] : samples.coedges)
            EXPECT_EQ(record.uvPoints.size(), samples.pointIndices.size());
    }
}

TEST(EdgeSamples, ACircleOnATubeIsSplitAtTheSeamAndToTheStep)
{
    SampledBody sampled(cylinder());
    for (const auto& [index, samples] : sampled.store.edges) {
        for (const auto& [coedge, record] : samples.coedges) {
            const wrSurface& tessellator = *record.face->tessellator;
            // The flat caps use the same circles but have no seam or angular step, so the wall's
            // record alone is measured.
            if (tessellator.surface().type() != OdGeEntityType::Cylinder)
                continue;
            const double step = tessellator.step(kV);
            int seamSplits = 0;
            for (std::size_t i = 1; i < record.uvPoints.size(); ++i) {
                const double dv = std::abs(record.uvPoints[i].y - record.uvPoints[i - 1].y);
                // Neighbouring samples are less than half a turn apart, so a larger jump in v
                // means that the seam lies between them: the angle leaps from one end of its range
                // to the other while the point in space stays put. That is why both samples must
                // name the same pool index.
                if (dv > kPi) {
                    ++seamSplits;
                    EXPECT_EQ(samples.pointIndices[i], samples.pointIndices[i - 1]) << "one point on both sides";
                } else {
                    // The gap is held to nine tenths of the grid step, not to the whole step.
                    EXPECT_LE(dv, 0.9 * step);
                }
            }
            EXPECT_LE(seamSplits, 1);
        }
    }
}

TEST(EdgeSamples, AStraightEdgeHasItsTwoEndsWhateverTheSettings)
{
    TessellationSettings many;
    // Twenty would refine a curved edge, but a straight one needs no points between its ends.
    many.edgeSegmentCount = 20;
    SampledBody sampled(plate(2, 3, 4), many);
    for (const auto& [index, samples] : sampled.store.edges)
        EXPECT_EQ(samples.pointIndices.size(), 2u);
}

TEST(EdgeSamples, ACircleBetweenFlatFacesTakesTheCountOfTheSettings)
{
    // However many the settings ask, no more than the lines of a face's grid.
    for (const auto& [count, samples] : {std::pair(4u, 6u), std::pair(20u, 20u), std::pair(4'000'000'000u, 4097u)}) {
        TessellationSettings settings;
        settings.edgeSegmentCount = count;
        SatBody body;
        const auto rim = body.circle({}, kXAxis);
        // One circle bounds two planes that face opposite ways, used forwards by the first and
        // reversed by the second. The store must therefore hold a single edge for both.
        body.face(SatBody::plane({}, kZAxis), {{rim}}).face(SatBody::plane({}, -kZAxis), {{-rim}});
        SampledBody sampled(body, settings);
        ASSERT_EQ(sampled.store.edges.size(), 1u);
        EXPECT_EQ(sampled.store.edges.begin()->second.pointIndices.size(), samples);
    }
}

TEST(EdgeSamples, TheEdgesOfABodyShareTheCountOfTheSettings)
{
    // A flat sheet with 64 round holes, whose circles and four sides share 65,536 samples.
    SatBody body;
    const std::vector<OdGePoint3d> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // The lower loop walks the same corners in reverse. The 68 edges expected below are 64 circles
    // and 4 sides, which holds only if both faces share the sides.
    std::vector<SatBody::Loop> top{body.polygon(square)}, bottom{body.polygon({square.rbegin(), square.rend()})};
    for (int i = 0; i < 64; ++i) {
        // The centres form a grid of eight by eight at unit distance; i = 13 gives (6, 2, 0),
        // since i / 8 is an integer division. With a radius of 0.25 the holes touch neither one
        // another nor the sides.
        const SatBody::Use hole = body.circle({1.0 + i % 8, 1.0 + i / 8, 0}, kXAxis * 0.25);
        top.push_back({-hole});
        bottom.push_back({hole});
    }
    body.face(SatBody::plane({}, kZAxis), top).face(SatBody::plane({}, -kZAxis), bottom);
    TessellationSettings settings;
    settings.edgeSegmentCount = 4'000'000'000u;
    SampledBody sampled(body, settings);
    ASSERT_EQ(sampled.store.edges.size(), 68u);
    std::size_t samples = 0;
    for (const auto& [index, edge] : sampled.store.edges)
        samples += edge.pointIndices.size();
    // An equal share is 65,536 / 68, rounded down to 963, so the 64 circles alone must bring at
    // least 61,632 samples. The straight sides leave most of their share unused.
    EXPECT_GE(samples, 64u * ((1u << 16) / 68));
    EXPECT_LE(samples, 1u << 16);
}

TEST(EdgeSamples, AnEdgeWithoutACurveRunsAlongThePoleOfItsFace)
{
    SampledBody sampled(pointedCone());
    // Guards against a test that passes because no edge without a curve turned up.
    bool found = false;
    for (const auto& [index, samples] : sampled.store.edges) {
        // An empty parameter list marks an edge that has no curve to be evaluated on.
        if (!samples.params.empty())
            continue;
        found = true;
        ASSERT_FALSE(samples.pointIndices.empty());
        for (int pointIndex : samples.pointIndices)
            EXPECT_EQ(pointIndex, samples.pointIndices.front()) << "all one point";
        const CoedgeSamples& record = samples.coedges.begin()->second;
        for (const OdGePoint2d& uv : record.uvPoints)
            EXPECT_EQ(uv.x, record.uvPoints.front().x) << "along the collapsed side";
        // Once round the apex, and closed on itself.
        const OdArray<OdGePoint2d>& uv = record.uvPoints;
        ASSERT_GE(uv.size(), 4u);
        EXPECT_EQ(uv.back(), uv.front());
        EXPECT_EQ(std::abs(uv.front().y), kPi);
        // If the walk starts at pi, the last sample but one lies at -pi and the last is back at
        // pi. Both ends of the angle are thus present, and the list is closed as well.
        EXPECT_EQ(uv[uv.size() - 2].y, -uv.front().y);
    }
    EXPECT_TRUE(found);
}

TEST(EdgeSamples, InsertingAndRemovingASampleKeepsAllListsInStep)
{
    SampledBody sampled(cylinder());
    EdgeSamples& samples = sampled.store.edges.begin()->second;
    const std::size_t before = samples.pointIndices.size();
    const OdGeSurface& surface = samples.coedges.begin()->second.face->tessellator->surface();
    // The point {9, 9} is far from the surface's real parameters, so it is easy to recognise at
    // index 1 of the first coedge. The other coedges must grow by one entry too, or their lists
    // would no longer match the pool indices.
    insertEdgeSample(samples, 0, surface, 1, samples.params[0], {9, 9}, sampled.pool[0]);
    for (const auto& [coedge, record] : samples.coedges)
        EXPECT_EQ(record.uvPoints.size(), before + 1);
    EXPECT_EQ(samples.coedges.begin()->second.uvPoints[1], (OdGePoint2d{9, 9}));
    removeEdgeSample(samples, 1);
    EXPECT_EQ(samples.params.size(), before);
    // After the removal the lists have their old length again, so this index is one past the end
    // and must be refused.
    EXPECT_THROW(removeEdgeSample(samples, before), OdError);
}

TEST(ParamPoints, PeriodsAndRangesOfCurves)
{
    const OdGeEllipArc3d quarter({}, kXAxis, kYAxis, 1, 1, 0, kHalfPi);
    // The odd start value shows whether the function writes to its output: a curve without a
    // period must leave it alone.
    double period = 7;
    EXPECT_TRUE(closedCurvePeriod(quarter, &period));
    EXPECT_EQ(period, kTwoPi) << "an arc of an ellipse is closed whatever its sweep";
    period = 7;
    EXPECT_FALSE(closedCurvePeriod(OdGeLineSeg3d(OdGePoint3d{}, OdGePoint3d{1, 0, 0}), &period));
    EXPECT_EQ(period, 7);

    // Both parameters lie one whole turn below the arc's range of 0 to pi/2, and a single common
    // shift brings them in without changing their distance.
    double t0 = 0.1 - kTwoPi, t1 = 0.5 - kTwoPi;
    shiftArcParams(t0, t1, quarter);
    EXPECT_NEAR(t0, 0.1, 1e-12);
    EXPECT_NEAR(t1, 0.5, 1e-12);

    const OdGeNurbCurve2d pcurve(1, {0, 0, 1, 1}, {{0, 0}, {1, 0}});
    double a = 2.5, b = 2.9;
    // The curve runs from 0 to 1. With 2 passed in, the pair 2.5 and 2.9 becomes 0.5 and 0.9, and
    // the offset function reports the 2 that was taken off.
    fitToParamCurveRange(pcurve, 2, a, b);
    EXPECT_NEAR(a, 0.5, 1e-12);
    EXPECT_NEAR(b, 0.9, 1e-12);
    EXPECT_NEAR(paramCurveOffset(pcurve, 2, 2.5, 2.9), 2, 1e-12);
}

TEST(ParamPoints, APointSlightlyBeyondAnOpenEndIsEvaluatedAtIt)
{
    const OdGeCylinder tube(1, {}, kZAxis, kXAxis, OdGeInterval(0, 1));
    // The first coordinate is the height along the tube, limited to 0 to 1. An overshoot of 0.005
    // is evaluated at the end itself, while 0.02 is too far and gives a different point.
    EXPECT_TRUE(evaluateSurfacePoint(tube, {-0.005, 0}).isEqualTo(tube.evalPoint({0, 0})));
    EXPECT_FALSE(evaluateSurfacePoint(tube, {-0.02, 0}).isEqualTo(tube.evalPoint({0, 0})));
    // The range test is far stricter than the evaluation, with a limit between 0.5e-8 and 2e-8. An
    // angle of 100 counts as inside, because the tube is closed in that direction.
    EXPECT_TRUE(isInsideSurfaceRange(tube, {1 + 0.5e-8, 100}));
    EXPECT_FALSE(isInsideSurfaceRange(tube, {1 + 2e-8, 0}));
}

TEST(FaceLoopBuilding, AFaceOfABoxGetsOneLoopOfItsCorners)
{
    SampledBody sampled(plate(2, 3, 4));
    for (const auto& [index, entry] : sampled.faces) {
        LoopVertexPool vertices;
        LoopEdgePool edges;
        TrimLoopSet set(*entry.tessellator, sampled.pool, &edges, vertices);
        collectFaceLoops(set, entry.face, sampled.store);
        ASSERT_EQ(set.loops.size(), 1u);
        EXPECT_EQ(set.loops[0].vertices.size(), 5u) << "four corners, closed on the first";

        // A fresh set, since the first one already holds the loop that was collected without being
        // oriented.
        TrimLoopSet built(*entry.tessellator, sampled.pool, &edges, vertices);
        ASSERT_TRUE(buildFaceLoops(built, entry.face, sampled.store));
        ASSERT_EQ(built.loops.size(), 1u);
        EXPECT_EQ(built.loops[0].orientation, kClockwise) << "the loop that bounds the face";
    }
}

TEST(FaceLoopBuilding, TheLargestLoopOfAPlaneBoundsIt)
{
    const auto plane = std::make_shared<OdGePlane>(OdGePoint3d{}, kXAxis, kYAxis);
    wrPlane tessellator(plane);
    tessellator.configure({}, true);
    OdArray<OdGePoint3d> pool;
    LoopVertexPool vertices;
    TrimLoopSet set(tessellator, pool, nullptr, vertices);
    // The three triangles list their corners in the same turning order, so the resulting words
    // cannot come from that order. The boxes measure 1, 4 and 4: the small loop becomes a hole and
    // the first large one the boundary, each against the word it was given.
    for (const auto& [size, word] :
         {std::pair(1.0, kClockwise), std::pair(4.0, kCounterclockwise), std::pair(4.0, kClockwise)}) {
        stLoop& loop = set.loops.emplace_back();
        loop.orientation = word;
        for (const OdGePoint2d& corner : {OdGePoint2d{0, 0}, {size, 0}, {size, size}})
            loop.vertices.push_back(vertices.newVertex(corner, -1));
    }
    orientPlanarLoops(set);
    EXPECT_EQ(set.loops[0].orientation, kCounterclockwise);
    EXPECT_EQ(set.loops[1].orientation, kClockwise) << "the first of two equal boxes decides";
}

TEST(FaceLoopBuilding, RepeatsAreMeasuredInSteps)
{
    const auto plane = std::make_shared<OdGePlane>(OdGePoint3d{}, kXAxis, kYAxis);
    const struct {
        double chord;
        // A chord of sqrt(2) * 0.2 is the diagonal of a grid cell with sides of 0.2, and a
        // thousandth of that side is 0.0002. Without a chord tolerance the plane has no grid, and
        // no distance is small enough to count as a repeat.
        double tolerance;
    } cases[] = {{0, -std::numeric_limits<double>::infinity()}, {std::sqrt(2.0) * 0.2, 0.001 * 0.2}};
    for (const auto& [chord, tolerance] : cases) {
        wrPlane tessellator(plane);
        TessellationTask task;
        task.settings.chordTolerance = chord;
        tessellator.configure(task, true);
        // The difference of two equal infinities is not a number, so this case is compared
        // exactly.
        if (std::isinf(tolerance))
            EXPECT_EQ(stepTolerance(tessellator), tolerance);
        else
            EXPECT_NEAR(stepTolerance(tessellator), tolerance, 1e-15);
    }
}

} // namespace
} // namespace zkx::test
