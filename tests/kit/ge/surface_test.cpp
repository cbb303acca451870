/*
 * Evaluates surfaces at chosen parameters and projects the points back, which must return the same
 * parameters or the same point. Surfaces about an axis are checked against offsets worked out from
 * their radii and angles. The NURBS tests use a rational unit sphere, whose seam and poles are the
 * hard places for projection, and an exact sphere supplies the expected points.
 */
#include "kit/base/error.h"
#include "kit/ge/nurb_surface.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

// Crosses a small forward step in u with one in v. The result is not normalised and is of use only
// for the sign of its components.
OdGeVector3d paramNormal(const OdGeSurface& surface, const OdGePoint2d& uv)
{
    const OdGePoint3d here = surface.evalPoint(uv);
    return (surface.evalPoint({uv.x + 1e-6, uv.y}) - here).crossProduct(surface.evalPoint({uv.x, uv.y + 1e-6}) - here);
}

/// The unit sphere: two rational quarters from pole to pole in u, four round the axis in v.
OdGeNurbSurface nurbSphere()
{
    const double w = std::sqrt(0.5);
    const OdGePoint2d profile[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};
    const OdGePoint2d circle[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    std::vector<OdGePoint3d> points;
    std::vector<double> weights;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 9; ++j) {
            // Each profile point is a radius and a height, and the radius scales the circle. The v
            // index runs fastest, and the weights are products of the two curves' weights, as a
            // surface of revolution needs.
            points.push_back({profile[i].x * circle[j].x, profile[i].x * circle[j].y, profile[i].y});
            weights.push_back((i % 2 ? w : 1) * (j % 2 ? w : 1));
        }
    }
    OdGeNurbSurface sphere;
    sphere.set(2, 2, 0, 0, 5, 9, points, weights, {0, 0, 0, 1, 1, 2, 2, 2}, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4});
    return sphere;
}

TEST(AxialSurface, HasItsParameterisationAndNormalSense)
{
    const OdGePoint3d o{1, 2, 3};
    const OdGeSphere sphere(-2, o, kZAxis, kXAxis);
    const OdGeCylinder cylinder(2, o, kZAxis, kXAxis);
    const OdGeEllipCylinder oval(1, 3, o, kZAxis, kXAxis);
    // A cone's u is measured in units of its radius: at u = 1 the radius is 5 + 5 * 0.6 = 8 and
    // the height 5 * 0.8 = 4. The negative cosine of the pit sends the height to -4 and flips the
    // normal.
    const OdGeCone cone(0.8, 0.6, o, 5, kZAxis, kXAxis), pit(-0.8, 0.6, o, 5, kZAxis, kXAxis);
    const OdGeEllipCone ovalCone(0.8, -0.6, o, 2, 5, kZAxis, kXAxis);
    const OdGeTorus torus(3, 1, o, kZAxis, kXAxis);
    const struct {
        const OdGeSurface& surface;
        OdGeVector3d offset;
        double normalY;
    } cases[] = {{sphere, {0, 2 * std::cos(1), 2 * std::sin(1)}, -1},
                 {cylinder, {0, 2, 2}, -1},
                 {oval, {0, 1, 1}, -1},
                 {cone, {0, 8, 4}, -1},
                 {pit, {0, 8, -4}, 1},
                 {ovalCone, {0, 0.8, 4}, -1},
                 {torus, {0, 3 + std::cos(1), std::sin(1)}, -1}};
    const OdGePoint2d uv{1, kHalfPi};
    for (const auto& [surface, offset, normalY] : cases) {
        SCOPED_TRACE(int(surface.type()));
        EXPECT_TRUE(surface.evalPoint(uv).isEqualTo(o + offset));
        EXPECT_TRUE(surface.paramOf(o + offset).isEqualTo(uv));
        EXPECT_GT(paramNormal(surface, uv).y * normalY, 0);
        EXPECT_TRUE(surface.isClosedInV());
        // The cases hold references, so comparing addresses picks out the torus, the one surface
        // here that closes in u.
        EXPECT_EQ(surface.isClosedInU(), &surface == &torus);
    }
}

TEST(AxialSurface, PolesProjectOntoTheirBounds)
{
    // The radius 3 + 1.8u vanishes at u = -5/3, where the height -2.4u is 4, so the point
    // projected below is the apex.
    const OdGeCone pit(-0.8, 0.6, {}, 3, kZAxis, kXAxis, {-1, 4});
    EXPECT_NEAR(pit.paramOf({0, 0, 4}).x, pit.uRange().lowerBound(), 1e-12);
    EXPECT_EQ(OdGeSphere(2, {}, kZAxis, kXAxis).paramOf({0, 0, -2}).x, -kHalfPi);
    // The distance from the axis, -1 + 2 cos u, is zero at u = ±π/3, at height ±√3.
    const OdGeTorus lemon(-1, 2, {}, kZAxis, kXAxis, {-kPi / 3, kPi / 3});
    EXPECT_NEAR(lemon.paramOf({0, 0, std::sqrt(3)}).x, kPi / 3, 1e-12);
    EXPECT_TRUE(lemon.meetsAxisAt(kPi / 3));
    EXPECT_EQ(lemon.paramOf({std::nan(""), 0, 0}).x, -INFINITY);
}

TEST(NurbSurface, FindsItsSeamAndPoles)
{
    const OdGeNurbSurface sphere = nurbSphere();
    EXPECT_FALSE(sphere.isClosedInU());
    EXPECT_TRUE(sphere.isClosedInV());
    // The first and last rows of the net have radius 0, so each shrinks to a point.
    EXPECT_TRUE(hasPoleAtLow(sphere.propertiesInU()) && hasPoleAtHigh(sphere.propertiesInU()));
    EXPECT_FALSE(hasPoleAtLow(sphere.propertiesInV()));
    EXPECT_EQ(sphere.paramOf({0, 0, 1}).x, 2);
    EXPECT_TRUE(sphere.isoCurveAlongV(1).evalPoint(1).isEqualTo({0, 1, 0}));
    EXPECT_TRUE(sphere.isoCurveAlongU(2).evalPoint(1).isEqualTo({-1, 0, 0}));
}

TEST(NurbSurface, ProjectsFromAnySeed)
{
    const OdGeNurbSurface sphere = nurbSphere();
    const OdGeSphere exact(1, {}, kZAxis, kXAxis);
    // The first latitude is about 0.002 from the south pole and the first longitude lies just
    // across the seam. Points are moved out by 0.1% along the radius, which leaves their nearest
    // point unchanged.
    for (double latitude = -1.569; latitude < kHalfPi; latitude += 0.313) {
        for (double longitude = -0.001; longitude < kTwoPi; longitude += 0.41) {
            const OdGePoint3d on = exact.evalPoint({latitude, longitude}), off = toPoint3d(on.asVector() * 1.001);
            // The seed {0, 2} sits on the south pole, where moving in v does not move the point.
            for (const OdGePoint2d& uv : {sphere.paramOf(off), sphere.paramNear(off, {0, 2})})
                EXPECT_LT(sphere.evalPoint(uv).distanceTo(on), 1e-8) << latitude << " " << longitude;
        }
    }
}

TEST(NurbSurface, RefusesANetOfTheWrongSize)
{
    // The knots suit degree 1 with two points each way, but a 2 by 2 net needs four points and
    // gets three.
    EXPECT_THROW(OdGeNurbSurface().set(1, 1, 0, 0, 2, 2, {{}, {}, {}}, {}, {0, 0, 1, 1}, {0, 0, 1, 1}), OdError);
}

} // namespace
} // namespace zkx
