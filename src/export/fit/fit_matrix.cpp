/*
 * Solves linear systems by elimination in place, reaching the elements through the virtual
 * `stored` so that one algorithm serves each layout. The order of calls matters: fill the matrix
 * through `element`, call `factor`, then solve for as many right-hand sides as needed. The solving
 * methods neither factor the matrix nor check that it was done.
 */
#include "export/fit/fit_matrix.h"

namespace zkx::fit {

double& FitMatrix::element(int row, int column)
{
    wrapIndex(row, size());
    wrapIndex(column, size());
    const bool exists =
        size() > 0 && (std::max(row, column) >= shape_.bandSize || std::abs(row - column) <= shape_.halfBandwidth);
    // The assignment belongs to the last operand alone. It clears the shared spare cell, so that a
    // value written there earlier is not read back.
    return exists ? stored(row, column) : outside_ = 0;
}

int FitMatrix::firstColumnOf(int row) const
{
    return row < shape_.bandSize ? std::max(0, row - shape_.halfBandwidth) : 0;
}

template <class Visit> void FitMatrix::forColumnsAfterDiagonal(int row, Visit visit) const
{
    // With a band of 4, a half bandwidth of 1 and a border of 1, row 1 visits column 2 and then
    // border column 4. For a border row the first loop is empty.
    const int bandEnd = std::min(row + shape_.halfBandwidth + 1, shape_.bandSize);
    for (int column = row + 1; column < bandEnd; ++column)
        visit(column);
    for (int column = std::max(row + 1, shape_.bandSize); column < size(); ++column)
        visit(column);
}

Status FitMatrix::factor()
{
    if (!factored_)
        factored_ = eliminate();
    return *factored_;
}

Status FitMatrix::eliminate()
{
    for (int row = 0; row < size(); ++row) {
        for (int pivot = firstColumnOf(row); pivot < row; ++pivot) {
            double& multiplier = stored(row, pivot);
            if (multiplier == 0)
                continue;
            // The multiplier stays where the eliminated element was, which builds L below the
            // diagonal; its own diagonal of ones is not stored.
            multiplier /= stored(pivot, pivot);
            forColumnsAfterDiagonal(pivot,
                                    [&](int column) { stored(row, column) -= stored(pivot, column) * multiplier; });
        }
        // Tested as soon as the row is finished, because later rows divide by this pivot. The
        // negation also catches NaN.
        if (!(std::abs(stored(row, row)) > kZero))
            return Status::Unsupported;
    }
    return Status::Ok;
}

template <class T> void FitMatrix::solve(RingArray<T>& side, int firstRow)
{
    wrapIndex(firstRow, side.count());
    // Forward through L, without a division because its diagonal is one; the second loop goes back
    // through U. Each row needs the values already solved, so neither direction can be changed.
    for (int row = 0; row < size(); ++row) {
        T value = side.at(firstRow + row);
        for (int column = firstColumnOf(row); column < row; ++column)
            value -= side.at(firstRow + column) * stored(row, column);
        side.set(firstRow + row, value);
    }
    for (int row = size() - 1; row >= 0; --row) {
        T value = side.at(firstRow + row);
        forColumnsAfterDiagonal(row, [&](int column) { value -= side.at(firstRow + column) * stored(row, column); });
        side.set(firstRow + row, value / stored(row, row));
    }
}

void FitMatrix::solvePoints(PointArray& points, int firstRow)
{
    solve(points, firstRow);
}

void FitMatrix::solveValues(DoubleArray& values)
{
    solve(values, 0);
}

// All border and no band, so that every element counts as inside the shape.
DenseMatrix::DenseMatrix(int size) : FitMatrix({.border = std::max(size, 0)}), elements_(size, size) {}

// Each row keeps only its diagonals: with a half bandwidth of 1 it has three cells, and element
// (3, 2) is in cell 0.
BandMatrix::BandMatrix(int size, int halfBandwidth)
    : FitMatrix({.bandSize = std::max(size, 0), .halfBandwidth = std::clamp(halfBandwidth, 0, std::max(size, 1) - 1)}),
      rows_(size, 2 * shape().halfBandwidth + 1)
{
}

// The base class is initialized first, so it reads the shape before `band` is moved from; the
// arrays then have to ask `band_`.
BorderedBandMatrix::BorderedBandMatrix(BandMatrix band, int border)
    : FitMatrix({band.size(), band.shape().halfBandwidth, std::max(border, 0)}), band_(std::move(band)),
      rightColumns_(band_.size(), border), bottomRows_(border, size())
{
}

double& BorderedBandMatrix::stored(int row, int column)
{
    const int bandSize = band_.size();
    // Tested first because the bottom rows run the full width and include the corner.
    if (row >= bandSize)
        return bottomRows_(row - bandSize, column);
    return column >= bandSize ? rightColumns_(row, column - bandSize) : band_.element(row, column);
}

} // namespace zkx::fit
