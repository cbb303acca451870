#include "acis/io/defs/kit_surface.h"
#include "acis/io/records/geometry.h"
#include "acis/io/records/topology.h"
#include "tests/acis/io/save_data.h"

namespace zkx::ACIS {
namespace {

std::string polyline(std::string_view sense, std::string_view knotsAndPoints)
{
    return "intcurve-curve $-1 " + std::string(sense) + " { surfintcur nubs 1 open " + std::string(knotsAndPoints) +
           " 0 null_surface null_surface nullbs nullbs I I 0 0 0 } I I";
}

TEST(EdgeParameters, AreWorkedOutForVersionsThatStoreThem)
{
    const std::string line = "straight-curve $-1 1 0 0 2 0 0 I I";
    const std::string ellipse = "ellipse-curve $-1 0 0 0 0 0 1 2 0 0 0.5 I I";
    const char* corner = "3 1 1 2 1 3 1  0 0 0 4 0 0 4 4 0";
    const char* triangle = "4 0 1 1 1 2 1 3 1  0 0 0 4 0 0 4 4 0 0 0 0";
    const struct {
        std::string curve, sense, from, to;
        double start, end;
    } cases[] = {
        {line, "forward", "3 0 0", "7 0 0", 1, 3},
        {line, "reversed", "7 0 0", "3 0 0", -3, -1},
        {ellipse, "forward", "2 0 0", "2 0 0", 0, kTwoPi},
        {ellipse, "reversed", "0 1 0", "0 1 0", -kHalfPi, 3 * kHalfPi},
        {ellipse, "forward", "0 1 0", "0 -1 0", kHalfPi, 3 * kHalfPi},
        {polyline("forward", corner), "forward", "2 0.001 0", "4 4 0", 1.5, 3},
        {polyline("reversed", corner), "forward", "4 4 0", "2 0 0", -3, -1.5},
        {polyline("forward", triangle), "forward", "0 0 0", "0 0 0", 0, 3},
        // An edge that starts at the seam ends a period further on.
        {polyline("forward", triangle), "reversed", "0 0 0", "0 0 0", 0, 3},
        {polyline("reversed", triangle), "forward", "0 0 0", "4 0 0", 0, 2},
        {"straight-curve $-1 0 0 0 0 0 0 I I", "forward", "1 0 0", "2 0 0", 0, 1},
        {"intcurve-curve $-1 forward { own } I I", "forward", "1 0 0", "2 0 0", 0, 1},
        {"End-of-ACIS-data", "forward", "1 0 0", "2 0 0", 0, 0},
    };
    for (const auto& [curve, sense, from, to, start, end] : cases) {
        const std::string records = "edge $-1 $1 $2 $-1 $5 " + sense + " # vertex $-1 $0 $3 # vertex $-1 $0 $4 # " +
                                    "point $-1 " + from + " # point $-1 " + to + " # " + curve + " #";
        SCOPED_TRACE(records);
        const auto file = read(rewrite(sat(400, records), text(700)));
        EXPECT_NEAR(file->find<Edge>({0})->startParam, start, 1e-9);
        EXPECT_NEAR(file->find<Edge>({0})->endParam, end, 1e-9);
    }
}

TEST(Loop, TakesOnlyARingThatCloses)
{
    const auto coedge = [](int next) { return "coedge $-1 $" + std::to_string(next) + " $-1 $-1 $-1 0 $-1 $-1 # "; };
    const auto file = read(sat(106, "loop $-1 $-1 $-1 $-1 # " + coedge(2) + coedge(1) + coedge(1) + coedge(-1)));
    const auto take = [&](int first) { file->find<Loop>({0})->setCoedges(*file, *file->find<Coedge>({first})); };

    EXPECT_THAT([&] { take(3); }, throwsCode(ABException::Code::Missing));
    EXPECT_THAT([&] { take(4); }, throwsCode(ABException::Code::Missing));
    take(1);
    EXPECT_EQ(file->find<Coedge>({2})->owner.index, 0);
    EXPECT_THAT([&] { take(2); }, throwsCode(ABException::Code::Missing));
}

TEST(Curves, AnswerTheirQueries)
{
    const std::pair<OdGeVector3d, OdGeVector3d> normals[] = {
        {{1, 0, 0}, {0, 0, 1}}, {{-2, 0, 0}, {0, 0, -2}}, {{0, 0, 1}, {0, -1, 0}}};
    for (const auto& [direction, normal] : normals) {
        StraightDef line;
        line.direction = direction;
        EXPECT_EQ(line.planeNormal(), normal);
    }

    EllipseDef ellipse;
    ellipse.majorAxis = {0, 4, 0};
    ellipse.radiusRatio = 0.5;
    EXPECT_TRUE(ellipse.evalPoint(kHalfPi).isEqualTo({-2, 0, 0}));
    EXPECT_TRUE(ellipse.endPoint().isEqualTo({0, 4, 0}));

    EXPECT_THAT([] { Degenerate_curveDef().startPoint(); }, throwsCode(ABException::Code::NotImplemented));
    EXPECT_THAT([] { Null_curveDef().paramOf({}); }, throwsCode(ABException::Code::Missing));
}

std::unique_ptr<OdGeSurface> kitSurface(const std::string& record)
{
    return makeKitSurface(read(sat(400, record + " I I I I #"))->find<Surface>({0})->definition());
}

TEST(KitSurface, FollowsTheShapeOfTheDefinition)
{
    const std::string cone = "cone-surface $-1 0 0 0 0 0 1 1 0 0 ";
    const std::pair<std::string, OdGeEntityType> cases[] = {
        {cone + "1 I I 0.005 1 3 forward", OdGeEntityType::Cylinder},
        {cone + "0.5 I I 0 1 3 forward", OdGeEntityType::EllipCylinder},
        {cone + "0.9995 I I 0.6 0.8 3 forward", OdGeEntityType::Cone},
        {cone + "0.998 I I 0.6 0.8 3 forward", OdGeEntityType::EllipCone},
        {cone + "1 I I 1 0.005 3 forward", OdGeEntityType::Plane},
        {"plane-surface $-1 0 0 0 0 0 1 1 0 0 forward_v", OdGeEntityType::Plane},
        {"torus-surface $-1 0 0 0 0 0 1 5 2 1 0 0 forward_v", OdGeEntityType::Torus},
    };
    for (const auto& [record, type] : cases)
        EXPECT_EQ(kitSurface(record)->type(), type) << record;

    const auto cylinder = kitSurface(cone + "1 I I 0 1 3 reversed");
    EXPECT_EQ(dynamic_cast<OdGeCylinder&>(*cylinder).radius(), 3);
    EXPECT_FALSE(dynamic_cast<OdGeCylinder&>(*cylinder).isOuterNormal());
    EXPECT_EQ(dynamic_cast<OdGeSphere&>(*kitSurface("sphere-surface $-1 0 0 0 2 1 0 0 0 0 1 forward_v")).radius(), -2);
    EXPECT_EQ(kitSurface("spline-surface $-1 forward { exactsur nullbs 0 0 0 0 0 0 0 I I I I }"), nullptr);
}

} // namespace
} // namespace zkx::ACIS
