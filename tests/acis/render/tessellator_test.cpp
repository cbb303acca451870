/*
 * Pins the numbers by which tessellators cut a surface: steps in u and v, mesh and iso-line grids,
 * the points added along sides that collapse to one point, and the primitives drawn for an
 * iso-line. A test builds an analytic or NURBS surface, hands it to a tessellator, usually with a
 * task, and queries the result. The task's tolerances and iso-line count determine the steps, and
 * these in turn the grids and the walks along collapsed sides.
 */
#include "acis/render/tess/nurb_tessellator.h"
#include "acis/render/tess/round_tessellators.h"
#include "acis/render/tess/ruled_tessellators.h"
#include "tests/acis/render/recorded_draw.h"

#include <gtest/gtest.h>

#include <limits>

namespace zkx::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Hands the surface over as shared and const, then configures the tessellator, as the steps come
// from the task. faceAgrees turns the answer of isMeshReversed and the direction of the walk along
// a collapsed side.
template <class Tessellator, class Surface>
std::unique_ptr<wrSurface> configured(Surface surface, bool faceAgrees = true, TessellationTask task = {})
{
    auto tessellator = std::make_unique<Tessellator>(std::make_shared<const Surface>(std::move(surface)));
    tessellator->configure(task, faceAgrees);
    return tessellator;
}

// A tolerance of 0 gives no step of its own, which lets a test work with the chord or the angle
// alone.
TessellationTask withTolerances(double chord, double angleInDegrees)
{
    TessellationTask task;
    task.settings.chordTolerance = chord;
    task.settings.angleTolerance = angleInDegrees;
    return task;
}

/// Degree 1 each way, from (0, 0) and (0, 1) at u = 0 to one point at u = 1: a pole on the side u = u-max.
OdGeNurbSurface poleAtHighU()
{
    OdGeNurbSurface surface;
    surface.set(1, 1, 0, 0, 2, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0.5, 0}, {1, 0.5, 0}}, {}, std::vector<double>{0, 0, 1, 1},
                std::vector<double>{0, 0, 1, 1});
    return surface;
}

/// Flat, of degree 1 and three control points each way.
OdGeNurbSurface flatPatch()
{
    std::vector<OdGePoint3d> points;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            points.push_back({i / 2.0, j / 2.0, 0});
    // The inner knot at 0.5 makes two spans each way. As the control points lie at the same values
    // as the knots, the point at (u, v) is (u, v, 0).
    OdGeNurbSurface surface;
    surface.set(1, 1, 0, 0, 3, 3, std::move(points), {}, std::vector<double>{0, 0, 0.5, 1, 1},
                std::vector<double>{0, 0, 0.5, 1, 1});
    return surface;
}

