/*
 * Builds 4 x 4 matrices that scale, turn and move, joins and inverts them, and applies them to
 * points. Inversion decomposes the matrix once, in the constructor of a helper class, and then
 * solves for one column of the inverse at a time. The object coordinates of a normal rest on the
 * same parts: the arbitrary-axis matrix leads to the world, and its inverse leads back. The
 * functions keep no state between calls.
 */
#include "model/matrix.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace zkx {
namespace {

constexpr std::size_t kOrder = 4;
// Below this size in both x and y, a normal counts as close to the world's Z axis.
constexpr double kArbitraryAxisLimit = 1.0 / 64;
constexpr double kZeroPivot = std::bit_cast<double>(std::uint64_t{0x3BC79CA1} << 32); // 1e-20, cut short

using Column = std::array<double, kOrder>;

/// The rotation that turns the axis `from` towards the axis `to`.
Matrix4 rotationMatrix(std::size_t from, std::size_t to, double angle)
{
    Matrix4 matrix = identityMatrix();
    matrix[from][from] = matrix[to][to] = std::cos(angle);
    matrix[to][from] = std::sin(angle);
    matrix[from][to] = -matrix[to][from];
    return matrix;
}

/// A matrix as lower and upper triangle, with rows pivoted by their elements' size relative to the row.
class LuDecomposition {
public:
    explicit LuDecomposition(const Matrix4& matrix) : lu_(matrix)
    {
        // The scale is taken from the untouched rows, before elimination changes them, and travels
        // with its row from then on.
        for (std::size_t row = 0; row < kOrder; ++row)
            rowScale_[row] = 1 / std::abs(std::ranges::max(lu_[row], {}, [](double x) { return std::abs(x); }));
        // The pivot row must be in place before the rows below are reduced by it, and each column
        // builds on the ones before.
        for (std::size_t column = 0; column < kOrder; ++column) {
            pivot(column);
            eliminate(column);
        }
    }

    /// The column `index` of the inverse.
    Column inverseColumn(std::size_t index) const
    {
        Column x{};
        for (std::size_t row = 0; row < kOrder; ++row) {
            // The right-hand side is a column of the identity, with its rows in pivoted order. If
            // input row 2 now stands first, column 2 starts with its 1 in x[0].
            x[row] = originalRow_[row] == index ? 1 : 0;
            for (std::size_t k = 0; k < row; ++k)
                x[row] -= lu_[row][k] * x[k];
        }
        // Back substitution runs from the last row up, since each x needs those below it. The test
        // comes before the decrement, so the unsigned index covers 3 to 0 and the loop ends
        // without using a wrapped value.
        for (std::size_t row = kOrder; row-- > 0;) {
            for (std::size_t k = row + 1; k < kOrder; ++k)
                x[row] -= lu_[row][k] * x[k];
            x[row] /= lu_[row][row];
        }
        return x;
    }

private:
    void pivot(std::size_t column)
    {
        // Relative size decides: a row 2, 100, 0, 0 weighs 2/100 = 0.02 in column 0 and loses to a
        // row 1, 1, 0, 0, which weighs 1. On a tie the lower row wins.
        const auto weight = [&](std::size_t row) { return rowScale_[row] * std::abs(lu_[row][column]); };
        std::size_t best = column;
        for (std::size_t row = column + 1; row < kOrder; ++row) {
            if (weight(row) >= weight(best))
                best = row;
        }
        // Whole rows are swapped, including the factors already stored to the left, so both
        // triangles stay consistent. Scale and original index must move along.
        std::swap(lu_[best], lu_[column]);
        std::swap(rowScale_[best], rowScale_[column]);
        std::swap(originalRow_[best], originalRow_[column]);
        if (lu_[column][column] == 0)
            lu_[column][column] = kZeroPivot;
    }

    void eliminate(std::size_t column)
    {
        for (std::size_t row = column + 1; row < kOrder; ++row) {
            // The factor takes the place of the element that elimination turns into 0.
            // inverseColumn needs it for the forward pass.
            lu_[row][column] /= lu_[column][column];
            for (std::size_t k = column + 1; k < kOrder; ++k)
                lu_[row][k] -= lu_[row][column] * lu_[column][k];
        }
    }

    // Holds both triangles: the upper with its diagonal, and the factors of the lower beneath. The
    // lower triangle's diagonal is all 1 and isn't stored.
    Matrix4 lu_;
    Column rowScale_{};
    // The input row that now stands at each position.
    std::array<std::size_t, kOrder> originalRow_{0, 1, 2, 3};
};

} // namespace

