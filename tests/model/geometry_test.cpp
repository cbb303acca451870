/*
 * Checks the plane and matrix geometry and the view angles on small cases that can be worked out
 * by hand. Values are compared exactly where a tolerance, a snap to zero or a rounded constant is
 * part of the behaviour, and approximately elsewhere. Several inputs are degenerate, such as
 * parallel lines, points in a row or a zero tolerance.
 */
#include "model/view_angles.h"

#include "tests/model/streams.h"

namespace zkx {
namespace {

TEST(Geometry, NearlyEqualIsStrict)
{
    // A difference equal to the tolerance does not pass. The sign of the tolerance is ignored,
    // identical values pass even with a tolerance of 0, and NaN equals nothing.
    EXPECT_FALSE(nearlyEqual(0, 0.5, 0.5));
    EXPECT_TRUE(nearlyEqual(0, 0.25, -0.5));
    EXPECT_TRUE(nearlyEqual(3, 3, 0));
    EXPECT_FALSE(nearlyEqual(NAN, NAN, 1));
}

TEST(Geometry, AnAngleWrapsOnceAndKeepsAFullTurn)
{
    // The full turn as the code rounds it. The comparison below is exact, so 2π in full double
    // precision would not match.
    const double turn = 6.2831853071796;
    // Only one turn is taken off or added: 13 becomes about 6.717, which is still more than a
    // turn. A full turn is not folded to 0, while 5e-7 is snapped to it.
    const std::pair<double, double> cases[] = {{7, 7 - turn}, {-1, turn - 1}, {turn, turn}, {13, 13 - turn}, {5e-7, 0}};
    for (const auto& [angle, expected] : cases)
        EXPECT_EQ(normalizeAngle(angle), expected);
}

TEST(Geometry, LinesAndCircles)
{
    // The lines are endless: (2, 0) lies on neither given segment. The height 4 comes from the
    // first point.
    EXPECT_THAT(*intersectLines({0, 0, 4}, {1, 0}, {2, 5}, {2, 6}), isNear(2, 0, 4));
    EXPECT_FALSE(intersectLines({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    EXPECT_NEAR(distancePointToLine({0, 1}, {0, 0}, {2, 0}), 1, 1e-12);
    // A distance of 1e-4 counts as lying on the line and gives exactly 0.
    EXPECT_EQ(distancePointToLine({1, 1e-4}, {0, 0}, {2, 0}), 0);
    EXPECT_THAT(*circleCenterFrom3Points({3, 1, 5}, {2, 2, 5}, {1, 1, 5}), isNear(2, 1, 5));
    EXPECT_FALSE(circleCenterFrom3Points({0, 0}, {1, 1}, {3, 3}));
}

TEST(Matrix, TheArbitraryAxisRule)
{
    // For the normal (1, 0, 0) the rule takes world y as the object's x axis and world z as its y
    // axis, so (2, 3, 5) becomes (5, 2, 3).
    EXPECT_THAT(ObjectSystem({1, 0, 0}).toWorld({2, 3, 5}), isNear(5, 2, 3));
    EXPECT_THAT(worldToObject({0, 0, -1}, {10, 5, 2}), isNear(-10, 5, -2));
    // A normal that is not of unit length gives the identity matrix; it is not normalised first.
    EXPECT_TRUE(isIdentityMatrix(arbitraryAxisMatrix({2, 0, 0})));
    EXPECT_NEAR(angleInObjectSystem({1, 0, 0}, {0, 0, 1}), kShortHalfPi, 1e-12);
}

TEST(Matrix, TheFirstFactorAppliesFirstAndTheInverseUndoesBoth)
{
    const Matrix4 matrix = multiplyMatrices(multiplyMatrices(scalingMatrix({2, 3, 4}), translationMatrix({1, 0, 0})),
                                            rotationMatrixZ(kShortHalfPi));
    // Step by step, (1, 1, 1) is scaled to (2, 3, 4), moved to (3, 3, 4) and turned a quarter
    // about z to (-3, 3, 4). Any other order gives another point.
    EXPECT_THAT(transformPoint(matrix, {1, 1, 1}), isNear(-3, 3, 4));
    EXPECT_THAT(transformPoint(invertMatrix(matrix), {-3, 3, 4}), isNear(1, 1, 1));
    EXPECT_EQ(matrixKind(matrix), MatrixKind::General);
    EXPECT_EQ(matrixKind(rotationMatrixY(1)), MatrixKind::RotationY);
    EXPECT_EQ(matrixKind(translationMatrix({0, 0, 1})), MatrixKind::Translation);
}

TEST(ViewAngles, AreWholeDegreesThatLeadBackToTheDirection)
{
    EXPECT_EQ(anglesFromNormal({0, 0, 1}), ViewAngles{});
    // The tilt from the z axis is acos(1/√3) = 54.7 degrees, rounded to 55.
    EXPECT_EQ(anglesFromNormal({1, 1, 1}), (ViewAngles{55, 0, 135}));
    EXPECT_EQ(anglesFromNormal({-1, -1, 1}), (ViewAngles{55, 0, 315}));
    // The rounding is not to the nearest degree: 29.2 already goes up to 30, while 29.1 goes down
    // to 29. The twist has the opposite sign to the matrix's rotation.
    EXPECT_EQ(anglesFromMatrix(rotationMatrixZ(-29.2 * kShortRadiansPerDegree)).twist, 30);
    EXPECT_EQ(anglesFromMatrix(rotationMatrixZ(-29.1 * kShortRadiansPerDegree)).twist, 29);

    for (const Point3d direction : {Point3d{1, 0, 0}, {0, -1, 0}, {0, 0, -1}})
        EXPECT_THAT(directionFromAngles({7, 8, 9}, anglesFromNormal(direction)),
                    isNear(direction.x, direction.y, direction.z));
}

} // namespace
} // namespace zkx
