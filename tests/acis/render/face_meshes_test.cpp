/*
 * Meshes the faces of small SAT bodies and checks the welded result for gaps, volume, area or
 * triangle count. The text goes through meshed, which loads it into a brep, draws the record of
 * each face into one RecordedGeometry and welds that. Faces that do not meet along a common edge
 * therefore show up as a mesh that is not closed. splineTube writes the spline walls, and SatBody
 * the other surfaces.
 */
#include "acis/render/face_meshes.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

/// The meshes of the faces of a body, drawn as shells and welded.
WeldedMesh meshed(const std::string& sat, const TessellationSettings& settings = {})
{
    OdBrBrep brep;
    brep.setFromSat(sat);
    RecordedGeometry drawn;
    mesh::buildFaceMeshes(brep, settings, [&](FaceMeshRecord&& record) { drawFreshMesh(record, drawn); });
    return WeldedMesh(drawn);
}

/// The wall of `capped` as a rational spline whose u runs round the axis from the angle 0.
std::string splineTube(bool counterClockwise, const char* sense, double topRadius = 1)
{
    // Nine control points make four quadratic quarter circles, with weight 1 on the axes and
    // sqrt(0.5) at the corners of the square. Halfway through the first quarter x is (0.25 +
    // 0.3536) / (0.5 + 0.3536) = 0.7071, a point of the unit circle.
    const OdGePoint2d square[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    std::string net;
    // A topRadius of 0 puts all nine points of the upper row at (0, 0, 2), so that side collapses
    // to a point and is declared "high" below.
    for (const auto& [z, radius] : {std::pair(0, 1.0), std::pair(2, topRadius)})
        for (int i = 0; i < 9; ++i)
            net += fmt::format("{} {} {} {} ", square[i].x * radius,
                               square[i].y * (counterClockwise ? radius : -radius), z, i % 2 ? std::sqrt(0.5) : 1);
    return fmt::format("spline-surface $-1 {} {{ exactsur nurbs 2 1 both closed open none {} 5 2 "
                       "0 2 1 2 2 2 3 2 4 2 0 1 1 1 {} 0 0 0 0 0 0 0 F 1 F 0 F 1 F 0 }} I I I I",
                       sense, topRadius == 0 ? "high" : "none", net);
}

TEST(FaceMeshes, SolidsAreClosedAndHaveTheirVolumes)
{
    const struct {
        const char* name;
        SatBody body;
        double volume; ///< Of the solid itself: the mesh lies within the chords of its edges and cells.
    } cases[] = {
        {"box", plate(2, 3, 4), 24},
        {"cylinder", cylinder(), 2 * kPi},
        {"slit cylinder", capped(SatBody::cone({}, kXAxis), false, true), 2 * kPi},
        {"sphere", SatBody().face(SatBody::sphere(1)), 4 * kPi / 3},
        {"torus", SatBody().face(SatBody::torus(3, 1)), 2 * kPi * kPi * 3},
        {"cone", pointedCone(), 2 * kPi / 3},
        {"conical pit", pointedCone(2, -1), 2 * kPi / 3},
        {"plate with a hole", plate(10, 10, 2, {{5, 5}}, 2), 200 - 8 * kPi},
        {"spline tube", capped(splineTube(true, "forward")), 2 * kPi},
        {"spline tube turned round", capped(splineTube(false, "forward")), 2 * kPi},
    };
    for (const auto& [name, body, volume] : cases) {
        SCOPED_TRACE(name);
        const WeldedMesh mesh = meshed(body.text());
        ASSERT_TRUE(mesh.isClosed());
        EXPECT_NEAR(mesh.volume() / volume, 1, 0.04);
    }
}

TEST(FaceMeshes, ASphereCutByAnyCircleOrOctantIsClosed)
{
    for (int tilt = 0; tilt <= 180; tilt += 60) {
        for (int spin : {0, 30, 90, 180}) {
            // The pole swings in the xz plane, so the y axis stays at right angles to it and can
            // be spun about it as the start direction. At tilts 0 and 180 the z corner of the
            // octant falls on a pole of the sphere.
            const OdGeVector3d pole = kZAxis.rotatedBy(toRadians(tilt), kYAxis);
            const std::string sphere = SatBody::sphere(1, pole, kYAxis.rotatedBy(toRadians(spin), pole));
            SCOPED_TRACE(sphere);
            SatBody caps;
            const SatBody::Use rim = caps.circle({}, kYAxis);
            EXPECT_TRUE(meshed(caps.face(sphere, {{rim}}).face(sphere, {{-rim}}).text()).isClosed());

            SatBody octant;
            const OdGePoint3d x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
            const auto xy = octant.arc({}, kZAxis, x, y), yz = octant.arc({}, kXAxis, y, z),
                       zx = octant.arc({}, kYAxis, z, x);
            // The second face takes the same edges reversed and in the opposite order, so it
            // covers the rest of the sphere. The octant has 4 pi / 8 = pi / 2; the rest has 7 pi /
            // 2 and would give a ratio near 7.
            const WeldedMesh mesh = meshed(octant.face(sphere, {{xy, yz, zx}}).face(sphere, {{-zx, -yz, -xy}}).text());
            ASSERT_TRUE(mesh.isClosed());
            EXPECT_NEAR(mesh.shellAreas[0] / (kPi / 2), 0.99, 0.015);
        }
    }
}

TEST(FaceMeshes, ASplineClosesAtItsPoleWithOrWithoutASlit)
{
    const OdGePoint3d apex{0, 0, 2};
    for (const OdGeVector3d& start : {kXAxis, kYAxis}) {
        for (bool hasSlit : {false, true}) {
            SCOPED_TRACE(fmt::format("slit {} at {}", hasSlit, start.x));
            SatBody body;
            const auto rim = body.circle({}, start), up = body.line(toPoint3d(start), apex);
            // An edge without a curve, from the apex to itself, stands for the collapsed side.
            // With a slit it links the two passes along `up` in one loop; without one it is a loop
            // of its own.
            const auto tip = body.edge({}, apex, apex);
            body.face(splineTube(true, "forward", 0), hasSlit ? std::vector<SatBody::Loop>{{rim, up, tip, -up}}
                                                              : std::vector<SatBody::Loop>{{rim}, {tip}});
            const WeldedMesh mesh = meshed(body.face(SatBody::plane({}, -kZAxis), {{-rim}}).text());
            ASSERT_TRUE(mesh.isClosed());
            EXPECT_NEAR(mesh.volume() / (kTwoPi / 3), 0.97, 0.02);
        }
    }
}

TEST(FaceMeshes, AHoleWithinOneCellStaysOpen)
{
    const OdGeCylinder wall(1, {}, kZAxis, kXAxis);
    const auto at = [&](double z, double degrees) { return wall.evalPoint({z, toRadians(degrees)}); };
    SatBody body;
    const SatBody::Loop window{
        body.line(at(0.5, 5), at(1.5, 5)), body.arc({0, 0, 1.5}, kZAxis, at(1.5, 5), at(1.5, 10)),
        body.line(at(1.5, 10), at(0.5, 10)), body.arc({0, 0, 0.5}, -kZAxis, at(0.5, 10), at(0.5, 5))};
    body.face(SatBody::cone({}, kXAxis), {{body.circle({}, kXAxis)}, {-body.circle({0, 0, 2}, kXAxis)}, window});
    // The window is 1 high and 5 degrees wide on a radius of 1, which takes about 0.087 off the
    // wall. A mesh that ignored it would miss by more than 40 times the tolerance.
    EXPECT_NEAR(meshed(body.text()).area, meshed(cylinder().text()).shellAreas[0] - toRadians(5), 2e-3);
}

TEST(FaceMeshes, AFlatFaceNeedsAGridOnlyForAChordTolerance)
{
    TessellationSettings fine;
    fine.chordTolerance = 0.5;
    const std::size_t coarse = meshed(plate(2, 3, 4).text()).triangles.size();
    const WeldedMesh gridded = meshed(plate(2, 3, 4).text(), fine);
    EXPECT_EQ(coarse, 12u);
    EXPECT_GT(gridded.triangles.size(), coarse);
    EXPECT_TRUE(gridded.isClosed());
    // Grid points on a plane bring no chord error, so the volume is held to 1e-9 and not to a few
    // percent.
    EXPECT_NEAR(gridded.volume(), 24, 1e-9);
}

} // namespace
} // namespace zkx::test
