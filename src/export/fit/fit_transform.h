#pragma once

#include "export/fit/arrays.h"
#include "export/fit/fit_object.h"

#include <array>

namespace zkx::fit {

/// A map of points, through which curves can be sampled, boxed and copied.
class FitTransform : public FitObject {
public:
    virtual bool isAffine() const { return false; }
    virtual Result<Vector3> transformPoint(const Vector3& point) const = 0;
    virtual Result<Vector3> transformVector(const Vector3&) const { return Status::Unsupported; }

    /// A point without an image stays as it is.
    void transformAll(PointArray& points) const;

    /// `BadArgument`, and no change, when the target holds fewer points than the source.
    Status transformInto(const PointArray& source, PointArray& target) const;
};

/// The point under the transform; the point itself when there is no transform, or no image.
Vector3 imageOf(const Vector3& point, const FitTransform* transform);

/// Row by row.
using Matrix3 = std::array<double, 9>;

inline constexpr Matrix3 kIdentityMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};

Vector3 matrixTimesVector(const Matrix3& matrix, const Vector3& vector);
double matrixCofactor(const Matrix3& matrix, int row, int column);
double matrixDeterminant(const Matrix3& matrix);

/// `Degenerate` when the determinant is smaller than `kZero`.
Result<Matrix3> matrixInverse(const Matrix3& matrix);

/// A matrix, then a translation.
class MatrixTransform final : public FitTransform {
public:
    explicit MatrixTransform(const Matrix3& matrix = kIdentityMatrix, const Vector3& translation = {})
        : matrix_(matrix), translation_(translation)
    {
    }

    bool isAffine() const override { return true; }
    Result<Vector3> transformPoint(const Vector3& point) const override;
    Result<Vector3> transformVector(const Vector3& vector) const override;

    /// Leaves the translation as it is.
    void setIdentity() { matrix_ = kIdentityMatrix; }

    /// `Degenerate`, and no change, when the other is singular.
    Status setInverseOf(const MatrixTransform& other);

private:
    Matrix3 matrix_;
    Vector3 translation_;
};

} // namespace zkx::fit
