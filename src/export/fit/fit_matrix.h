#pragma once

#include "export/fit/arrays.h"
#include "export/fit/fit_object.h"

#include <optional>

namespace zkx::fit {

/// A square linear system, solved by LU decomposition without pivoting.
///
/// Every matrix here has one shape: a band, bordered on the right and below by full columns and rows. Elimination
/// fills in nothing outside that shape, so one algorithm serves all, and the subclasses only store the elements.
class FitMatrix : public FitObject {
public:
    struct Shape {
        int bandSize = 0;
        int halfBandwidth = 0;
        int border = 0;
    };

    const Shape& shape() const { return shape_; }
    int size() const { return shape_.bandSize + shape_.border; }

    /// Both indices wrap. An element outside the shape reads as zero, and what is written to it is lost.
    double& element(int row, int column);

    /// Replaces the elements by L and U, once; later calls repeat the answer. `Unsupported` when a pivot is no larger
    /// than `kZero`: the matrix is then of no further use.
    Status factor();

    /// Solve a factored system in place. Row i of the right-hand side is point `firstRow + i`, or value i.
    void solvePoints(PointArray& points, int firstRow = 0);
    void solveValues(DoubleArray& values);

protected:
    explicit FitMatrix(const Shape& shape) : shape_(shape) {}

private:
    /// An element inside the shape.
    virtual double& stored(int row, int column) = 0;

    int firstColumnOf(int row) const;
    template <class Visit> void forColumnsAfterDiagonal(int row, Visit visit) const;
    Status eliminate();
    template <class T> void solve(RingArray<T>& side, int firstRow);

    Shape shape_;
    std::optional<Status> factored_;
    double outside_ = 0;
};

/// For small systems.
class DenseMatrix final : public FitMatrix {
public:
    explicit DenseMatrix(int size);

private:
    double& stored(int row, int column) override { return elements_(row, column); }

    Array2D elements_;
};

/// For open curves: time and memory grow linearly with the size.
class BandMatrix final : public FitMatrix {
public:
    BandMatrix(int size, int halfBandwidth);

private:
    double& stored(int row, int column) override { return rows_(row, column - row + shape().halfBandwidth); }

    Array2D rows_;
};

/// For periodic curves, whose last unknowns are coupled with the first.
class BorderedBandMatrix final : public FitMatrix {
public:
    BorderedBandMatrix(BandMatrix band, int border);

private:
    double& stored(int row, int column) override;

    BandMatrix band_;
    Array2D rightColumns_;
    Array2D bottomRows_;
};

} // namespace zkx::fit
