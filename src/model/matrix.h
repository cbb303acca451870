#pragma once

#include "model/geometry.h"

#include <array>

/// The host's 4 x 4 matrices, and the object coordinate system that a normal stands for.
namespace zkx {

/// Indexed [row][column] and applied to column vectors, so the translation is column 3.
using Matrix4 = std::array<std::array<double, 4>, 4>;

constexpr Matrix4 identityMatrix()
{
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

inline bool isIdentityMatrix(const Matrix4& matrix)
{
    return matrix == identityMatrix();
}

enum class MatrixKind {
    Identity = 0,
    RotationX = 1,
    RotationY = 2,
    RotationZ = 3,
    Translation = 4,
    Scaling = 5,
    General = 100,
};

/// Judged by which elements differ from the identity's, not by their values.
MatrixKind matrixKind(const Matrix4& matrix);

/// The identity when any factor is 0.
Matrix4 scalingMatrix(const Point3d& factors);
Matrix4 rotationMatrixX(double angle);
Matrix4 rotationMatrixY(double angle);
Matrix4 rotationMatrixZ(double angle);
Matrix4 translationMatrix(const Point3d& offset);

/// The matrix that applies `first`, then `second`: the product second x first.
Matrix4 multiplyMatrices(const Matrix4& first, const Matrix4& second);

/// By LU decomposition. A singular matrix gives huge elements and no error.
Matrix4 invertMatrix(const Matrix4& matrix);

Point3d transformCoordinates(const Matrix4& matrix, double x, double y, double z);

/// As `transformCoordinates`, but the identity leaves every bit alone, even of a point that is not finite.
Point3d transformPoint(const Matrix4& matrix, const Point3d& point);

/// From the object coordinates of `normal` to the world's, by the arbitrary-axis rule of DXF.
/// The identity for a normal that is not of unit length.
Matrix4 arbitraryAxisMatrix(const Point3d& normal);

/// Carries points between the world and the object coordinates of one normal.
class ObjectSystem {
public:
    explicit ObjectSystem(const Point3d& normal)
        : toWorld_(arbitraryAxisMatrix(normal)), toObject_(invertMatrix(toWorld_))
    {
    }

    Point3d toWorld(const Point3d& point) const { return transformPoint(toWorld_, point); }
    Point3d toObject(const Point3d& point) const { return transformPoint(toObject_, point); }

private:
    Matrix4 toWorld_;
    Matrix4 toObject_;
};

/// For one point. Several are cheaper through an ObjectSystem.
Point3d worldToObject(const Point3d& normal, const Point3d& point);

/// The normalised angle of `direction` in the plane of `normal`.
double angleInObjectSystem(const Point3d& normal, const Point3d& direction);

} // namespace zkx
