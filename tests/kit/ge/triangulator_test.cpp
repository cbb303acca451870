/*
 * Triangulates regions with known answers and checks the number of triangles, their total area and
 * the edges they leave open. A region gathers its points and contours, then serves as the judge of
 * the triangles made from them. Where outlines cross or are random no exact result is expected,
 * and the tests check the border or the size of the output instead.
 */
#include "kit/ge/triangulator.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace zkx {
namespace {

struct Region {
    std::vector<OdGePoint2d> points;
    std::vector<OdGeContour> contours;

    // Appends new points for the whole outline, even where they coincide with earlier ones, and
    // returns the region so that calls can be chained.
    Region& add(const std::vector<OdGePoint2d>& outline)
    {
        contours.emplace_back();
        for (const OdGePoint2d& point : outline) {
            contours.back().push_back(std::uint32_t(points.size()));
            points.push_back(point);
        }
        return *this;
    }

    // Also expects each triangle to run counter-clockwise with an area above zero, so overlaps
    // cannot cancel out in the sum.
    double area(const std::vector<OdGeTriangle>& triangles) const
    {
        double sum = 0;
        for (const auto& [a, b, c] : triangles) {
            const double twice = (points[b] - points[a]).crossProduct(points[c] - points[a]);
            EXPECT_GT(twice, 0);
            sum += twice / 2;
        }
        return sum;
    }

    // An inner edge is used by two triangles and a border edge by one triangle and one contour, so
    // each count must be even. An odd count means a gap or an edge that is not on the border.
    bool isBorderOf(const std::vector<OdGeTriangle>& triangles) const
    {
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
        const auto count = [&](const auto& ring) {
            for (std::size_t i = 0; i < ring.size(); ++i)
                ++uses[std::minmax(ring[i], ring[(i + 1) % ring.size()])];
        };
        std::for_each(triangles.begin(), triangles.end(), count);
        std::for_each(contours.begin(), contours.end(), count);
        return std::all_of(uses.begin(), uses.end(), [](const auto& use) { return use.second % 2 == 0; });
    }
};

std::vector<OdGePoint2d> circle(const OdGePoint2d& center, double radius, int count, double phase = 0)
{
    std::vector<OdGePoint2d> points;
    for (int i = 0; i < count; ++i)
        points.push_back(center + OdGeVector2d::fromAngle(phase + kTwoPi * i / count) * radius);
    return points;
}

TEST(Triangulator, CoversAwkwardRegionsOnce)
{
    // An outline of n vertices takes n - 2 triangles, and a hole of m vertices adds m + 2. The
    // touching hole would give 2 + 5 = 7, but its corner lies on the outer edge, which saves one.
    const struct {
        const char* name;
        Region region;
        std::size_t triangles;
        double area;
    } cases[] = {
        {"collinear", Region().add({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}), 4, 3},
        {"clockwise and concave", Region().add({{0, 0}, {0, 3}, {3, 3}, {1, 2}, {3, 0}}), 3, 6},
        {"close vertices", Region().add({{0, 0}, {2e-10, 0}, {3, 0}, {3, 3}, {0, 3}}), 3, 9},
        {"unequal scales", Region().add({{0, 0}, {5e5, 0}, {1e6, 0}, {1e6, 1e-6}, {0, 1e-6}}), 3, 1},
        {"touching hole", Region().add({{0, 0}, {4, 0}, {4, 4}, {0, 4}}).add({{2, 0}, {3, 1}, {1, 1}}), 6, 15},
        {"slit", Region().add({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 1}}), 4, 16},
        {"not finite", Region().add({{0, 0}, {4, 0}, {4, std::nan("")}}), 0, 0},
    };
    for (const auto& [name, region, count, area] : cases) {
        const auto triangles = triangulate(region.points, region.contours);
        EXPECT_EQ(triangles.size(), count) << name;
        EXPECT_NEAR(region.area(triangles), area, 1e-9) << name;
    }
}

TEST(Triangulator, UsesEveryVertexOfAPlateWithManyHolesAndItsInnerPoints)
{
    Region plate;
    plate.add({{0, 0}, {11, 0}, {11, 11}, {0, 11}});
    for (int i = 0; i < 100; ++i)
        plate.add(circle({1.0 + i / 10, 1.0 + i % 10}, 0.25, 40));
    // These points belong to no contour. The first lies in the plate and adds two triangles; the
    // second is the centre of a hole and adds none.
    plate.points.insert(plate.points.end(), {{0.5, 0.5}, {1, 1}});
    const auto triangles = triangulate(plate.points, plate.contours);
    EXPECT_EQ(triangles.size(), 4004u + 2 * 100 - 2 + 2);
    EXPECT_NEAR(plate.area(triangles), 121 - 100 * 20 * 0.0625 * std::sin(kTwoPi / 40), 1e-9);
    EXPECT_TRUE(plate.isBorderOf(triangles));
}

TEST(Triangulator, KeepsTheBorderOfSpikyOutlinesAndOfCoarseCirclesThatCross)
{
    // A fixed seed gives the same outline on each run.
    std::mt19937 chance(7);
    Region star;
    std::vector<OdGePoint2d> spikes = circle({}, 1, 500);
    for (OdGePoint2d& spike : spikes)
        spike = lerp({}, spike, 1 + chance() % 1000);
    for (const Region& region : {star.add(spikes), Region().add(circle({}, 1, 24)).add(circle({}, 0.999, 24, 0.1))})
        EXPECT_TRUE(region.isBorderOf(triangulate(region.points, region.contours)));
}

TEST(Triangulator, EndsOnAScribble)
{
    std::mt19937 chance(7);
    std::vector<OdGePoint2d> scribble(2000);
    // With 2000 points on a 100 by 100 grid the outline crosses itself freely, so the test asks
    // just that the call returns with a bounded result.
    for (OdGePoint2d& point : scribble)
        point = {double(chance() % 100), double(chance() % 100)};
    std::vector<OdGeTriangle> triangles;
    triangulatePolygon(scribble, triangles);
    EXPECT_LT(triangles.size(), 10 * scribble.size());
}

TEST(Triangulator, SplitsAQuadrilateralAtItsFlatCorner)
{
    // Corner 1 is almost straight. Cutting from 0 to 2 would leave a sliver of area 1e-17, so the
    // diagonal must start at corner 1.
    const Region quad = Region().add({{0, 0}, {1, -1e-17}, {2, 0}, {1, 50}});
    std::vector<OdGeTriangle> triangles;
    triangulatePolygon(quad.points, triangles);
    EXPECT_EQ(triangles, (std::vector<OdGeTriangle>{{1, 2, 3}, {1, 3, 0}}));
}

} // namespace
} // namespace zkx
