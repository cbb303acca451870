/*
 * Checks analytic and NURBS surfaces against geometry worked out independently: implicit
 * equations, gradients, finite differences and closed-form feet of perpendiculars. Quadrics are
 * tested through their common base classes, so one loop puts the same demands on several shapes.
 * The NURBS tests mostly share one torus, built by revolving a circle, and compare it with the
 * analytic torus of the same radii. Queries without a single answer are expected to come back
 * empty. The fixture resets the point tolerance before each test, which the on-surface checks rely
 * on.
 */
#include "acis/model/geom/axial_quadrics.h"
#include "acis/model/geom/circle.h"
#include "acis/model/geom/line.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/geom/plane.h"
#include "acis/model/geom/sphere.h"
#include "acis/model/geom/torus.h"
#include "tests/acis/model/geometry_matchers.h"

#include <numeric>

namespace zkx::sat {
namespace {

using testing::Optional;
using Surfaces = GeometryTest;

// Evaluates the implicit equation at a point, giving zero on the surface. The terms must stand in
// the order of the coefficients, since they are paired by position and the second range is read
// without a length check.
double equationAt(const c_Quadric& quadric, const aPoint& p)
{
    const std::array terms{p.x * p.x, p.y * p.y, p.z * p.z, p.x * p.y, p.y * p.z, p.z * p.x, p.x, p.y, p.z, 1.0};
    return std::inner_product(terms.begin(), terms.end(), quadric.algebraicCoefficients().begin(), 0.0);
}

// Revolves a circle of radius `minor`, centred `major` out on the x axis, a full turn about z. In
// the result u runs round the tube from the outer equator and v is the angle of the turn, both
// from 0 to 2 pi.
c_NURBSSurface torusOf(double major, double minor)
{
    const c_NURBSEllipse profile(c_Circle({major, 0, 0}, xAxisVector, yAxisVector, minor), 0, 0, KnotMode::angles);
    return c_NURBSSurface::makeRevolved(originPoint, zAxisVector, profile, {0, kTwoPi});
}

TEST_F(Surfaces, RoundQuadricsAgreeWithTheirEquations)
{
    const aPoint origin{1, 2, 3};
    const c_Cone cone(origin, xAxisVector, {1, 1, 2}, 0.5, 1);
    const c_Cylinder cylinder(origin, xAxisVector, {1, 1, 2}, 2);
    // The element type is spelled out because the two addresses have different types, from which
    // no array type could be deduced.
    for (const c_AxialQuadric* quadric : std::array<const c_AxialQuadric*, 2>{&cone, &cylinder}) {
        for (const aPoint outside : {aPoint{9, 0, 4}, aPoint{-8, 3, 1}}) {
            const aPoint foot = quadric->project(outside).value();
            EXPECT_NEAR(equationAt(*quadric, foot), 0, 1e-9);
            // The foot of a perpendicular lies straight below the point, so the way back up must
            // be the outward normal. This needs points off the surface, or there would be no
            // direction to normalise.
            EXPECT_THAT(quadric->normalAt(foot), IsAt((outside - foot).unit()));
            EXPECT_EQ(quadric->classifyPoint(foot), PointSide::on);
            EXPECT_EQ(quadric->classifyPoint(outside), PointSide::outside);
        }
        EXPECT_EQ(quadric->classifyPoint(origin + quadric->axis()), PointSide::inside);
        const CurveList rulings = quadric->isoCurves(3);
        ASSERT_EQ(rulings.size(), 3u);
        EXPECT_NEAR(equationAt(*quadric, rulings[2]->getPointAt(5).value()), 0, 1e-9);
    }
    const c_Sphere sphere(origin, 2);
    EXPECT_NEAR(equationAt(sphere, sphere.project({7, 7, 7}).value()), 0, 1e-9);
}

TEST_F(Surfaces, PointsOfAnAxisHaveNoNearestPointButOnACone)
{
    // A cone answers the point itself, on either nappe, as the foot on a generator that its half plane leaves
    // undecided: the axis.
    const c_Cone cone({1, 2, 3}, xAxisVector, {0, 3, 4}, 0.5, 1);
    for (const aPoint onAxis : {aPoint{1, 2, 3}, aPoint{1, 5, 7}, aPoint{1, -1, -1}})
        EXPECT_THAT(cone.project(onAxis), Optional(IsAt(onAxis)));
    // All points of a circle round the axis are equally near, so there is no one foot to return.
    EXPECT_FALSE(c_Cylinder(originPoint, xAxisVector, zAxisVector, 1).project({0, 0, 2}));
    // Passes only if both answers are empty.
    EXPECT_FALSE(c_Sphere().project(originPoint) || c_Torus().closestPoint({0, 0, 2}));
}

TEST_F(Surfaces, EllipticNormalsAreGradients)
{
    const double root2 = std::sqrt(2);
    EXPECT_THAT(c_EllCylinder({}, xAxisVector, zAxisVector, 2, 1).normalAt({root2, root2 / 2, 0}).unit(),
                IsAt(aVector{1, 2, 0}.unit()));
    // This cone is x^2 + 4y^2 = z^2. At (sqrt 2, sqrt 2 / 2, 2) both sides are 4, and the gradient
    // is along (1, 2, -sqrt 2). On the other nappe only the z part changes sign.
    const c_EllCone cone({}, xAxisVector, zAxisVector, kPi / 4, 1, 2);
    EXPECT_THAT(cone.normalAt({root2, root2 / 2, 2}), IsAt(aVector{1, 2, -root2}.unit()));
    EXPECT_THAT(cone.normalAt({root2, root2 / 2, -2}), IsAt(aVector{1, 2, root2}.unit()));
}

TEST_F(Surfaces, EllipticShapesSayWhatTheyCannotAnswer)
{
    const c_EllCylinder cylinder({}, xAxisVector, zAxisVector, 2, 1);
    // Lives outside the lambdas because `writtenBy` drops what its action returns. It still holds
    // the cylinder's values when the cone is asked, so the zeros found afterwards come from the
    // cone.
    c_Quadric::Coefficients coefficients{};
    EXPECT_EQ(
        writtenBy([&] { coefficients = cylinder.algebraicCoefficients(); }),
        (Written{"*** Warning (c_EllCylinder::algebraicCoefficients): returning cylinder algebraic coefficients.\n",
                 ""}));
    EXPECT_EQ(coefficients, c_Cylinder({}, xAxisVector, zAxisVector, 2).algebraicCoefficients());

    const c_EllCone cone({}, xAxisVector, zAxisVector, 0.4, 1, 2);
    EXPECT_EQ(writtenBy([&] { coefficients = cone.algebraicCoefficients(); }),
              (Written{"", "*** Warning: c_EllCone::algebraicCoefficients not yet implemented.\n"}));
    EXPECT_EQ(coefficients, c_Quadric::Coefficients{});
    for (const c_AxialQuadric* shape : std::array<const c_AxialQuadric*, 2>{&cylinder, &cone}) {
        std::optional<aPoint> foot;
        EXPECT_EQ(writtenBy([&] { foot = shape->project({5, 0, 0}); }),
                  (Written{"", "c_EllCone::project - NOT YET\n"}));
        EXPECT_FALSE(foot);
    }
}

TEST_F(Surfaces, SilhouettesAreWhereTheNormalIsAcrossTheView)
{
    const c_Cone cone({}, xAxisVector, zAxisVector, 0.4, 1);
    const c_Cylinder cylinder({}, xAxisVector, zAxisVector, 2);
    const c_EllCone ellCone({}, xAxisVector, zAxisVector, 0.4, 1, 2);
    const c_EllCylinder ellCylinder({}, xAxisVector, zAxisVector, 2, 1);
    for (const c_Surface* surface : std::array<const c_Surface*, 4>{&cone, &cylinder, &ellCone, &ellCylinder}) {
        // Both views make a wider angle with the axis than the cone's 0.4 radians, so two rulings
        // are seen edge on. A view along the axis, as in the last check, meets no such ruling.
        for (const aVector view : {aVector{1, 2, 0.5}, yAxisVector}) {
            const CurveList lines = surface->silhouette(view);
            ASSERT_EQ(lines.size(), 2u) << surface->className();
            EXPECT_FALSE(lines[0]->sameCurve(*lines[1]));
            for (const auto& line : lines)
                EXPECT_NEAR(surface->normalAt(line->getPointAt(3).value()).dot(view), 0, 1e-9) << surface->className();
        }
    }
    EXPECT_TRUE(cone.silhouette(zAxisVector).empty());
}

TEST_F(Surfaces, CurvesThroughAPointPassThroughItAndStayOnTheSurface)
{
    const c_Sphere sphere({}, 2);
    const c_Torus doughnut, lemon({}, xAxisVector, zAxisVector, -1, 2);
    const c_Cone cone({}, xAxisVector, zAxisVector, kPi / 4, 1);
    // Each case gives a surface, a point on it and the number of curves expected when three are
    // asked for. Sphere and cone apex have endlessly many and fill the request; elsewhere on the
    // cone there is just one ruling.
    const std::tuple<const c_Halfspace*, aPoint, std::size_t> cases[] = {{&sphere, {0, 2, 0}, 3},
                                                                         {&doughnut, {2, 0, 1}, 2},
                                                                         {&lemon, {0, 1, 0}, 2},
                                                                         {&cone, {1, 0, 1}, 1},
                                                                         {&cone, {}, 3}};
    for (const auto& [surface, p, count] : cases) {
        const CurveList curves = surface->curvesThrough(p, 3);
        EXPECT_EQ(curves.size(), count);
        for (const auto& curve : curves) {
            EXPECT_TRUE(curve->contains(p)) << surface->className();
            EXPECT_EQ(surface->classifyPoint(curve->getPointAt(0.3).value()), PointSide::on) << surface->className();
        }
    }
}

TEST_F(Surfaces, TorusTakesItsShapeFromTheSignsOfItsRadii)
{
    const auto torus = [](double major, double minor) { return c_Torus({}, xAxisVector, zAxisVector, major, minor); };
    // Equal radii still count as a doughnut; the tube must be larger than the major radius to make
    // an apple.
    EXPECT_EQ(torus(2, 2).kind(), c_Torus::Kind::doughnut);
    EXPECT_EQ(torus(1, 2).kind(), c_Torus::Kind::apple);
    // With a negative major radius only the inner lens is left, reaching -1 + 2 = 1 from the axis.
    EXPECT_THAT(torus(-1, 2).closestPoint({3, 0, 0}), Optional(IsAt(1, 0, 0)));
    // A negative minor radius turns the normals inwards: the outermost point faces the axis.
    EXPECT_THAT(torus(2, -1).normalAt({3, 0, 0}), IsAt(-1, 0, 0));
    EXPECT_EQ(torus(2, 1).classifyPoint({0, 2, 0}), PointSide::inside);
    EXPECT_EQ(torus(2, 1).classifyPoint(originPoint), PointSide::outside);
}

TEST_F(Surfaces, MitrePlaneHalvesEvenTheSlightestCorner)
{
    // The normal is the difference of the unit directions from the corner to its neighbours: (-1,
    // 0, 0) - (0, 1, 0). The length 5 therefore has no influence.
    EXPECT_THAT(c_Plane::bisectorPlane({-1, 0, 0}, {}, {0, 5, 0}).value().normal(), IsAt(aVector{-1, -1, 0}.unit()));
    // Almost a straight line: the difference is about (-2, -1e-4, 0), or (-1, -5e-5, 0) once
    // normalised.
    EXPECT_THAT(c_Plane::bisectorPlane({-1, 0, 0}, {}, {1, 1e-4, 0}).value().normal(), IsWithin(1e-8, -1, -5e-5, 0));
    // Neighbours in the same direction leave a zero difference, and a neighbour on the corner has
    // no direction at all.
    EXPECT_FALSE(c_Plane::bisectorPlane({1, 0, 0}, {}, {2, 0, 0}) || c_Plane::bisectorPlane({}, {}, {2, 0, 0}));
}

TEST_F(Surfaces, RevolutionIsExactForAnyProfile)
{
    const c_NURBSSurface torus = torusOf(3, 1);
    EXPECT_LT(worstOver(torus, offTorus(3, 1)), 1e-9);
    EXPECT_TRUE(torus.isClosedU() && torus.isClosedV());
    EXPECT_EQ(torus.getUForm(), kFormClosed);

    // On this line x = 1 and y = z, so x^2 + y^2 - z^2 stays 1 however far it is turned.
    const c_NURBSCurve skew(aPoint{1, -1, -1}, aPoint{1, 2, 2});
    const auto hyperboloid = c_NURBSSurface::makeRevolved(originPoint, zAxisVector, skew, {1, 3});
    EXPECT_LT(worstOver(hyperboloid, [](aPoint p) { return p.x * p.x + p.y * p.y - 1 - p.z * p.z; }), 1e-9);
    // A third of the way along, the profile is at (1, 0, 0). The v parameter is the angle turned
    // from there, even at the start of a range that begins at 1.
    EXPECT_THAT(hyperboloid.getPointAt(1 / 3.0, 1), Optional(IsAt(std::cos(1), std::sin(1), 0)));
}

TEST_F(Surfaces, NurbsDerivativesAreSlopes)
{
    const c_NURBSSurface torus = torusOf(3, 1);
    const double u = 0.4, v = 2.1, h = 1e-5;
    const auto at = [&](double du, double dv) { return torus.derivatives(u + du, v + dv, 2).value(); };
    // Entry [k][l] is the derivative taken k times in u and l times in v. Each is checked against
    // the central difference of the entry one order lower, so the mixed one is reached from both
    // sides.
    for (const auto& [k, l] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
        EXPECT_THAT(at(0, 0)[k + 1][l], IsAt((at(h, 0)[k][l] - at(-h, 0)[k][l]) / (2 * h), 1e-7));
        EXPECT_THAT(at(0, 0)[k][l + 1], IsAt((at(0, h)[k][l] - at(0, -h)[k][l]) / (2 * h), 1e-7));
    }
    EXPECT_FALSE(torus.derivatives(-1, 0, 1) || torus.derivatives(0, 0, 3) || torus.getPointAt(0, 7));
}

TEST_F(Surfaces, NurbsInversionFindsTheFootOfThePerpendicular)
{
    const c_NURBSSurface surface = torusOf(3, 1);
    const c_Torus torus({}, xAxisVector, zAxisVector, 3, 1);
    // One point is inside the tube and two are outside. The last lies just short of the seam where
    // v wraps from 2 pi to 0.
    for (const aPoint p : {aPoint{4, 1, 1}, aPoint{-2.5, 0.3, -0.2}, aPoint{3.2, -0.01, 1.5}}) {
        const auto [at, found] = surface.getParametersOf(p);
        const aPoint foot = torus.closestPoint(p).value();
        EXPECT_TRUE(found);
        EXPECT_THAT(surface.getPointAt(at.u, at.v), Optional(IsAt(foot, 1e-6)));
        EXPECT_TRUE(surface.normalAt(foot).isParallel(torus.normalAt(foot)));
        EXPECT_TRUE(surface.contains(foot));
        EXPECT_FALSE(surface.contains(p));
    }
    // This point is on the seam in u, where 0 and 2 pi name the same place; the start of the range
    // is expected.
    EXPECT_EQ(surface.getParametersOf({0, 4, 0}).at.u, 0);
    EXPECT_FALSE(c_NURBSSurface().getParametersOf({}).found);
}

TEST_F(Surfaces, NurbsLinesAndPiecesLieOnTheWhole)
{
    const c_NURBSSurface torus = torusOf(3, 1);
    const aPoint p = torus.getPointAt(1, 2).value();
    EXPECT_THAT(torus.curveAtU(1).getPointAt(2), Optional(IsAt(p)));
    EXPECT_THAT(torus.curveAtV(2).getPointAt(1), Optional(IsAt(p)));
    // The line lies midway in u, at pi, on the inner equator of radius 3 - 1 = 2.
    EXPECT_THAT(torus.isoCurves(1).at(0)->getPointAt(0), Optional(IsAt(2, 0, 0)));
    // Pieces keep the parameters of the whole, so (1, 2) still names the same point in the piece
    // that covers it.
    EXPECT_THAT(torus.splitU(0.5).value().second.getPointAt(1, 2), Optional(IsAt(p)));
    EXPECT_THAT(torus.splitV(2.5).value().first.getPointAt(1, 2), Optional(IsAt(p)));
    // A cut at the very start of the range or beyond its end leaves no two pieces.
    EXPECT_FALSE(torus.splitU(0) || torus.splitV(7));
}

TEST_F(Surfaces, ExtrusionAndOffsetMoveTheNet)
{
    const c_NURBSCurve edge(aPoint{0, 0, 0}, aPoint{0, 4, 0});
    const auto flat = c_NURBSSurface::makeExtrudedInU({1, 0, 0}, {3, 0, 0}, {10, 20}, edge);
    // u = 15 is halfway through 10 to 20, so x is halfway from 1 to 3, and v = 0.25 is a quarter
    // of the edge's length 4.
    EXPECT_THAT(flat.getPointAt(15, 0.25), Optional(IsAt(2, 1, 0)));
    EXPECT_THAT(c_NURBSSurface::makeExtrudedInV(edge, {}, {0, 0, 2}, {0, 2}).getPointAt(1, 1), Optional(IsAt(0, 4, 1)));
    // The offset gets a new u range of 0 to 1, so 0.5 names the point that was at 15, now raised
    // by 5 along the normal.
    EXPECT_THAT(c_NURBSSurface::makeOffset(flat, 5, {0, 1}, {}).getPointAt(0.5, 0.25), Optional(IsAt(2, 1, 5)));
}

} // namespace
} // namespace zkx::sat
