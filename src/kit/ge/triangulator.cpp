#include "kit/ge/triangulator.h"

#include "kit/base/error.h"
#include "kit/ge/delaunay_mesh.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace zkx {
namespace {

using Site = DelaunayMesh::Site;

/// Empty when the points span nothing, or more than a double can hold.
std::vector<Site> toLattice(std::span<const OdGePoint2d> points)
{
    OdGePoint2d low = points.front(), high = low;
    for (const OdGePoint2d& point : points) {
        if (!point.isFinite())
            return {};
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const double extent = std::max(high.x - low.x, high.y - low.y);
    const double scale = std::isnormal(extent) ? std::ldexp(1.0, DelaunayMesh::kBits - 1 - std::ilogb(extent)) : 0;
    if (!std::isnormal(scale))
        return {};
    std::vector<Site> sites;
    sites.reserve(points.size() + 3);
    for (const OdGePoint2d& point : points)
        sites.push_back({std::int64_t((point.x - low.x) * scale), std::int64_t((point.y - low.y) * scale)});
    return sites;
}

/// The top 24 bits of a coordinate, with a gap after each.
std::uint64_t spreadBits(std::int64_t coordinate)
{
    auto bits = static_cast<std::uint64_t>(coordinate) >> (DelaunayMesh::kBits - 24);
    bits = (bits | bits << 16) & 0x0000FFFF0000FFFF;
    bits = (bits | bits << 8) & 0x00FF00FF00FF00FF;
    bits = (bits | bits << 4) & 0x0F0F0F0F0F0F0F0F;
    bits = (bits | bits << 2) & 0x3333333333333333;
    return (bits | bits << 1) & 0x5555555555555555;
}

/// Random rounds, each four times the size of the one before, keep the flips few; within a round, the order of a
/// space-filling curve keeps the walks short.
std::vector<std::pair<std::uint64_t, std::uint32_t>> insertionOrder(const std::vector<Site>& sites)
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    order.reserve(sites.size());
    std::uint64_t chance = 1;
    for (std::uint32_t i = 0; i < sites.size(); ++i) {
        chance = chance * 6364136223846793005 + 1442695040888963407;
        const std::uint64_t round = 32 - std::countl_zero(chance) / 2;
        order.emplace_back(round << 56 | spreadBits(sites[i].x) << 1 | spreadBits(sites[i].y), i);
    }
    std::sort(order.begin(), order.end());
    return order;
}

double twiceArea(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c)
{
    return (b - a).crossProduct(c - a);
}

/// Splits a counter-clockwise quadrilateral so that the smaller half is as large as it can be, which leaves no flat
/// triangle where three corners are collinear. False when neither diagonal lies inside.
bool splitQuadrilateral(std::span<const OdGePoint2d> p, std::vector<OdGeTriangle>& triangles)
{
    const double from0 = std::min(twiceArea(p[0], p[1], p[2]), twiceArea(p[0], p[2], p[3]));
    const double from1 = std::min(twiceArea(p[1], p[2], p[3]), twiceArea(p[1], p[3], p[0]));
    if (!(from0 > 0 || from1 > 0))
        return false;
    const bool comparable = std::min(from0, from1) > std::max(from0, from1) / 2;
    if (comparable ? (p[2] - p[0]).lengthSqrd() <= (p[3] - p[1]).lengthSqrd() : from0 > from1)
        triangles.insert(triangles.end(), {{0, 1, 2}, {0, 2, 3}});
    else
        triangles.insert(triangles.end(), {{1, 2, 3}, {1, 3, 0}});
    return true;
}

} // namespace

std::vector<OdGeTriangle> triangulate(std::span<const OdGePoint2d> points, std::span<const OdGeContour> contours)
{
    std::vector<Site> sites = points.size() < 3 ? std::vector<Site>() : toLattice(points);
    if (sites.empty())
        return {};
    const auto order = insertionOrder(sites);
    DelaunayMesh mesh(std::move(sites));
    std::vector<std::uint32_t> siteOf(points.size());
    for (const auto& [key, point] : order)
        siteOf[point] = mesh.insertSite(point);

    for (const OdGeContour& contour : contours) {
        if (std::any_of(contour.begin(), contour.end(), [&](std::uint32_t point) { return point >= points.size(); }))
            throwOdError(OdResult::InvalidIndex, "a contour names a point that is not there");
        for (std::size_t i = 0; i < contour.size(); ++i)
            mesh.insertBorder(siteOf[contour[i]], siteOf[contour[(i + 1) % contour.size()]]);
    }
    return mesh.insideTriangles();
}

void triangulatePolygon(std::span<const OdGePoint2d> polygon, std::vector<OdGeTriangle>& triangles)
{
    triangles.clear();
    if (polygon.size() == 3 && twiceArea(polygon[0], polygon[1], polygon[2]) > 0)
        return triangles.push_back({0, 1, 2});
    if (polygon.size() == 4 && splitQuadrilateral(polygon, triangles))
        return;
    OdGeContour contour(polygon.size());
    std::iota(contour.begin(), contour.end(), 0);
    triangles = triangulate(polygon, {&contour, 1});
}

} // namespace zkx
