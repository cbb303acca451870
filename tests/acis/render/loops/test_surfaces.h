#pragma once

#include "acis/render/loops/loop_assembly.h"
#include "acis/render/tess/round_tessellators.h"
#include "acis/render/tess/ruled_tessellators.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace zkx::mesh::test {

inline constexpr double kPi = std::numbers::pi;

/// Closed in v, over [-pi, pi]; u runs along the axis from 0 to 10.
inline std::unique_ptr<wrSurface> cylinderTessellator()
{
    auto tessellator = std::make_unique<wrCylinder>(
        std::make_shared<OdGeCylinder>(1, OdGePoint3d{}, kZAxis, kXAxis, OdGeInterval(0, 10)));
    tessellator->configure({}, true);
    return tessellator;
}

/// u the latitude, with the poles on the u sides; closed in v, over [-pi, pi].
inline std::unique_ptr<wrSurface> sphereTessellator()
{
    auto tessellator = std::make_unique<wrSphere>(std::make_shared<OdGeSphere>(1, OdGePoint3d{}, kZAxis, kXAxis));
    tessellator->configure({}, true);
    return tessellator;
}

/// Closed in both, each over [-pi, pi].
inline std::unique_ptr<wrSurface> torusTessellator()
{
    auto tessellator = std::make_unique<wrTorus>(std::make_shared<OdGeTorus>(3, 1, OdGePoint3d{}, kZAxis, kXAxis));
    tessellator->configure({}, true);
    return tessellator;
}

inline std::unique_ptr<wrSurface> planeTessellator()
{
    auto tessellator = std::make_unique<wrPlane>(std::make_shared<OdGePlane>(OdGePoint3d{}, kXAxis, kYAxis));
    tessellator->configure({}, true);
    return tessellator;
}

/// A loop set over a tessellator, with its own pools.
struct LoopFixture {
    explicit LoopFixture(std::unique_ptr<wrSurface> surface)
        : tessellator(std::move(surface)), set(*tessellator, pointPool, &edges, vertices)
    {
    }

    /// A loop of these points, which get no point of the pool.
    stLoop& addLoop(std::initializer_list<OdGePoint2d> points, int orientation = kUndecided)
    {
        stLoop& loop = set.loops.emplace_back();
        loop.orientation = orientation;
        for (const OdGePoint2d& uv : points)
            loop.vertices.push_back(vertices.newVertex(uv, -1));
        return loop;
    }

    std::vector<OdGePoint2d> pointsOf(std::size_t loop) const
    {
        std::vector<OdGePoint2d> points;
        for (const LoopVertexHandle& vertex : set.loops[loop].vertices)
            points.push_back(vertex->uv);
        return points;
    }

    std::unique_ptr<wrSurface> tessellator;
    OdArray<OdGePoint3d> pointPool;
    LoopEdgePool edges;
    LoopVertexPool vertices;
    TrimLoopSet set;
};

MATCHER_P(IsNear, points, "")
{
    if (arg.size() != points.size())
        return false;
    for (std::size_t i = 0; i < arg.size(); ++i)
        if (!arg[i].isEqualTo(points[i], {1e-9, 1e-9}))
            return false;
    return true;
}

inline std::vector<OdGePoint2d> uvs(std::initializer_list<OdGePoint2d> points)
{
    return points;
}

} // namespace zkx::mesh::test