MatrixKind matrixKind(const Matrix4& matrix)
{
    // One bit for each element, in reading order: those in which a kind may differ from the identity.
    constexpr std::pair<MatrixKind, unsigned> kKinds[] = {
        {MatrixKind::Identity, 0b0000'0000'0000'0000},  {MatrixKind::Scaling, 0b1000'0100'0010'0000},
        {MatrixKind::RotationX, 0b0000'0110'0110'0000}, {MatrixKind::RotationY, 0b1010'0000'1010'0000},
        {MatrixKind::RotationZ, 0b1100'1100'0000'0000}, {MatrixKind::Translation, 0b0001'0001'0001'0000},
    };

    // The element at row 0, column 0 ends up in bit 15. The comparison is exact, so even a
    // rounding error counts as a difference.
    unsigned differing = 0;
    for (std::size_t row = 0; row < kOrder; ++row) {
        for (std::size_t column = 0; column < kOrder; ++column)
            differing = differing << 1 | (matrix[row][column] != (row == column ? 1 : 0));
    }
    // The first kind that allows all differences wins, so the order matters: a diagonal of 1, -1,
    // -1, 1 fits Scaling and RotationX, and is reported as Scaling.
    for (const auto& [kind, allowed] : kKinds) {
        if ((differing & ~allowed) == 0)
            return kind;
    }
    return MatrixKind::General;
}

Matrix4 scalingMatrix(const Point3d& factors)
{
    // A factor of 0 would make a matrix that has no inverse. Negative factors pass, and mirror.
    if (factors.x == 0 || factors.y == 0 || factors.z == 0)
        return identityMatrix();
    return {{{factors.x, 0, 0, 0}, {0, factors.y, 0, 0}, {0, 0, factors.z, 0}, {0, 0, 0, 1}}};
}

Matrix4 rotationMatrixX(double angle)
{
    return rotationMatrix(1, 2, angle);
}

Matrix4 rotationMatrixY(double angle)
{
    // From Z towards X, not the reverse, which keeps the turn right-handed like those about X and
    // Z.
    return rotationMatrix(2, 0, angle);
}

Matrix4 rotationMatrixZ(double angle)
{
    return rotationMatrix(0, 1, angle);
}

Matrix4 translationMatrix(const Point3d& offset)
{
    return {{{1, 0, 0, offset.x}, {0, 1, 0, offset.y}, {0, 0, 1, offset.z}, {0, 0, 0, 1}}};
}

Matrix4 multiplyMatrices(const Matrix4& first, const Matrix4& second)
{
    Matrix4 product{};
    for (std::size_t row = 0; row < kOrder; ++row) {
        for (std::size_t column = 0; column < kOrder; ++column) {
            for (std::size_t k = 0; k < kOrder; ++k)
                product[row][column] += second[row][k] * first[k][column];
        }
    }
    return product;
}

Matrix4 invertMatrix(const Matrix4& matrix)
{
    Matrix4 inverse = identityMatrix();
    // Returns the exact identity, so that isIdentityMatrix still holds for the inverse and
    // transformPoint leaves points untouched.
    if (matrixKind(matrix) == MatrixKind::Identity)
        return inverse;

    const LuDecomposition decomposition(matrix);
    for (std::size_t column = 0; column < kOrder; ++column) {
        const Column solved = decomposition.inverseColumn(column);
        for (std::size_t row = 0; row < kOrder; ++row)
            inverse[row][column] = solved[row];
    }
    return inverse;
}

Point3d transformCoordinates(const Matrix4& matrix, double x, double y, double z)
{
    // The bottom row is ignored and nothing is divided by it, so only matrices whose last row is
    // 0, 0, 0, 1 are fully applied.
    const auto apply = [&](const Column& row) { return row[0] * x + row[1] * y + row[2] * z + row[3]; };
    return {apply(matrix[0]), apply(matrix[1]), apply(matrix[2])};
}

Point3d transformPoint(const Matrix4& matrix, const Point3d& point)
{
    return isIdentityMatrix(matrix) ? point : transformCoordinates(matrix, point.x, point.y, point.z);
}

Matrix4 arbitraryAxisMatrix(const Point3d& normal)
{
    if (pointsEqual(normal, kPlanNormal, kFineTolerance) || !isUnitVector(normal))
        return identityMatrix();

    const bool nearPole = std::abs(normal.x) < kArbitraryAxisLimit && std::abs(normal.y) < kArbitraryAxisLimit;
    // A reference nearly parallel to the normal would give a cross product close to zero, hence Y
    // near the pole. For the normal 0, 0, -1 this gives x = -1, 0, 0 and y = 0, 1, 0.
    const Point3d reference = unitAxisVector(nearPole ? CoordinateAxis::Y : CoordinateAxis::Z);
    const Point3d x = normalizeVector(crossProduct(reference, normal));
    const Point3d y = normalizeVector(crossProduct(normal, x));
    return {{{x.x, y.x, normal.x, 0}, {x.y, y.y, normal.y, 0}, {x.z, y.z, normal.z, 0}, {0, 0, 0, 1}}};
}

Point3d worldToObject(const Point3d& normal, const Point3d& point)
{
    return ObjectSystem(normal).toObject(point);
}

double angleInObjectSystem(const Point3d& normal, const Point3d& direction)
{
    // The object system has no translation, so a direction can be carried over like a point and
    // measured from the origin.
    return angle2d({}, worldToObject(normal, direction));
}

} // namespace zkx