/// The v of each point, after checking that all have the u given.
std::vector<double> walkedV(const std::vector<OdGePoint2d>& points, double u)
{
    std::vector<double> v;
    for (const OdGePoint2d& point : points) {
        EXPECT_NEAR(point.x, u, 1e-12);
        v.push_back(point.y);
    }
    return v;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

TEST(Tessellator, ShrinksItsStepsAndTakesAThousandthOfTheSmallerAsTheMeshTolerance)
{
    const auto nurbs = configured<wrNurbSurface>(poleAtHighU());
    EXPECT_NEAR(nurbs->stepU(false), 1.0 / 3, 1e-15);
    // True asks for the shrunk step, nine tenths less 1e-9: 1/3 * 0.9 - 1e-9. The mesh tolerance
    // is taken from the unshrunk step, so it is 0.001 / 3 and not 0.0003.
    EXPECT_NEAR(nurbs->stepU(true), 0.3 - 1e-9, 1e-15);
    EXPECT_NEAR(stepTolerance(*nurbs), 0.001 / 3, 1e-15);

    // Only the angle gives a step, round the axis.
    const auto wall = configured<wrCylinder>(OdGeCylinder(10, {}, kZAxis, kXAxis, {0, 5}), true, withTolerances(0, 15));
    EXPECT_EQ(wall->stepU(true), 0.0);
    EXPECT_NEAR(stepTolerance(*wall), 0.001 * kPi / 12, 1e-15);

    const auto flat = configured<wrPlane>(OdGePlane({}, kXAxis, kYAxis), true, withTolerances(0, 15));
    // With no step either way the tolerance lies below every finite number, so no distance can
    // count as within it.
    EXPECT_EQ(stepTolerance(*flat), -kInfinity);
}

TEST(Tessellator, CoversARangeWithCellsOfAtMostOneStep)
{
    const ParamBox range{OdGeInterval(0, 1), OdGeInterval(0, 1)};
    // The range is widened by 1e-9 at both ends, so 1 + 2e-9 is what gets divided and the grid
    // starts at -1e-9. With a step of 0.3 that is 3.33 cells, rounded up to 4.
    const struct {
        double step, spacing;
    } cases[] = {
        {0.3, (1 + 2e-9) / 4}, // three cells of 0.3 fall short, so four
        {2, 2},                // no whole cell: the step itself
        {0, 1 + 2e-9},         // no step: one cell
    };
    for (const auto& [step, spacing] : cases) {
        const auto plane =
            configured<wrPlane>(OdGePlane({}, kXAxis, kYAxis), true, withTolerances(step * std::numbers::sqrt2, 0));
        ParamGrid grid;
        // Without a range the call answers true: the grid still depends on one. With the range it
        // answers false and the grid is filled.
        EXPECT_TRUE(plane->getMeshGrid(nullptr, grid));
        EXPECT_FALSE(plane->getMeshGrid(&range, grid));
        EXPECT_EQ(grid.u.first, -1e-9);
        EXPECT_NEAR(grid.u.spacing, spacing, 1e-15) << step;
    }
}

TEST(Tessellator, TakesAParameterThatStraysJustBeyondAnOpenEndAsThatEnd)
{
    OdGePlane plane({}, kXAxis, kYAxis);
    plane.setEnvelope({0, 1}, {0, 1});
    // Each direction is treated on its own. A parameter 0.005 outside the unit range is moved to
    // the end, while 0.02 is too far and stays, as u does in the second point.
    EXPECT_EQ(evaluateSurfacePoint(plane, {-0.005, 0.5}), (OdGePoint3d{0, 0.5, 0}));
    EXPECT_EQ(evaluateSurfacePoint(plane, {-0.02, 1.005}), (OdGePoint3d{-0.02, 1, 0}));
    // Round a closed direction nothing is moved.
    const OdGeCylinder wall(1, {}, kZAxis, kXAxis, {0, 1});
    EXPECT_TRUE(evaluateSurfacePoint(wall, {0.5, kPi + 0.005}).isEqualTo(wall.evalPoint({0.5, kPi + 0.005})));
}

TEST(Tessellator, TellsWhetherAMeshIsTurnedOverByTheKindOfSurface)
{
    const OdGeCone cone(0.8, 0.6, {}, 5, kZAxis, kXAxis, {0, 3});
    // An agreeing face is reversed on a NURBS surface and not on a plane or cone, so the same flag
    // has opposite effects on them. A negative radius turns the mesh of a sphere over.
    const struct {
        std::unique_ptr<wrSurface> tessellator;
        bool reversed;
    } cases[] = {
        {configured<wrPlane>(OdGePlane({}, kXAxis, kYAxis), true), false},
        {configured<wrPlane>(OdGePlane({}, kXAxis, kYAxis), false), true},
        {configured<wrCone>(cone, true), false},
        {configured<wrCone>(cone, false), true},
        {configured<wrNurbSurface>(poleAtHighU(), true), true},
        {configured<wrNurbSurface>(poleAtHighU(), false), false},
        {configured<wrSphere>(OdGeSphere(-1, {}, kZAxis, kXAxis), true), true}, // its normal points inward
        {configured<wrSphere>(OdGeSphere(1, {}, kZAxis, kXAxis), true), false},
        {configured<wrTorus>(OdGeTorus(3, 1, {}, kZAxis, kXAxis), false), true},
        {configured<wrCylinder>(OdGeCylinder(1, {}, kZAxis, kXAxis, {0, 1}), true), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(isMeshReversed(*cases[i].tessellator), cases[i].reversed) << i;
}

TEST(Tessellator, ContinuesABoundaryRoundTheApexOfACone)
{
    // The angle tolerance makes the step in v 2.
    const TessellationTask task = withTolerances(0, 2 / kPi * 180);
    const OdGeCone cone(0.8, 0.6, {}, 5, kZAxis, kXAxis, {-5 * 0.8 / 0.6, 0});
    const OdGePoint3d apex{0, 0, -5 * 0.8 / 0.6};
    const auto agreeing = configured<wrCone>(cone, true, task);
    EXPECT_TRUE(agreeing->isDegenerateSide(sideBit(kLeft)));
    EXPECT_FALSE(agreeing->isDegenerateSide(sideBit(kRight)));

    std::vector<OdGePoint2d> points;
    agreeing->appendDegenerateEdgeParamPoints(apex, true, true, nullptr, &points);
    const double u = cone.paramOf(apex).x;
    // From -pi the walk goes a tenth of a step, then whole steps of 2 while they fit in the turn
    // of 6.28, then to a tenth of a step before the end, the end itself and back to the start.
    expectNear(walkedV(points, u), {-kPi, -kPi + 0.2, -kPi + 2, -kPi + 4, -kPi + 6, kPi - 0.2, kPi, -kPi});

    points.clear();
    configured<wrCone>(cone, false, task)->appendDegenerateEdgeParamPoints(apex, true, true, nullptr, &points);
    // Where the face runs against the surface, the same walk starts at pi and falls, so each value
    // changes sign.
    expectNear(walkedV(points, u), {kPi, kPi - 0.2, kPi - 2, kPi - 4, kPi - 6, -kPi + 0.2, -kPi, kPi});

    // Without an output, nothing; and a surface without collapsed sides appends nothing.
    agreeing->appendDegenerateEdgeParamPoints(apex, true, true, nullptr, nullptr);
    points.clear();
    configured<wrSphere>(OdGeSphere(1, {}, kZAxis, kXAxis))
        ->appendDegenerateEdgeParamPoints({0, 0, 1}, true, true, nullptr, &points);
    EXPECT_TRUE(points.empty());
}

TEST(Tessellator, FindsTheSidesWhereATorusOrASphereMeetsItsAxis)
{
    // cos(g) is major / minor = 0.5, so g is pi / 3. The tube's distance from the axis is 1 + 2
    // cos(u), which is zero at u = 2 pi / 3, or pi - g. With a major radius of -1 it is zero at pi
    // / 3, and with 10 it stays at 8 or more.
    const double g = std::acos(0.5);
    const std::uint32_t left = sideBit(kLeft), right = sideBit(kRight);
    const struct {
        double major, minor;
        OdGeInterval tube;
        std::uint32_t sides;
    } tori[] = {
        {1, 2, {g - kPi, kPi - g}, left | right}, // an apple meets the axis at -(pi - g) and pi - g
        {1, 2, {g - kPi, 0}, left},
        {-1, 2, {-g, g}, left | right}, // a lemon at -g and g
        {10, 2, kFullTurn, 0},          // a doughnut never
    };
    for (const auto& [major, minor, tube, sides] : tori) {
        const wrTorus torus(std::make_shared<const OdGeTorus>(major, minor, OdGePoint3d(), kZAxis, kXAxis, tube));
        EXPECT_EQ(torus.singularSides(), sides) << major << " " << tube.lowerBound();
    }

    const auto ball = configured<wrSphere>(OdGeSphere(1, {}, kZAxis, kXAxis));
    EXPECT_TRUE(ball->isDegenerateSide(left));
    EXPECT_TRUE(ball->isDegenerateSide(right));
    EXPECT_FALSE(ball->isDegenerateSide(sideBit(kTop)));
    // This half runs from the equator to one pole, so only its high side collapses. kAnySide asks
    // whether at least one side does.
    const auto zone = configured<wrSphere>(OdGeSphere(1, {}, kZAxis, kXAxis, {0, kHalfPi}));
    EXPECT_FALSE(zone->isDegenerateSide(left));
    EXPECT_TRUE(zone->isDegenerateSide(kAnySide));
}

TEST(Tessellator, ContinuesABoundaryRoundTheAxisPointOfAnAppleTorus)
{
    const double reach = kPi - std::acos(0.5);
    const OdGeTorus apple(1, 2, {}, kZAxis, kXAxis, {-reach, reach});
    const auto tessellator = configured<wrTorus>(apple, true, withTolerances(0, 2 / kPi * 180));
    EXPECT_TRUE(tessellator->isDegenerateSide(sideBit(kLeft)));
    EXPECT_TRUE(tessellator->isDegenerateSide(sideBit(kRight)));

    for (const double u : {-reach, reach}) {
        std::vector<OdGePoint2d> points;
        tessellator->appendDegenerateEdgeParamPoints(apple.evalPoint({u, 0}), true, true, nullptr, &points);
        // A boundary passes two opposite sides of its range in opposite directions, so the walk
        // rises from -pi at the low end and falls from pi at the high end. The values are those of
        // the cone's walk, mirrored at the high end.
        const double from = u < 0 ? -kPi : kPi, sense = u < 0 ? 1 : -1;
        expectNear(walkedV(points, u), {from, from + sense * 0.2, from + sense * 2, from + sense * 4, from + sense * 6,
                                        -from - sense * 0.2, -from, from});
    }
}

TEST(Tessellator, WalksAlongTheCollapsedSideOfANurbsSurface)
{
    for (const bool agrees : {false, true}) {
        const auto tessellator = configured<wrNurbSurface>(poleAtHighU(), agrees);
        ASSERT_TRUE(tessellator->isDegenerateSide(sideBit(kRight)));
        EXPECT_FALSE(tessellator->isDegenerateSide(sideBit(kLeft) | sideBit(kTop) | sideBit(kBottom)));
        std::vector<OdGePoint2d> points;
        tessellator->appendDegenerateEdgeParamPoints({1, 0.5, 0}, true, true, nullptr, &points);
        // The step is 1/3, so the tenth of a step next to each end is 1/30. The surface is open in
        // v, so the walk stops at the last value and does not return to the first as it does round
        // a cone.
        std::vector<double> expected{1, 1 - 1.0 / 30, 2.0 / 3, 1.0 / 3, 1.0 / 30, 0};
        // An agreeing face walks upwards here, unlike the high side of the torus above, in keeping
        // with the opposite sense of NURBS meshes.
        if (agrees)
            std::reverse(expected.begin(), expected.end());
        expectNear(walkedV(points, 1), expected);
    }
}

TEST(Tessellator, DrawsAnIsolineOfARuledSurfaceStraightAlongTheAxisAndRoundItAsItsKindAllows)
{
    const OdGeCone cone(0.8, 0.6, {}, 5, kZAxis, kXAxis, {-5 * 0.8 / 0.6, 0});
    const std::unique_ptr<wrSurface> wall = configured<wrCylinder>(OdGeCylinder(2, {}, kZAxis, kXAxis, {0, 4}));
    const std::unique_ptr<wrSurface> pointed = configured<wrCone>(cone);
    const std::unique_ptr<wrSurface> oval =
        configured<wrEllipCylinder>(OdGeEllipCylinder(1, 2, {}, kZAxis, kXAxis, {0, 1}));
    const std::unique_ptr<wrSurface> ovalCone =
        configured<wrEllipCone>(OdGeEllipCone(0.8, 0.6, {}, 1, 2, kZAxis, kXAxis, {-2 * 0.8 / 0.6, 0}));
    // The cases refer to the tessellators owned above, which must outlive them. Circular sections
    // are drawn as one circle or arc, and a range 1e-9 short of a full turn is already an arc;
    // elliptical ones become a polyline of 16 points. Along the axis two points do, except on the
    // line that runs into the cone's apex, which gets 16.
    const struct {
        const wrSurface& tessellator;
        bool roundTheAxis;
        double value, from, to;
        Counts drawn;
    } cases[] = {
        {*wall, true, 1, -kPi, kPi, {{"circle", 1}}},
        {*wall, true, 1, -kPi, kPi - 1e-9, {{"arc", 1}}},
        {*wall, true, 1, 0, kHalfPi, {{"arc", 1}}},
        {*wall, false, 0, 0, 2, {{"polyline 2", 1}}},
        {*pointed, true, -1, -kPi, kPi, {{"circle", 1}}},
        {*pointed, true, -1, -1, 1, {{"arc", 1}}},
        {*pointed, false, 0, cone.uOfApex(), 0, {{"polyline 16", 1}}},
        {*oval, true, 0.5, -kPi, kPi, {{"polyline 16", 1}}},
        {*oval, false, 0, 0, 1, {{"polyline 2", 1}}},
        {*ovalCone, true, -0.5, -kPi, kPi, {{"polyline 16", 1}}},
        {*ovalCone, false, 1, -1, 0, {{"polyline 2", 1}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [tessellator, roundTheAxis, value, from, to, drawn] = cases[i];
        RecordedWorldDraw draw;
        if (roundTheAxis)
            tessellator.drawIsolineAlongV(value, from, to, draw);
        else
            tessellator.drawIsolineAlongU(value, from, to, draw);
        EXPECT_EQ(draw.drawn.counts, drawn) << i;
    }

    // A whole circle lies round the axis, at the height of its u; at the apex it has no radius.
    const struct {
        const wrSurface& tessellator;
        // Counted in radii on the cylinder: u = 0.5 at radius 2 is a height of 1.
        double u;
        OdGePoint3d center;
        double radius;
    } circles[] = {
        {*wall, 0.5, {0, 0, 1}, 2}, {*pointed, 0, {}, 5}, {*pointed, cone.uOfApex(), {0, 0, -5 * 0.8 / 0.6}, 0}};
    for (const auto& [tessellator, u, center, radius] : circles) {
        RecordedWorldDraw draw;
        tessellator.drawIsolineAlongV(u, -kPi, kPi, draw);
        ASSERT_EQ(draw.drawn.circles.size(), 1u);
        EXPECT_TRUE(draw.drawn.circles[0].center.isEqualTo(center)) << u;
        EXPECT_NEAR(draw.drawn.circles[0].radius, radius, 1e-12) << u;
        EXPECT_EQ(draw.drawn.circles[0].normal, kZAxis);
    }
}

TEST(Tessellator, LengthensStepsThatWouldCutItsFaceIntoTooManyCells)
{
    // Chords of 1e-9 round a unit cylinder 5 long: steps of about 1e-9 / sqrt(2) each way, lengthened alike until
    // the grid has the most cells allowed, each of side s with (5 / s) * (2 pi / s) cells.
    const auto wall =
        configured<wrCylinder>(OdGeCylinder(1, {}, kZAxis, kXAxis, {0, 5}), true, withTolerances(1e-9, 0));
    // At radius 1 both u and v measure lengths, so equal steps give square cells, and side * side
    // * kMostGridCells is the wall's area of 5 * 2 pi.
    const double side = std::sqrt(5 * kTwoPi / kMostGridCells);
    EXPECT_NEAR(wall->step(kU), side, 1e-12);
    EXPECT_NEAR(wall->step(kV), side, 1e-12);
    EXPECT_NEAR(wall->gridCells(), kMostGridCells, 1e-6);

    // With only an angle, the lines round the axis alone are bounded.
    const auto turned =
        configured<wrCylinder>(OdGeCylinder(1, {}, kZAxis, kXAxis, {0, 5}), true, withTolerances(0, 1e-6));
    EXPECT_EQ(turned->step(kU), 0);
    EXPECT_NEAR(turned->step(kV), kTwoPi / kMostGridLines, 1e-15);

    // A body's faces share the cells by what each asks for.
    wall->limitGrid(kMostGridCells / 4);
    // A quarter of the cells means twice the step in both directions, since 2 * 2 = 4.
    EXPECT_NEAR(wall->step(kU), 2 * side, 1e-12);
    EXPECT_NEAR(wall->gridCells(), kMostGridCells / 4, 1e-6);
}

TEST(Tessellator, DividesTheKnotSpansOfASplineIntoFewerPartsWhereTheGridWouldGrowTooLarge)
{
    TessellationTask task;
    task.settings.nurbsSubdivisions = 2;
    const auto coarse = configured<wrNurbSurface>(flatPatch(), true, task);
    // A setting of 2 puts two lines inside each knot span, which makes three parts of 1/6. The
    // knot at 0.5 is a line too, while the ends 0 and 1 are not returned.
    expectNear(coarse->meshLines(kU, OdGeInterval(0, 1)), {1.0 / 6, 1.0 / 3, 0.5, 2.0 / 3, 5.0 / 6});

    // Two spans each way, each of 65536 parts, would give 2^34 cells: at most sqrt(kMostGridCells) lines each way.
    task.settings.nurbsSubdivisions = 65535;
    const auto fine = configured<wrNurbSurface>(flatPatch(), true, task);
    const std::size_t lines = fine->meshLines(kU, OdGeInterval(0, 1)).size() + 1;
    EXPECT_LE(lines * lines, kMostGridCells);
    // The lower bound keeps the reduction from overshooting: the count each way stays above half
    // of what the limit permits.
    EXPECT_GT(lines * lines, kMostGridCells / 4);
    EXPECT_EQ(lines % 2, 0u) << "both spans are divided alike";
}

TEST(Tessellator, CutsAClosedSurfaceWithoutTolerancesIntoQuarterTurns)
{
    const auto ring = configured<wrTorus>(OdGeTorus(3, 1, {}, kZAxis, kXAxis), true, withTolerances(0, 0));
    EXPECT_NEAR(ring->step(kU), kHalfPi, 1e-15);
    EXPECT_NEAR(ring->step(kV), kHalfPi, 1e-15);
    const auto flat = configured<wrPlane>(OdGePlane({}, kXAxis, kYAxis), true, withTolerances(0, 0));
    EXPECT_FALSE(flat->needsGrid());
}

TEST(Tessellator, StepsAnIsolineFaceOnlyRoundItsSeams)
{
    TessellationTask isolines;
    isolines.isolineCount = 4;
    const auto wall = configured<wrCylinder>(OdGeCylinder(1, {}, kZAxis, kXAxis, {0, 5}), true, isolines);
    // Infinity means that nothing limits the step along the axis; the mesh face without such a
    // step, tested above, answers 0 instead.
    EXPECT_EQ(wall->stepU(true), kInfinity);
    EXPECT_NEAR(wall->stepV(false), 0.45 * kPi, 1e-15); // nine tenths of what the seam jump leaves of the period
}

TEST(Tessellator, GivesItsIsolineGridWithAndWithoutARange)
{
    TessellationTask task;
    task.isolineCount = 4;
    const ParamBox range{OdGeInterval(0, 2), OdGeInterval(0, 1)};
    // The 7s show which members a call has left alone.
    ParamGrid grid{{7, 7}, {7, 7}};

    EXPECT_FALSE(configured<wrNurbSurface>(poleAtHighU(), true, task)->getIsolineGrid(nullptr, grid));
    EXPECT_EQ(grid.u.spacing, 0); // two control points each way: no iso-lines
    grid = {{7, 7}, {7, 7}};
    const auto nurbs = configured<wrNurbSurface>(flatPatch(), true, task);
    EXPECT_TRUE(nurbs->getIsolineGrid(nullptr, grid));
    EXPECT_EQ(grid.u.first, 7);
    EXPECT_FALSE(nurbs->getIsolineGrid(&range, grid));
    EXPECT_EQ(grid.u.first, 0);
    // Four intervals cover the range: 2 / 4 in u and 1 / 4 in v.
    EXPECT_EQ(grid.u.spacing, 0.5);
    EXPECT_EQ(grid.v.spacing, 0.25);

    const auto wall = configured<wrCylinder>(OdGeCylinder(1, {}, kZAxis, kXAxis, {0, 1}), true, task);
    EXPECT_FALSE(wall->getIsolineGrid(nullptr, grid));
    EXPECT_EQ(grid.u.spacing, 0);
    EXPECT_EQ(grid.v.first, 0);
    EXPECT_NEAR(grid.v.spacing, kHalfPi, 1e-15);
    EXPECT_TRUE(wall->noIsolinesU());

    const auto ball = configured<wrSphere>(OdGeSphere(1, {}, kZAxis, kXAxis), true, task);
    // Three circles between the poles cut the half turn from -pi/2 to pi/2 into four parts of
    // pi/4, counted from the low pole.
    EXPECT_EQ(ball->isolineCountU(), 3);
    EXPECT_FALSE(ball->getIsolineGrid(nullptr, grid));
    EXPECT_NEAR(grid.u.first, -kHalfPi, 1e-15);
    EXPECT_NEAR(grid.u.spacing, kPi / 4, 1e-15);

    const auto flat = configured<wrPlane>(OdGePlane({}, kXAxis, kYAxis), true, task);
    EXPECT_FALSE(flat->getIsolineGrid(nullptr, grid));
    EXPECT_EQ(grid.u.spacing, 0);
    EXPECT_EQ(grid.v.spacing, 0);
}

} // namespace
} // namespace zkx::test
