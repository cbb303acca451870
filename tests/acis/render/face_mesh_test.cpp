/*
 * Draws whole bodies and checks the finished meshes by figures that do not depend on how the
 * triangles were laid: closedness, area, volume and counts. A body is either composed from
 * surfaces, curves and loops or made by altering the text of a sound model; it is then drawn into
 * recorded geometry, with one shell for a face that succeeds, and welded into one mesh.
 * Neighbouring faces are meshed separately, so a closed result shows that they agree on the points
 * of their common edges. Expected values come from the exact solids, reduced or loosened for flat
 * triangles that cut across curves. Some cases move seams, poles, tolerances or damaged records
 * about to reach the awkward positions.
 */
#include "acis/render/tess/nurb_tessellator.h"
#include "tests/acis/render/drawn_body.h"

#include <optional>

namespace zkx::test {
namespace {

SatBody hemisphere(double side)
{
    SatBody body;
    // Turning the circle's axis over reverses its direction, and with it the half of the sphere
    // that the loop encloses. The flat face uses the same edge the other way round, as a closed
    // solid requires.
    const SatBody::Use equator = body.circle({}, kXAxis, kZAxis * side);
    return body.face(SatBody::sphere(1), {{equator}}).face(SatBody::plane({}, kZAxis * -side), {{-equator}});
}

/// The wall of `capped` as a rational spline whose u runs round the axis from the angle 0.
std::string splineTube(bool counterClockwise, const char* sense, double topRadius = 1)
{
    // Nine control points on a square describe a full circle as a rational curve of degree two:
    // the side midpoints have the weight 1 and the corners the square root of a half. The last
    // point repeats the first.
    const OdGePoint2d square[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    std::string net;
    for (const auto& [z, radius] : {std::pair(0, 1.0), std::pair(2, topRadius)})
        for (int i = 0; i < 9; ++i)
            net += fmt::format("{} {} {} {} ", square[i].x * radius,
                               square[i].y * (counterClockwise ? radius : -radius), z, i % 2 ? std::sqrt(0.5) : 1);
    // The knots of u go from 0 to 4, one unit for each quarter turn, and v goes from 0 to 1 over
    // the height. A top radius of 0 shrinks the upper side to a point, which the record must
    // declare as a singularity.
    return fmt::format("spline-surface $-1 {} {{ exactsur nurbs 2 1 both closed open none {} 5 2 "
                       "0 2 1 2 2 2 3 2 4 2 0 1 1 1 {} 0 0 0 0 0 0 0 F 1 F 0 F 1 F 0 }} I I I I",
                       sense, topRadius == 0 ? "high" : "none", net);
}

TEST(FaceMesh, SolidsAreClosedAndHaveTheirFigures)
{
    // The area of a regular polygon of 40 corners in the unit circle, 40 / 2 * sin(2 pi / 40),
    // about 3.1287. The meshes reach this area rather than pi.
    const double polygon40 = 20 * std::sin(kTwoPi / 40);
    // The counts can be checked by hand. The cylinder has two rings of 40 points, 80 wall
    // triangles and twice 38 for the caps, 156 together. A closed mesh without a hole has 2V - 4
    // triangles, as the sphere's 2 * 266 - 4 = 528, and one with a single hole through it has 2V,
    // as the torus and the drilled plates do. The drilled plate loses a prism of radius 2 and
    // height 2, which is 8 times the polygon's area.
    const struct {
        const char* name;
        SatBody body;
        std::size_t triangles, vertices;
        double volume;
    } cases[] = {
        {"box", plate(2, 3, 4), 12, 8, 24},
        {"cylinder", cylinder(), 156, 80, 2 * polygon40},
        {"slit cylinder", capped(SatBody::cone({}, kXAxis), false, true), 156, 80, 2 * polygon40},
        {"slit on the seam", capped(SatBody::cone({}, -kXAxis), false, true), 156, 80, 2 * polygon40},
        {"sphere", SatBody().face(SatBody::sphere(1)), 528, 266, 4.070552},
        {"torus", SatBody().face(SatBody::torus(3, 1)), 1152, 576, 57.877026},
        {"cone", pointedCone(), 78, 41, 2.085793},
        {"cone pointing down", pointedCone(-2), 78, 41, 2.085793},
        {"conical pit", pointedCone(2, -1), 78, 41, 2.085793},
        {"elliptical pit", pointedCone(-2, -1, 0.5), 78, 41, 2.085793 / 2},
        {"inward hole", plate(10, 10, 2, {{5, 5}}, 2), 176, 88, 200 - 8 * polygon40},
        {"reversed hole", plate(10, 10, 2, {{5, 5}}, 2, true), 176, 88, 200 - 8 * polygon40},
        {"apple", SatBody().face(SatBody::torus(1, 2)), 720, 362, 83.234161},
        {"apple cavity", SatBody().face(SatBody::torus(1, -2)), 720, 362, 83.234161},
        {"lemon", SatBody().face(SatBody::torus(-1, 2)), 336, 170, 6.064793},
        {"lemon cavity", SatBody().face(SatBody::torus(-1, -2)), 336, 170, 6.064793},
    };
    for (const auto& [name, body, triangles, vertices, volume] : cases) {
        SCOPED_TRACE(name);
        const WeldedMesh mesh(body);
        // Comes first because the volume of a mesh is a meaningful figure only when its surface is
        // closed.
        ASSERT_TRUE(mesh.isClosed());
        EXPECT_EQ(mesh.triangles.size(), triangles);
        EXPECT_EQ(mesh.points.size(), vertices);
        EXPECT_NEAR(mesh.volume(), volume, 2e-6);
    }
}

TEST(FaceMesh, TheFacesRoundAVertexMeetOnItWhereTheirEdgesEndApartFromIt)
{
    // The three edges of the corner pass by its vertex, as a tolerant vertex allows, and each ends at the point of
    // its line nearest the vertex: three points, of which each face would otherwise take its own. With a chord
    // tolerance the planes are meshed along a grid, and the farther vertex lies cells away from where its edges end.
    const struct {
        OdGePoint3d vertex;
        double chordTolerance;
    } cases[] = {{{2.01, 3.005, 3.99}, 0}, {{2.01, 3.005, 3.99}, 0.3}, {{2.2, 3.15, 3.8}, 0.2}};
    for (const auto& [vertex, chordTolerance] : cases) {
        SCOPED_TRACE(SatBody::xyz(vertex) + " at " + std::to_string(chordTolerance));
        // Moves the vertex alone. The lines of its three edges keep their place, which opens the
        // gap between the vertex and the ends of the edges.
        DrawnBody body(replaced(plate(2, 3, 4).text(), "point $-1 2 3 4 ", "point $-1 " + SatBody::xyz(vertex) + " "));
        body.settings.chordTolerance = chordTolerance;
        const WeldedMesh mesh(body.draw(kDrawShadedFaces));
        EXPECT_TRUE(mesh.isClosed());
        // Exactly one welded point may lie at the vertex: none would mean that the faces met
        // elsewhere, and the closedness above rules out a face that kept its own corner.
        EXPECT_EQ(std::ranges::count_if(mesh.points, [&](const OdGePoint3d& p) { return p.isEqualTo(vertex); }), 1);
        EXPECT_NEAR(mesh.volume(), 24, 0.2);
    }
}

TEST(FaceMesh, TheSenseOfItsLoopChoosesTheHalfOfASphere)
{
    for (double side : {1, -1}) {
        const WeldedMesh mesh(hemisphere(side));
        EXPECT_TRUE(mesh.isClosed());
        // The flat face on 40 rim points takes 38 triangles, and the curved half takes the other
        // 280.
        EXPECT_EQ(mesh.triangles.size(), 280u + 38);
        for (const OdGePoint3d& point : mesh.points)
            EXPECT_GE(point.z * side, -1e-9);
    }
}

/// The axes of a sphere in many positions, so that fixed loops cross, touch and follow its seam and meet its poles.
std::vector<std::string> turnedSpheres()
{
    std::vector<std::string> spheres;
    for (int tilt = 0; tilt <= 180; tilt += 30) {
        for (int swing : {0, 45, 90, 200}) {
            // The pole is first tilted about y and then swung about z. The direction across is y
            // with the same swing, so it stays perpendicular to the pole at every tilt, even where
            // the pole is vertical.
            const OdGeVector3d pole = kZAxis.rotatedBy(toRadians(tilt), kYAxis).rotatedBy(toRadians(swing), kZAxis);
            const OdGeVector3d across = kYAxis.rotatedBy(toRadians(swing), kZAxis);
            // Seven tilts, four swings and five spins make 140 positions.
            for (int spin : {0, 30, 90, 180, 270})
                spheres.push_back(SatBody::sphere(1, pole, across.rotatedBy(toRadians(spin), pole)));
        }
    }
    return spheres;
}

void expectPartOfSphere(const SatBody& body, double share)
{
    const WeldedMesh mesh(body);
    ASSERT_TRUE(mesh.isClosed());
    // Flat triangles lose a little area, so the ratio is expected just below 1, between 0.975 and
    // 1.005. The face that covers the given share has to be added to the body first.
    EXPECT_NEAR(mesh.shellAreas[0] / (4 * kPi * share), 0.99, 0.015);
    EXPECT_NEAR(mesh.shellAreas[1] / (4 * kPi * (1 - share)), 0.99, 0.015);
}

TEST(FaceMesh, TwoPartsOfASphereFitWhereverItsSeamAndPolesLie)
{
    for (const std::string& sphere : turnedSpheres()) {
        SCOPED_TRACE(sphere);
        for (double height : {0.0, 0.5}) {
            SatBody caps;
            const SatBody::Use rim = caps.circle({0, 0, height}, kYAxis * std::sqrt(1 - height * height));
            // A cap's share of the sphere is its height over the diameter: a rim at 0.5 leaves (1
            // - 0.5) / 2, a quarter. The rim's radius there is the square root of 0.75.
            expectPartOfSphere(caps.face(sphere, {{rim}}).face(sphere, {{-rim}}), (1 - height) / 2);
        }
        SatBody octant;
        const OdGePoint3d x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
        const auto xy = octant.arc({}, kZAxis, x, y), yz = octant.arc({}, kXAxis, y, z),
                   zx = octant.arc({}, kYAxis, z, x);
        // The three quarter arcs enclose one eighth of the sphere. The rest uses them in reverse
        // order and reversed direction, so that its loop still joins end to end.
        expectPartOfSphere(octant.face(sphere, {{xy, yz, zx}}).face(sphere, {{-zx, -yz, -xy}}), 0.125);
    }
}

TEST(FaceMesh, APatchOfATorusAndTheRestFitWhereverTheSeamsLie)
{
    const OdGeTorus torus(3, 1, {}, kZAxis, kXAxis);
    for (double u : {0.0, kHalfPi, 2.5, kPi}) {
        for (double v : {0.0, kHalfPi, 2.5, kPi}) {
            SCOPED_TRACE(fmt::format("{} {}", u, v));
            SatBody body;
            // Here u is the angle round the tube and v the angle round the axis. A parallel keeps
            // u fixed and is a circle about z at the height sin(u).
            const auto parallel = [&](double at) {
                return body.arc({0, 0, std::sin(at)}, kZAxis, torus.evalPoint({at, v}),
                                torus.evalPoint({at, v + kHalfPi}));
            };
            // A meridian keeps v fixed: a unit circle about a point 3 from the axis, whose normal
            // is chosen so that u grows along the arc.
            const auto meridian = [&](double at) {
                const OdGeVector3d out = kXAxis.rotatedBy(at, kZAxis);
                return body.arc(toPoint3d(out * 3), out.crossProduct(kZAxis), torus.evalPoint({u, at}),
                                torus.evalPoint({u + kHalfPi, at}));
            };
            // Walks round the patch: along v at the lower u, up at the far v, back along v, and
            // down at the near v. The second face takes the reversed loop and so covers the rest
            // of the torus.
            const auto a = parallel(u), b = meridian(v + kHalfPi), c = -parallel(u + kHalfPi), d = -meridian(v);
            const WeldedMesh mesh(
                body.face(SatBody::torus(3, 1), {{a, b, c, d}}).face(SatBody::torus(3, 1), {{-d, -c, -b, -a}}));
            ASSERT_TRUE(mesh.isClosed());
            // The exact area is the integral of 3 + cos(u) over a quarter turn of the tube, times
            // a quarter turn about the axis. At u = 0 that is pi/2 * (3pi/2 + 1), about 8.97,
            // while the whole torus has 12 pi squared.
            EXPECT_NEAR(mesh.shellAreas[0] / (kHalfPi * (3 * kHalfPi + std::cos(u) - std::sin(u))), 0.995, 0.01);
            EXPECT_NEAR(mesh.area / (12 * kPi * kPi), 0.995, 0.01);
        }
    }
}

TEST(FaceMesh, AWallThatNarrowsToAPointOnItsSeamIsDrawn)
{
    // Each reference direction turns the wall's seam to another place relative to the point (1, 0,
    // 0), where the wall has no height.
    for (const OdGeVector3d& reference : {kXAxis, -kXAxis, kYAxis}) {
        SatBody wedge;
        const OdGeVector3d slope = OdGeVector3d{1, 0, 1}.normal();
        // The cut is the plane z = 1 - x. It meets the base circle at (1, 0, 0) and rises to 2 on
        // the far side, and within the cylinder it is an ellipse with half axes of sqrt(2) and 1.
        const auto base = wedge.circle({}, kXAxis), cut = wedge.circle({0, 0, 1}, {1, 0, -1}, slope, std::sqrt(0.5));
        wedge.face(SatBody::cone({}, reference), {{base}, {-cut}});
        const WeldedMesh mesh(
            wedge.face(SatBody::plane({}, -kZAxis), {{-base}}).face(SatBody::plane({0, 0, 1}, slope), {{cut}}));
        ASSERT_TRUE(mesh.isClosed());
        // The mesh lies within the wedge, and the wall's grid of 15 degrees loses no more than the prism on its chords.
        EXPECT_LT(mesh.volume(), kPi);
        // The mean height of the wedge is 1, so its exact volume is pi. The lower bound is the
        // area of a polygon with 24 corners, 12 * sin(pi / 12), about 3.106.
        EXPECT_GT(mesh.volume(), 12 * std::sin(kPi / 12));
    }
}

TEST(FaceMesh, AHoleWithinOneCellStaysOpen)
{
    const OdGeCylinder wall(1, {}, kZAxis, kXAxis);
    const auto at = [&](double z, double degrees) { return wall.evalPoint({z, toRadians(degrees)}); };
    SatBody body;
    // The window spans five degrees and a height of 1, so no grid line of the wall needs to pass
    // through it.
    const SatBody::Loop window{
        body.line(at(0.5, 5), at(1.5, 5)), body.arc({0, 0, 1.5}, kZAxis, at(1.5, 5), at(1.5, 10)),
        body.line(at(1.5, 10), at(0.5, 10)), body.arc({0, 0, 0.5}, -kZAxis, at(0.5, 10), at(0.5, 5))};
    body.face(SatBody::cone({}, kXAxis), {{body.circle({}, kXAxis)}, {-body.circle({0, 0, 2}, kXAxis)}, window});
    // On a radius of 1 the window's area is toRadians(5), about 0.087. The tolerance is far
    // smaller, so a window that was filled in would show.
    EXPECT_NEAR(WeldedMesh(body).area, WeldedMesh(cylinder()).shellAreas[0] - toRadians(5), 2e-3);
}

TEST(FaceMesh, AClosedSplineIsMeshedInEitherSense)
{
    for (const SatBody& body :
         {capped(splineTube(true, "forward")), capped(splineTube(false, "reversed")),
          capped(splineTube(false, "forward"), true), capped(splineTube(true, "forward"), false, true)}) {
        const WeldedMesh mesh(body);
        ASSERT_TRUE(mesh.isClosed());
        // The exact volume for radius 1 and height 2 is 2 pi. The chords of the mesh take off a
        // few percent.
        EXPECT_NEAR(mesh.volume() / kTwoPi, 0.97, 0.02);
    }
}

TEST(FaceMesh, AWallWhoseSenseContradictsItsLoopsIsLeftOutAndTheRestDrawn)
{
    // Its surface turns inward while the face says outward: its loops lead out of the sides of its domain.
    const RecordedGeometry drawn = DrawnBody(capped(splineTube(false, "forward")).text()).draw(kDrawShadedFaces);
    // The two caps remain; the wall would have been the third shell.
    EXPECT_EQ(drawn.counts.at("shell"), 2);
}

TEST(FaceMesh, ASplineClosesAtItsPoleWithOrWithoutASlit)
{
    const OdGePoint3d apex{0, 0, 2};
    // The spline's own seam runs from (1, 0, 0), so the first start puts the rim's vertex and the
    // slit on the seam, and the second puts them a quarter turn away.
    for (const OdGeVector3d& start : {kXAxis, kYAxis}) {
        for (bool hasSlit : {false, true}) {
            SatBody body;
            const auto rim = body.circle({}, start), up = body.line(toPoint3d(start), apex);
            // An edge without a curve, from the apex to itself, stands for the collapsed upper
            // side of the spline.
            const auto tip = body.edge({}, apex, apex);
            // With the slit one loop goes up to the tip and back down the same line. Without it
            // the rim and the tip are two loops of their own.
            body.face(splineTube(true, "forward", 0), hasSlit ? std::vector<SatBody::Loop>{{rim, up, tip, -up}}
                                                              : std::vector<SatBody::Loop>{{rim}, {tip}});
            const WeldedMesh mesh(body.face(SatBody::plane({}, -kZAxis), {{-rim}}));
            ASSERT_TRUE(mesh.isClosed());
            // The body is a cone of radius 1 and height 2, whose exact volume is 2 pi / 3.
            EXPECT_NEAR(mesh.volume() / (kTwoPi / 3), 0.97, 0.02);
        }
    }
}

TEST(FaceMesh, ParameterCurvesTellApartTwoSidesOfASplineThatAlmostMeet)
{
    // The spline is declared open, and a control point at the foot of its seam is shifted by
    // 0.0001, so the sides at u = 0 and u = 4 are too close to be told apart by position alone.
    const std::string gaping =
        replaced(replaced(splineTube(true, "forward"), "closed", "open"), "1 0 0 1 ", "1 0.0001 0 1 ");
    const auto along = [](SatBody::Use use, double endParam, const char* ends) {
        use.pcurve = fmt::format("pcurve $-1 0 forward {{ exppc nubs 1 open 2 0 1 {} 1 {} 0 "
                                 "spline forward {{ ref 0 }} I I I I }} 0 0",
                                 endParam, ends);
        return use;
    };
    SatBody body;
    const auto lower = body.circle({}, kXAxis), upper = body.circle({0, 0, 2}, kXAxis),
               up = body.line({1, 0, 0}, {1, 0, 2});
    // The line between the rims is used twice, at u = 4 going up and at u = 0 coming down, and its
    // parameter curves say which is which. They are given in the direction of the edge, even for a
    // reversed use: the last one still runs from v = 0 to 1.
    body.face(gaping, {{along(lower, kTwoPi, "0 0 4 0"), along(up, 2, "4 0 4 1"), along(-upper, kTwoPi, "0 1 4 1"),
                        along(-up, 2, "0 0 0 1")}});
    // The exact wall has 2 pi * 2 = 4 pi. Taking the wrong side for either use would leave little
    // or none of it.
    EXPECT_NEAR(WeldedMesh(body).area / (4 * kPi), 1, 0.02);
}

TEST(FaceMesh, ASplinePatchFollowsItsKnots)
{
    SatBody body;
    // The corners alternate between the heights 0 and 1, so the patch is a saddle although its
    // four sides are straight.
    const std::vector<OdGePoint3d> corners{{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}};
    SatBody::Loop loop;
    for (int i = 0; i < 4; ++i) {
        const OdGePoint3d &from = corners[i], &to = corners[(i + 1) % 4];
        loop.push_back(body.edge(fmt::format("intcurve-curve $-1 forward {{ exactcur nubs 1 open 2 0 1 1 1 {} {} 0 "
                                             "null_surface null_surface nullbs nullbs I I 0 0 0 I I }} I I",
                                             SatBody::xyz(from), SatBody::xyz(to)),
                                 from, to));
    }
    const WeldedMesh mesh(body.face("spline-surface $-1 forward { exactsur nubs 1 1 open open none none 2 2 0 1 1 1 "
                                    "0 1 1 1 0 0 0 1 0 1 0 1 1 1 1 0 0 0 0 0 0 0 0 F 1 F 0 F 1 F 0 } I I I I",
                                    {loop}));
    // A patch with V points, B of them on its boundary, has 2V - 2 - B triangles. Here 48 - 2 - 20
    // = 26, which means 20 points on the boundary and 4 inside.
    EXPECT_EQ(mesh.points.size(), 24u);
    EXPECT_EQ(mesh.triangles.size(), 26u);

    // A knot too near the one before it is dropped, as 0.1 is here. At the end of the range the
    // last knot has to stay, so in the next list 1 gives way to 1.05, while the shortest span is
    // still reported as 1 and not as 1.05.
    EXPECT_EQ(mergeKnotSpans({0, 0, 0.1, 1, 2, 2}).breakpoints, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(mergeKnotSpans({0, 1, 1.05}).breakpoints, (std::vector<double>{0, 1.05}));
    EXPECT_EQ(mergeKnotSpans({0, 1, 1.05}).shortestSpan, 1);
}

TEST(FaceMesh, AChordToleranceGridsPlanesTooAndKeepsTheMeshClosed)
{
    DrawnBody body(plate(10, 10, 2, {{5, 5}}, 2).text());
    body.settings.chordTolerance = 1;
    const WeldedMesh mesh(body.draw(kDrawShadedFaces));
    EXPECT_TRUE(mesh.isClosed());
    // Without a chord tolerance the same plate takes 176 triangles, so a count above 1000 shows
    // that the flat faces were gridded as well.
    EXPECT_GT(mesh.triangles.size(), 1000u);
    EXPECT_NEAR(mesh.volume(), 200 - 8 * kPi, 0.3);
}

TEST(FaceMesh, EveryToleranceGivesEveryFaceAClosedMeshOfBoundedSize)
{
    // However finely the settings ask, every face is drawn, and in few enough triangles that the mesh and the work of
    // making it keep well within the module's 100 MiB: a triangle costs a few hundred bytes on its way to the host.
    constexpr std::size_t kMostTriangles = 1 << 17;
    const struct Settings {
        double chord, angle;
        // Holds the largest value of its 16-bit type in the finest case, and 2 where a case does
        // not name it.
        std::uint16_t subdivisions = 2;
    } fine{1e-7, 0, 65535}, none{0, 0};
    const struct {
        const char* name;
        SatBody body;
        std::vector<Settings> settings;
        /// Where the coordinates are too large to weld the mesh at the test's fixed grid, its area tells instead.
        std::optional<double> area = {};
    } cases[] = {
        // 1e-12 is below the least tolerance that counts, and leaves the cone without any, as 0 does.
        // Steps below the least that counts, steps of a whole turn or longer than the face, a chord too large for
        // the radius, and a negative angle, which counts as none.
        {"pointed cone",
         pointedCone(),
         {{1, 0},
          {1e-1, 0},
          {1e-3, 0},
          {1e-5, 0},
          {1e-7, 0},
          {1.2e-10, 0},
          {1e-12, 0},
          none,
          {0, 1e-4},
          {0, 359},
          {3, 0},
          {1e-3, -15},
          {1e6, 0}}},
        {"cylinder", cylinder(), {fine, none, {1.2e-10, 0}, {1e6, 0}}},
        {"sphere",
         SatBody().face(SatBody::sphere(1)),
         {fine, none, {0, 90}, {0, 120}, {0, 179}, {0, 180}, {1.2e-10, 0}}},
        {"torus", SatBody().face(SatBody::torus(3, 1)), {fine, none, {0, 360}, {5, 0}}},
        {"large torus",
         SatBody().face(SatBody::torus(6000, 4000)),
         {fine, {1e-7, 0}, {3e-7, 0}},
         4 * kPi * kPi * 6000 * 4000},
        {"apple", SatBody().face(SatBody::torus(1, 2)), {fine, none}},
        {"spline tube", capped(splineTube(true, "forward")), {fine, none}},
        {"box", plate(2, 3, 4), {fine, none}},
    };
    for (const auto& [name, body, settings, area] : cases) {
        for (const auto& [chord, angle, subdivisions] : settings) {
            SCOPED_TRACE(fmt::format("{} at {} and {} degrees, {} subdivisions", name, chord, angle, subdivisions));
            DrawnBody drawn(body.text());
            drawn.settings.chordTolerance = chord;
            drawn.settings.angleTolerance = angle;
            drawn.settings.nurbsSubdivisions = subdivisions;
            const RecordedGeometry geometry = drawn.draw(kDrawShadedFaces);
            // One shell for each face: a face dropped for being too costly would keep the triangle
            // count low but fail here.
            EXPECT_EQ(geometry.shells.size(), body.faceCount());
            std::size_t triangles = 0;
            for (const RecordedGeometry::Shell& shell : geometry.shells)
                triangles += shell.triangles.size();
            EXPECT_LE(triangles, kMostTriangles);
            if (area)
                EXPECT_NEAR(WeldedMesh(geometry).area, *area, *area * 1e-3);
            else
                EXPECT_TRUE(WeldedMesh(geometry).isClosed());
        }
    }
}

TEST(FaceMesh, TrianglesRunClockwiseInTheParametersAndShowOnlyRealEdges)
{
    const RecordedGeometry drawn = DrawnBody(cylinder().text()).draw(kDrawShadedFaces);
    const auto count = [&](std::size_t shell, OdGiVisibility visibility) {
        return std::count(drawn.shells[shell].visibilities.begin(), drawn.shells[shell].visibilities.end(), visibility);
    };
    // Each of the 80 wall triangles has one side on a rim, and those are the edges to be shown.
    EXPECT_EQ(count(0, OdGiVisibility::Visible), 80);
    EXPECT_EQ(count(0, OdGiVisibility::Silhouette), 78); // each ruling from both sides, but for the seam
    // The 38 triangles of the cap have 114 sides. The 40 on the rim are visible, and the other 74
    // are 37 inner diagonals seen from both sides, none of which may show.
    EXPECT_EQ(count(2, OdGiVisibility::Visible), 40);
    EXPECT_EQ(count(2, OdGiVisibility::Silhouette), 0);

    const auto& [a, b, c] = drawn.shells[2].triangles[0];
    // The cap's normal points up while its triangle runs clockwise seen from above, so the winding
    // is the opposite of what the normal alone would suggest.
    EXPECT_LT((b - a).crossProduct(c - a).z, 0);
    EXPECT_GT(drawn.shells[2].normals[0].z, 0);
}

TEST(FaceMesh, DamageCostsOnlyTheFacesThatItTouches)
{
    const std::string sound = plate(10, 10, 2, {{5, 5}}, 2).text();
    // The drilled plate has seven faces, and the minimum is seven less the faces that use the
    // damaged record: three meet at a corner, two share a rim circle, and one depends on its own
    // surface or coedge.
    const struct {
        const char *from, *to;
        int fewestShells;
    } cases[] = {{"point $-1 10 10 2", "point $-1 1e300 -1e300 1e300", 4},
                 {"point $-1 10 10 2", "point $-1 nan inf 2", 4},
                 {"point $-1 10 10 2", "lump $-1 $-1 $-1 $-1", 4},
                 {"ellipse-curve $-1 5 5 0 0 0 1 2", "ellipse-curve $-1 5 5 0 0 0 1 2e300", 5},
                 {"cone-surface", "unknown-surface", 6},
                 {"coedge $-1 $8 $10", "coedge $-1 $-1 $-1", 6},
                 {"coedge $-1 $7 $9", "coedge $-1 $9 $9", 6}};
    for (const auto& [from, to, fewestShells] : cases) {
        // Kept non-const so that the counts can be read with the index operator, which yields 0
        // when no shell was drawn and lets the comparison fail with its message.
        RecordedGeometry drawn =
            DrawnBody(replaced(sound, from, to)).draw(kDrawIsolines | kDrawEdges | kDrawShadedFaces);
        EXPECT_GE(drawn.counts["shell"], fewestShells) << to;
    }
}

} // namespace
} // namespace zkx::test
