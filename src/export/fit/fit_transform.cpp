/*
 * Maps points one at a time or in arrays, and supplies the 3×3 matrix algebra behind the affine
 * map. The array methods go through imageOf to the virtual transformPoint, so one point whose map
 * fails does not stop the rest. The inverse is built from cofactors, and setInverseOf combines it
 * with a matching translation.
 */
#include "export/fit/fit_transform.h"

namespace zkx::fit {

namespace {

constexpr int kOrder = 3;

} // namespace

void FitTransform::transformAll(PointArray& points) const
{
    for (Vector3& point : points)
        point = imageOf(point, this);
}

Status FitTransform::transformInto(const PointArray& source, PointArray& target) const
{
    if (target.count() < source.count())
        return Status::BadArgument;
    for (int i = 0; i < source.count(); ++i)
        target[i] = imageOf(source[i], this);
    return Status::Ok;
}

Vector3 imageOf(const Vector3& point, const FitTransform* transform)
{
    if (!transform)
        return point;
    const auto image = transform->transformPoint(point);
    return image ? *image : point;
}

Vector3 matrixTimesVector(const Matrix3& m, const Vector3& vector)
{
    return {dot({m[0], m[1], m[2]}, vector), dot({m[3], m[4], m[5]}, vector), dot({m[6], m[7], m[8]}, vector)};
}

double matrixCofactor(const Matrix3& matrix, int row, int column)
{
    // Taking the other rows and columns in cyclic order gives the minor its sign.
    const auto at = [&](int down, int right) {
        // For row 0, column 1 this yields m[5] * m[6] - m[3] * m[8], the minor already negated.
        return matrix[(row + down) % kOrder * kOrder + (column + right) % kOrder];
    };
    return at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
}

double matrixDeterminant(const Matrix3& matrix)
{
    double determinant = 0;
    for (int column = 0; column < kOrder; ++column)
        determinant += matrix[column] * matrixCofactor(matrix, 0, column);
    return determinant;
}

Result<Matrix3> matrixInverse(const Matrix3& matrix)
{
    const double determinant = matrixDeterminant(matrix);
    // Put as a negated comparison so that a determinant that is NaN is refused too.
    if (!(std::abs(determinant) >= kZero))
        return Status::Degenerate;
    Matrix3 inverse{};
    // Row and column are swapped in the cofactor call: the inverse is the transposed cofactor
    // matrix over the determinant.
    for (int row = 0; row < kOrder; ++row)
        for (int column = 0; column < kOrder; ++column)
            inverse[row * kOrder + column] = matrixCofactor(matrix, column, row) / determinant;
    return inverse;
}

Result<Vector3> MatrixTransform::transformPoint(const Vector3& point) const
{
    return matrixTimesVector(matrix_, point) + translation_;
}

Result<Vector3> MatrixTransform::transformVector(const Vector3& vector) const
{
    return matrixTimesVector(matrix_, vector);
}

Status MatrixTransform::setInverseOf(const MatrixTransform& other)
{
    const auto inverse = matrixInverse(other.matrix_);
    if (inverse) {
        matrix_ = *inverse;
        // Undoing y = M x + t gives x = M⁻¹ y - M⁻¹ t, so matrix_ must already hold the inverse
        // here. Doubling then shifting by 4 becomes halving then shifting by -2.
        translation_ = -matrixTimesVector(matrix_, other.translation_);
    }
    return inverse.status();
}

} // namespace zkx::fit
