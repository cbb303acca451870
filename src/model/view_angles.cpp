/*
 * Converts between a view's three angles and its matrix or direction. One way chains a move and
 * three turns; the other reads the angles back from where the matrix sends the X and Z axes, and
 * rounds them to whole degrees.
 */
#include "model/view_angles.h"

namespace zkx {
namespace {

constexpr double kRoundingOffset = 0.85;

double wholeDegrees(double radians)
{
    // 29.2 becomes 30.05 and gives 30, while 29.1 becomes 29.95 and gives 29.
    return std::trunc(normalizeAngle(radians) * kShortDegreesPerRadian + kRoundingOffset);
}

Point3d transformAxis(const Matrix4& matrix, CoordinateAxis axis)
{
    // Subtracting the image of the origin removes the matrix's translation.
    return normalizeVector(transformPoint(matrix, unitAxisVector(axis)) - transformPoint(matrix, {}));
}

} // namespace

Matrix4 viewMatrixFromAngles(const Point3d& target, const ViewAngles& angles)
{
    Matrix4 matrix = translationMatrix(target * -1);
    matrix = multiplyMatrices(matrix, rotationMatrixZ(angles.twist * -kShortRadiansPerDegree));
    matrix = multiplyMatrices(matrix, rotationMatrixY(angles.second * -kShortRadiansPerDegree));
    return multiplyMatrices(matrix, rotationMatrixX(angles.first * -kShortRadiansPerDegree));
}

Point3d directionFromAngles(const Point3d& target, const ViewAngles& angles)
{
    const Matrix4 toView = viewMatrixFromAngles(target, angles);
    // One step along the view's Z axis, carried back to the world. The target's offset cancels
    // out.
    return normalizeVector(transformPoint(invertMatrix(toView), transformPoint(toView, {}) + kPlanNormal));
}

ViewAngles anglesFromMatrix(const Matrix4& matrix)
{
    const Point3d x = transformAxis(matrix, CoordinateAxis::X);
    const Point3d z = transformAxis(matrix, CoordinateAxis::Z);
    return {.first = wholeDegrees(-std::atan2(-z.y, z.z)),
            .second = wholeDegrees(-std::atan2(z.x, std::sqrt(1 - z.x * z.x))),
            .twist = wholeDegrees(-std::atan2(-crossProduct(z, x).x, x.x))};
}

ViewAngles anglesFromNormal(const Point3d& direction)
{
    // Normalised first, because arbitraryAxisMatrix answers any other length with the identity.
    return anglesFromMatrix(invertMatrix(arbitraryAxisMatrix(normalizeVector(direction))));
}

} // namespace zkx
